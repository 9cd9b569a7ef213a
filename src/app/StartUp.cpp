/** @file StartUp.cpp What start-up loads before any game, in the game's order, and what shutdown frees. */
#include "app/StartUp.h"

#include "ai/AINotices.h"
#include "ai/CTQAI.h"
#include "core/CConfig.h"
#include "core/FormatDate.h"
#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"
#include "countries/CountryTableFile.h"
#include "countries/CountyCultures.h"
#include "data/CNewText.h"
#include "data/KeywordTable.h"
#include "game/CompatibilityRecord.h"
#include "game/HistoryLog.h"
#include "military/CombatData.h"
#include "realm/AdvanceTable.h"
#include "realm/CharacterNames.h"
#include "realm/LawTable.h"
#include "realm/TraitTable.h"
#include "widgets/CTQPlayer.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CTQTutorial.h"
#include "world/AreaLists.h"
#include "world/CGameMap.h"
#include "world/CGameMapProvince.h"
#include "world/MapLoader.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

void StartUp()
{
    InstallMessageSettings();
    InstallAISubscribers();
    InstallComputerCountries();
    InstallLocalPlayerCountry();
    InstallTutorialCountry();
    BuildCompatibilityRecord();
    ClearHistoryLog();
    CreateConfig()->ReadConfigFile();
    LoadTerrainTable();
    CreateTextDatabase()->LoadTextDatabase(0);
    BuildKeywordTree();
    SetDatePattern(LookupText("DATE"));
    InitCountyTags();
    FillTagTables();
    ReadCountryTable();
    LoadCoatOfArmsImages();
    LoadLawTable();
    LoadProvinceImprovements();
    LoadProvinceEffects();
    LoadAdvances();
    LoadCombatData();
    LoadTraitTable();
    LoadCharacterNames();
    CreateGameMap();
    LoadMapFiles();
    CopyCountyCultures();
}

void ShutDown()
{
    CloseProvinceListFile();
    ClearAreaLists();
    DeleteGameMap();
    DeleteProvinceTable();
    FreeCharacterNames();
    FreeTraitTable();
    UnloadAdvances();
    FreeLawTable();
    UnloadProvinceImprovements();
    UnloadProvinceEffects();
    UnloadTerrainTable();
    FreeCoatOfArmsImages();
    FreeKeywordTree();
    DeleteTextDatabase();
    if (GetConfig() != nullptr) {
        GetConfig()->WriteConfigFile();
    }
    DeleteConfig();
}

