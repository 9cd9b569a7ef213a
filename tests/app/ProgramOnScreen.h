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

    /// Until its standard output says the main menu is shown: false when it ended first or
    /// the deadline passed.
    bool WaitForTheMenu();
    /// As a player gets there: the menu, Single player, the demo scenario's row, its
    /// header's first nation's row and Start, until its standard output says the game's
    /// first frame is shown; then Return for the start box. False when a step was not
    /// reached or the key could not be sent.
    bool WaitForTheFirstFrame();
    /// Until its standard output holds the text.
    bool WaitForOutput(const std::string& text);
    /// A click at the point once the page on screen takes input: a new page swallows its
    /// first events, so the pointer is moved and the click sent after a pause.
    bool ClickOnPage(int x, int y);
    /// ClickOnPage until the screen shows what the click leads to: a page swallows its
    /// first events, however long its first frames take on a busy machine. Each click
    /// leads where the one before it would have, so a repeated one does no harm.
    bool ClickUntil(int x, int y, const std::function<bool(const ScreenFile&)>& shows);
    ScreenFile Screen() const;
    /// Polls the screen until it shows what is asked for, or the program ends, or the deadline.
    ScreenWait WaitFor(const std::function<bool(const ScreenFile&)>& shows);
    /// The same within the time.
    ScreenWait WaitFor(const std::function<bool(const ScreenFile&)>& shows, std::chrono::milliseconds within);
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

    /// A new page swallows its first events: the pause before it is worked.
    static constexpr std::chrono::milliseconds kPageSettles{400};
    /// How long a click is given to show its page or panel before it is tried again.
    static constexpr std::chrono::milliseconds kClickAnswers{3000};
    /// The menus' places a player works (the demo data's pictures and fonts): the main
    /// menu's buttons centred on x 512, the single-player page's scenario list from
    /// (36, 110) in rows of 14, its nation list from (290, 120) in rows of 18 (arms of
    /// 16 and 2), of which 17 start within its 296 pixels, and Start at (768, 724).
    static constexpr int kMenuX = 512;
    static constexpr int kSinglePlayerY = 250 + 16;
    static constexpr int kFileListX = 36 + 40;
    static int FileRowY(int row) { return 110 + 14 * row + 7; }
    static constexpr int kNationListX = 290 + 60;
    static constexpr int kNationListTop = 120;
    static constexpr int kNationRowHeight = 18;
    static constexpr int kVisibleNationRows = 16;
    static constexpr int kStartX = 768 + 60;
    static constexpr int kStartY = 724 + 14;

    /// The demo panel's top piece is this many rows high: the information windows stand
    /// just below it, at (0, kPanelTopHeight), and the header two rows lower.
    static constexpr int kPanelTopHeight = 40;

    static bool ShowsTheSinglePlayerPage(const ScreenFile& screen);
    static bool ShowsTheCountryLists(const ScreenFile& screen);
    static bool ShowsStartEnabled(const ScreenFile& screen);

    /// The nation list's row clicked, the list first turned far enough by the wheel,
    /// until Start is enabled.
    bool ClickNationRow(int row);
    /// The same until the screen shows what the choice leads to.
    bool ClickNationRow(int row, const std::function<bool(const ScreenFile&)>& shows);

private:
    /// The program's data folder: beside it.
    std::filesystem::path DataFolder() const;
    void StartServer(const std::filesystem::path& folder);
    void StartProgram(const std::filesystem::path& program);
    /// Whether the program is still running; reaps it when it has ended.
    bool Running();

    std::filesystem::path folder_;
    std::filesystem::path programPath_;
    pid_t server_ = -1;
    pid_t program_ = -1;
    std::optional<int> display_;
    std::optional<int> ended_; ///< the program's wait status once reaped
};
