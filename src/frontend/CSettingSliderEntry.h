/** @file CSettingSliderEntry.h A row of the game settings page whose value is set with a slider below the rows. */
#pragma once

#include "frontend/CFrontEndEntry.h"

#include <cstdint>
#include <memory>

class CSlider;

/// A labelled row whose whole number 0 .. maximum is set with a slider, shown with its
/// label above and its value under it below the page's list while the row is open.
class CSettingSliderEntry : public CFrontEndEntry {
public:
    static constexpr const char* kDecreaseFile = "gfx\\interface\\button area\\btn_minus.bmp";
    static constexpr const char* kIncreaseFile = "gfx\\interface\\button area\\btn_plus.bmp";
    static constexpr const char* kKnobFile = "gfx\\interface\\button area\\btn_slider.bmp";
    static constexpr const char* kBarFile = "gfx\\interface\\sprite_slider.bmp";
    static constexpr const char* kBigFont = "gfx\\fonts\\Lafayette30.bmp";
    /// The value's text ends this far right of the row.
    static constexpr std::int32_t kValueRight = 228;
    /// The slider's top below the page's, and its label's and value's lines about it.
    static constexpr std::int32_t kSliderY = 320;
    static constexpr std::int32_t kLabelAbove = 23;
    static constexpr std::int32_t kValueBelow = 19;

    /// The row of the label (the caller's text), its slider from 0 to maximum in steps
    /// of 1 at the value read once through `value`, centred on the page of the position
    /// and width given.
    CSettingSliderEntry(CFont* font, const char* label, const std::int32_t* value, std::int32_t maximum,
                        std::int32_t pageX, std::int32_t pageY, std::int32_t pageWidth, std::int32_t id);
    ~CSettingSliderEntry() override;

    /// A click in the row opens it; while open the slider takes the event. 0.
    int HandleEvent(CTQEvent* event) override;
    /// The label, the value right-aligned and, when open, the slider with the label
    /// above and the value under it. 0.
    int Draw(std::int32_t pass) override;
    /// The slider's value, cut to a whole number.
    std::int32_t GetValue() const;

    CSlider& GetSlider() const { return *slider_; }

private:
    std::unique_ptr<CSlider> slider_;
    const char* label_;
};
