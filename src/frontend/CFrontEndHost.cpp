/** @file CFrontEndHost.cpp The host page: its widgets, its answers to the session's set-up events, the country rules and START. */
#include "frontend/CFrontEndHost.h"

#include "core/CConfig.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "data/CopyText.h"
#include "drawing/CVideo.h"
#include "events/CScheduler.h"
#include "events/CTQChatEvent.h"
#include "events/CTQInputEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndEntry.h"
#include "frontend/CFrontendOptions.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/CPlayerEntry.h"
#include "frontend/ConnectionSteps.h"
#include "frontend/ListFilesByExtension.h"
#include "frontend/MakeFrontEndButton.h"
#include "frontend/QueuePointerMove.h"
#include "frontend/SendSettingsToSession.h"
#include "frontend/SessionPlayers.h"
#include "frontend/SetUpPageParts.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "network/CFrontFileHost.h"
#include "network/CNetwork.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

#include <cstdio>
#include <strings.h>

namespace {

// Runs the host's set-up page. HandleEvent offers an event to the transfers, the countdown, the
// session's messages and the widgets in turn, and stops at the first nonzero answer. A file picked
// in the list or named by a session message fills resultName_, opens area_ and resets the
// countries, which holds START back until CanStart is met again. While optionsOpen_ is set, START
// is disabled and OPTIONS, START and BACK get no events. An answer of kTakenDelete ends the page,
// so parts that use it for their own end have it turned into kTaken.
bool IsLeftRelease(const CTQEvent* event)
{
    return event != nullptr && event->GetType() == CTQEVT_MOUSELBUP;
}

} // namespace

CFrontEndHost::CFrontEndHost(const char* background, CFrontEndPageBase* owner)
    : CFrontEndPageBase(background), owner_(owner)
{
    buttons_ = MakeSetUpButtons();
    chatList_ = MakeChatList();
    chatEdit_ = MakeChatEdit();
    scenarioList_ = std::make_unique<CFEListBox>(206, 280);
    scenarioList_->SetPosition(36, 110);
    ListFilesByExtension(*scenarioList_, "scenarios", "tqg", true);
    // A click beside the rows keeps the file chosen.
    scenarioList_->SetClearClickOnRelease(false);
    // The saves share the list with the scenarios, so one click handler serves both; the folder
    // kept in the row makes the difference in its path.
    ListFilesByExtension(*scenarioList_, "scenarios\\save games", "tqg", false);
    playerList_ = MakePlayerList();
    banButton_ = MakeFrontEndButton(kButtonFile, "FEBTN_BAN", 0, 18, 712);
    QueuePointerMove();
    // The box borrows two buttons that buttons_ owns, so they must be made first. buttons_ is also
    // declared ahead of optionsBox_, so the box is destroyed before them.
    optionsBox_ = std::make_unique<CFrontendOptions>(buttons_[kBoxBack].get(), buttons_[kAccept].get());
    // Nothing can start before a file, the players and their countries are there.
    buttons_[kStart]->Disable();
}

CFrontEndHost::~CFrontEndHost()
{
    ReleaseOwner();
}

void CFrontEndHost::ReleaseOwner()
{
    ReleaseOwnerPage(owner_);
}

int CFrontEndHost::HandleEvent(CTQEvent* event)
{
    // A transfer that claims the event ends the round here: START and the player list are then not
    // refreshed until a later event.
    if (const int answer = HandleTransfers(event); answer != 0) {
        return answer;
    }
    if (optionsOpen_ == 0) {
        buttons_[kOptions]->Enable();
        // Renewed before any widget can take the event: the country selection takes
        // every event once a country is picked, and START must follow the players'
        // countries all the same.
        UpdateStart();
    } else {
        buttons_[kStart]->Disable();
    }
    if (CDirectPlay* session = GetDirectPlay(); session != nullptr && session->HavePlayersChanged()) {
        session->ClearPlayersChanged();
        // The selection points into the list's rows, so it is dropped before the rebuild replaces
        // them; HandleBan below would otherwise read a row that is gone.
        selectedPlayer_ = nullptr;
        RebuildPlayerList(*playerList_);
    }
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        return startUp;
    }
    if (const int answer = HandleSessionEvent(event); answer != 0) {
        return answer;
    }
    if (const int answer = playerList_->HandleEvent(event); answer != 0) {
        ClearMarks();
        // A handled event with no clicked row leaves nobody selected, and HandleBan then disables
        // the ban button at the next event that reaches it.
        selectedPlayer_ = static_cast<CPlayerEntry*>(playerList_->GetClickedEntry());
        if (selectedPlayer_ != nullptr) {
            selectedPlayer_->SetMarked(true);
        }
        return answer;
    }
    if (const int answer = HandleBan(event); answer != 0) {
        return answer;
    }
    if (const int answer = chatList_->HandleEvent(event); answer != 0) {
        return answer;
    }
    // With the options box open these buttons get no events, so the page cannot be left by START
    // or BACK until the box closes.
    if (optionsOpen_ == 0) {
        if (const int answer = HandleButtons(event); answer != 0) {
            return answer;
        }
    }
    if (const int answer = HandleScenarioList(event); answer != 0) {
        return answer;
    }
    if (const int answer = HandleOptionsBox(event); answer != 0) {
        return answer;
    }
    if (const int answer = area_.HandleEvent(event, optionsOpen_ != 0); answer != 0) {
        return answer;
    }
    if (HandleChatEdit(*chatEdit_, event) != 0) {
        return kTaken;
    }
    return 0;
}

