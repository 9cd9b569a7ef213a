/** @file CFrontEndClient.h The multiplayer client page: waiting for the host's game file, receiving it, choosing a country, the chat. */
#pragma once

#include "frontend/CFrontEndPageBase.h"
#include "frontend/CSetUpCountryArea.h"
#include "network/CFrontFileClient.h"

#include <array>
#include <cstdint>
#include <memory>

class CEditBox;
class CFrontendInfo;
class CFrontendOptions;
class CFrontendScenario;
class CNewListBox;
class CTQBtn;

/// The page of a machine that joined a session. It waits for the host's choice, asks
/// for the file when its own copy is missing or differs and shows how far the transfer
/// has got, offers the file's countries once its copy matches, shows the host's
/// settings and the chat. The host starts the game; the page then leaves the front end
/// with the announced name. Its START button is never enabled.
class CFrontEndClient : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend.bmp";
    static constexpr std::size_t kResultNameSize = 256;
    enum Button : std::size_t { kOptions, kStart, kAccept, kBack, kPanelBack, kBoxBack, kCancel, kButtons };

    /// The owner is the page that opened this one (the lobby), or null; it is told once,
    /// as the set-up ends, that it is over.
    CFrontEndClient(const char* background, CFrontEndPageBase* owner);
    ~CFrontEndClient() override;

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    /// 14: the game starts with the announced file.
    std::int32_t GetNextPage() const override;
    /// The announced file, once a matching copy is here; empty before.
    const char* GetResultName() const override;

    /// What the session carries to the page: the exchange of the set-up.
    int HandleSessionEvent(CTQEvent* event);
    /// OPTIONS and BACK (and the disabled START) in turn.
    int HandleButtons(CTQEvent* event);
    /// Hands the owner "_CTQEVT_GAME_STARTED_" and forgets it.
    void ReleaseOwner();

    CTQBtn& GetButton(Button button) const { return *buttons_.at(button); }
    CNewListBox& GetChatList() const { return *chatList_; }
    CNewListBox& GetPlayerList() const { return *playerList_; }
    CEditBox& GetChatEdit() const { return *chatEdit_; }
    CFrontendScenario* GetCountrySelection() const { return area_.GetSelection(); }
    CFrontendInfo* GetInfoPanel() const { return area_.GetInfoPanel(); }
    std::int32_t GetChosenCountry() const { return area_.GetChosenCountry(); }
    bool IsOptionsOpen() const { return optionsOpen_ != 0; }
    const CFrontendOptions& GetOptionsBox() const { return *optionsBox_; }
    CFrontFileClient& GetReceiver() { return receiver_; }

private:
    /// The announced file against this machine's copy: a match offers its countries,
    /// anything else asks the host for the file.
    void CheckAnnouncedFile(const CTQEvent& announcement);
    int HandleOptionsBox(CTQEvent* event);
    void ApplyHostSettings(const CTQEvent& settings);
    void ApplyHostOptions(const CTQEvent& options);
    /// "%d/100" of the file received, while this machine's player has no country and
    /// the file is on its way.
    void DrawProgress() const;

    std::unique_ptr<CEditBox> chatEdit_;
    std::int32_t playerCountSeen_ = 0;
    std::unique_ptr<CNewListBox> playerList_;
    std::unique_ptr<CNewListBox> chatList_;
    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::array<char, kResultNameSize> scenarioName_{};
    CSetUpCountryArea area_;
    std::uint32_t optionsOpen_ = 0;
    std::unique_ptr<CFrontendOptions> optionsBox_;
    CFrontFileClient receiver_;
    CFrontEndPageBase* owner_;
};
