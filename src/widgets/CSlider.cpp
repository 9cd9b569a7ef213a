/** @file CSlider.cpp The slider: its parts placed around the bar, the arrows' steps, the drag within the span and the band it takes clicks in. */
#include "widgets/CSlider.h"

#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "widgets/CBullet.h"
#include "widgets/CInput.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kNoId = 0;
constexpr std::int32_t kNoHotkey = -1;

} // namespace

CSlider::CSlider(float minimum, float maximum, const char* decreaseFile, const char* increaseFile,
                 const char* knobFile, const char* barFile, float value, float step)
    : CSprite(barFile),
      decrease_(std::make_unique<CTQBtn>(decreaseFile, kNoId, kNoHotkey)),
      increase_(std::make_unique<CTQBtn>(increaseFile, kNoId, kNoHotkey)),
      knob_(std::make_unique<CBullet>(knobFile, kNoId, kNoHotkey)),
      spanStartMarker_(std::make_unique<CSprite>(kSpanStartFile)),
      spanEndMarker_(std::make_unique<CSprite>(kSpanEndFile)),
      value_(value),
      step_(step),
      minimum_(minimum),
      maximum_(maximum)
{
}

CSlider::~CSlider() = default;

float CSlider::Fraction(float value) const
{
    // An empty range would divide by zero: its one value stands at the bar's left end.
    const float range = maximum_ - minimum_;
    return range != 0.0f ? (value - minimum_) / range : 0.0f;
}

float CSlider::ValueAt(float fraction) const
{
    const float value = std::fma(fraction, maximum_ - minimum_, minimum_);
    return std::max(std::min(value, maximum_), minimum_);
}

void CSlider::StepValue(float by)
{
    value_ = std::max(std::min(value_ + by, maximum_), minimum_);
}

void CSlider::SetPosition(std::int32_t x, std::int32_t y)
{
    CSprite::SetPosition(x, y);
    const std::int32_t w = GetWidth();
    const std::int32_t h = GetHeight();
    decrease_->SetPosition(x - decrease_->GetWidth(), y + h / 2 - decrease_->GetHeight() / 2);
    increase_->SetPosition(x + w, y + h / 2 - increase_->GetHeight() / 2);
    PlaceKnob();
    if (knob_->IsLocked()) {
        knob_->SetPosition(knob_->GetRestX(), knob_->GetRestY());
    }
    PlaceMarker(*spanStartMarker_, spanStart_);
    PlaceMarker(*spanEndMarker_, spanEnd_);
}

void CSlider::PlaceKnob()
{
    const auto k = static_cast<std::int32_t>(Fraction(value_) * static_cast<float>(GetWidth()));
    knob_->SetPosition(GetX() + k - knob_->GetWidth() / 2, GetY() + GetHeight() / 2 - knob_->GetHeight() / 2);
}

void CSlider::PlaceMarker(CSprite& marker, float fraction)
{
    const float at = static_cast<float>(GetWidth()) * fraction + static_cast<float>(GetX()) -
                     static_cast<float>(marker.GetWidth() / 2);
    marker.SetPosition(static_cast<std::int32_t>(at), GetY() + GetHeight() / 2 - marker.GetHeight() / 2);
}

int CSlider::SetSurface(CImage* surface)
{
    decrease_->SetSurface(surface);
    increase_->SetSurface(surface);
    knob_->SetSurface(surface);
    // The markers go with the rest: on another surface they would be drawn apart from their bar.
    spanStartMarker_->SetSurface(surface);
    spanEndMarker_->SetSurface(surface);
    return CSprite::SetSurface(surface);
}

int CSlider::Draw(std::int32_t pass)
{
    CSprite::Draw(pass);
    if (spanStart_ > 0.0f) {
        spanStartMarker_->Draw(pass);
    }
    if (spanEnd_ < 1.0f) {
        spanEndMarker_->Draw(pass);
    }
    if (arrowsShown_ != 0) {
        decrease_->Draw(pass);
        increase_->Draw(pass);
    }
    knob_->Draw(pass);
    return 0;
}

int CSlider::HitTest(std::int32_t x, std::int32_t y)
{
    const CPoint at = GetPosition();
    const std::int32_t localX = x - at.x - GetOriginX();
    const std::int32_t localY = y - at.y - GetOriginY();
    const std::int32_t h = GetHeight();
    return localX >= 0 && localX < GetWidth() && localY >= -h && localY < 2 * h ? 1 : 0;
}

int CSlider::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    const std::uint32_t type = event->GetType();
    if (type == CTQEVT_MOUSELBUP && !knob_->IsLocked() && knob_->IsDown()) {
        knob_->SetUp();
        return kTaken;
    }
    PlaceKnob();
    int result = arrowsShown_ != 0 ? OfferToParts(event) : knob_->HandleEvent(event);
    if (result == 0) {
        result = FollowPointerOrSpan(type);
    }
    if (!knob_->IsDown()) {
        adjusting_ = 0;
    }
    return result;
}

int CSlider::OfferToParts(CTQEvent* event)
{
    decrease_->Enable();
    increase_->Enable();
    if (knob_->IsLocked()) {
        decrease_->Disable();
        increase_->Disable();
    }
    int result = knob_->HandleEvent(event);
    if (result != 0) {
        return result;
    }
    // An arrow's pressed flag counts only when this event reached it; it keeps its last
    // event's otherwise.
    result = decrease_->HandleEvent(event);
    if (decrease_->WasPressed()) {
        StepValue(-step_);
    }
    if (result != 0) {
        return result;
    }
    result = increase_->HandleEvent(event);
    if (increase_->WasPressed()) {
        StepValue(step_);
    }
    return result;
}

int CSlider::FollowPointerOrSpan(std::uint32_t type)
{
    if (type != CTQEVT_TIMER_TICK_LOOP && type != CTQEVT_MOUSELBHELD) {
        return 0;
    }
    if (knob_->IsDown()) {
        // A bar without a picture has no width to divide by: its knob stays at the start.
        const std::int32_t w = GetWidth();
        const float pointerX = static_cast<float>(CInput::GetMousePosition().x - GetX());
        const float f = w > 0 ? pointerX / static_cast<float>(w) : 0.0f;
        adjusting_ = 1;
        value_ = ValueAt(std::min(std::max(f, spanStart_), spanEnd_));
        return kTaken;
    }
    if (!decrease_->IsDown() && !increase_->IsDown()) {
        return 0;
    }
    // A held arrow steps past the span's edge only for the click itself: the tick brings
    // the value back to the edge.
    float f = Fraction(value_);
    if (f < spanStart_) {
        f = spanStart_;
        adjusting_ = 1;
    }
    if (f > spanEnd_) {
        f = spanEnd_;
        adjusting_ = 1;
    }
    if (adjusting_ != 0) {
        value_ = ValueAt(f);
    }
    return 0;
}

int CSlider::HandleInput(CTQEvent* event)
{
    return HandleEvent(event);
}