int CFrontEndHost::HandleTransfers(CTQEvent* event)
{
    for (std::unique_ptr<CFrontFileHost>& transfer : transfers_) {
        if (transfer == nullptr) {
            continue;
        }
        const int answer = transfer->HandleEvent(event);
        // Here kTakenDelete means that the transfer is over, not the page. Passing it on would end
        // the page, so the transfer is destroyed and the answer becomes kTaken. The emptied place
        // lets the same player ask for the file again.
        if (answer == kTakenDelete) {
            transfer.reset();
            return kTaken;
        }
        if (answer != 0) {
            return answer;
        }
    }
    return 0;
}

void CFrontEndHost::ClearMarks()
{
    for (CNewListBox::EntryNode* node = playerList_->GetHead(); node != nullptr; node = node->next) {
        static_cast<CPlayerEntry*>(node->data)->SetMarked(false);
    }
}

int CFrontEndHost::HandleBan(CTQEvent* event)
{
    const CDirectPlay* session = GetDirectPlay();
    // The host cannot ban himself: his own row leaves the button disabled.
    if (selectedPlayer_ != nullptr && session != nullptr && selectedPlayer_->GetSlot() != session->GetLocalIndex()) {
        banButton_->Enable();
    } else {
        banButton_->Disable();
    }
    // The button sees the event only after its state was set above, so a click is judged by the
    // player selected now.
    const int answer = banButton_->HandleEvent(event);
    if (answer != 0 && banButton_->WasReleased() && selectedPlayer_ != nullptr) {
        auto kick = MakeEvent<CTQIntEvent>(CTQEVT_KICKOUT_PLAYER, kSystemId);
        kick->Set(CTQIntData::value, selectedPlayer_->GetSlot());
        // release() gives up ownership of the event, so nothing here may free it afterwards.
        SendEventToNetNow(kick.release());
    }
    return answer;
}

int CFrontEndHost::HandleButtons(CTQEvent* event)
{
    for (const Button button : {kOptions, kStart, kBack}) {
        CTQBtn& pressed = *buttons_[button];
        if (pressed.HandleEvent(event) == 0) {
            continue;
        }
        if (!pressed.WasReleased()) {
            return kTaken;
        }
        // The order matters when the pressed button is OPTIONS itself: it is let up, optionsOpen_
        // goes to 0, and it is put down again. The default case below needs exactly that, a button
        // down with optionsOpen_ at 0, to open the box. For another button, OPTIONS simply ends up
        // and the box closed.
        if (pressed.IsDown()) {
            buttons_[kOptions]->SetUp();
            optionsOpen_ = 0;
            pressed.SetDown();
        }
        switch (button) {
        case kStart:
            // The country messages are sent slot by slot before SendLoadGame, so the order to load
            // goes out after them.
            if (CDirectPlay* session = GetDirectPlay()) {
                for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
                    CNetwork::SendSetCountry(session->GetPlayerSlot(slot)->playerId);
                }
            }
            CNetwork::MarkPlayerCountries();
            CNetwork::SendLoadGame();
            SetForward(true);
            return kTakenDelete;
        case kBack:
            SendEventToNetNow(MakeEvent<CTQGenericEvent>(CTQEVT_SESSION_REMOVED, kSystemId).release());
            // The outgoing events are sent here, ahead of ReleaseSessionLobby, so the notice of
            // the session's end does not wait for a later round when this page is gone.
            if (CScheduler* scheduler = GetScheduler()) {
                scheduler->SendOutgoing();
            }
            SetForward(false);
            ReleaseSessionLobby();
            return kTakenDelete;
        default:
            if (optionsOpen_ == 0 && pressed.IsDown()) {
                optionsOpen_ = 1;
                // The settings are copied before the box can change them; HandleOptionsBox
                // compares this copy with the settings at closing to write the change lines in the
                // chat.
                if (const CConfig* config = GetConfig()) {
                    settingsSnapshot_ = ShownSettingsOf(config->GetBlock());
                }
                optionsBox_->Build();
            } else {
                optionsOpen_ = 0;
            }
            return kTaken;
        }
    }
    return 0;
}

