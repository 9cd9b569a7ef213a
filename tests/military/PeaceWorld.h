/** @file PeaceWorld.h A fixture for the tests of peace terms: two countries at war with titled rulers, the war list, titles and claims of the test's own, and the map and war tables' rebuilds counted. */
#pragma once

#include "core/CountrySlots.h"
#include "countries/GlobalWarList.h"
#include "military/CPeaceOffer.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"
#include "support/TestTexts.h"
#include "support/TestWars.h"
#include "world/MapDisplay.h"

#include "../countries/RequestWorld.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

/// How often the map was repainted and the war tables rebuilt.
inline int& MapRepaints()
{
    static int count = 0;
    return count;
}
inline int& WarTableUpdates()
{
    static int count = 0;
    return count;
}

/// Country 1 (the offering side) attacks country 2 (the receiving side) in war
/// (4712, 1); both rulers hold a kingdom of their own and a county (20 and 21), and
/// have diplomacy 0. Titles the
/// test makes enter the title table; claims it makes are kept by their titles and
/// carry the ids (4790, 1), (4790, 2) ... in the order made. The host of a
/// single-player game.
class PeaceWorld : public RequestWorld {
protected:
    static constexpr std::int32_t kOffering = 1;
    static constexpr std::int32_t kReceiving = 2;
    static constexpr std::uint16_t kClaimKind = 4790;
    static constexpr std::int32_t kOfferingCounty = 20;
    static constexpr std::int32_t kReceivingCounty = 21;

    void SetUp() override
    {
        RequestWorld::SetUp();
        MapRepaints() = 0;
        WarTableUpdates() = 0;
        SetGlobalWarList(&wars_);
        SetWarTablesUpdate([] { ++WarTableUpdates(); });
        SetMapDisplay(MapDisplay{[] { ++MapRepaints(); }, [] { ++MapRepaints(); }});
        offering_ = &Place(kOffering);
        receiving_ = &Place(kReceiving);
        war_ = War(1, &O(), &R());
        // A county each keeps both countries from being annexed when peace is made.
        Title(kOfferingCounty, &O());
        Title(kReceivingCounty, &R());
    }
    void TearDown() override
    {
        // The claims go with their titles, before the characters they name.
        for (const auto& title : titles_) {
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        titles_.clear();
        DeleteWars(wars_);
        SetGlobalWarList(nullptr);
        SetWarTablesUpdate(nullptr);
        SetMapDisplay(MapDisplay{});
        RequestWorld::TearDown();
    }

    CCharacter& O() const { return *offering_->GetRuler(); }
    CCharacter& R() const { return *receiving_->GetRuler(); }

    /// A war of the list between the two, their countries marked at war.
    CWar* War(std::int32_t n, CCharacter* attacker, CCharacter* defender)
    {
        CWar* war = ListedWar(wars_, n, attacker, defender);
        attacker->GetCountry()->SetAtWarWith(defender->GetCountry()->GetId().number, true);
        defender->GetCountry()->SetAtWarWith(attacker->GetCountry()->GetId().number, true);
        return war;
    }

    /// The title of the index, held by the character (null: unheld).
    CTitle& Title(std::int32_t index, CCharacter* holder = nullptr)
    {
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *titles_.back();
        SetTitleAt(index, &title);
        if (holder != nullptr) {
            title.GetHoldings().Insert(new CTitleHolding(holder));
            holder->AddTitle(title);
        }
        return title;
    }

    /// The character's claim on the title, of a year when dated.
    CClaim& Claim(CCharacter& claimant, const CTitle& title, bool dated = false)
    {
        auto* claim = new CClaim(title.GetIndex(), claimant.GetId());
        claim->SetId(CTQID{kClaimKind, ++claims_});
        if (dated) {
            claim->SetDate(CDate(1, 0, 1090));
        }
        claim->Register();
        return *claim;
    }

    /// The offering side's empty terms to the receiving side.
    CPeaceOffer Offer() const { return CPeaceOffer(war_, &O(), &R()); }

    CTQCountry* offering_ = nullptr;
    CTQCountry* receiving_ = nullptr;
    CWar* war_ = nullptr;
    CList<CWar*> wars_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    std::int32_t claims_ = 0;
};
