/** @file CMessageHandEntry.cpp A row of the message settings page: its word wrap, its icon, its drawing and its click. */
#include "widgets/CMessageHandEntry.h"

#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CSprite.h"
#include "widgets/IndentedWrap.h"

namespace {

/// The text starts this far right of the row's left edge, past the icon.
constexpr std::int32_t kTextIndent = 20;

} // namespace

CMessageHandEntry::CMessageHandEntry(CFont* font, const char* text, const char* icon, std::int32_t width,
                                     std::int32_t messageType)
    : messageType_(messageType), wrapWidth_(width - kTextIndent), font_(font)
{
    SetIcon(icon);
    lines_ = WrapIndented(font_, text, wrapWidth_);
}

CMessageHandEntry::~CMessageHandEntry() = default;

void CMessageHandEntry::SetIcon(const char* icon)
{
    icon_.reset();
    if (icon != nullptr) {
        icon_ = std::make_unique<CSprite>(icon);
    }
}

std::int32_t CMessageHandEntry::GetHeight() const
{
    const std::int32_t lineHeight = font_ != nullptr ? font_->GetLineHeight() : 0;
    return static_cast<std::int32_t>(lines_.size()) * (lineHeight + 1);
}

std::int32_t CMessageHandEntry::GetWidth() const
{
    return wrapWidth_;
}

int CMessageHandEntry::HandleEvent(CTQEvent* event)
{
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input == nullptr || input->GetType() != CTQEVT_MOUSELBUP) {
        return 0;
    }
    const std::int32_t x = input->Get(CTQInputEventData::x);
    const std::int32_t y = input->Get(CTQInputEventData::y);
    if (x_ <= x && x <= x_ + wrapWidth_ + kTextIndent && y_ <= y && y <= y_ + GetHeight()) {
        chosen_ = 1;
    }
    // The list goes on to record the row as its clicked entry.
    return 0;
}

int CMessageHandEntry::Draw(std::int32_t /*pass*/)
{
    std::uint16_t colour = CVideo::MakeColor(240, 220, 176);
    if (chosen_ != 0) {
        colour = CVideo::MakeColor(255, 255, 255);
    } else if (IsSelected()) {
        colour = CVideo::MakeColor(255, 255, 0);
    }
    if (icon_ != nullptr) {
        icon_->SetSurface(surface_);
        icon_->SetPosition(x_, y_ + 1);
        icon_->Draw(0);
    }
    if (font_ == nullptr || surface_ == nullptr) {
        return 0;
    }
    std::int32_t y = y_;
    for (const std::string& line : lines_) {
        font_->DrawText(line.c_str(), x_ + kTextIndent, y, surface_, colour, nullptr);
        y += font_->GetLineHeight() + 1;
    }
    return 0;
}

std::uint32_t CMessageHandEntry::GetData() const
{
    return 1;
}
