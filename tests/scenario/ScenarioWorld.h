/** @file ScenarioWorld.h A world for the scenario reader's tests: titles, provinces, a global data, a character list and empty country slots. */
#pragma once

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "game/CTQGlobal.h"
#include "realm/CCharacterServer.h"
#include "realm/TitleTable.h"
#include "scenario/CLoadingDisplay.h"
#include "scenario/CScenarioReader.h"
#include "scenario/InterfaceState.h"
#include "support/BlockFileTest.h"
#include "support/ScenarioGame.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The kind of characters' ids.
constexpr std::uint16_t kCharacterKind = 6;

/// Today is 10 May 1100. Game files are written into the data folder and read through
/// the top level; everything is undone after each test.
class ScenarioWorld : public BlockFileTest {
protected:
    void SetUp() override
    {
        BlockFileTest::SetUp();
        ResetTagTables();
        ResetCountryControl();
        ClearCountryTable();
        InitIdRegistries(kNullId, 0);
        SetClockDate(&today_);
        CreateProvinceTable();
        game_ = std::make_unique<ScenarioGame>();
        global_ = GetGlobal();
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            GetProvince(id)->SetProvinceId(id);
        }
    }

    void TearDown() override
    {
        SetLoadingDisplay(nullptr);
        game_.reset();
        DeleteProvinceTable();
        SetClockDate(nullptr);
        ClearIdRegistries();
        DeleteTextDatabase();
        SetLoadedFromSave(false);
        SetTutorial(false);
        ResetTagTables();
        CGameMapBase::ResetMapView();
        BlockFileTest::TearDown();
    }

    /// Writes the game file under the game path (backslashes) of the data folder.
    void WriteGameFile(const std::string& gamePath, const std::string& text)
    {
        std::string path = gamePath;
        for (char& c : path) {
            c = c == '\\' ? '/' : c;
        }
        folder_.Write(path, text + " ");
    }

    /// Reads the text as a whole game file.
    void Load(const std::string& text)
    {
        WriteGameFile("scenarios\\test.tqg", text);
        CScriptReader reader;
        reader.Open("scenarios\\test.tqg", "r");
        ReadScenarioFile(reader);
    }

    /// The fatal error of reading the text as a whole game file.
    std::string LoadFailure(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    /// Writes config\text.csv with the lines and loads the text database from it.
    void LoadTexts(const std::vector<std::pair<std::string, std::string>>& texts)
    {
        std::string table = "#KEY;ENGLISH;;;;;;;;;;x\r\n";
        for (const auto& [key, text] : texts) {
            table += key + ";" + text + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/text.csv", table + "#EOF;;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    CIndexedList<CCharacter*>& Characters() { return game_->GetServer().GetCharacters(); }

    CDate today_{9, 4, 1100};
    CTQGlobal* global_ = nullptr;
    std::unique_ptr<ScenarioGame> game_;
};
