/** @file ComputerWorld.h A fixture for the tests of computer countries: the request world, a computer country among plain ones, war requests recorded with their switches, and draws of the game's random numbers chosen. */
#pragma once

#include "ai/CTQAI.h"
#include "core/DiplomacyCheat.h"
#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "realm/CClaim.h"

#include "SeedNextDraw.h"
#include "WarRequests.h"
#include "countries/RequestWorld.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A plain country in slot 5 (the sender) and a computer country in slot 6, each with a
/// titled ruler; war requests recorded.
class ComputerWorld : public RequestWorld {
protected:
    static constexpr std::int32_t kSender = 5;
    static constexpr std::int32_t kComputer = 6;

    void SetUp() override
    {
        RequestWorld::SetUp();
        static WarRecordingServer server;
        SetServerLookup([]() -> CTQStaticObject* { return &server; });
        WarRequests().clear();
        sender_ = &Place(kSender);
        computer_ = &Place<CTQAI>(kComputer);
    }
    void TearDown() override
    {
        WarRequests().clear();
        SetDiplomacyCheat(false);
        SetSessionConnectedQuery(nullptr);
        claims_.clear();
        RequestWorld::TearDown();
    }

    /// The ruler of the claimant's country claims the primary title of the target's ruler.
    void Claim(CTQCountry& claimant, CTQCountry& target)
    {
        claims_.push_back(std::make_unique<CClaim>(target.GetRuler()->GetPrimaryTitle()->GetIndex(),
                                                   claimant.GetRuler()->GetId()));
        claims_.back()->AssignNewId();
        claimant.GetRuler()->GetClaims().AddTail(claims_.back()->GetId());
    }

    CTQCountry* sender_ = nullptr;
    CTQAI* computer_ = nullptr;
    std::vector<std::unique_ptr<CClaim>> claims_;
};
