/** @file StartUp.cpp What start-up loads before any game, in the game's order, and what shutdown frees. */
#include "app/StartUp.h"

#include "ai/AINotices.h"
#include "ai/CTQAI.h"
#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/FormatDate.h"
#include "core/SineTable.h"
#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"
#include "countries/CountryTableFile.h"
#include "countries/CountyCultures.h"
#include "data/CNewText.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "game/CTQGlobal.h"
#include "game/CompatibilityRecord.h"
#include "game/HistoryLog.h"
#include "military/CombatData.h"
#include "realm/AdvanceTable.h"
#include "realm/CharacterNames.h"
#include "realm/LawTable.h"
#include "realm/TraitTable.h"
#include "windows/CTQPlayer.h"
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

namespace {

// Builds, in one fixed order, the data that outlives any single game, and tears it down again.
// StartUp runs the loads and calls its hooks between them, so the caller can put the window, the
// interface and the loading bar in place at the points where they fit. Later steps lean on earlier
// ones: captions need the texts, for instance. Failure of the text load or of the clock goes to
// FatalError.
constexpr std::int32_t kTimerInterval = 15;

void Progress(const StartUpHooks& hooks, std::int32_t progress, const char* key)
{
    // Calling an empty std::function throws, so each hook is tested before its call.
    if (hooks.progress) {
        hooks.progress(progress, key);
    }
}

} // namespace

void StartUp(const StartUpHooks& hooks)
{
    // Events may be posted from the first load on.
    CreateScheduler();
    InstallMessageSettings();
    InstallAISubscribers();
    InstallComputerCountries();
    InstallLocalPlayerCountry();
    InstallTutorialCountry();
    BuildCompatibilityRecord();
    ClearHistoryLog();
    CreateConfig()->ReadConfigFile();
    LoadTerrainTable();
    BuildSineTable();
    if (CreateTextDatabase()->LoadTextDatabase(0) == 0) {
        FatalError("TextDB Error");
    }
    // The pattern is itself a text, so it can be set only once the text database is loaded.
    SetDatePattern(LookupText("DATE"));
    BuildKeywordTree();
    // No Progress call may come before this: the game's progress hook steps a loading display that
    // openWindow creates, and looks its captions up in the texts.
    if (hooks.openWindow) {
        hooks.openWindow();
    }
    Progress(hooks, 5, "INIT_GLOBALS");
    InitCountyTags();
    FillTagTables();
    ReadCountryTable();
    Progress(hooks, 10, "INIT_GLOBALS");
    LoadCoatOfArmsImages();
    Progress(hooks, 15, "INIT_GLOBALS");
    LoadLawTable();
    LoadProvinceImprovements();
    LoadProvinceEffects();
    Progress(hooks, 20, "INIT_GLOBALS");
    LoadAdvances();
    LoadCombatData();
    Progress(hooks, 25, "INIT_GLOBALS");
    LoadTraitTable();
    LoadCharacterNames();
    // No load stands between these three steps because the game's hook does the work: sounds,
    // music and network at 30, palettes and button sets at 40, span table and window frames at 42.
    // It switches on these exact numbers, so a changed number silently skips its work.
    Progress(hooks, 30, "INIT_SOUND");
    Progress(hooks, 40, "INIT_INTERFACE");
    Progress(hooks, 42, "INIT_INTERFACE");
    ResetCountryControl();
    CreateGameMap();
    if (hooks.afterGameMap) {
        hooks.afterGameMap();
    }
    if (CreateTimer(kTimerInterval) == 0) {
        FatalError("Fatal error: Could not initialize timer! ");
    }
    Progress(hooks, 45, "INIT_GAMEMAP_SPRITES");
    LoadMapFiles();
    Progress(hooks, 95, "INIT_GLOBALS");
    CopyCountyCultures();
    CreateGlobal()->Init();
    Progress(hooks, 98, "INIT_GLOBALS");
}

void ShutDown()
{
    CTQTimer::Shutdown();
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
    // ReleaseRun deletes the settings before it gets here, so nothing is written on that path.
    // Called on its own, ShutDown must write them before DeleteConfig.
    if (GetConfig() != nullptr) {
        GetConfig()->WriteConfigFile();
    }
    DeleteConfig();
    DeleteScheduler();
    // The global data lets go of the armies' looks while the display that read them
    // still stands.
    if (CTQGlobal* global = GetGlobal()) {
        global->Release();
    }
    DeleteGlobal();
}

