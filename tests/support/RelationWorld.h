/** @file RelationWorld.h A fixture of countries, rulers with titles and the relation list, for the tests of relations. */
#pragma once

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "support/BlockFileTest.h"
#include "support/RulerTitles.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A relation begun today, listed by the game and by both parties.
inline CRelation* ListedRelation(std::uint32_t type, CCharacter* primary, CCharacter* secondary)
{
    auto* relation = new CRelation(type, primary->GetId(), secondary->GetId());
    GetRelationList()->AddTail(relation);
    primary->AddRelation(relation);
    secondary->AddRelation(relation);
    return relation;
}

/// Countries in the slots asked for, each ruled by a character who holds a title of
/// the test's own, further characters at their courts, and the game's relation list;
/// all gone again after the test. Today is 10 June 1100.
class RelationWorld : public BlockFileTest {
protected:
    void SetUp() override
    {
        BlockFileTest::SetUp();
        SetClockDate(&today_);
        InitIdRegistries(CTQID{}, 0);
        CreateRelations();
    }
    void TearDown() override
    {
        DestroyRelations();
        characters_.clear();
        countries_.clear();
        ClearCountryTable();
        ClearIdRegistries();
        SetClockDate(nullptr);
        BlockFileTest::TearDown();
    }

    /// A character registered under (10, n), at the court of the country (none: slot 0).
    CCharacter* Person(CTQCountry* court = nullptr)
    {
        characters_.push_back(std::make_unique<CCharacter>());
        CCharacter* character = characters_.back().get();
        character->SetId(CTQID{10, static_cast<std::int32_t>(characters_.size())});
        character->SetCountry(court);
        return character;
    }

    CTQCountry* Country(std::int32_t slot)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries_.back().get());
        return countries_.back().get();
    }

    /// The ruler of a new country in the slot, holding a title.
    CCharacter* Ruler(std::int32_t slot)
    {
        CTQCountry* country = Country(slot);
        CCharacter* ruler = Person(country);
        country->SetRuler(ruler);
        GiveTitle(*ruler);
        return ruler;
    }

    /// A title of his own, his liege's titles above it once he has one.
    void GiveTitle(CCharacter& character) { rulerTitles_.Ensure(character); }

    static CRelation* Relate(std::uint32_t type, CCharacter* primary, CCharacter* secondary)
    {
        return ListedRelation(type, primary, secondary);
    }

    CDate today_{10, 5, 1100};
    RulerTitles rulerTitles_;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> characters_;
};
