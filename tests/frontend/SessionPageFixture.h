/** @file SessionPageFixture.h What the multiplayer set-up pages' tests run on: the menu pages' world, a scheduler, a session of named players, and what it was asked to send. */
#pragma once

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/NetEventPacker.h"
#include "events/SessionEvents.h"
#include "network/CDirectPlay.h"
#include "platform/dplay/MessageBuffer.h"
#include "support/FakeDirectPlay.h"
#include "widgets/CInterface.h"
#include "support/FrontEndPageFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

/// Two game files in "scenarios": "small" (two kingdoms, a duchy, two counties) and
/// "other" (a kingdom and a duchy).
class SessionPageFixture : public FrontEndPageFixture {
protected:
    void SetUp() override
    {
        FrontEndPageFixture::SetUp();
        CreateScheduler();
        // The boxes the pages open put themselves on the interface, which owns them.
        CreateInterface();
        WriteGame("scenarios/small.tqg", FiveNations());
        WriteGame("scenarios/other.tqg", Nation(kKingdom, "kingdom") + Nation(kDuchy, "duchy"));
    }
    void TearDown() override
    {
        DeleteDirectPlay();
        DeleteInterface();
        DeleteScheduler();
        FrontEndPageFixture::TearDown();
    }

    /// The session with the players (name, country) in slot order, slot k holding player
    /// id k + 1, over a recording interface; this machine in slot `local`, hosting when
    /// asked. The host learns its players from the interface, a client from the host's
    /// records.
    CDirectPlay& Session(const std::vector<std::pair<std::string, std::int32_t>>& players, std::int32_t local,
                         bool host)
    {
        DeleteDirectPlay();
        CDirectPlay& session = *CreateDirectPlay();
        FakeDirectPlay& fake = *fakes_.Fake();
        FakeDirectPlayScope::Open(session, fake, host, local);
        for (std::size_t k = 0; k < players.size(); ++k) {
            const auto id = static_cast<Windows::DPID>(k + 1);
            if (host) {
                fake.players.push_back({id, players[k].first, static_cast<std::int32_t>(k) == local});
                continue;
            }
            CTQSendPlayerEvent record;
            record.SetType(CTQEVT_PLAYER_DATA);
            record.Set(CTQSendPlayerEventData::slot, static_cast<std::uint32_t>(k));
            record.Set(CTQSendPlayerEventData::player, id);
            record.Set(CTQSendPlayerEventData::name, players[k].first.c_str());
            record.Set(CTQSendPlayerEventData::country, players[k].second);
            record.Set(CTQSendPlayerEventData::playerCount, static_cast<std::uint32_t>(players.size()));
            session.ApplyPlayerData(record);
        }
        if (host) {
            // As the connection pages do once the session is open.
            session.ClearPlayers();
            session.UpdatePlayers();
            for (std::size_t k = 0; k < players.size(); ++k) {
                session.GetPlayerSlot(static_cast<std::int32_t>(k))->country = players[k].second;
            }
        }
        fake.sent.clear();
        return session;
    }

    /// The event as the session puts it on the wire.
    static std::vector<std::uint8_t> WireBytes(const CTQEvent& event)
    {
        CTQNetEvent raw;
        raw.SetFromEvent(event);
        raw.SetDate(GetCurrentDate());
        MessageBuffer buffer;
        PackNetEvent(buffer, raw);
        return {buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize()};
    }
    /// How many of the messages the session sent so far begin as the event would.
    std::size_t TimesSent(const CTQEvent& event) const
    {
        if (CScheduler* scheduler = GetScheduler()) {
            scheduler->SendOutgoing();
        }
        const std::vector<std::uint8_t> expected = WireBytes(event);
        std::size_t times = 0;
        for (const FakeDirectPlay::Sent& sent : fakes_.Sent()) {
            times += sent.bytes.size() >= expected.size() &&
                     std::equal(expected.begin(), expected.end(), sent.bytes.begin());
        }
        return times;
    }

    FakeDirectPlayScope fakes_;
};
