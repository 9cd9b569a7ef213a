/** @file CTQBtn.cpp The button of every clickable picture: its frames, its input logic, the frame tick's auto-repeat and the highlight claim. */
#include "widgets/CTQBtn.h"

#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CImageNode.h"
#include "platform/sound/PlaySample.h"
#include "widgets/CInput.h"

#include <algorithm>

namespace {

// These indexes give the order of the pictures in the strip; DrawCaption colours its text by the
// same order.
constexpr std::int32_t kNormalFrame = 0;
constexpr std::int32_t kHighlightedFrame = 1;
constexpr std::int32_t kPressedFrame = 2;
constexpr std::int32_t kFourthFrame = 3;
constexpr std::int32_t kPlusKey = '+';
constexpr std::int32_t kEqualsKey = '=';

/// Of several buttons under the pointer only the first the frame reaches lights up.
bool g_highlightClaimed = false;

void PlayThroughSoundSystem(int sample)
{
    PlaySample(sample);
}

CTQBtn::SamplePlayer g_samplePlayer = PlayThroughSoundSystem;

// Without a timer the clock reads 0, so a press sets its first repeat at 8 and no repeat step
// fires.
std::int32_t Now()
{
    CTQTimer* clock = GetTimer();
    return clock != nullptr ? clock->GetTotalTicks() : 0;
}

} // namespace

CTQBtn::CTQBtn(std::int32_t width, std::int32_t height, std::int32_t bits) : CSprite(width, height, bits)
{
    Start();
}

CTQBtn::CTQBtn(const char* file, const char* caption, CFont* font, std::int32_t id, std::int32_t hotkey)
    : CSprite(file), hotkey_(hotkey), id_(id)
{
    // The caption goes into the picture: other users of the file keep theirs clean.
    ReloadImage();
    Start();
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    DrawCaption(caption, font, 0, white, white, CVideo::MakeColor(128, 128, 128));
}

CTQBtn::CTQBtn(const char* file, std::int32_t id, std::int32_t hotkey) : CSprite(file), hotkey_(hotkey), id_(id)
{
    Start();
}

CTQBtn::CTQBtn()
{
    ReleaseImage();
    Start();
}

CTQBtn::~CTQBtn() = default;

// Runs inside constructors, where the virtual ShowNormal resolves to this class's own version; a
// subclass's override is not reached.
void CTQBtn::Start()
{
    SetFrameCount(kFrames);
    ShowNormal();
}

int CTQBtn::HandleEvent(CTQEvent* event)
{
    // Cleared before anything else, even for a null or ignored event, so both flags describe the
    // latest event only and the owner must read them before handing over another.
    pressed_ = 0;
    released_ = 0;
    if (event == nullptr) {
        return 0;
    }
    const std::uint32_t type = event->GetType();
    const CPoint at = GetPosition();
    // An inactive button gets no frame tick either: it neither repeats, pops up nor follows the
    // pointer until it is active again.
    if (disabled_ != 0 || at.x < 0 || at.y < 0) {
        return HandleInactive(*event, type);
    }
    if (type == CTQEVT_TIMER_TICK_LOOP) {
        OnFrameTick();
        // The tick is never reported as taken.
        return 0;
    }
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input == nullptr) {
        return 0;
    }
    const std::int32_t x = input->Get(CTQInputEventData::x);
    const std::int32_t y = input->Get(CTQInputEventData::y);
    switch (type) {
    case CTQEVT_MOUSEMOVE:
        return OnMouseMove(x, y);
    case CTQEVT_MOUSELBDOWN:
        return OnLeftDown(x, y);
    case CTQEVT_MOUSELBUP:
        return OnLeftUp(x, y);
    case CTQEVT_MOUSELBDOUBLECLICK:
        // A double click on the button is swallowed without changing its state or flags.
        return HitTest(x, y) != 0 ? kTaken : 0;
    case CTQEVT_KEYUP:
        return OnKey(input->Get(CTQInputEventData::code));
    default:
        return 0;
    }
}