int CFrontEndHost::HandleScenarioList(CTQEvent* event)
{
    if (scenarioList_->HandleEvent(event) == 0) {
        return 0;
    }
    // A row marks itself on a click in its box, so the marks are all cleared first and at most the
    // clicked row is set again below.
    for (CNewListBox::EntryNode* node = scenarioList_->GetHead(); node != nullptr; node = node->next) {
        static_cast<CFrontEndEntry*>(node->data)->SetChosen(false);
    }
    auto* entry = static_cast<CFrontEndEntry*>(scenarioList_->GetClickedEntry());
    if (entry != nullptr && IsLeftRelease(event)) {
        entry->SetChosen(true);
        ChooseScenario();
    }
    return kTaken;
}

void CFrontEndHost::ChooseScenario()
{
    // The clicked entry must not be null here; HandleScenarioList checks it before calling.
    const auto& entry = *static_cast<CFrontEndEntry*>(scenarioList_->GetClickedEntry());
    // A folder "scenarios" and a file "Europe" give "scenarios\Europe", with no extension added.
    const std::string path = entry.GetPath();
    area_.Open(path.c_str());
    CopyText(resultName_.data(), resultName_.size(), path.c_str());
    // Both the name and the settings file must be taken in before Announce, which sends
    // resultName_ and the settings to the session.
    area_.ReadSettingsFile();
    optionsOpen_ = 0;
    Announce();
    // -1 stands for no country. CanStart refuses while a slot holds it, so a new file keeps START
    // disabled until the players have picked again.
    SetLocalCountry(-1);
    ResetEveryCountry();
}

void CFrontEndHost::Announce()
{
    CNetwork::AnnounceSave(resultName_.data(), GetFrontEnd().GetGameSeed());
    if (CConfig* config = GetConfig()) {
        SendSettingsToSession(*config);
    }
}

int CFrontEndHost::HandleOptionsBox(CTQEvent* event)
{
    if (optionsOpen_ == 0) {
        return 0;
    }
    const int answer = optionsBox_->HandleEvent(event);
    // The box ends itself with kTakenDelete; the page stays, so it only closes the box, lets
    // OPTIONS up and answers kTaken. Other answers, 0 included, pass through unchanged.
    if (answer != kTakenDelete) {
        return answer;
    }
    optionsOpen_ = 0;
    buttons_[kOptions]->SetUp();
    if (const CConfig* config = GetConfig()) {
        AddSettingChangeLines(*chatList_, ShownSettingsOf(config->GetBlock()), settingsSnapshot_);
    }
    return kTaken;
}

bool CFrontEndHost::CanStart() const
{
    // A host alone counts 1 and cannot start; nor can two players while one of them still holds
    // -1.
    return area_.GetSelection() != nullptr && SessionPlayerCount() > 1 && !AnySlotHolds(-1);
}

void CFrontEndHost::UpdateStart()
{
    if (CanStart()) {
        buttons_[kStart]->Enable();
    } else {
        buttons_[kStart]->Disable();
    }
}

