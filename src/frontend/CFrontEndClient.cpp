/** @file CFrontEndClient.cpp The client page: its widgets, its answers to the host's set-up events, the file check and the country request. */
#include "frontend/CFrontEndClient.h"

#include "core/CConfig.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CTQChatEvent.h"
#include "events/CTQOptionsEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CBanMsg.h"
#include "frontend/CFrontendOptions.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/ConnectionSteps.h"
#include "network/MeasureGameFile.h"
#include "frontend/QueuePointerMove.h"
#include "frontend/SessionPlayers.h"
#include "frontend/SetUpPageParts.h"
#include "frontend/SettingChangeLines.h"
#include "frontend/TakeHostSettings.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

#include <string>
#include <strings.h>

// Runs the set-up page of a joined machine by passing each event down a fixed chain: base page,
// file receiver, session messages, chat list, options box, country area, buttons, chat field,
// player list. The first non-zero answer ends the chain, and kTakenDelete ends the page as well.
// An announced file is compared with the local copy, and the country area opens only on a match;
// otherwise the host is asked for the file and the progress text follows the receiver's counts.
// optionsOpen_ decides whether the box or the page's own buttons get the input. The buttons must
// be made before the options box, which is handed two of them.
CFrontEndClient::CFrontEndClient(const char* background, CFrontEndPageBase* owner)
    : CFrontEndPageBase(background), owner_(owner)
{
    buttons_ = MakeSetUpButtons();
    chatList_ = MakeChatList();
    chatEdit_ = MakeChatEdit();
    playerList_ = MakePlayerList();
    QueuePointerMove();
    optionsBox_ = std::make_unique<CFrontendOptions>(buttons_[kBoxBack].get(), buttons_[kAccept].get());
}

CFrontEndClient::~CFrontEndClient()
{
    // Some ways out have released the owner already, so a second call has to be harmless.
    ReleaseOwner();
}

void CFrontEndClient::ReleaseOwner()
{
    ReleaseOwnerPage(owner_);
}

int CFrontEndClient::HandleEvent(CTQEvent* event)
{
    const std::int32_t players = SessionPlayerCount();
    // Runs ahead of every handler, so the list is current whichever of them takes the event.
    // Comparing the list's own count as well catches a list that no longer fits the session
    // although the number of players is unchanged.
    if (playerCountSeen_ != players || playerCountSeen_ != static_cast<std::int32_t>(playerList_->GetCount())) {
        playerCountSeen_ = players;
        RebuildPlayerList(*playerList_);
    }
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        return startUp;
    }
    // The receiver comes before the session messages; whatever it answers never reaches
    // HandleSessionEvent.
    if (const int answer = receiver_.HandleEvent(event); answer != 0) {
        return answer;
    }
    // The host alone starts the game.
    buttons_[kStart]->Disable();
    if (const int answer = HandleSessionEvent(event); answer != 0) {
        return answer;
    }
    if (const int answer = chatList_->HandleEvent(event); answer != 0) {
        return answer;
    }
    if (const int answer = HandleOptionsBox(event); answer != 0) {
        return answer;
    }
    if (const int answer = area_.HandleEvent(event, optionsOpen_ != 0); answer != 0) {
        return answer;
    }
    if (const int answer = HandleButtons(event); answer != 0) {
        return answer;
    }
    if (HandleChatEdit(*chatEdit_, event) != 0) {
        return kTaken;
    }
    return playerList_->HandleEvent(event);
}

int CFrontEndClient::HandleOptionsBox(CTQEvent* event)
{
    if (optionsOpen_ == 0) {
        return 0;
    }
    const int answer = optionsBox_->HandleEvent(event);
    // The box reports its own end with kTakenDelete. Passed on unchanged, that answer would end
    // the whole page, so it becomes kTaken; the box object is kept and built again at the next
    // opening.
    if (answer == kTakenDelete) {
        optionsOpen_ = 0;
        buttons_[kOptions]->SetUp();
        return kTaken;
    }
    return answer;
}

