/** @file CDirectPlayPlayers.cpp The session's player table, its received messages and the start of a game. */
#include "network/CDirectPlay.h"
#include "network/MeasureGameFile.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQChatEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/NetEventReceive.h"
#include "events/SessionEvents.h"
#include "widgets/CInterface.h"
#include "widgets/CQuestionBox.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace Windows;

/// The session flags that close a started game to newcomers, and what the own copy keeps.
constexpr DWORD kStartedFlags = 0x2061;
constexpr DWORD kStartedOwnFlags = DPSESSION_JOINDISABLED;

/// The host's player is the first the session made: id 1 on every machine.
constexpr DPID kHostPlayerId = 1;

void QueueChatLine(const std::string& line)
{
    QueueEvent(new CTQChatEvent(line.c_str(), -1, kAllPlayersId));
}

void QueueSystemEvent(std::uint32_t type)
{
    QueueEvent(MakeEvent<CTQGenericEvent>(type, kSystemId).release());
}

void AskHostDropQuestion()
{
    // The box belongs to the interface's windows; without one there is nobody to ask.
    if (GetInterface() != nullptr) {
        new CQuestionBox("HOST_DROP_MSG_CLIENT", 0);
    }
}

} // namespace

CDirectPlay::PlayerSlot* CDirectPlay::GetPlayerSlot(std::int32_t slot)
{
    // The bound is the table's size and not the player count: with 3 players, slot 5 still gives a
    // pointer, to an entry no player holds, and slot 32 gives null. Callers that need a real
    // player compare with GetPlayerCount as well.
    return slot >= 0 && slot < kMaxPlayers ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

const CDirectPlay::PlayerSlot* CDirectPlay::GetPlayerSlot(std::int32_t slot) const
{
    return slot >= 0 && slot < kMaxPlayers ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

std::int32_t CDirectPlay::FindSlotOfPlayer(std::uint32_t playerId) const
{
    // The search stops at the player count because ClearPlayers leaves old ids in the entries; an
    // id beyond the count is stale and must not match.
    for (std::int32_t slot = 0; slot < playerCount_; ++slot) {
        if (slots_[static_cast<std::size_t>(slot)].playerId == playerId) {
            return slot;
        }
    }
    return -1;
}

std::int32_t CDirectPlay::SlotOfSender(std::uint32_t playerId) const
{
    // The table is asked first. Without an entry, id 1 gives slot 0, while an unknown id such as 7
    // gives 32, which is outside the table and so cannot equal a local index.
    const std::int32_t slot = FindSlotOfPlayer(playerId);
    if (slot >= 0) {
        return slot;
    }
    // A client hears the host before it holds the table.
    return playerId == kHostPlayerId ? 0 : kMaxPlayers;
}

void CDirectPlay::FindLocalIndex()
{
    const std::int32_t slot = FindSlotOfPlayer(localPlayerId_);
    // An id that is not in the table leaves the former index standing, as on a client whose own
    // record has yet to arrive; ApplyPlayerData searches again after each record it stores.
    if (slot >= 0) {
        localIndex_ = slot;
    }
}

bool CDirectPlay::UpdatePlayers()
{
    // A client does not enumerate: its table is filled by ApplyPlayerData, so it looks up its own
    // slot and reports false even when that worked.
    if (!host_) {
        FindLocalIndex();
        return false;
    }
    if (session_ == nullptr || !sessionOpen_) {
        return false;
    }
    // The local pass comes first so that, in an empty table, the host's own player takes slot 0.
    // SlotOfSender, SendLoadGame and PlayerLeft all treat slot 0 as the host. When a pass fails,
    // the slots added until then stay.
    for (const DWORD which : {DPENUMPLAYERS_LOCAL, DPENUMPLAYERS_REMOTE}) {
        lastResult_ = session_->EnumPlayers(nullptr, &OnPlayerEnumerated, this, which);
        if (lastResult_ != DP_OK) {
            return false;
        }
    }
    FindLocalIndex();
    return true;
}

// The interface calls this once for each player while EnumPlayers runs, with the session object as
// context. Returning 1 asks for the next player, so known players and a full table do not end the
// enumeration.
BOOL CDirectPlay::OnPlayerEnumerated(DPID id, DWORD, const DPNAME* name, DWORD flags, void* context)
{
    auto* self = static_cast<CDirectPlay*>(context);
    const std::string shortName = name != nullptr && name->lpszShortNameA != nullptr ? name->lpszShortNameA : "";
    for (std::int32_t slot = 0; slot < self->playerCount_; ++slot) {
        const PlayerSlot& known = self->slots_[static_cast<std::size_t>(slot)];
        // Id and name must both match for a player to count as known. This check lets
        // UpdatePlayers run again and again without adding or sending a player twice.
        if (known.playerId == id && known.name == shortName) {
            return 1;
        }
    }
    if (self->playerCount_ >= kMaxPlayers) {
        return 1;
    }
    const std::int32_t slot = self->playerCount_;
    PlayerSlot& added = self->slots_[static_cast<std::size_t>(slot)];
    added.playerId = id;
    added.country = -1;
    added.name = shortName;
    added.flags = flags;
    added.present = true;
    // The count goes up before the record is sent, because SendPlayerData writes the count into
    // it: the player added at slot 2 goes out with a count of 3.
    ++self->playerCount_;
    self->SendPlayerData(slot);
    self->playersChanged_ = true;
    return 1;
}

void CDirectPlay::SendPlayerData(std::int32_t slot)
{
    const PlayerSlot& player = slots_[static_cast<std::size_t>(slot)];
    // A slot without a name is not announced, which also holds for slots that ClearPlayers has
    // emptied.
    if (player.name.empty()) {
        return;
    }
    auto record = MakeEvent<CTQSendPlayerEvent>(CTQEVT_PLAYER_DATA, kSystemId);
    record->Set(CTQSendPlayerEventData::slot, static_cast<std::uint32_t>(slot));
    record->Set(CTQSendPlayerEventData::player, player.playerId);
    record->Set(CTQSendPlayerEventData::name, player.name.c_str());
    record->Set(CTQSendPlayerEventData::slotValue2, player.flags);
    record->Set(CTQSendPlayerEventData::country, player.country);
    record->Set(CTQSendPlayerEventData::playerCount, static_cast<std::uint32_t>(playerCount_));
    SendEventToNetNow(record.release());
}

void CDirectPlay::ApplyPlayerData(const CTQEvent& event)
{
    const CTQSendPlayerEvent record(event);
    const std::uint32_t slot = record.Get(CTQSendPlayerEventData::slot);
    // The slot number arrives unsigned, so this one comparison also turns away a negative number
    // that was packed into it.
    if (slot >= static_cast<std::uint32_t>(kMaxPlayers)) {
        return;
    }
    PlayerSlot& player = slots_[slot];
    player.playerId = record.Get(CTQSendPlayerEventData::player);
    player.name = record.Get(CTQSendPlayerEventData::name);
    player.flags = record.Get(CTQSendPlayerEventData::slotValue2);
    player.country = record.Get(CTQSendPlayerEventData::country);
    // Each record, a repeated one too, puts the slot back to not ready and not started. Sending
    // the table again therefore undoes the boot-up reports this machine has noted.
    player.ready = false;
    player.started = false;
    player.present = true;
    const std::uint32_t count = std::min(record.Get(CTQSendPlayerEventData::playerCount),
                                         static_cast<std::uint32_t>(kMaxPlayers));
    // A record can raise the count but not lower it: holding 1 player, a count of 3 gives 3, and a
    // later count of 2 leaves 3. Slots can thus be counted before their own records arrive. The
    // count shrinks through RemovePlayerSlot and ClearPlayers.
    playerCount_ = std::max(playerCount_, static_cast<std::int32_t>(count));
    FindLocalIndex();
}

void CDirectPlay::RemovePlayerSlot(std::int32_t slot, bool resend)
{
    if (!IsPlayer(slot)) {
        return;
    }
    // With 4 players and slot 1 removed, slots 2 and 3 move to 1 and 2, the count becomes 3 and
    // slot 3 is reset to an empty entry. Slot numbers held elsewhere for later players are out of
    // date after this.
    std::move(slots_.begin() + slot + 1, slots_.begin() + playerCount_, slots_.begin() + slot);
    --playerCount_;
    slots_[static_cast<std::size_t>(playerCount_)] = PlayerSlot{};
    for (std::int32_t later = 0; resend && later < playerCount_; ++later) {
        SendPlayerData(later);
    }
}

void CDirectPlay::ClearPlayers()
{
    // The whole table is cleared, not just the counted slots. Ids, flags, chat marks and silence
    // stay, so an entry beyond the count says nothing about a player.
    for (PlayerSlot& slot : slots_) {
        slot.name.clear();
        slot.country = -1;
        slot.ready = false;
        slot.started = false;
    }
    playerCount_ = sessionOpen_ ? 0 : 1;
}

bool CDirectPlay::DestroyPlayer(std::uint32_t playerId)
{
    if (!sessionOpen_ || session_ == nullptr) {
        // With no session there is nobody to drop, which counts as success; the last result keeps
        // its earlier value.
        return true;
    }
    lastResult_ = session_->DestroyPlayer(playerId);
    return lastResult_ == DP_OK;
}

void CDirectPlay::MarkPlayerCountries()
{
    // The reset comes first so that the country of a player who has left or changed his choice
    // does not keep its old mark.
    ResetCountryControl();
    for (std::int32_t slot = 0; slot < playerCount_; ++slot) {
        const std::int32_t country = slots_[static_cast<std::size_t>(slot)].country;
        if (country != -1) {
            SetCountryController(country, slot == localIndex_ ? kLocalPlayerController : kRemotePlayerController);
        }
    }
}

void CDirectPlay::ReducePlayerLag(std::int32_t slot)
{
    if (IsPlayer(slot)) {
        PlayerSlot& player = slots_[static_cast<std::size_t>(slot)];
        // A silence of 250 becomes 150 and one of 40 becomes 0; the floor stops frequent pings
        // from building up credit against later silence.
        player.silence = std::max(player.silence - 100, 0);
    }
}

void CDirectPlay::DropPlayerInGame(std::int32_t slot)
{
    if (IsPlayer(slot)) {
        // The slot itself stays in the table, so the other players keep their slot numbers while
        // the game runs.
        slots_[static_cast<std::size_t>(slot)].ready = false;
    }
}

CTQID CDirectPlay::GetPlayerCountry(std::int32_t index) const
{
    if (!IsPlayer(index)) {
        return CTQID{};
    }
    return CTQID{kCountryKind, slots_[static_cast<std::size_t>(index)].country};
}

bool CDirectPlay::IsMarked(std::int32_t index) const
{
    return IsPlayer(index) && slots_[static_cast<std::size_t>(index)].chatMark == 1;
}

void CDirectPlay::HandleNetEvents()
{
    if (session_ == nullptr) {
        return;
    }
    ServiceNetwork();
    // The wait does not block: it takes the signal if it is set and fails at once otherwise.
    // Several messages may have raised the signal only once, so ReceiveNetEvent empties the whole
    // queue each time.
    while (signal_ != nullptr && MPWaitForEvent(signal_, nullptr, kDurationImmediate) == noErr) {
        ReceiveNetEvent();
    }
}

bool CDirectPlay::ReceiveNetEvent()
{
    while (session_ != nullptr) {
        DPID from = 0;
        DPID to = 0;
        auto size = static_cast<DWORD>(receiveBuffer_.size());
        const HRESULT result = session_->Receive(&from, &to, DPRECEIVE_ALL, receiveBuffer_.data(), &size);
        // A message too large for the buffer stays queued and its size is reported, so the buffer
        // grows and the same message is asked for again: 300 bytes against a buffer of 100 take
        // two calls. Requiring a larger size keeps a repeated error from looping forever.
        if (result == DPERR_BUFFERTOOSMALL && size > receiveBuffer_.size()) {
            receiveBuffer_.assign(size, 0);
            continue;
        }
        // An empty queue ends the loop here too, since the interface reports it as a result other
        // than DP_OK.
        if (result != DP_OK || size > receiveBuffer_.size()) {
            return false;
        }
        // Fewer than 4 bytes cannot hold the type that HandleSystemMessage copies out first; the
        // message is skipped and the rest of the queue is still read.
        if (size < 4) {
            continue;
        }
        if (from == DPID_SYSMSG) {
            HandleSystemMessage(receiveBuffer_.data(), size);
        } else if (std::unique_ptr<CTQEvent> event = RebuildReceivedEvent(receiveBuffer_.data(),
                                                                           static_cast<std::int32_t>(size),
                                                                           SlotOfSender(from))) {
            QueueReceivedEvent(event.release());
        }
    }
    return false;
}

void CDirectPlay::HandleSystemMessage(const std::uint8_t* message, std::uint32_t size)
{
    DPMSG_GENERIC generic;
    // The bytes are copied into a structure because the buffer promises no alignment for one. The
    // longer messages are copied only after their size has been checked.
    std::memcpy(&generic, message, sizeof(generic));
    if (generic.dwType == DPSYS_DESTROYPLAYERORGROUP && size >= sizeof(DPMSG_DESTROYPLAYERORGROUP)) {
        DPMSG_DESTROYPLAYERORGROUP gone;
        std::memcpy(&gone, message, sizeof(gone));
        PlayerLeft(gone.dpId, gone.dpnName.lpszShortNameA);
    } else if (generic.dwType == DPSYS_SESSIONLOST) {
        if (IsFrontEndActive()) {
            QueueEvent(MakeEvent<CTQGenericEvent>(CTQEVT_SESSION_REMOVED, kAllPlayersId).release());
        }
    } else if (generic.dwType == DPSYS_CREATEPLAYERORGROUP && size >= sizeof(DPMSG_CREATEPLAYERORGROUP)) {
        DPMSG_CREATEPLAYERORGROUP made;
        std::memcpy(&made, message, sizeof(made));
        // The interface uses one message for players and groups; a player type of 0 means a group,
        // for which the loop below sends no slots.
        const bool player = made.dwPlayerType != 0;
        const char* name = made.dpnName.lpszShortNameA != nullptr ? made.dpnName.lpszShortNameA : "unknown";
        const std::string line = player ? FormatText(LookupText("JOINMPGAME"), name)
                                        : FormatLiteral("%s\n", "%%707Group Created");
        if (!IsFrontEndActive()) {
            return;
        }
        QueueChatLine(line);
        if (host_) {
            QueueSystemEvent(CTQEVT_UPDATE_PLAYERS);
            SendLocalCountry();
            // This sends the slots held at this moment, which a newcomer lacks. A player not yet
            // among them is announced by OnPlayerEnumerated when UpdatePlayers adds him.
            for (std::int32_t slot = 0; player && slot < playerCount_; ++slot) {
                SendPlayerData(slot);
            }
        }
    }
}

void CDirectPlay::PlayerLeft(std::uint32_t playerId, const char* shortName)
{
    const char* name = shortName != nullptr ? shortName : "unknown";
    // The player's id names him alone: two players of one name are two players.
    const std::int32_t slot = FindSlotOfPlayer(playerId);
    // Destroyed groups are reported by the same message, and an id that no slot holds changes
    // nothing.
    if (slot < 0) {
        return;
    }
    // Before the game runs, each machine closes the gap in its own table, and the host then sends
    // the moved slots again so that the clients' numbering agrees with his.
    if (!IsGameRunning()) {
        RemovePlayerSlot(slot, false);
        for (std::int32_t later = 0; host_ && later < playerCount_; ++later) {
            SendPlayerData(later);
        }
        if (IsFrontEndActive()) {
            QueueChatLine(FormatText(LookupText("LEFTMPGAME"), name));
        }
        playersChanged_ = true;
        return;
    }
    if (slot == 0) {
        QueueChatLine(LookupText("HOSTLEFT"));
        AskHostDropQuestion();
        return;
    }
    PlayerSlot& player = slots_[static_cast<std::size_t>(slot)];
    QueueChatLine(FormatText(LookupText("CLIENTLEFT"), name, GetIdName(player.country)));
    // In a running game the slot is kept and only marked unready, so the numbering and the
    // player's country stay valid.
    player.ready = false;
    if (slot == localIndex_) {
        AskHostDropQuestion();
    }
}

int CDirectPlay::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == CTQEVT_BOOTUP_READY) {
        const std::uint32_t player = CTQBootUpEvent(*event).Get(CTQBootUpEventData::player);
        // The report names the player by id, not by slot. Marking a slot twice does no harm, which
        // matters because the host's BootUp reports on every call until the game starts.
        for (std::int32_t slot = 0; slot < playerCount_; ++slot) {
            if (slots_[static_cast<std::size_t>(slot)].playerId == player) {
                slots_[static_cast<std::size_t>(slot)].ready = true;
            }
        }
        return 3;
    }
    if (event->GetType() == CTQEVT_PLAYER_START && host_) {
        const std::int32_t slot = CTQIntEvent(*event).Get(CTQIntData::value);
        if (IsPlayer(slot)) {
            slots_[static_cast<std::size_t>(slot)].started = true;
        }
        // The test runs after each start report: with 3 players, the first two reports only set
        // their marks and the third queues the timer event for all machines.
        const bool all = std::all_of(slots_.begin(), slots_.begin() + playerCount_,
                                     [](const PlayerSlot& player) { return player.started; });
        if (all) {
            QueueEventLocalAndNet(MakeEvent<CTQGenericEvent>(CTQEVT_START_GAME_TIMER, kSystemId).release());
        }
        return 3;
    }
    return 0;
}

