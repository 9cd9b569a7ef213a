/** @file CMessageHandEntry.cpp A row of the message settings page. */
#include "widgets/CMessageHandEntry.h"

#include "graphics/CSprite.h"

CMessageHandEntry::CMessageHandEntry(CFont* font, const char*, const char*, std::int32_t width,
                                     std::int32_t messageType)
    : messageType_(messageType), wrapWidth_(width - 20), font_(font)
{
}
CMessageHandEntry::~CMessageHandEntry() = default;
void CMessageHandEntry::SetIcon(const char*) {}
std::int32_t CMessageHandEntry::GetHeight() const { return 0; }
std::int32_t CMessageHandEntry::GetWidth() const { return wrapWidth_; }
int CMessageHandEntry::HandleEvent(CTQEvent*) { return 0; }
int CMessageHandEntry::Draw(std::int32_t) { return 0; }
std::uint32_t CMessageHandEntry::GetData() const { return 1; }
