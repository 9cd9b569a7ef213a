/** @file SessionPageFixture.h What the multiplayer set-up pages' tests run on: the menu pages' world, a scheduler, a session of named players, and what it was asked to send. */
#pragma once

#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/NetEventPacker.h"
#include "network/CDirectPlay.h"
#include "platform/dplay/MessageBuffer.h"
#include "support/FrontEndPageFixture.h"
#include "core/GameState.h"

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

/// The session's players are set straight in its table: slot k holds player id k + 1.
class SessionPageFixture : public FrontEndPageFixture {
protected:
    void SetUp() override
    {
        FrontEndPageFixture::SetUp();
        CreateScheduler();
        WriteGame("scenarios/small.tqg", FiveNations());
        WriteGame("scenarios/other.tqg", Nation(kKingdom, "kingdom") + Nation(kDuchy, "duchy"));
    }
    void TearDown() override
    {
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        DeleteDirectPlay();
        DeleteScheduler();
        FrontEndPageFixture::TearDown();
    }

    /// The session with the players (name, country) in slot order; this machine in slot
    /// `local`, hosting when asked.
    CDirectPlay& Session(const std::vector<std::pair<std::string, std::int32_t>>& players, std::int32_t local,
                         bool host)
    {
        CDirectPlay& session = GetDirectPlay() != nullptr ? *GetDirectPlay() : *CreateDirectPlay();
        session.SetConnected(true);
        session.SetHost(host);
        session.SetPlayerCount(static_cast<std::int32_t>(players.size()));
        for (std::size_t k = 0; k < players.size(); ++k) {
            CDirectPlay::PlayerSlot& slot = *session.GetPlayerSlot(static_cast<std::int32_t>(k));
            slot.name = players[k].first;
            slot.country = players[k].second;
            slot.playerId = static_cast<std::uint32_t>(k + 1);
            slot.present = true;
        }
        session.SetLocalIndex(local);
        // What the event senders ask of the game state before anything goes out.
        SetSessionConnectedQuery([] { return true; });
        if (host) {
            SetSessionHostQuery([] { return true; });
        } else {
            SetSessionHostQuery([] { return false; });
        }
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
    static std::size_t TimesSent(const CTQEvent& event)
    {
        if (CScheduler* scheduler = GetScheduler()) {
            scheduler->SendOutgoing();
        }
        const std::vector<std::uint8_t> expected = WireBytes(event);
        std::size_t times = 0;
        for (const CDirectPlay::SentMessage& sent : GetDirectPlay()->GetSentMessages()) {
            times += sent.bytes.size() >= expected.size() &&
                     std::equal(expected.begin(), expected.end(), sent.bytes.begin());
        }
        return times;
    }
};