void CDirectPlay::SendLocalCountry()
{
    if (sessionOpen_) {
        auto record = MakeEvent<CTQSetCountryEvent>(APPMSG_COUNTRY, kSystemId);
        record->Set(CTQSetCountryEventData::player, localPlayerId_);
        record->Set(CTQSetCountryEventData::country, IsPlayer(localIndex_) ? slots_[static_cast<std::size_t>(localIndex_)].country : -1);
        record->Set(CTQSetCountryEventData::fromHost, IsServer());
        SendEventToNetNow(record.release());
    }
}

void CDirectPlay::SendSetCountry(std::uint32_t playerId)
{
    const std::int32_t slot = FindSlotOfPlayer(playerId);
    if (!sessionOpen_ || !host_ || slot < 0) {
        return;
    }
    auto record = MakeEvent<CTQSetCountryEvent>(APPMSG_COUNTRY, kSystemId);
    record->Set(CTQSetCountryEventData::player, playerId);
    record->Set(CTQSetCountryEventData::country, slots_[static_cast<std::size_t>(slot)].country);
    record->Set(CTQSetCountryEventData::fromHost, IsServer());
    SendEventToNetNow(record.release());
}

void CDirectPlay::SendLoadGame()
{
    if (!sessionOpen_ || !host_) {
        return;
    }
    SendEventToNetNow(MakeEvent<CTQGenericEvent>(APPMSG_LOADGAME, kSystemId).release());
    // Ready marks left from an earlier game would let BootUp start before the clients have loaded,
    // so they are cleared. The host's own slot 0 is set again at once.
    for (PlayerSlot& slot : slots_) {
        slot.ready = false;
    }
    slots_[0].ready = true;
}

