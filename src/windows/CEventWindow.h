/** @file CEventWindow.h The window in which the local player chooses an option of a database game event. */
#pragma once

#include "widgets/CInterfaceWindow.h"

#include <cstdint>
#include <string>

class CTQGameEvent;

/// Shows a database game event with one text button per option; the chosen option leaves
/// as the game event's selection. While it is open a single-player game stands still,
/// unless the console's hands-off switch is on.
class CEventWindow : public CInterfaceWindow {
public:
    /// The text column's widths: by the description's length.
    static constexpr std::int32_t kNarrow = 400;
    static constexpr std::int32_t kMiddle = 500;
    static constexpr std::int32_t kWide = 600;
    /// The window is the column and 32 pixels each side.
    static constexpr std::int32_t kMargin = 64;
    static constexpr const char* kPicture = "gfx\\empty.bmp";

    /// On the interface's windows with the local player's country; the event is not
    /// owned and outlives the window.
    explicit CEventWindow(CTQGameEvent* event);
    /// Lets the game run again, in every game.
    ~CEventWindow() override;

    /// Lays the window out for its event: called once, right after construction.
    void Build() override;
    /// The options first; then without options any event closes the window, and with
    /// options left presses, releases, double clicks and key releases are swallowed.
    int HandleEvent(CTQEvent* event) override;
    /// Options 0..3: the local player's country chooses it and the window closes (1).
    int OnButton(std::int32_t partId) override;
    /// No option is ever greyed.
    bool IsPartDisabled(std::int32_t partId) override;
    /// The option's commands' descriptions, each followed by a line break; empty outside 0..3.
    const char* GetOptionText(std::int32_t partId) override;

    CTQGameEvent* GetGameEvent() const { return event_; }

private:
    CTQGameEvent* event_;
    std::string optionText_;
};