int CFrontEndHost::HandleSessionEvent(CTQEvent* event)
{
    // The players are updated even when there is no event, which is why the null check comes
    // after.
    CNetwork::UpdatePlayers();
    if (event == nullptr) {
        return 0;
    }
    switch (event->GetType()) {
    case APPMSG_CHATSTRING:
        AddChatLine(*chatList_, static_cast<const CTQChatEvent&>(*event));
        return kTaken;
    case APPMSG_LOADGAME:
        CNetwork::MarkPlayerCountries();
        return kTakenDelete;
    case APPMSG_SCENARIO: {
        const auto& scenario = static_cast<const CTQSetScenarioEvent&>(*event);
        // The seed is taken before the name is compared, so a repeated announcement of the same
        // file still renews it.
        GetFrontEnd().SetGameSeed(scenario.Get(CTQSetScenarioEventData::mode));
        const std::string name(scenario.Get(CTQSetScenarioEventData::name));
        // The same name, whatever its case, changes nothing more. Without this test, a repeated
        // announcement would reopen the file and wipe the countries already taken.
        if (strcasecmp(name.c_str(), resultName_.data()) == 0) {
            return kTaken;
        }
        area_.Open(name.c_str());
        CopyText(resultName_.data(), resultName_.size(), name.c_str());
        optionsOpen_ = 0;
        buttons_[kStart]->Disable();
        SetLocalCountry(-1);
        ResetEveryCountry();
        return kTaken;
    }
    case APPMSG_COUNTRY:
        ArbitrateCountry(static_cast<const CTQSetCountryEvent&>(*event));
        return kTaken;
    case CTQEVT_UPDATE_PLAYERS:
        // Before a file is chosen the name is empty and is not announced, but the settings are
        // sent all the same.
        if (resultName_[0] != '\0') {
            CNetwork::AnnounceSave(resultName_.data(), GetFrontEnd().GetGameSeed());
        }
        if (CConfig* config = GetConfig()) {
            SendSettingsToSession(*config);
        }
        return kTaken;
    case CTQEVT_PLAYER_DATA:
        if (CDirectPlay* session = GetDirectPlay()) {
            session->ApplyPlayerData(*event);
        }
        CNetwork::AnnounceSave(resultName_.data(), GetFrontEnd().GetGameSeed());
        return kTaken;
    case CTQEVT_PLAYER_REMOVE:
        if (CDirectPlay* session = GetDirectPlay()) {
            const auto slot = static_cast<std::int32_t>(static_cast<const CTQRemovePlayerEvent&>(*event).Get(
                CTQRemovePlayerEventData::value));
            // A slot with no player gives null and the message is taken without effect. The
            // player's id is read through this pointer, so DestroyPlayer has to come before the
            // slot is removed.
            if (const CDirectPlay::PlayerSlot* player = session->GetPlayerSlot(slot)) {
                CNetwork::DestroyPlayer(player->playerId);
                session->RemovePlayerSlot(slot, true);
            }
        }
        return kTaken;
    case CTQEVT_SESSION_REMOVED:
        SetForward(false);
        return kTakenDelete;
    case CTQEVT_I_WANT_SCENARIO:
        // The event's value is the slot of the player who asks, and it is also the index into
        // transfers_.
        StartTransfer(static_cast<const CTQIntEvent&>(*event).Get(CTQIntData::value));
        return kTaken;
    default:
        return 0;
    }
}

void CFrontEndHost::StartTransfer(std::int32_t slot)
{
    // Slots run from 0 to 31, the size of transfers_. A request outside that range, or a second
    // one while the file is still going out, is ignored, so a running transfer is never restarted.
    if (slot < 0 || slot >= static_cast<std::int32_t>(transfers_.size()) || IsTransferring(slot)) {
        return;
    }
    transfers_[static_cast<std::size_t>(slot)] = std::make_unique<CFrontFileHost>(resultName_.data(), slot, true);
}

bool CFrontEndHost::IsTransferring(std::int32_t slot) const
{
    // The range is tested first, so a slot out of range answers false without touching the array.
    return slot >= 0 && slot < static_cast<std::int32_t>(transfers_.size()) &&
           transfers_[static_cast<std::size_t>(slot)] != nullptr;
}

std::int32_t CFrontEndHost::GetTransferPercent(std::int32_t slot) const
{
    if (!IsTransferring(slot)) {
        return -1;
    }
    const CFrontFileHost& transfer = *transfers_[static_cast<std::size_t>(slot)];
    // A size of 0 would divide by zero below; such a transfer counts as running with nothing sent.
    if (transfer.GetTotalSize() <= 0) {
        return 0;
    }
    // The product needs 64 bits: 30,000,000 bytes times 100 is 3,000,000,000, past the 32-bit
    // limit. With a total of 40,000,000 the result is 75, and fractions are cut, so 999 of 1000
    // gives 99.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(transfer.GetBytesSent()) * 100 /
                                     transfer.GetTotalSize());
}

int CFrontEndHost::Draw(std::int32_t pass)
{
    // The background goes first, since whatever is drawn later covers it.
    CFrontEndPageBase::Draw(pass);
    DrawSetUpHeadings();
    if (optionsOpen_ != 0) {
        optionsBox_->Draw(pass);
    }
    chatEdit_->Draw(pass);
    chatList_->Draw(pass);
    scenarioList_->Draw(pass);
    for (const Button button : {kOptions, kStart, kBack}) {
        buttons_[button]->Draw(pass);
    }
    area_.Draw(pass, optionsOpen_ != 0, *buttons_[kStart], "FESTR_NOSCENARIO");
    playerList_->Draw(pass);
    banButton_->Draw(pass);
    return 0;
}

std::int32_t CFrontEndHost::GetPageId() const
{
    return CNewFrontEnd::kHostPage;
}

std::int32_t CFrontEndHost::GetNextPage() const
{
    return CNewFrontEnd::kStartGame;
}

const char* CFrontEndHost::GetResultName() const
{
    return resultName_.data();
}
