/** @file CEventMessage.cpp The event message's scroll: its layout, its pages and its buttons. */
#include "windows/CEventMessage.h"

#include "graphics/CSprite.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"

CEventMessage::CEventMessage(const char* title, const char*, const char*, std::int32_t province)
    : province_(province), title_(title != nullptr ? title : "")
{
}

CEventMessage::~CEventMessage() = default;

int CEventMessage::HandleEvent(CTQEvent* event)
{
    return CWindow::HandleEvent(event);
}

int CEventMessage::Draw(std::int32_t pass)
{
    return CWindow::Draw(pass);
}

void CEventMessage::RenderUnrolled() {}

void CEventMessage::RenderPage() {}

int CEventMessage::Offer(CTQBtn&, CTQEvent*) const
{
    return 0;
}
