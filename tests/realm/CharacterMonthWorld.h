/** @file CharacterMonthWorld.h A fixture for the tests of what a month does to a character: rulers and vassals, families, provinces, laws, traits and texts. */
#pragma once

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "realm/CCharacter.h"
#include "realm/TraitTable.h"
#include "support/LoadedLawTable.h"
#include "support/RelationWorld.h"
#include "support/TestTexts.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

/// The relation world (countries, rulers with titles, characters with ids; today 10 June
/// 1100) with the province table, the law groups, and texts and traits written by the
/// test. Every country is played by the computer until the test says otherwise.
class CharacterMonthWorld : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        CreateProvinceTable();
        laws_.emplace(folder_);
        ResetCountryControl();
    }
    void TearDown() override
    {
        ResetCountryControl();
        FreeTraitTable();
        DeleteTextDatabase();
        laws_.reset();
        characters_.clear();
        DeleteProvinceTable();
        RelationWorld::TearDown();
    }

    /// Loads texts given as (key, text) pairs.
    void LoadTexts(std::initializer_list<std::pair<const char*, const char*>> texts) { LoadTestTexts(folder_, texts); }

    /// Loads the trait file.
    void LoadTraits(const std::string& text)
    {
        folder_.Write("db/traits.txt", text + "\n");
        LoadTraitTable();
    }

    /// The child of the parent, at the parent's court, born so many whole years and days
    /// before today.
    CCharacter* Child(CCharacter* parent, std::uint32_t gender, int years, int days = 100)
    {
        CCharacter* child = Person(parent->GetCountry());
        child->SetGender(gender);
        CDate birth = CDate::CDateDifference(today_, CDate(0, 0, years));
        birth.AddDays(-days);
        child->SetBirthDate(birth);
        if (parent->GetGender() == CCharacter::kMale) {
            child->SetParentIds(parent->GetId(), CTQID{});
        } else {
            child->SetParentIds(CTQID{}, parent->GetId());
        }
        parent->AddChild(child);
        return child;
    }

    std::optional<LoadedLawTable> laws_;
};
