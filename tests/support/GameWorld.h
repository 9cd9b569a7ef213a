/** @file GameWorld.h A fixture that builds whole games from small game files on the demo world's provinces. */
#pragma once

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "events/SystemReceivers.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "game/GameHooks.h"
#include "world/CGameMapProvince.h"
#include "world/ProvinceTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

/// A data folder holding the demo world's province list and adjacency, the process's
/// global data, scheduler and clock, and room for game files under "scenarios".
/// Provinces 1, 2 and 3 of the demo world are land.
class GameWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"db/province.csv", "db/spreadneighbours.csv", "map/adjacent.tbl"}) {
            std::filesystem::create_directories((folder_.Root() / file).parent_path());
            std::filesystem::copy_file(std::filesystem::path(BRANNOCH_DEMO_DATA) / file, folder_.Root() / file);
        }
        BuildKeywordTree();
        ResetTagTables();
        ResetCountryControl();
        ClearCountryTable();
        CreateProvinceTable();
        CreateGlobal()->Init();
        CreateScheduler();
        CreateTimer(15);
    }

    void TearDown() override
    {
        DeleteGame();
        CTQTimer::Shutdown();
        DeleteScheduler();
        DeleteGlobal();
        DeleteProvinceTable();
        CloseProvinceListFile();
        GetGameHooks() = GameHooks{};
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        SetLoadedFromSave(false);
        SetTutorial(false);
        ResetCountryControl();
        ResetTagTables();
        FreeKeywordTree();
    }

    /// Writes the game file "scenarios\<name>.tqg" and returns its game path.
    std::string WriteGame(const std::string& name, const std::string& text)
    {
        folder_.Write("scenarios/" + name + ".tqg", text + " ");
        return "scenarios\\" + name + ".tqg";
    }

    /// Builds the game of the text; a text without its own global data starts on the
    /// first day of 1066 (characters born after the start date are not in the game).
    CTQGame* Start(const std::string& text)
    {
        return CreateGame(WriteGame("test", WithStart(text)).c_str(), 0);
    }
    static std::string WithStart(const std::string& text)
    {
        if (text.find("globaldata") != std::string::npos) {
            return text;
        }
        return "globaldata = { startdate = { year = 1066 month = january day = 0 } } " + text;
    }

    /// A character block of id (6, number) at the court of the tag.
    static std::string Character(int number, const std::string& tag, const std::string& more = "")
    {
        return "character = { id = { type = 6 id = " + std::to_string(number) + " } name = \"C" +
               std::to_string(number) + "\" date = { year = 1030 } culture = 1 tag = " + tag + " " + more + " } ";
    }
    /// A title block giving the title of the index to character (6, number).
    static std::string Held(int index, int number)
    {
        return "title = { tag = " + std::string(GetTagFromId(index)) + " holder = { character = { type = 6 id = " +
               std::to_string(number) + " } startdate = { year = 1050 } } } ";
    }
    /// A country block of the tag ruled by character (6, number).
    static std::string Country(const std::string& tag, int ruler)
    {
        return "country = { tag = " + tag + " ruler = { character = { type = 6 id = " + std::to_string(ruler) + " } } } ";
    }

    TempDataFolder folder_;
};
