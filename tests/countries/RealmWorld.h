/** @file RealmWorld.h A small realm world for the tests of laws, budget and demesne: countries with rulers, provinces owned through their county titles, the law groups, a clock. */
#pragma once

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/KeywordTable.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "support/LoadedLawTable.h"
#include "support/ProvinceOwner.h"
#include "support/RulerTitles.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Countries 1..4 in the country table, each with a ruler of stewardship 10 (the
/// stewardship factor 1) at its court; provinces 1..40 of plains, economic value 10 and
/// full loyalty; the law groups loaded; a clock on 1 March 1100.
class RealmWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildKeywordTree();
        laws_.emplace(folder_);
        CreateProvinceTable();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        for (std::size_t i = 0; i < countries_.size(); ++i) {
            CTQCountry& country = countries_[i];
            SetCountryAt(country.GetId().number, &country);
            rulers_[i].SetCountry(&country);
            rulers_[i].SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
            country.SetRuler(&rulers_[i]);
        }
        for (std::int32_t id = 1; id <= 40; ++id) {
            P(id).SetProvinceId(id);
            P(id).SetTerrain(kTerrainPlains);
            P(id).SetEconomy(10.0F);
            P(id).SetLoyalty(CStandsTuple(1.0F, 1.0F, 1.0F, 1.0F));
        }
    }
    void TearDown() override
    {
        owners_.clear();
        ClearTitleTable();
        ClearCountryTable();
        ClearIdRegistries();
        DeleteProvinceTable();
        SetClockDate(nullptr);
        DeleteTextDatabase();
        laws_.reset();
        FreeKeywordTree();
    }

    static CProvince& P(std::int32_t id) { return *GetProvince(id); }
    CTQCountry& Country(std::int32_t slot) { return countries_[static_cast<std::size_t>(slot - 1)]; }
    CCharacter& Ruler(std::int32_t slot) { return rulers_[static_cast<std::size_t>(slot - 1)]; }

    /// The country owns and controls the provinces through their county titles.
    void Own(CTQCountry& owner, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            owners_.push_back(std::make_unique<ProvinceOwner>(P(id), id, &owner));
            P(id).LinkController(&owner);
        }
    }

    /// The vassal's titles answer to the liege's primary title.
    void MakeVassal(std::int32_t vassal, std::int32_t liege) { rulerTitles_.MakeVassal(Ruler(vassal), &Ruler(liege)); }

    /// The provinces become the ruler's demesne.
    static void GiveDemesne(CCharacter& ruler, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            ruler.GetDemesne().AddTail(id);
        }
    }

    /// Loads texts given as (key, text) pairs.
    void LoadTexts(std::initializer_list<std::pair<const char*, const char*>> texts) { LoadTestTexts(folder_, texts); }

    TempDataFolder folder_;
    std::optional<LoadedLawTable> laws_;
    CDate today_{0, 2, 1100};
    std::array<CTQCountry, 4> countries_{CTQCountry{1}, CTQCountry{2}, CTQCountry{3}, CTQCountry{4}};
    std::array<CCharacter, 4> rulers_;
    RulerTitles rulerTitles_;
    std::vector<std::unique_ptr<ProvinceOwner>> owners_;
};
