/** @file COptionEntry.cpp The option row: its radio buttons, the greyed column of a client and the texts of its values. */
#include "frontend/COptionEntry.h"

#include "core/GameState.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQMenuBtn.h"

#include <algorithm>

// A count of 12 is cut to 10 and a negative one becomes 0, which keeps the indexes within
// buttons_. Only the pointer to valueKeys is kept, so the caller's array must outlive the row.
COptionEntry::COptionEntry(CFont* font, const char* label, std::int32_t chosen, std::int32_t count,
                           const char* const* valueKeys, std::int32_t id)
    : CFrontEndEntry(font, label, " ", id), group_(std::make_unique<CNewRadioButton>()),
      valueCount_(std::clamp(count, 0, kMaxValues)), valueKeys_(valueKeys)
{
    for (std::int32_t k = 0; k < valueCount_; ++k) {
        CTQMenuBtn* button = group_->AddButton(kRadioFile, k, false);
        // The column runs downwards by value: button 2 stands at y = 70 + 24 * 2 = 118.
        button->SetOffset(kButtonsX, kButtonsY + kButtonSpacing * k);
        // The whole frame takes the click, not only the drawn dot.
        button->SetWholeBox(true);
        buttons_[static_cast<std::size_t>(k)] = button;
    }
    // Selected last, once the group has its buttons.
    group_->Select(chosen);
}

COptionEntry::~COptionEntry() = default;

int COptionEntry::HandleEvent(CTQEvent* event)
{
    // The base runs first because it decides whether the row is open; a click that opens it goes
    // on to the group in the same call.
    CFrontEndEntry::HandleEvent(event);
    if (!IsChosen()) {
        return 0;
    }
    // The host's options hold for every machine of a network game.
    const bool locked = !IsServer() || !IsEnabled();
    if (locked) {
        // Must come before the group sees the event, or a click could still change the value.
        for (std::int32_t k = 0; k < valueCount_; ++k) {
            buttons_[static_cast<std::size_t>(k)]->Disable();
        }
    }
    const int answer = group_->HandleEvent(event);
    if (locked) {
        // The group puts the chosen value's button down again; the column stays grey.
        for (std::int32_t k = 0; k < valueCount_; ++k) {
            buttons_[static_cast<std::size_t>(k)]->ShowFourthFrame();
        }
    }
    return answer;
}

int COptionEntry::Draw(std::int32_t pass)
{
    CFrontEndEntry::Draw(pass);
    // Checked after the base has drawn, since the texts below need a surface.
    if (surface_ == nullptr) {
        return 0;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    if (CFont* valueFont = CFontDB::GetFont(GetFontDatabase(), kValueFont)) {
        valueFont->DrawText(ValueText(GetValue()), x_ + kValueX, y_, surface_, white, nullptr);
    }
    if (IsChosen()) {
        DrawChoices();
    }
    return 0;
}

// Positions come from the buttons' offsets, not from the row's x_ and y_, so the column stays in
// one place whichever row is open. The text of value 2 is drawn at (810 + 22, 118 + 2) = (832,
// 120). Without a font the buttons appear alone.
void COptionEntry::DrawChoices()
{
    group_->SetSurface(surface_);
    group_->Draw(surface_);
    CFont* font = GetFont();
    if (font == nullptr) {
        return;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t grey = CVideo::MakeColor(128, 128, 128);
    for (std::int32_t k = 0; k < valueCount_; ++k) {
        const CTQMenuBtn* button = buttons_[static_cast<std::size_t>(k)];
        font->DrawText(ValueText(k), button->GetOffsetX() + kValueTextX, button->GetOffsetY() + kValueTextY, surface_,
                       k == GetValue() ? white : grey, nullptr);
    }
}

std::int32_t COptionEntry::GetValue() const
{
    return group_->GetSelected();
}

const char* COptionEntry::ValueText(std::int32_t value) const
{
    // With three values, -1 and 3 both give an empty text instead of reading outside the key
    // array.
    if (valueKeys_ == nullptr || value < 0 || value >= valueCount_) {
        return "";
    }
    return LookupText(valueKeys_[value]);
}
