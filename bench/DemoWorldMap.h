/** @file DemoWorldMap.h The demo world's data and map as start-up loads them, for the benchmarks that run on the full-size world. */
#pragma once

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/KeywordTable.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "world/CGameMap.h"
#include "world/CGameMapProvince.h"
#include "world/MapLoader.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

/// Loads the texts, keywords, tags, terrain, improvements, effects, advances and the
/// map files of the demo data folder with the clock on the date, and frees them all
/// again, the country and title tables with them. A benchmark's world derives from it
/// and empties what it built on top before this goes.
class DemoWorldMap {
public:
    explicit DemoWorldMap(const CDate& today) : today_(today)
    {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        LoadTerrainTable();
        CreateTextDatabase()->LoadTextDatabase(0);
        BuildKeywordTree();
        InitCountyTags();
        FillTagTables();
        LoadProvinceImprovements();
        LoadProvinceEffects();
        LoadAdvances();
        SetClockDate(&today_);
        InitIdRegistries(kNullId, 0);
        CreateGameMap();
        LoadMapFiles();
    }

    ~DemoWorldMap()
    {
        DeleteGameMap();
        CloseProvinceListFile();
        DeleteProvinceTable();
        ClearIdRegistries();
        ClearTitleTable();
        ClearCountryTable();
        SetClockDate(nullptr);
        UnloadAdvances();
        UnloadProvinceImprovements();
        FreeKeywordTree();
        DeleteTextDatabase();
    }

    DemoWorldMap(const DemoWorldMap&) = delete;
    DemoWorldMap& operator=(const DemoWorldMap&) = delete;

    const CDate& GetToday() const { return today_; }

private:
    CDate today_;
};

/// A country in every slot of the country table, each with a ruler (character {6, slot
/// + 1}) at its court; the table is emptied again with it.
class DemoWorldRulers {
public:
    DemoWorldRulers()
    {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            countries_.push_back(std::make_unique<CTQCountry>(slot));
            rulers_.push_back(std::make_unique<CCharacter>());
            rulers_.back()->SetId(CTQID{6, slot + 1});
            countries_.back()->SetRuler(rulers_.back().get());
            rulers_.back()->SetCountry(countries_.back().get());
            SetCountryAt(slot, countries_.back().get());
        }
    }
    ~DemoWorldRulers() { ClearCountryTable(); }

    DemoWorldRulers(const DemoWorldRulers&) = delete;
    DemoWorldRulers& operator=(const DemoWorldRulers&) = delete;

    CTQCountry& Country(std::int32_t slot) const { return *countries_[static_cast<std::size_t>(slot)]; }
    CCharacter& Ruler(std::int32_t slot) const { return *rulers_[static_cast<std::size_t>(slot)]; }

private:
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> rulers_;
};