int CTQBtn::HandleInactive(const CTQEvent& event, std::uint32_t type)
{
    if (type != CTQEVT_MOUSELBDOWN && type != CTQEVT_MOUSELBUP && type != CTQEVT_MOUSELBDOUBLECLICK) {
        return 0;
    }
    const auto* input = dynamic_cast<const CTQInputEvent*>(&event);
    if (input == nullptr) {
        return 0;
    }
    return HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)) != 0 ? kTaken : 0;
}

int CTQBtn::OnMouseMove(std::int32_t x, std::int32_t y)
{
    if (HitTest(x, y) != 0) {
        Highlight();
        underMouse_ = 1;
    } else {
        underMouse_ = 0;
    }
    return 0;
}

// Each press flips the state. Going down sets pressed_ and starts the repeat timing; coming up
// sets neither flag, and the mouse-up that follows reports it.
int CTQBtn::OnLeftDown(std::int32_t x, std::int32_t y)
{
    if (HitTest(x, y) == 0) {
        return 0;
    }
    Play(kClickSample);
    if (state_ == 0) {
        if (sound_ >= 0 && soundPlayed_ == 0) {
            Play(sound_);
        }
        soundPlayed_ = 1;
        state_ = 1;
        ShowPressed();
        pressed_ = 1;
        repeatInterval_ = kPressedRepeatInterval;
        nextRepeat_ = Now() + kFirstRepeatDelay;
    } else {
        // A latched button comes up: its extra sound answers only one it made going down.
        if (sound_ >= 0 && soundPlayed_ == 1) {
            Play(sound_);
        }
        // SetDown and a hotkey leave soundPlayed_ at 0, so a button they put down comes up without
        // the extra sound.
        soundPlayed_ = 0;
        state_ = 0;
        ShowNormal();
    }
    return kTaken;
}

// Runs OnClick if the button is still down. This relies on the mouse-up arriving before a frame
// tick that sees the left button released: that tick would already have popped a push button up,
// and OnRelease would run here instead.
int CTQBtn::OnLeftUp(std::int32_t x, std::int32_t y)
{
    if (HitTest(x, y) == 0) {
        return 0;
    }
    // Down, the click completes; it stays down until the next tick or press.
    if (state_ == 0) {
        OnRelease();
    } else {
        OnClick();
    }
    released_ = 1;
    return kTaken;
}

int CTQBtn::OnKey(std::int32_t code)
{
    // A '+' hotkey also answers the '=' key, but a '=' hotkey does not answer '+'. The pointer's
    // place does not matter.
    if (code != hotkey_ && !(code == kEqualsKey && hotkey_ == kPlusKey)) {
        return 0;
    }
    Play(kClickSample);
    // A push button struck by its hotkey goes down here and pops up at the next tick that finds
    // the left mouse button up, which then calls OnRelease.
    if (state_ == 0) {
        state_ = 1;
        ShowPressed();
        OnClick();
        pressed_ = 1;
    } else {
        state_ = 0;
        ShowNormal();
        soundPlayed_ = 0;
        OnRelease();
    }
    released_ = 1;
    return kTaken;
}

void CTQBtn::OnFrameTick()
{
    if (state_ == 1) {
        if (autoRelease_ != 0 && !CInput::IsLeftButtonDown()) {
            state_ = 0;
            ShowNormal();
            soundPlayed_ = 0;
            OnRelease();
        } else {
            // Held (or latched), the steps come faster the longer it stays down.
            const std::int32_t now = Now();
            // Pressed at clock 100, with a tick event at every count, the first step waits until
            // 109 (past 100 + 8). The next come at 114 (past 109 + 4), then 117 and 120, as the
            // interval shrinks from 4 to its floor of 2.
            if (now > nextRepeat_) {
                pressed_ = 1;
                nextRepeat_ = now + repeatInterval_;
                repeatInterval_ = std::max(repeatInterval_ - 2, kShortestRepeat);
            }
        }
    }
    // The pointer is polled at each tick, not only on moves, because the highlight claim has to be
    // won again once it is freed, even under a resting pointer.
    const CPoint pointer = CInput::GetMousePosition();
    if (HitTest(pointer.x, pointer.y) != 0) {
        Highlight();
    } else if (state_ == 0) {
        ShowNormal();
        soundPlayed_ = 0;
    } else {
        ShowPressed();
    }
}

