/** @file CSlider.h The horizontal slider of the in-game windows: a bar, a draggable knob, two arrows and the markers of the selectable span. */
#pragma once

#include "graphics/CSprite.h"
#include "widgets/CInputable.h"

#include <cstdint>
#include <memory>

class CBullet;
class CTQBtn;

/// A value between a minimum and a maximum, shown by a knob on a bar. The arrows at the
/// bar's ends move it by a step; dragging the knob sets it from the pointer, within the
/// selectable span (fractions of the range the owner sets, marked on the bar when they
/// narrow it). A locked knob (double-clicked) leaves the value to the owner alone.
class CSlider : public CSprite, public CInputable {
public:
    static constexpr const char* kSpanStartFile = "gfx\\interface\\hslider_min.bmp";
    static constexpr const char* kSpanEndFile = "gfx\\interface\\hslider_max.bmp";

    CSlider(float minimum, float maximum, const char* decreaseFile, const char* increaseFile, const char* knobFile,
            const char* barFile, float value, float step);
    ~CSlider() override;

    /// 3 when the slider took the event, else what its last part asked answered.
    int HandleEvent(CTQEvent* event) override;
    /// The bar, the span's markers where they narrow it, the arrows when shown, the knob. 0.
    int Draw(std::int32_t pass) override;
    /// The bar at the point and its parts around it.
    void SetPosition(std::int32_t x, std::int32_t y) override;
    /// A band three bar heights tall over the bar's width: from one height above its top
    /// to two below it, without a pixel test, so that the knob and arrows standing out of
    /// the bar count.
    int HitTest(std::int32_t x, std::int32_t y) override;
    int SetSurface(CImage* surface) override;
    /// The same as HandleEvent.
    int HandleInput(CTQEvent* event) override;

    float GetValue() const { return value_; }
    void SetValue(float value) { value_ = value; }
    float GetSpanStart() const { return spanStart_; }
    float GetSpanEnd() const { return spanEnd_; }
    void SetSpan(float start, float end)
    {
        spanStart_ = start;
        spanEnd_ = end;
    }
    bool IsAdjusting() const { return adjusting_ != 0; }
    bool AreArrowsShown() const { return arrowsShown_ != 0; }
    void SetArrowsShown(bool shown) { arrowsShown_ = shown ? 1 : 0; }

    CTQBtn& GetDecreaseButton() const { return *decrease_; }
    CTQBtn& GetIncreaseButton() const { return *increase_; }
    CBullet& GetKnob() const { return *knob_; }
    CSprite& GetSpanStartMarker() const { return *spanStartMarker_; }
    CSprite& GetSpanEndMarker() const { return *spanEndMarker_; }

private:
    /// Where the value stands in the range, 0 for an empty range.
    float Fraction(float value) const;
    /// The value at the fraction of the range, kept within the range.
    float ValueAt(float fraction) const;
    void PlaceKnob();
    void PlaceMarker(CSprite& marker, float fraction);
    void StepValue(float by);
    /// Offers the event to the knob, then to the arrows; the first answer that took it.
    int OfferToParts(CTQEvent* event);
    /// Dragging, or an arrow held past the span's edge, once no part took the event.
    int FollowPointerOrSpan(std::uint32_t type);

    std::unique_ptr<CTQBtn> decrease_;
    std::unique_ptr<CTQBtn> increase_;
    std::unique_ptr<CBullet> knob_;
    std::unique_ptr<CSprite> spanStartMarker_;
    std::unique_ptr<CSprite> spanEndMarker_;
    float spanStart_ = 0.0f;
    float spanEnd_ = 1.0f;
    float value_;
    float step_;
    float minimum_;
    float maximum_;
    std::uint32_t adjusting_ = 0;
    std::uint32_t arrowsShown_ = 1;
};
