/** @file CFrontEndHost.h The multiplayer host page: the game file, the players and their countries, the ban, the chat, the options and START. */
#pragma once

#include "frontend/CFrontEndPageBase.h"
#include "frontend/CSetUpCountryArea.h"
#include "frontend/SettingChangeLines.h"

#include <array>
#include <cstdint>
#include <memory>

class CEditBox;
class CFEListBox;
class CFrontendInfo;
class CFrontendOptions;
class CFrontendScenario;
class CFrontFileHost;
class CNewListBox;
class CPlayerEntry;
class CTQBtn;

/// The page of the machine that opened a session. The host picks a scenario or a save,
/// which is announced to the players and sent to whoever lacks it; he sees who has
/// joined and which country each took, takes one himself, bans, chats, sets the options
/// and starts the game once two players or more are in and every one has a country. The
/// host decides who plays which country: a request for a country some slot holds
/// already snaps back.
class CFrontEndHost : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend.bmp";
    static constexpr std::size_t kResultNameSize = 256;
    /// The buttons in order: OPTIONS, START, ACCEPT, BACK, the options box's and the
    /// information panels' BACK, CANCEL.
    enum Button : std::size_t { kOptions, kStart, kAccept, kBack, kPanelBack, kBoxBack, kCancel, kButtons };

    /// The owner is the page that opened this one (the lobby), or null; it is told once,
    /// as this page goes, that the set-up is over.
    CFrontEndHost(const char* background, CFrontEndPageBase* owner);
    ~CFrontEndHost() override;

    /// The running transfers, the player list's rebuild, the start-up countdown, the
    /// session's events, then the page's widgets in turn; START (1, forward) or BACK (1,
    /// back) end the page.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    /// 14: the game starts with the chosen file.
    std::int32_t GetNextPage() const override;
    /// The chosen scenario or save without its ".tqg"; empty until one is chosen.
    const char* GetResultName() const override;

    /// What the session carries to the page: the exchange of the set-up.
    int HandleSessionEvent(CTQEvent* event);
    /// OPTIONS, START and BACK in turn.
    int HandleButtons(CTQEvent* event);
    /// Hands the owner "_CTQEVT_GAME_STARTED_" and forgets it.
    void ReleaseOwner();

    /// How far the file has gone to the slot's player, 0..100; -1 while nothing is sent
    /// to him.
    std::int32_t GetTransferPercent(std::int32_t slot) const;

    CTQBtn& GetButton(Button button) const { return *buttons_.at(button); }
    CTQBtn& GetBanButton() const { return *banButton_; }
    CFEListBox& GetScenarioList() const { return *scenarioList_; }
    CNewListBox& GetChatList() const { return *chatList_; }
    CNewListBox& GetPlayerList() const { return *playerList_; }
    CEditBox& GetChatEdit() const { return *chatEdit_; }
    CFrontendScenario* GetCountrySelection() const { return area_.GetSelection(); }
    CFrontendInfo* GetInfoPanel() const { return area_.GetInfoPanel(); }
    CPlayerEntry* GetSelectedPlayer() const { return selectedPlayer_; }
    std::int32_t GetChosenCountry() const { return area_.GetChosenCountry(); }
    bool IsOptionsOpen() const { return optionsOpen_ != 0; }
    bool IsTransferring(std::int32_t slot) const;

private:
    /// The entry of the scenario list becomes the game: announced, its settings sent,
    /// every country reset.
    void ChooseScenario();
    /// The chosen name and the settings to the session.
    void Announce();
    /// A transfer of the chosen file to the slot, unless one is running for it.
    void StartTransfer(std::int32_t slot);
    /// The player list's rows each lose their mark.
    void ClearMarks();
    int HandleTransfers(CTQEvent* event);
    int HandleBan(CTQEvent* event);
    int HandleScenarioList(CTQEvent* event);
    int HandleOptionsBox(CTQEvent* event);
    /// Two players or more, each with a country, and a file chosen.
    bool CanStart() const;
    /// START enabled or disabled by the players' countries.
    void UpdateStart();

    std::array<std::unique_ptr<CFrontFileHost>, 32> transfers_;
    std::unique_ptr<CEditBox> chatEdit_;
    std::unique_ptr<CFEListBox> scenarioList_;
    std::unique_ptr<CNewListBox> chatList_;
    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::array<char, kResultNameSize> resultName_{};
    CSetUpCountryArea area_;
    CPlayerEntry* selectedPlayer_ = nullptr;
    std::unique_ptr<CTQBtn> banButton_;
    std::uint32_t optionsOpen_ = 0;
    std::unique_ptr<CFrontendOptions> optionsBox_;
    SShownSettings settingsSnapshot_;
    std::unique_ptr<CNewListBox> playerList_;
    CFrontEndPageBase* owner_;
};
