/** @file WarWorld.h A small world for the tests of wars: the military world's countries, a third one, the game's war list and battles. */
#pragma once

#include "countries/GlobalWarList.h"
#include "military/CBattleResult.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "military/MilitaryWorld.h"
#include "support/RulerTitles.h"
#include "support/TestWars.h"

#include <cstdint>

/// The military world with a third country c (4) ruled by c, and the wars of the test in
/// the war list that the countries see.
class WarWorld : public MilitaryWorld {
protected:
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        SetCountryAt(c_.GetId().number, &c_);
        rulerC_.SetId(CTQID{kCharacterKind, 3});
        rulerC_.SetCountry(&c_);
        c_.SetRuler(&rulerC_);
        SetGlobalWarList(&wars_);
    }
    void TearDown() override
    {
        SetGlobalWarList(nullptr);
        DeleteWars(wars_);
        MilitaryWorld::TearDown();
    }

    /// A war of the two under the id (4712, n), listed, begun the given days ago.
    CWar& War(std::int32_t n, CCharacter& attacker, CCharacter& defender, std::int32_t daysAgo = 0)
    {
        CWar* war = ListedWar(wars_, n, &attacker, &defender);
        war->SetStartDate(DaysAgo(daysAgo));
        return *war;
    }

    CDate DaysAgo(std::int32_t days) const
    {
        CDate date = today_;
        date.AddDays(-days);
        return date;
    }

    /// A battle that ended the given days ago, won by the attacking side when `attackerWon`,
    /// whose losers lost the given troops.
    CBattleResult Battle(std::int32_t daysAgo, bool attackerWon = true, float loserLosses = 0.0F) const
    {
        CBattleResult battle;
        battle.end = DaysAgo(daysAgo);
        battle.start = battle.end;
        battle.attackerWon = attackerWon ? 1U : 0U;
        (attackerWon ? battle.defenderLosses : battle.attackerLosses) = TroopsOf(0, loserLosses);
        return battle;
    }

    KillRecordingCountry c_{4};
    CCharacter rulerC_;
    RulerTitles rulerTitles_;
    CList<CWar*> wars_;
};
