/** @file CHeadlessSession.cpp The runner hosting or joining a session, its set-up as the pages answer it, and the game's frames. */
#include "CHeadlessSession.h"

#include "HostileMessages.h"

#include "core/CConfig.h"
#include "core/CDate.h"
#include "core/CTQObj.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/CScriptReader.h"
#include "events/CScheduler.h"
#include "events/CTQChatEvent.h"
#include "events/CTQOptionsEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "events/SystemReceivers.h"
#include "frontend/CStartupBox.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/ConnectionSteps.h"
#include "frontend/ReadGameFileHeader.h"
#include "frontend/SendSettingsToSession.h"
#include "frontend/SessionPlayers.h"
#include "frontend/TakeHostSettings.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "network/MeasureGameFile.h"
#include "platform/dplay/DirectPlayCreate.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CChatShowText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <strings.h>
#include <thread>

namespace {

/// A frame's pause while the machines talk and nothing is played.
constexpr std::chrono::milliseconds kFramePause{10};
/// A search for the host: rounds of one pause each, as the TCP/IP page waits for an
/// answer, and searches again until the limit: a host and a client started together
/// find each other once the host has loaded its data.
constexpr std::chrono::seconds kSearchLimit{60};
constexpr std::chrono::seconds kSetUpLimit{60};
constexpr std::chrono::seconds kFinishLimit{60};
constexpr std::chrono::seconds kLeaveLimit{120};

using Clock = std::chrono::steady_clock;

/// What the host's end of a transfer answers once every byte has gone.
constexpr int kTransferDone = 1;

void Pause(std::chrono::milliseconds pause)
{
    std::this_thread::sleep_for(pause);
}

/// The local slot of the session, once the host has told this machine which it is.
CDirectPlay::PlayerSlot* OwnSlot()
{
    CDirectPlay* session = GetDirectPlay();
    CDirectPlay::PlayerSlot* own = session != nullptr ? session->GetPlayerSlot(session->GetLocalIndex()) : nullptr;
    return own != nullptr && own->present && own->playerId == session->GetLocalPlayerId() ? own : nullptr;
}

/// The remote players an enumeration of the session interface lists, and whether one
/// of them is the player sought.
struct PlayerCount {
    std::int32_t players = 0;
    Windows::DPID sought = 0;
    bool found = false;
};

Windows::BOOL CountPlayer(Windows::DPID id, Windows::DWORD, const Windows::DPNAME*, Windows::DWORD, void* context)
{
    auto& count = *static_cast<PlayerCount*>(context);
    ++count.players;
    count.found = count.found || id == count.sought;
    return 1;
}

} // namespace

CHeadlessSession::CHeadlessSession(Seat seat) : seat_(std::move(seat))
{
    // The session object works through the ENet interface as always; the runner keeps
    // sight of it only to see whether a client's host is still there.
    SetDirectPlayFactory([this] {
        interface_ = Tarsk::CreateDirectPlay();
        return interface_;
    });
}

CHeadlessSession::~CHeadlessSession()
{
    GetSystemReceivers().frontEnd = nullptr;
    GetSystemReceivers().gameInterface = nullptr;
    SetFrontEndActive(false);
    CNetwork::Destroy();
    interface_ = nullptr;
    SetDirectPlayFactory(nullptr);
}

bool CHeadlessSession::SetUp(const Game& hosted)
{
    SetFrontEndActive(true);
    GetSystemReceivers().frontEnd = [this](CTQEvent* event) { return HandleSetUpEvent(event); };
    bool opened = seat_.host ? Host(hosted) : Join();
    const Clock::time_point limit = Clock::now() + kSetUpLimit;
    while (opened && SetUpFrame()) {
        if (Clock::now() > limit) {
            std::fprintf(stderr, "brannoch-headless: the game did not start within %lld seconds.\n",
                         static_cast<long long>(kSetUpLimit.count()));
            opened = false;
        }
        Pause(kFramePause);
    }
    GetSystemReceivers().frontEnd = nullptr;
    SetFrontEndActive(false);
    if (!opened || failed_) {
        return false;
    }
    if (!seat_.host) {
        GetScheduler()->LimitReceivedDays(seat_.days);
    }
    // The runner has no interface: in its place it shows the chat lines, as the
    // interface's player puts them over the map, and answers 0 as the interface does.
    GetSystemReceivers().gameInterface = [](CTQEvent* event) {
        PrintChatLine(event, true);
        return 0;
    };
    std::printf("the game starts: %s.tqg, seed %u, %d players\n", game_.file.c_str(), game_.seed,
                GetDirectPlay()->GetPlayerCount());
    std::fflush(stdout);
    return true;
}

