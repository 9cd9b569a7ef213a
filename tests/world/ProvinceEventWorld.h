/** @file ProvinceEventWorld.h A small world for the tests of the provinces' days, months and events: countries with rulers, owners by county titles, the host's channels. */
#pragma once

#include "core/CDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/EventFactory.h"
#include "events/EventTypes.h"
#include "events/ProvinceEvents.h"
#include "game/CTQServer.h"
#include "game/ExecuteHostRequest.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "realm/TitleTable.h"
#include "support/HostChannelStandIns.h"
#include "support/ProvinceOwner.h"
#include "support/RulerTitles.h"
#include "support/TempDataFolder.h"
#include "world/CProvince.h"
#include "world/CProvinceListFile.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A country that keeps what it is sent: every type, and the province and the named
/// object of each change of control. The construction completed on the host's word
/// it carries out as every country does.
class RecordingCountry : public CTQCountry {
public:
    struct ControlChange {
        std::int32_t province = 0;
        CTQID object;
    };

    using CTQCountry::CTQCountry;

    int HandleEvent(CTQEvent* event) override
    {
        received.push_back(event->GetType());
        copies.emplace_back(CreateEventFromNet(event));
        if (event->GetType() == CTQEVT_PROVCHANGECONTROL) {
            const CTQProvChangeEvent record(*event);
            controlChanges.push_back({record.Get(CTQProvChangeEventData::province),
                                      record.Get(CTQProvChangeEventData::object)});
        }
        if (event->GetType() == CTQEVT_CREATE_PROVINCE_IMPROVEMENT) {
            return CTQCountry::HandleEvent(event);
        }
        return 0;
    }

    std::vector<std::uint32_t> received;
    /// A copy of each event received, of its own class; null for a type that never
    /// travels between machines.
    std::vector<std::unique_ptr<CTQEvent>> copies;
    std::vector<ControlChange> controlChanges;
};

/// What a small world of provinces stands on, made in this order and undone in
/// reverse: the clock on a date, the id registries, the province table, the host event
/// handler with its realm requests and the stand-in of its character channel. The improvement
/// types get their defaults back, and the title and country tables are emptied.
class WorldTables {
public:
    explicit WorldTables(const CDate& today)
    {
        SetClockDate(&today);
        InitIdRegistries(kNullId, 0);
        CreateProvinceTable();
        CreateServer();
        realmRequests_.emplace();
        InstallHostChannelStandIns();
    }
    ~WorldTables()
    {
        UnloadProvinceImprovements();
        RemoveHostChannelStandIns();
        realmRequests_.reset();
        DeleteServer();
        DeleteProvinceTable();
        ClearIdRegistries();
        ClearTitleTable();
        ClearCountryTable();
        SetClockDate(nullptr);
    }
    WorldTables(const WorldTables&) = delete;
    WorldTables& operator=(const WorldTables&) = delete;

private:
    std::optional<CRealmRequestHandler> realmRequests_;
};

/// Processes an event addressed to the system, as the clock raises the day and the
/// month, and then whatever it queued.
template <class E>
void ProcessSystemEvent(std::uint32_t type, const CDate& date)
{
    E event;
    event.SetType(type);
    event.SetReceiver(kSystemId);
    event.SetDate(date);
    event.Process();
    GetScheduler()->ExecuteDue();
}

/// Countries 1 and 2 with rulers, the rebels in 1422, a province table, a clock on
/// day 12 of month 10 of 1100, the id registries, the host event handler with its
/// realm requests and the stand-in of its character channel, and the keywords. A single-player
/// machine: every step that only the authoritative machine takes runs here.
class ProvinceEventWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildKeywordTree();
        tables_.emplace(today_);
        for (RecordingCountry* country : {&a_, &b_, &rebels_}) {
            SetCountryAt(country->GetId().number, country);
        }
        a_.SetRuler(&rulerA_);
        b_.SetRuler(&rulerB_);
        rulerA_.SetCountry(&a_);
        rulerB_.SetCountry(&b_);
        GameSrand(1);
    }

    void TearDown() override
    {
        owners_.clear();
        tables_.reset();
        SetLoadedFromSave(false);
        FreeKeywordTree();
    }

    /// Province id of terrain, owned by the country through its county title (and
    /// controlled by it when asked).
    CProvince& Province(std::int32_t id, CTQCountry* owner, std::int32_t terrain = kTerrainPlains, bool control = true)
    {
        CProvince& province = *GetProvince(id);
        province.SetTerrain(terrain);
        province.SetProvinceId(id);
        if (owner != nullptr) {
            owners_.emplace_back(province, id, owner);
            if (control) {
                province.LinkController(owner);
            }
        }
        return province;
    }

    /// Province 5 of the owner, drawn and seen, with its map points from a record of the
    /// province list: castle (100, 200), centre (110, 210), harbour (120, 220), works
    /// (130, 230), and a harbour on sea zone 3.
    CProvince& PlacedProvince(CTQCountry* owner)
    {
        folder_.Write("db/places.csv", "5;PROV5;;region;-;3;plains;;;;;;;;;100;200;110;210;120;220;130;230\r\n");
        CProvinceListFile file("db\\places.csv");
        GetProvince(5)->ReadListRecord(file, {});
        CProvince& province = Province(5, owner);
        province.SetDrawn(true);
        province.SetVisible(1);
        return province;
    }

    /// Reads the rest of a province block (its "id" taken) from the text into the province.
    void ReadInto(CProvince& province, const std::string& text)
    {
        folder_.Write("db/province.txt", text + " ");
        CScriptReader reader;
        reader.Open("db\\province.txt", "r");
        province.Read(reader);
        reader.Close();
    }

    /// A modifier read from the rest of a modifier block, for the terms no setter reaches.
    CModifier ModifierOf(const std::string& text)
    {
        folder_.Write("db/modifier.txt", text + " ");
        CScriptReader reader;
        reader.Open("db\\modifier.txt", "r");
        CModifier modifier;
        modifier.Read(reader);
        reader.Close();
        return modifier;
    }

    /// Improvement 0..43 as the block of an improvement file describes it; every type
    /// has its defaults again after the test.
    CProvinceImprovementType& Improvement(int index, const std::string& block)
    {
        CProvinceImprovementType& type = *GetProvinceImprovementType(index);
        folder_.Write("db/improvement.txt", block + " } ");
        CScriptReader reader;
        reader.Open("db\\improvement.txt", "r");
        type.Read(reader);
        reader.Close();
        return type;
    }

    /// Makes the country's ruler a vassal of the other's.
    void MakeVassal(CTQCountry& vassal, CTQCountry& liege)
    {
        rulerTitles_.MakeVassal(*vassal.GetRuler(), liege.GetRuler());
    }

    TempDataFolder folder_;
    CDate today_{12, 10, 1100};
    std::optional<WorldTables> tables_;
    RecordingCountry a_{1};
    RecordingCountry b_{2};
    RecordingCountry rebels_{1422};
    CCharacter rulerA_;
    CCharacter rulerB_;
    std::list<ProvinceOwner> owners_;
    RulerTitles rulerTitles_;
};
