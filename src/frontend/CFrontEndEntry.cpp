/** @file CFrontEndEntry.cpp The text row of the front-end lists: its box, its click and its colours. */
#include "frontend/CFrontEndEntry.h"

#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"

#include <algorithm>

// Keeps one list row's text, state and colours. A left-button release inside the HitTest box sets
// chosen_, and DrawLabel later reads that flag, then the pointer state, to pick the colour. Null
// texts become empty strings, and file_ starts as a copy of name_, which works because name_ is
// declared ahead of it.
CFrontEndEntry::CFrontEndEntry(CFont* font, const char* name, const char* folder, std::int32_t id)
    : id_(id), font_(font), name_(name != nullptr ? name : ""), folder_(folder != nullptr ? folder : ""), file_(name_)
{
}

CFrontEndEntry::~CFrontEndEntry() = default;

int CFrontEndEntry::HandleEvent(CTQEvent* event)
{
    if (IsClickInBox(event)) {
        chosen_ = 1;
    }
    return 0;
}

int CFrontEndEntry::Draw(std::int32_t)
{
    DrawLabel();
    return 0;
}

std::int32_t CFrontEndEntry::GetHeight() const
{
    // A row of no height would keep its box from ever paging past it.
    return std::max(font_ != nullptr ? font_->GetLineHeight() : 0, 1);
}

std::int32_t CFrontEndEntry::GetWidth() const
{
    return kWidth;
}

bool CFrontEndEntry::HitTest(std::int32_t x, std::int32_t y) const
{
    // With x_ at 36 the row takes x from 36 to 274 (36 + 218 + 20), both ends included.
    return x >= x_ && x <= x_ + GetWidth() + kBoxMargin && y >= y_ && y <= y_ + GetHeight();
}

void CFrontEndEntry::SetDescription(const char* text)
{
    // A null text still sets a description, an empty one, so the row then shows blank instead of
    // its name.
    description_ = std::string(text != nullptr ? text : "");
}

void CFrontEndEntry::SetFileName(const char* file)
{
    file_ = file != nullptr ? file : "";
}

std::string CFrontEndEntry::GetPath() const
{
    return folder_ + "\\" + file_;
}

bool CFrontEndEntry::IsClickInBox(const CTQEvent* event) const
{
    // The cast gives null for a null event as well as for another class, so coordinates are read
    // only from an input event.
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    return input != nullptr && input->GetType() == CTQEVT_MOUSELBUP &&
           HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y));
}

void CFrontEndEntry::DrawLabel() const
{
    if (font_ == nullptr || surface_ == nullptr) {
        return;
    }
    std::uint16_t colour = CVideo::MakeColor(240, 220, 176);
    if (chosen_ != 0) {
        colour = CVideo::MakeColor(255, 255, 255);
    } else if (IsSelected()) {
        colour = CVideo::MakeColor(255, 255, 0);
    }
    const std::string& text = description_.has_value() ? *description_ : name_;
    font_->DrawTextInColor(text.c_str(), x_, y_, surface_, colour, nullptr);
}