bool CHeadlessSession::Host(const Game& hosted)
{
    RenewSession();
    CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise,
                                   seat_.address.c_str());
    if (!CNetwork::HostSession(SettingsPlayerName())) {
        std::fprintf(stderr, "brannoch-headless: no session could be hosted at \"%s\".\n", seat_.address.c_str());
        return false;
    }
    CNetwork::ClearPlayers();
    CNetwork::UpdatePlayers();
    game_ = hosted;
    ReadCountries();
    TakeFreeCountry();
    std::printf("hosting %s.tqg for %d players\n", game_.file.c_str(), seat_.players);
    std::fflush(stdout);
    return true;
}

bool CHeadlessSession::Join()
{
    // A search asks once, as it starts: while the host is still loading, each attempt
    // starts a search of its own, as the TCP/IP page's join button does.
    const Clock::time_point limit = Clock::now() + kSearchLimit;
    do {
        RenewSession();
        if (!CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise,
                                            seat_.address.c_str())) {
            std::fprintf(stderr, "brannoch-headless: \"%s\" is no address to join.\n", seat_.address.c_str());
            return false;
        }
    } while (!SearchForSession() && Clock::now() < limit);
    const CDirectPlay::FoundSession* found = GetDirectPlay()->GetFoundSession(0);
    if (found == nullptr) {
        std::fprintf(stderr, "brannoch-headless: no session answered at \"%s\".\n", seat_.address.c_str());
        return false;
    }
    if (!IsSameVersionAsHere(found->userWord1, found->userWord2)) {
        std::fprintf(stderr, "brannoch-headless: the host at \"%s\" plays another version.\n", seat_.address.c_str());
        return false;
    }
    if (CNetwork::JoinSession(SettingsPlayerName(), 0) != 0) {
        std::fprintf(stderr, "brannoch-headless: the session at \"%s\" could not be joined.\n", seat_.address.c_str());
        return false;
    }
    return true;
}

bool CHeadlessSession::SetUpFrame()
{
    CNetwork::HandleNetEvents();
    if (seat_.host) {
        CNetwork::UpdatePlayers();
    }
    CScheduler* scheduler = GetScheduler();
    scheduler->ExecuteDue();
    if (!failed_ && !loaded_) {
        SendHostileMessages(false);
        TakeFreeCountry();
        if (seat_.host) {
            StartWhenReady();
        }
    }
    scheduler->SendOutgoing();
    return !failed_ && !loaded_;
}

int CHeadlessSession::HandleSetUpEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == CTQEVT_PLAYER_DATA) {
        GetDirectPlay()->ApplyPlayerData(*event);
    }
    if (const int answer = PrintChatLine(event, false); answer != 0) {
        return answer;
    }
    return seat_.host ? HandleHostEvent(event) : HandleClientEvent(event);
}

int CHeadlessSession::PrintChatLine(CTQEvent* event, bool inGame)
{
    if (event == nullptr || event->GetType() != APPMSG_CHATSTRING) {
        return 0;
    }
    const auto& chat = static_cast<const CTQChatEvent&>(*event);
    const std::string line = inGame ? CChatShowText::ComposeLine(chat) : std::string(chat.GetText());
    // One line each: a text's own line ends would split it.
    const std::size_t end = line.find_last_not_of('\n');
    std::printf("%s\n", end == std::string::npos ? "" : line.substr(0, end + 1).c_str());
    std::fflush(stdout);
    return kTaken;
}

int CHeadlessSession::HandleTransfers(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_I_WANT_SCENARIO) {
        const std::int32_t slot = CTQIntEvent(*event).Get(CTQIntData::value);
        if (slot >= 0 && slot < CDirectPlay::kMaxPlayers && transfers_[static_cast<std::size_t>(slot)] == nullptr) {
            transfers_[static_cast<std::size_t>(slot)] = std::make_unique<CFrontFileHost>(game_.file.c_str(), slot, true);
        }
        return kTaken;
    }
    for (std::unique_ptr<CFrontFileHost>& transfer : transfers_) {
        const int answer = transfer != nullptr ? transfer->HandleEvent(event) : 0;
        if (answer == kTransferDone) {
            transfer.reset();
            return kTaken;
        }
        if (answer != 0) {
            return answer;
        }
    }
    return 0;
}

