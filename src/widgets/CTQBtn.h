/** @file CTQBtn.h The button of every clickable picture: four frames, the pointer, the left button, a hotkey and auto-repeat. */
#pragma once

#include "graphics/CSprite.h"
#include "widgets/CInputable.h"

#include <cstdint>

class CFont;

/// A sprite whose picture is a strip of four frames (normal, highlighted, pressed,
/// disabled) and an input receiver. It reports what an event did through two flags its
/// owner reads right after handing it the event (pressed: it went down or an
/// auto-repeat step fired; released: a click over it completed or its hotkey was
/// struck) and through the two hooks subclasses override. Push buttons pop up by
/// themselves once the left button is let go; latching ones stay down until pressed
/// again. A button at a negative position, or disabled, only swallows the clicks on it.
class CTQBtn : public CSprite, public CInputable {
public:
    static constexpr std::int32_t kFrames = 4;
    static constexpr std::int32_t kClickSample = 32;
    static constexpr std::int32_t kNoSound = -1;
    static constexpr std::int32_t kFirstRepeatDelay = 8;
    static constexpr std::int32_t kRepeatInterval = 16;
    static constexpr std::int32_t kPressedRepeatInterval = 4;
    static constexpr std::int32_t kShortestRepeat = 2;

    /// A blank picture of the size; no hotkey, id 0.
    CTQBtn(std::int32_t width, std::int32_t height, std::int32_t bits);
    /// A private copy of the file's picture with the caption drawn into each frame: the
    /// first in colour 0, the next two white, the last grey.
    CTQBtn(const char* file, const char* caption, CFont* font, std::int32_t id, std::int32_t hotkey);
    /// The file's picture, shared with its other users.
    CTQBtn(const char* file, std::int32_t id, std::int32_t hotkey);
    /// No picture: the subclass makes it.
    CTQBtn();
    ~CTQBtn() override;

    /// The button's input logic: 3 when it took the event, else 0. The frame tick
    /// ("_CTQEVT_TIMER_TICK_LOOP_") pops a push button up, steps the auto-repeat and
    /// follows the pointer.
    int HandleEvent(CTQEvent* event) override;

    /// The button went up after an interaction; nothing in the base.
    virtual void OnRelease();
    /// A click completed, or the hotkey put the button down; nothing in the base.
    virtual void OnClick();
    /// Back to input and to the normal frame; the state stays as it was.
    virtual void Enable();
    /// The same as HandleEvent.
    int HandleInput(CTQEvent* event) override;
    virtual void ShowNormal();
    virtual void ShowPressed();
    virtual void ShowHighlighted();
    virtual void ShowFourthFrame();

    /// Up and normal, without sound or hooks.
    void SetUp();
    /// Down and pressed, without sound or hooks.
    void SetDown();
    bool IsDown() const { return state_ == 1; }
    bool IsUp() const { return state_ == 0; }
    /// The extra sound played as a press puts it down, and on the press that puts it up
    /// again; -1 for none.
    void SetSound(std::int32_t sample) { sound_ = sample; }
    /// Frozen on the fourth frame, a push button popped up first.
    void Disable();
    /// As built again: four frames, up, enabled, a push button without extra sound.
    void Reset();
    /// The text into each frame of the picture, centred, frame k in colour k.
    void DrawCaption(const char* text, CFont* font, std::uint16_t colour0, std::uint16_t colour1,
                     std::uint16_t colour2, std::uint16_t colour3);

    bool IsDisabled() const { return disabled_ != 0; }
    std::int32_t GetHotkey() const { return hotkey_; }
    void SetHotkey(std::int32_t hotkey) { hotkey_ = hotkey; }
    std::int32_t GetId() const { return id_; }
    void SetId(std::int32_t id) { id_ = id; }
    /// Set for the event in which a click over it completed or its hotkey was struck.
    bool WasReleased() const { return released_ != 0; }
    /// Set for the event in which it went down by a press or an auto-repeat step fired.
    bool WasPressed() const { return pressed_ != 0; }
    std::int32_t GetSound() const { return sound_; }
    bool IsAutoRelease() const { return autoRelease_ != 0; }
    /// Off for buttons that latch down until pressed again.
    void SetAutoRelease(bool autoRelease) { autoRelease_ = autoRelease ? 1 : 0; }
    bool IsUnderMouse() const { return underMouse_ != 0; }

    /// Whether a button already lit up under the pointer in this frame.
    static bool IsHighlightClaimed();
    /// The input's poll frees the claim once a frame.
    static void ClearHighlightClaim();
    /// Whatever plays the buttons' samples; none restores the sound system's.
    using SamplePlayer = void (*)(int sample);
    static void SetSamplePlayer(SamplePlayer player);
    /// A widget's short sound, through the installed player.
    static void Play(std::int32_t sample);

private:
    /// The common part of every constructor: four frames, the normal one shown.
    void Start();
    int HandleInactive(const CTQEvent& event, std::uint32_t type);
    int OnMouseMove(std::int32_t x, std::int32_t y);
    int OnLeftDown(std::int32_t x, std::int32_t y);
    int OnLeftUp(std::int32_t x, std::int32_t y);
    int OnKey(std::int32_t code);
    void OnFrameTick();
    /// Frame 1 when up and no other button lit up in this frame.
    void Highlight();

    std::int32_t state_ = 0;
    std::int32_t disabled_ = 0;
    std::int32_t hotkey_ = 0;
    std::int32_t id_ = 0;
    std::int32_t released_ = 0;
    std::int32_t sound_ = kNoSound;
    std::int32_t soundPlayed_ = 0;
    std::int32_t pressed_ = 0;
    std::int32_t nextRepeat_ = 0;
    std::int32_t autoRelease_ = 1;
    std::int32_t repeatInterval_ = kRepeatInterval;
    std::int32_t underMouse_ = 0;
};
