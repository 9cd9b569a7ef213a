/** @file CNewEventWindow.h The window in which the local player picks an option of a scripted event that fired for his character. */
#pragma once

#include "core/TQEventScope.h"
#include "widgets/CInterfaceWindow.h"

#include <cstdint>
#include <string>

class CNewGameEvent;

/// The event's picture, title and what the firing already did, and one button per
/// option. The option pressed goes to the host's scripted-event manager, which carries
/// it out on every machine; the window then closes. It has no time-out and no default
/// answer. While open it holds a single-player game, unless the console's hands-off
/// switch is on; closing any event window lets time run again.
class CNewEventWindow : public CInterfaceWindow {
public:
    static constexpr std::int32_t kWidth = 352;
    /// The text column and its margin on each side.
    static constexpr std::int32_t kColumn = 320;
    static constexpr std::int32_t kAreaHeight = 260;
    /// The widest and tallest an only option's effects may be to stand in the body.
    static constexpr std::int32_t kInlineWidth = 480;
    static constexpr std::int32_t kInlineHeight = 32;
    static constexpr std::uint32_t kInlineLines = 7;
    /// "Event_Attention.wav" of the sound table.
    static constexpr int kOpenSound = 15;
    static constexpr const char* kDefaultPicture = "gfx\\interface\\events\\event_default.bmp";

    /// On the interface's windows with no owner and the local player's country; the
    /// event is the manager's and outlives the window.
    CNewEventWindow(CNewGameEvent* event, const TQEventScope& scope);
    /// Lets the game run again.
    ~CNewEventWindow() override;

    /// Lays the window out and draws its picture and texts on it: once, right after it is made.
    void Build() override;
    /// The parts and the box first; what nothing took is offered to PreHandleEvent once
    /// more; then a window without buttons closes (1).
    int HandleEvent(CTQEvent* event) override;
    /// The option chosen: the host is told, the history notes it, and the window closes (1).
    int OnButton(std::int32_t partId) override;
    /// No option is ever greyed.
    bool IsPartDisabled(std::int32_t partId) override;
    /// What the option does for this firing.
    const char* GetOptionText(std::int32_t partId) override;

    /// An only option (none counts as one) whose effects wrap into at most 7 lines of 480 pixels.
    virtual bool EffectsFitInline();
    virtual std::string GetTitle();
    /// The event's picture name; empty for none.
    virtual std::string GetPictureName();
    /// The event's options, at least 1.
    virtual int GetOptionCount();
    /// The option's name; option 0 without a text of its own is "OK".
    virtual std::string GetOptionName(int index);
    /// What the firing has already done.
    virtual std::string GetImmediateEffectsText();

    CNewGameEvent* GetEvent() const { return event_; }
    const TQEventScope& GetScope() const { return scope_; }

private:
    CNewGameEvent* event_;
    TQEventScope scope_;
    std::string optionText_; ///< the tooltip handed out last
};

/// The window for one firing of the event, not yet built: a character event's shows the
/// character and his arms. The interface's windows own it.
CNewEventWindow* CreateEventWindow(CNewGameEvent* event, const TQEventScope& scope);