int CHeadlessSession::ReceiveTransfer(CTQEvent* event)
{
    const std::int32_t own = GetDirectPlay()->GetLocalIndex();
    if (event->GetType() == CTQEVT_INIT_PACKET && CTQInitPacketEvent(*event).Get(CTQInitPacketData::slot) ==
                                                     static_cast<std::uint32_t>(own)) {
        std::printf("the host sends %u bytes (%d)\n", CTQInitPacketEvent(*event).Get(CTQInitPacketData::fileSize),
                    CTQEVT_INIT_PACKET);
    } else if (event->GetType() == CTQEVT_PACKET &&
               CTQPacketEvent(*event).Get(CTQPacketData::slot) == static_cast<std::uint32_t>(own)) {
        std::printf("a chunk of %u bytes, acknowledged (%d)\n", CTQPacketEvent(*event).Get(CTQPacketData::used),
                    CTQEVT_PACKET);
    }
    std::fflush(stdout);
    return received_.HandleEvent(event);
}

int CHeadlessSession::HandleHostEvent(CTQEvent* event)
{
    CNetwork::UpdatePlayers();
    if (const int answer = HandleTransfers(event); answer != 0) {
        return answer;
    }
    switch (event->GetType()) {
    case APPMSG_COUNTRY:
        ArbitrateCountry(static_cast<const CTQSetCountryEvent&>(*event));
        return kTaken;
    case CTQEVT_UPDATE_PLAYERS:
    case CTQEVT_PLAYER_DATA:
        // Whoever came now learns the file and the settings of the game.
        CNetwork::AnnounceSave(game_.file.c_str(), game_.seed);
        if (CConfig* config = GetConfig()) {
            SendSettingsToSession(*config);
        }
        return kTaken;
    default:
        return 0;
    }
}

int CHeadlessSession::HandleClientEvent(CTQEvent* event)
{
    if (const int answer = ReceiveTransfer(event); answer != 0) {
        return answer;
    }
    switch (event->GetType()) {
    case APPMSG_SCENARIO:
        CheckAnnouncedFile(*event);
        return kTaken;
    case APPMSG_COUNTRY: {
        const std::optional<std::int32_t> own = FollowHostCountry(static_cast<const CTQSetCountryEvent&>(*event));
        if (own.has_value() && *own != asked_ && asked_ >= 0) {
            refused_.push_back(asked_);
            asked_ = -1;
        }
        return kTaken;
    }
    case APPSET_OPTIONS:
    case CTQEVT_SET_OPTIONS:
        TakeHostSettings(*event);
        return kTaken;
    case CTQEVT_PLAYER_DATA:
        return kTaken;
    case APPMSG_LOADGAME:
        CNetwork::MarkPlayerCountries();
        loaded_ = true;
        return kTaken;
    case CTQEVT_SESSION_REMOVED:
        std::fprintf(stderr, "brannoch-headless: the host closed the session before the game.\n");
        failed_ = true;
        return kTaken;
    default:
        return 0;
    }
}

void CHeadlessSession::CheckAnnouncedFile(const CTQEvent& event)
{
    const auto& scenario = static_cast<const CTQSetScenarioEvent&>(event);
    game_.seed = scenario.Get(CTQSetScenarioEventData::mode);
    const std::string name(scenario.Get(CTQSetScenarioEventData::name));
    if (strcasecmp(name.c_str(), game_.file.c_str()) == 0) {
        return;
    }
    const std::string file = name + ".tqg";
    const std::optional<SGameFileMeasure> copy = MeasureGameFile(file.c_str());
    if (!copy.has_value() || copy->size != scenario.Get(CTQSetScenarioEventData::fileSize) ||
        copy->byteSum != scenario.Get(CTQSetScenarioEventData::byteSum)) {
        // As the client page asks: the transfer names its copy after the front end's
        // result name, and the host announces the file again once it has gone.
        GetFrontEnd().SetResultName(file.c_str());
        auto wanted = MakeEvent<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO, kSystemId);
        wanted->Set(CTQIntData::value, GetDirectPlay()->GetLocalIndex());
        SendEventToNetNow(wanted.release());
        std::printf("asked the host for %s (%d)\n", file.c_str(), CTQEVT_I_WANT_SCENARIO);
        std::fflush(stdout);
        return;
    }
    game_.file = name;
    ReadCountries();
    refused_.clear();
    asked_ = -1;
    SetLocalCountry(-1);
}

void CHeadlessSession::TakeHostSettings(const CTQEvent& event)
{
    CConfig* config = GetConfig();
    if (config == nullptr) {
        return;
    }
    if (event.GetType() == APPSET_OPTIONS) {
        ::TakeHostSettings(*config, static_cast<const CTQSetOptionsEvent&>(event));
    } else {
        TakeHostOptions(*config, static_cast<const CTQOptionsEvent&>(event));
    }
}

void CHeadlessSession::ReadCountries()
{
    CScriptReader reader;
    const CTQScenarioInformation* header = ReadGameFileHeader(game_.file, reader);
    countries_.clear();
    if (header != nullptr) {
        countries_ = header->GetNationOrder();
    }
}

