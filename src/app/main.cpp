/** @file main.cpp The entry of the brannoch program. */
#include "ai/CTQAI.h"
#include "ai/ProvinceSubscribers.h"
#include "core/CConfig.h"
#include "core/FormatDate.h"
#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"
#include "countries/CountryTableFile.h"
#include "countries/CountyCultures.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "military/CombatData.h"
#include "realm/AdvanceTable.h"
#include "realm/CharacterNames.h"
#include "realm/LawTable.h"
#include "realm/TraitTable.h"
#include "widgets/CTQPlayer.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CTQTutorial.h"
#include "world/AreaNames.h"
#include "world/CGameMap.h"
#include "world/CGameMapProvince.h"
#include "world/MapLoader.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cstdio>

namespace {

/// The part of start-up that exists so far, in the game's order: the higher layers'
/// listeners and country classes, settings, terrain, texts, keywords, the global data
/// files, the character names and the countries' arms, then the map files and, from the
/// province list they read, the counties' cultures.
void StartUp()
{
    InstallMessageSettings();
    InstallProvinceSubscribers();
    InstallComputerCountries();
    InstallLocalPlayerCountry();
    InstallTutorialCountry();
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

} // namespace

int main()
{
    if (!EnterDataFolder()) {
        std::fprintf(stderr, "brannoch: the folder \"Brannoch Data Files\" must lie beside the program.\n");
        return 1;
    }
    try {
        StartUp();
        std::printf("brannoch: settings, terrain, %u texts, keywords, tags, countries, improvements, effects, advances, map files and provinces loaded.\n", GetTextDatabase()->GetCount());
        ShutDown();
        return 0;
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}
