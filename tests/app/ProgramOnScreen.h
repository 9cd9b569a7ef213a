/** @file ProgramOnScreen.h The real program on a virtual X server of its own, driven by real X input and watched through the server's screen file. */
#pragma once

#include "app/ScreenFile.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

/// A screen that was waited for: whether it came before the deadline, and the last one read.
struct ScreenWait {
    bool shown = false;
    ScreenFile screen;
};

/// Starts an X server (a display number it finds free itself) whose 1024 x 768 x 24 screen
/// is kept in a file of the folder, then the program on it, its output in files of the
/// folder. Every wait is bounded by a deadline; the program and the server are ended with
/// the object, whatever the test did.
class ProgramOnScreen {
public:
    /// How long one wait polls before it gives up: a start-up under the sanitizers on a
    /// machine of two cores takes some seconds.
    static constexpr std::chrono::seconds kDeadline{30};

    ProgramOnScreen(const std::filesystem::path& program, const std::filesystem::path& folder);
    ~ProgramOnScreen();
    ProgramOnScreen(const ProgramOnScreen&) = delete;
    ProgramOnScreen& operator=(const ProgramOnScreen&) = delete;

    /// Until its standard output says so, then Return for the start box: false when it
    /// ended first, the deadline passed or the key could not be sent.
    bool WaitForTheFirstFrame();
    ScreenFile Screen() const;
    /// Polls the screen until it shows what is asked for, or the program ends, or the deadline.
    ScreenWait WaitFor(const std::function<bool(const ScreenFile&)>& shows);
    /// Sends real X input through xdotool to the server, e.g. "mousemove 500 400",
    /// "click 1" or "key plus"; false when xdotool failed.
    bool Send(const std::string& xdotoolArguments) const;
    /// Moves the pointer to (x, y) as a mouse does: a jump next to the place, then one
    /// pixel of device motion onto it. The game reads the pointer through SDL's global
    /// mouse state, which under XInput2 is only refreshed by device motion, so a bare
    /// warp ("mousemove") would leave it where the last motion left it.
    bool MovePointer(int x, int y) const;
    /// Waits for the program to end by itself: its exit status; at the deadline it is
    /// stopped as by `Stop`.
    int WaitForExit();
    /// Sends SIGTERM to the program and waits for it: its exit status, -1 when it did not
    /// exit by itself (killed at the deadline, or by a signal).
    int Stop();
    /// What the program wrote to its standard error so far: for the failure messages.
    std::string Errors() const;

private:
    void StartServer(const std::filesystem::path& folder);
    void StartProgram(const std::filesystem::path& program);
    /// Whether the program is still running; reaps it when it has ended.
    bool Running();

    std::filesystem::path folder_;
    pid_t server_ = -1;
    pid_t program_ = -1;
    std::optional<int> display_;
    std::optional<int> ended_; ///< the program's wait status once reaped
};
