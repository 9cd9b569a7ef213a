/** @file CLagMessage.h The lag window: the game stands still while players of the session are silent. */
#pragma once

#include "network/CDirectPlay.h"
#include "widgets/CWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFont;
class CNewListBox;
class CTQGenericButton;

/// Lists the players who were silent too long when it opened and stops the clock. Save
/// and quit saves the game and then ends it for every machine; drop and continue, on the
/// host once the window has been open for more than 989 animation ticks, drops them;
/// wait closes it. It closes by itself once the game frame clears its lagging flag, the
/// session goes or its player count changes. At most one is open.
class CLagMessage : public CWindow {
public:
    static constexpr std::int32_t kWidth = 300;
    static constexpr std::int32_t kRowHeight = 18;
    static constexpr std::int32_t kExtraHeight = 104;
    /// The drop button becomes usable on the host once the window was open longer.
    static constexpr std::int32_t kDropDelay = 989;
    static constexpr const char* kHeaderFont = "gfx\\fonts\\Lafayette30.bmp";
    static constexpr const char* kButtonFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr const char* kSaveName = "scenarios\\save games\\playerdrop%d.tqg";

    CLagMessage();
    /// Lets the clock run again once the game is past its first day; no longer open.
    ~CLagMessage() override;
    CLagMessage(const CLagMessage&) = delete;
    CLagMessage& operator=(const CLagMessage&) = delete;

    /// Builds the window for the session as it is: the players silent for more than 999
    /// ticks, counting the ticks since the previous frame, and the three buttons; on the
    /// interface's windows, the clock stopped. It is the open lag window from now on.
    void Open(std::int32_t ticksSincePreviousFrame);

    /// 1 once it closes (the window list deletes it), 3 when a button took the event,
    /// else a button's or the window's answer.
    int HandleEvent(CTQEvent* event) override;
    /// The frame, the header, the list and the buttons while the lag lasts: 0.
    int Draw(std::int32_t pass) override;

    bool IsLagging() const { return lagging_ != 0; }
    void SetLagging(bool lagging) { lagging_ = lagging ? 1 : 0; }
    bool IsSaved() const { return saved_ != 0; }
    std::int32_t GetOpenTime() const { return openTime_; }
    const std::vector<CDirectPlay::PlayerSlot>& GetListedPlayers() const { return listed_; }
    CNewListBox& GetPlayerList() const { return *list_; }
    CTQGenericButton& GetSaveQuitButton() const { return *saveQuit_; }
    CTQGenericButton& GetDropButton() const { return *drop_; }
    CTQGenericButton& GetWaitButton() const { return *wait_; }

    /// The lag window open on this machine; null when none is.
    static CLagMessage* GetOpen();

private:
    /// The buttons stacked from the window's foot, in the window's coordinates.
    void LayoutButtons();
    /// The button's answer to the event offered at the window's place; 0 when it took
    /// none.
    int Offer(CTQGenericButton& button, CTQEvent* event) const;
    /// Whether the window still stands for the session as it opened.
    bool IsCurrent() const;
    /// The silence of every listed player back to 0.
    void ResetListedPlayers() const;
    /// Every listed player dropped from the session and his slot out of use.
    void DropListedPlayers() const;
    /// The slot, among the first recorded-count ones, of the session id; null for none.
    static CDirectPlay::PlayerSlot* FindSlot(std::int32_t count, std::uint32_t playerId);

    CFont* headerFont_ = nullptr;
    std::int32_t lagging_ = 0;
    std::unique_ptr<CNewListBox> list_;
    std::int32_t playerCount_ = 0;
    std::unique_ptr<CTQGenericButton> saveQuit_;
    std::unique_ptr<CTQGenericButton> drop_;
    std::unique_ptr<CTQGenericButton> wait_;
    std::int32_t saved_ = 0;
    std::int32_t openTime_ = 0;
    std::string headerText_;
    std::vector<CDirectPlay::PlayerSlot> listed_;
};
