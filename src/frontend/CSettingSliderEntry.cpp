/** @file CSettingSliderEntry.cpp The slider row of the game settings page: the slider below the list, its label and value about it. */
#include "frontend/CSettingSliderEntry.h"

#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CSlider.h"

#include <string>

// Pairs a list row with a slider that holds the row's number. The number behind `value` is read
// once, with 0 for null, and is not written back, so a change has to be fetched with GetValue().
// The base class decides whether the row is open; only then does the slider get events and appear.
// The label is kept as a pointer, so the caller's text must outlive the row.
CSettingSliderEntry::CSettingSliderEntry(CFont* font, const char* label, const std::int32_t* value,
                                         std::int32_t maximum, std::int32_t pageX, std::int32_t pageY,
                                         std::int32_t pageWidth, std::int32_t id)
    : CFrontEndEntry(font, label, " ", id),
      slider_(std::make_unique<CSlider>(0.0f, static_cast<float>(maximum), kDecreaseFile, kIncreaseFile, kKnobFile,
                                        kBarFile, static_cast<float>(value != nullptr ? *value : 0), 1.0f)),
      label_(label)
{
    // Half the page less half the slider centres it: a slider 200 wide on a page 400 wide starts
    // 100 from the page's left edge.
    slider_->SetPosition(pageX + pageWidth / 2 - slider_->GetWidth() / 2, pageY + kSliderY);
}

CSettingSliderEntry::~CSettingSliderEntry() = default;

int CSettingSliderEntry::HandleEvent(CTQEvent* event)
{
    // The base class handles the event first, so the click that opens the row also reaches the
    // slider.
    CFrontEndEntry::HandleEvent(event);
    if (IsChosen()) {
        slider_->HandleEvent(event);
    }
    return 0;
}

int CSettingSliderEntry::Draw(std::int32_t pass)
{
    CFrontEndEntry::Draw(pass);
    CFont* font = GetFont();
    if (surface_ == nullptr || font == nullptr) {
        return 0;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::string value = std::to_string(GetValue());
    font->DrawTextRight(value.c_str(), x_ + kValueRight, y_, surface_, white, nullptr);
    // A closed row ends here, with only its label and value drawn.
    if (!IsChosen()) {
        return 0;
    }
    slider_->SetSurface(surface_);
    slider_->Draw(pass);
    // Without the big font the slider still works and only the two lines about it are left out.
    if (CFont* big = CFontDB::GetFont(GetFontDatabase(), kBigFont)) {
        const std::int32_t centre = slider_->GetX() + slider_->GetWidth() / 2;
        // Both lines are placed from the slider's top: at 320 the label goes to 297 and the value
        // to 339.
        big->DrawTextCentered(label_ != nullptr ? label_ : "", centre, slider_->GetY() - kLabelAbove, surface_, white,
                              nullptr);
        big->DrawTextCentered(value.c_str(), centre, slider_->GetY() + kValueBelow, surface_, white, nullptr);
    }
    return 0;
}

std::int32_t CSettingSliderEntry::GetValue() const
{
    // The cast drops the fraction, so 4.9 gives 4.
    return static_cast<std::int32_t>(slider_->GetValue());
}