int CFrontEndClient::HandleButtons(CTQEvent* event)
{
    // While the box is open, OPTIONS, BACK and START get no events here, and the box has to be
    // closed first.
    if (optionsOpen_ == 0) {
        for (const Button button : {kOptions, kBack, kStart}) {
            CTQBtn& pressed = *buttons_[button];
            if (pressed.HandleEvent(event) == 0) {
                continue;
            }
            if (!pressed.WasReleased()) {
                return kTaken;
            }
            // The order matters when the pressed button is OPTIONS itself: SetUp raises it, and
            // SetDown lowers it again so that the IsDown test below still holds and the box opens.
            // For another button, OPTIONS stays up.
            if (pressed.IsDown()) {
                buttons_[kOptions]->SetUp();
                optionsOpen_ = 0;
                pressed.SetDown();
            }
            if (button == kBack) {
                ReleaseOwner();
                SetForward(false);
                ReleaseSessionLobby();
                return kTakenDelete;
            }
            if (button == kOptions) {
                if (optionsOpen_ == 0 && pressed.IsDown()) {
                    optionsOpen_ = 1;
                    optionsBox_->Build();
                } else {
                    optionsOpen_ = 0;
                }
            }
            return kTaken;
        }
    }
    // Keeps OPTIONS lowered as long as its box is shown. The 0 returned afterwards lets the chat
    // field and the player list work beside the open box.
    if (optionsOpen_ != 0) {
        buttons_[kOptions]->SetDown();
    }
    return 0;
}

int CFrontEndClient::HandleSessionEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    CDirectPlay* session = GetDirectPlay();
    switch (event->GetType()) {
    case APPMSG_CHATSTRING:
        AddChatLine(*chatList_, static_cast<const CTQChatEvent&>(*event));
        return kTaken;
    // Unlike the other ways out of this page, this one does not call SetForward(false), so that
    // the page leads on to GetNextPage.
    case APPMSG_LOADGAME:
        ReleaseOwner();
        CNetwork::MarkPlayerCountries();
        return kTakenDelete;
    case APPMSG_SCENARIO:
        CheckAnnouncedFile(*event);
        return kTaken;
    case APPMSG_COUNTRY: {
        // A country change leaves the number of players as it was. The -1 matches no real count
        // and so forces HandleEvent to rebuild the list at the next event, even when no country
        // selection is open.
        playerCountSeen_ = -1;
        if (area_.GetSelection() == nullptr) {
            return kTaken;
        }
        // A refused request comes back with the old country: the choice snaps back.
        if (const std::optional<std::int32_t> own = FollowHostCountry(static_cast<const CTQSetCountryEvent&>(*event))) {
            area_.Follow(*own);
        }
        return kTaken;
    }
    case APPSET_OPTIONS:
        ApplyHostSettings(*event);
        // Not kTaken: the settings event travels on through the rest of HandleEvent's chain after
        // it has been applied.
        return 0;
    case CTQEVT_PLAYER_DATA:
        if (session != nullptr) {
            session->ApplyPlayerData(*event);
        }
        return kTaken;
    case CTQEVT_PLAYER_REMOVE:
        if (session != nullptr) {
            const auto slot = static_cast<std::int32_t>(
                static_cast<const CTQRemovePlayerEvent&>(*event).Get(CTQRemovePlayerEventData::value));
            if (const CDirectPlay::PlayerSlot* player = session->GetPlayerSlot(slot)) {
                // The id is read through the slot pointer, so the player is destroyed before the
                // slot is given up. A slot number without a player changes nothing.
                CNetwork::DestroyPlayer(player->playerId);
                session->RemovePlayerSlot(slot, false);
            }
        }
        return kTaken;
    case CTQEVT_SESSION_REMOVED:
        ReleaseOwner();
        SetForward(false);
        return kTakenDelete;
    case CTQEVT_KICKOUT_PLAYER:
        // The event names one player by index; a machine with another index stays on its page and
        // lets the event pass.
        if (session == nullptr ||
            static_cast<const CTQIntEvent&>(*event).Get(CTQIntData::value) != session->GetLocalIndex()) {
            return 0;
        }
        ReleaseOwner();
        ReleaseSessionLobby();
        // The box outlives the page: the interface keeps it until it is closed.
        new CBanMsg();
        SetForward(false);
        return kTakenDelete;
    case CTQEVT_SET_OPTIONS:
        ApplyHostOptions(*event);
        return kTaken;
    default:
        return 0;
    }
}

void CFrontEndClient::ApplyHostSettings(const CTQEvent& settings)
{
    CConfig* config = GetConfig();
    if (config == nullptr) {
        return;
    }
    // Writes the new values into the config and hands back the old ones, so the comparison below
    // sets the config's present block against before.
    const SShownSettings before = TakeHostSettings(*config, static_cast<const CTQSetOptionsEvent&>(settings));
    // The same values again add no line: only a change is told.
    AddSettingChangeLines(*chatList_, ShownSettingsOf(config->GetBlock()), before);
    optionsBox_->Build();
}

