/** @file CTQTutorial.h The local player's country in the tutorial: the parts of its tutorial file, run one a tick. */
#pragma once

#include "windows/CTQPlayer.h"
#include "windows/SPart.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CPlayerInfoArrow;
class CTutorialWindow;
class CWindow;

/// The local player of a tutorial game. Besides all a local player does, it takes the
/// parts read from its tutorial file one at a time on the clock's ticks: a part that
/// acts is done at once, a part that tests waits until what it tests holds, so the
/// file leads the player from one task to the next. While it lives it answers the
/// interface buttons (which it locks, which was pressed), counts the map's scroll
/// steps and gives the save code the number of parts it has started.
class CTQTutorial : public CTQPlayer {
public:
    /// The file read when the scenario names none.
    static constexpr const char* kDefaultFile = "db\\tutorial.csv";
    /// The last pressed button before any press.
    static constexpr std::int32_t kNoButton = -1;

    explicit CTQTutorial(std::int32_t slot);
    ~CTQTutorial() override;

    CTQTutorial(const CTQTutorial&) = delete;
    CTQTutorial& operator=(const CTQTutorial&) = delete;

    /// Appends a part per record of the file after its header, in file order (the
    /// records counted by their carriage returns); the empty name reads kDefaultFile.
    /// A file that does not open adds nothing.
    void ReadParts(const char* file);
    /// Back to the part that ran when a game was saved with n parts started: n - 1
    /// parts leave the front of the queue (never more than it holds) and the counter
    /// reads n - 1, so that part runs again and is counted once. A count below 1 removes
    /// nothing and is kept as it is.
    void RestorePosition(std::int32_t n);
    /// One tick of the step machine: take the next part when none is current, then run
    /// the current one.
    void Step();

    /// The clock's tick runs the step first and is offered to the arrows; every event
    /// then goes to the local player.
    int HandleEvent(CTQEvent* event) override;
    /// The local player's drawing of the pass; pass 2 then makes the arrows of a current
    /// arrow part, which is done with that, and pass 5 draws the arrows. 0.
    int Draw(std::int32_t pass) override;

    /// The screen x of an arrow point of the file, which is laid out for a screen 800
    /// pixels wide: its left three quarters stay centred, the rest keeps to the right.
    static std::int32_t ArrowScreenX(std::int32_t x, std::int32_t screenWidth);

    const std::deque<std::unique_ptr<SPart>>& GetParts() const { return parts_; }
    const SPart* GetCurrentPart() const { return current_.get(); }
    std::int32_t GetPartsStarted() const { return partsStarted_; }
    std::int32_t GetScrollCount() const { return scrollCount_; }
    std::int32_t GetLastPressedButton() const { return lastPressedButton_; }
    const std::vector<std::int32_t>& GetDisabledButtons() const { return disabledButtons_; }
    const std::vector<CTutorialWindow*>& GetMessageWindows() const { return messageWindows_; }
    CWindow* GetMessageWindow() const { return messageWindow_; }
    const std::vector<std::unique_ptr<CPlayerInfoArrow>>& GetArrows() const { return arrows_; }

private:
    /// Runs the current part: true when it is done.
    bool Execute(SPart& part, bool first);
    bool ShowMessage(const SPart& part, bool first);
    bool DisableButtons(const SPart& part);
    bool EnableButtons(const SPart& part);
    bool SelectArmy(const SPart& part);
    /// The first of the player's armies in the province; null when none stands there.
    CTQUnit* OwnArmyIn(std::int32_t province);
    /// An army of another country stands in the province (an id of no province has none).
    bool HasForeignArmyIn(std::int32_t province) const;
    /// The arrows of the current part when it is an arrow part: true when it made them.
    bool MakeArrows();
    /// Deletes the message windows that the interface has not deleted with its own.
    void DeleteMessageWindows();
    /// The pause (170) or unpause (171) of a message, processed here at once.
    void QueuePause(std::uint32_t type) const;

    // What the buttons, the map and the save code reach while the tutorial lives.
    static bool IsButtonLocked(std::int32_t id);
    static void NoteButtonPress(std::int32_t id);
    static void NoteScrollStep();
    static std::int32_t PartsStartedOfTutorial();
    static void RestoreTutorialPosition(std::int32_t n);

    std::deque<std::unique_ptr<SPart>> parts_;                    ///< the queue, in file order
    std::vector<std::int32_t> disabledButtons_;                   ///< may hold a number more than once
    /// Never reset; none at the start, since 0 is the zoom-in button's number.
    std::int32_t lastPressedButton_ = kNoButton;
    std::int32_t scrollCount_ = 0;                                ///< since the last finished "WaitForScroll"
    std::int32_t partsStarted_ = 0;
    CWindow* messageWindow_ = nullptr;                            ///< the current "ShowMessage" box, not owned
    std::unique_ptr<SPart> current_;
    /// Opened by "AddMessage": the interface's windows, which it deletes with its own
    /// at a game's end; the tutorial deletes those it still holds.
    std::vector<CTutorialWindow*> messageWindows_;
    /// Kept until "RemoveArrows" or the tutorial's end, whether they have expired or not.
    std::vector<std::unique_ptr<CPlayerInfoArrow>> arrows_;
};

/// Lets CreateCountryObject make the local player's country in the tutorial as
/// CTQTutorial, reading the scenario's tutorial file.
void InstallTutorialCountry();