void CDirectPlay::AnnounceSave(const char* name, std::uint32_t argument)
{
    if (!sessionOpen_ || name == nullptr) {
        return;
    }
    // The extension is added for measuring only: "alpha" is measured as "alpha.tqg" but announced
    // as "alpha". When no measure can be had, the announcement still goes out with the default
    // one.
    const SGameFileMeasure measure = MeasureGameFile(FormatLiteral("%s.tqg", name).c_str()).value_or(SGameFileMeasure{});
    SendEventToNetNow(new CTQSetScenarioEvent(argument, name, measure.size, measure.byteSum));
}

int CDirectPlay::BootUp()
{
    if (!bootUpPending_ || !sessionOpen_) {
        return 0;
    }
    auto ready = MakeEvent<CTQBootUpEvent>(CTQEVT_BOOTUP_READY, kSystemId);
    ready->Set(CTQBootUpEventData::player, localPlayerId_);
    QueueEventLocalAndNet(ready.release());
    // A client reports once and then waits for the start. The host stays pending and checks again
    // on each call: with two clients, he starts only after both reports have passed through
    // HandleEvent.
    if (!host_) {
        bootUpPending_ = false;
        return 0;
    }
    const bool all = std::all_of(slots_.begin(), slots_.begin() + playerCount_,
                                 [](const PlayerSlot& player) { return player.ready; });
    if (all) {
        StartGame();
    }
    return 0;
}

void CDirectPlay::StartGame()
{
    QueueEventLocalAndNet(MakeEvent<CTQGenericEvent>(CTQEVT_GAME_STARTED, kSystemId).release());
    // Clearing the flag keeps the next BootUp call from starting the game a second time.
    bootUpPending_ = false;
    if (sessionOpen_ && host_ && session_ != nullptr) {
        // The flags must be in the description before the call, since that same object is handed
        // to the interface; the own copy gets its different flags only afterwards.
        ownDesc_.dwFlags = kStartedFlags;
        session_->SetSessionDesc(&ownDesc_, 0);
        ownDesc_.dwFlags = kStartedOwnFlags;
    }
}