void CFrontEndClient::ApplyHostOptions(const CTQEvent& options)
{
    if (CConfig* config = GetConfig()) {
        TakeHostOptions(*config, static_cast<const CTQOptionsEvent&>(options));
    }
}

void CFrontEndClient::CheckAnnouncedFile(const CTQEvent& announcement)
{
    const auto& scenario = static_cast<const CTQSetScenarioEvent&>(announcement);
    // Taken before the name is compared, so a repeated announcement of the same file can still
    // bring a new seed.
    GetFrontEnd().SetGameSeed(scenario.Get(CTQSetScenarioEventData::mode));
    const std::string name(scenario.Get(CTQSetScenarioEventData::name));
    // scenarioName_ is set only further down, after a match. A file that was missing or different
    // is therefore measured again at its next announcement, while one already matched is not
    // reopened and keeps the chosen country.
    if (strcasecmp(name.c_str(), scenarioName_.data()) == 0) {
        return;
    }
    const std::string file = name + ".tqg";
    // The transfer names its file after the front end's result name.
    GetFrontEnd().SetResultName(file.c_str());
    const std::optional<SGameFileMeasure> copy = MeasureGameFile(file.c_str());
    // Size and byte sum must both agree; a copy of the right length with another sum is requested
    // anew.
    if (!copy.has_value() || copy->size != scenario.Get(CTQSetScenarioEventData::fileSize) ||
        copy->byteSum != scenario.Get(CTQSetScenarioEventData::byteSum)) {
        const CDirectPlay* session = GetDirectPlay();
        auto wanted = MakeEvent<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO, kSystemId);
        // The local index tells the host which player wants the file; without a session 0 is sent.
        wanted->Set(CTQIntData::value, session != nullptr ? session->GetLocalIndex() : 0);
        SendEventToNetNow(wanted.release());
        area_.Close();
        // No country can stay chosen while its file is absent. -1 is also the value DrawProgress
        // needs in order to show the transfer.
        SetLocalCountry(-1);
        return;
    }
    area_.Open(name.c_str());
    CopyText(scenarioName_.data(), scenarioName_.size(), name.c_str());
    area_.ReadSettingsFile();
    optionsOpen_ = 0;
    buttons_[kStart]->Disable();
    // A country chosen for the previous file means nothing in this one, so the player chooses
    // again.
    SetLocalCountry(-1);
}

int CFrontEndClient::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    DrawSetUpHeadings();
    if (optionsOpen_ != 0) {
        optionsBox_->Draw(pass);
    }
    area_.Draw(pass, optionsOpen_ != 0, *buttons_[kStart], "FESTR_WAITSCENARIO");
    chatEdit_->Draw(pass);
    chatList_->Draw(pass);
    for (const Button button : {kOptions, kStart, kBack}) {
        buttons_[button]->Draw(pass);
    }
    playerList_->Draw(pass);
    DrawProgress();
    return 0;
}

void CFrontEndClient::DrawProgress() const
{
    CDirectPlay* session = GetDirectPlay();
    const CDirectPlay::PlayerSlot* local = session != nullptr ? session->GetPlayerSlot(session->GetLocalIndex()) : nullptr;
    const std::int32_t total = receiver_.GetTotalSize();
    const std::int32_t received = receiver_.GetBytesReceived();
    // No transfer announced a size: there is nothing to tell, and nothing to divide by.
    if (local == nullptr || local->name.empty() || local->country != -1 || received == total || total <= 0) {
        return;
    }
    CFont* font = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proforma12.bmp");
    CImage* screen = CVideo::GetDrawingImage();
    if (font != nullptr && screen != nullptr) {
        // Multiplied in 64 bits, since 30,000,000 bytes times 100 exceeds a 32-bit integer. Out of
        // 40,000,000 that gives 75; fractions are cut, so 999 of 1000 shows 99.
        const auto percent = static_cast<std::int32_t>(static_cast<std::int64_t>(received) * 100 / total);
        font->DrawTextCentered(FormatText("%d/100", percent).c_str(), 132, 436, screen, 0xFFFF, nullptr);
    }
}

std::int32_t CFrontEndClient::GetPageId() const
{
    return CNewFrontEnd::kClientPage;
}

std::int32_t CFrontEndClient::GetNextPage() const
{
    return CNewFrontEnd::kStartGame;
}

const char* CFrontEndClient::GetResultName() const
{
    // Points into the page's own array: the text changes with the next matched file and the
    // pointer ends with the page.
    return scenarioName_.data();
}
