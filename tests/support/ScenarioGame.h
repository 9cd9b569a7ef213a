/** @file ScenarioGame.h What reading a game file fills, made before the read and taken down after it. */
#pragma once

#include "core/ControllerTable.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "game/CTQGlobal.h"
#include "military/CTQUnit.h"
#include "realm/CCharacterServer.h"
#include "realm/TitleTable.h"
#include "scenario/InterfaceState.h"
#include "script/CScriptedEventManager.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <memory>

/// The global data with its character list, the 1,423 titles, an empty relation list,
/// empty country slots and an empty scripted-event manager, for the tests, fuzz targets and benchmarks that read whole game
/// files. The province table, the id registries and the clock are the caller's; the
/// provinces lose the controllers the file gave them when this goes.
class ScenarioGame {
public:
    ScenarioGame()
    {
        ResetCountryControl();
        CreateGlobal()->Init();
        server_ = std::make_unique<CCharacterServer>();
        GetGlobal()->SetCharacterServer(server_.get());
        CreateAllTitles();
        CreateRelations();
        CreateScriptedEventManager();
    }
    ~ScenarioGame()
    {
        // The armies a file gave the countries go before the countries do, as the
        // game's teardown has them go.
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            if (CTQCountry* country = GetCountryAt(slot)) {
                for (CTQUnit* unit : country->GetUnits()) {
                    delete unit;
                }
                country->GetUnits().RemoveAll();
            }
        }
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            if (CProvince* province = GetProvince(id)) {
                province->LinkController(nullptr);
            }
        }
        DeleteCountryObjectList();
        ClearCountryTable();
        DeleteAllTitles();
        DeleteGlobal();
        server_.reset();
        DestroyRelations();
        ResetInterfaceState();
        DestroyScriptedEventManager();
        ResetCountryControl();
    }
    ScenarioGame(const ScenarioGame&) = delete;
    ScenarioGame& operator=(const ScenarioGame&) = delete;

    CCharacterServer& GetServer() { return *server_; }

private:
    std::unique_ptr<CCharacterServer> server_;
};