void CTQBtn::Highlight()
{
    if (state_ == 0 && !g_highlightClaimed) {
        ShowHighlighted();
        g_highlightClaimed = true;
    }
}

void CTQBtn::OnRelease() {}

void CTQBtn::OnClick() {}

void CTQBtn::Enable()
{
    // An enabled button keeps its frame: CSlider enables its arrows while passing on events, and
    // redrawing each time would wipe their highlight or pressed look.
    if (disabled_ != 0) {
        ShowNormal();
    }
    disabled_ = 0;
}

int CTQBtn::HandleInput(CTQEvent* event)
{
    return HandleEvent(event);
}

void CTQBtn::ShowNormal()
{
    SetFrame(kNormalFrame);
}

void CTQBtn::ShowPressed()
{
    SetFrame(kPressedFrame);
}

void CTQBtn::ShowHighlighted()
{
    SetFrame(kHighlightedFrame);
}

void CTQBtn::ShowFourthFrame()
{
    SetFrame(kFourthFrame);
}

void CTQBtn::SetUp()
{
    state_ = 0;
    ShowNormal();
    soundPlayed_ = 0;
}

void CTQBtn::SetDown()
{
    state_ = 1;
    ShowPressed();
}

void CTQBtn::Disable()
{
    // Popping up shows the normal frame, so it must come before the fourth frame is shown.
    // OnRelease is not called, and a latching button keeps its state.
    if (autoRelease_ != 0) {
        SetUp();
    }
    ShowFourthFrame();
    disabled_ = 1;
}

// The hotkey, the id and underMouse_ are kept.
void CTQBtn::Reset()
{
    SetFrameCount(kFrames);
    if (disabled_ != 0) {
        ShowNormal();
    }
    disabled_ = 0;
    state_ = 0;
    ShowNormal();
    autoRelease_ = 1;
    sound_ = kNoSound;
    nextRepeat_ = 0;
    repeatInterval_ = kRepeatInterval;
    released_ = 0;
    soundPlayed_ = 0;
    pressed_ = 0;
}

void CTQBtn::DrawCaption(const char* text, CFont* font, std::uint16_t colour0, std::uint16_t colour1,
                         std::uint16_t colour2, std::uint16_t colour3)
{
    CImageNode* image = GetImage();
    if (image == nullptr || font == nullptr || text == nullptr) {
        return;
    }
    const std::uint16_t colours[kFrames] = {colour0, colour1, colour2, colour3};
    const std::int32_t frameWidth = GetFrameWidth();
    // A 60 wide text in frames 100 wide starts at 20, 120, 220 and 320. A text wider than its
    // frame starts at the frame's left edge instead of before it.
    const std::int32_t x = std::max(0, (frameWidth - font->GetTextWidth(text)) / 2);
    const std::int32_t y = std::max(0, (image->GetHeight() - font->GetLineHeight()) / 2);
    for (std::int32_t k = 0; k < kFrames; ++k) {
        font->DrawText(text, x + k * frameWidth, y, image, colours[k], nullptr);
    }
}

bool CTQBtn::IsHighlightClaimed()
{
    return g_highlightClaimed;
}

// One claim serves all buttons; while it stays set, no further button can light up.
void CTQBtn::ClearHighlightClaim()
{
    g_highlightClaimed = false;
}

void CTQBtn::SetSamplePlayer(SamplePlayer player)
{
    // Null is replaced here, so Play can call the pointer unchecked.
    g_samplePlayer = player != nullptr ? player : PlayThroughSoundSystem;
}

void CTQBtn::Play(std::int32_t sample)
{
    g_samplePlayer(sample);
}
