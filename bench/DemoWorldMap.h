/** @file DemoWorldMap.h The demo world's data and map as start-up loads them, for the benchmarks that run on the full-size world. */
#pragma once

#include "core/CDate.h"
#include "core/ClockDate.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/KeywordTable.h"
#include "realm/AdvanceTable.h"
#include "realm/TitleTable.h"
#include "world/CGameMap.h"
#include "world/CGameMapProvince.h"
#include "world/MapLoader.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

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