void CHeadlessSession::TakeFreeCountry()
{
    const CDirectPlay::PlayerSlot* own = OwnSlot();
    if (game_.file.empty() || own == nullptr || own->country != -1) {
        return;
    }
    for (const std::int32_t country : countries_) {
        if (!AnySlotHolds(country) && std::find(refused_.begin(), refused_.end(), country) == refused_.end()) {
            asked_ = country;
            SetLocalCountry(country);
            return;
        }
    }
}

void CHeadlessSession::StartWhenReady()
{
    CDirectPlay* session = GetDirectPlay();
    if (session->GetPlayerCount() < seat_.players || AnySlotHolds(-1)) {
        return;
    }
    // What START does on the host page.
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        CNetwork::SendSetCountry(session->GetPlayerSlot(slot)->playerId);
    }
    CNetwork::MarkPlayerCountries();
    CNetwork::SendLoadGame();
    loaded_ = true;
}

void CHeadlessSession::StartFrame(CTQGame& game)
{
    CNetwork::HandleNetEvents();
    CNetwork::BootUp();
    if (game.HasStarted() && !startPressed_) {
        startPressed_ = true;
        QueueStartPressed();
    }
}

long CHeadlessSession::PlayFrame(CTQGame& game)
{
    const std::int32_t before = GetCurrentDate().GetOrdinal();
    const bool hostGone = !seat_.host && IsHostGone();
    StartFrame(game);
    SendHostileMessages(startPressed_);
    if (seat_.host && !IsWaitingForPlayers()) {
        StepOneDay(game);
    } else {
        RunFrameEnd(game);
        Pause(seat_.host ? kFramePause : std::chrono::milliseconds(seat_.slowFrameMs));
    }
    if (seat_.host && seat_.slowFrameMs > 0) {
        Pause(std::chrono::milliseconds(seat_.slowFrameMs));
    }
    const long played = GetCurrentDate().GetOrdinal() - before;
    // Everything the host sent before it went has been played with this frame.
    return played == 0 && hostGone ? -1 : played;
}

void CHeadlessSession::FinishDays(CTQGame& game)
{
    const Clock::time_point limit = Clock::now() + kFinishLimit;
    while (!seat_.host && !GetScheduler()->IsReceivedDayWaiting() && Clock::now() < limit) {
        if (PlayFrame(game) < 0) {
            return;
        }
    }
}

void CHeadlessSession::WaitForClients()
{
    CDirectPlay* session = GetDirectPlay();
    if (!seat_.host || session == nullptr) {
        return;
    }
    // The host leaves after everything of its last day: each client, told so after all
    // of it, plays it to the end and leaves in turn.
    CNetwork::DestroyPlayer(session->GetLocalPlayerId());
    const Clock::time_point limit = Clock::now() + kLeaveLimit;
    while (CountRemotePlayers() > 0 && Clock::now() < limit) {
        CNetwork::HandleNetEvents();
        Pause(kFramePause);
    }
}

std::int32_t CHeadlessSession::CountRemotePlayers() const
{
    PlayerCount count;
    if (interface_ == nullptr ||
        interface_->EnumPlayers(nullptr, &CountPlayer, &count, Windows::DPENUMPLAYERS_REMOTE) != Windows::DP_OK) {
        return 0;
    }
    return count.players;
}

bool CHeadlessSession::IsHostGone() const
{
    const CDirectPlay* session = GetDirectPlay();
    if (session == nullptr || !session->IsSessionOpen()) {
        return true;
    }
    // The host's player is the one in slot 0 on every machine.
    const Windows::DPID host = session->GetPlayerSlot(0)->playerId;
    PlayerCount count;
    count.sought = host;
    return interface_ == nullptr ||
           interface_->EnumPlayers(nullptr, &CountPlayer, &count, Windows::DPENUMPLAYERS_REMOTE) != Windows::DP_OK ||
           !count.found;
}

void CHeadlessSession::SendHostileMessages(bool started)
{
    const CDirectPlay::PlayerSlot* own = OwnSlot();
    const CDirectPlay::PlayerSlot* host = GetDirectPlay()->GetPlayerSlot(0);
    if (seat_.host || !seat_.hostile || own == nullptr || host == nullptr || countries_.empty()) {
        return;
    }
    if (!hostileChoiceSent_) {
        // The file's last country, which neither machine takes: carried out, the host
        // would play it.
        SendCountryChoiceForPlayer(host->playerId, countries_.back());
        hostileChoiceSent_ = true;
    }
    // Sent with the start, before the host can step a day: ahead of the client's start
    // on the way, they reach a host that is still in the game.
    if (started && !hostileRequestsSent_) {
        SendMobilizationsFor(host->country, own->country);
        hostileRequestsSent_ = true;
    }
}
