/** @file ReadGameFileHeader.cpp Reading a game file's name and header for its choice. */
#include "frontend/ReadGameFileHeader.h"

#include "core/CConfig.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "game/CTQGlobal.h"
#include "scenario/CScenarioReader.h"
#include "scenario/CTQScenarioInformation.h"
#include "windows/CCharacterWindow.h"

CTQScenarioInformation* ReadGameFileHeader(const std::string& path, CScriptReader& reader)
{
    ClearCountryTable();
    CCharacterWindow::ClearIdList();
    if (CConfig* config = GetConfig()) {
        config->ClearParseOptions();
    }
    CTQGlobal* global = GetGlobal();
    if (global != nullptr) {
        // What the last file chosen said of itself must not stand for this one.
        global->SetScenarioInfo(nullptr);
    }
    try {
        reader.Open((path + ".tqg").c_str(), "r");
        CScenarioReader scenario(reader);
        for (int statement = 0; statement < 2; ++statement) {
            if (scenario.ReadStatement() == CScriptReader::kEndOfFile) {
                break;
            }
        }
    } catch (const CFatalDataError&) {
        if (global != nullptr) {
            global->SetScenarioInfo(nullptr);
        }
    }
    return global != nullptr ? global->GetScenarioInfo() : nullptr;
}
