/** @file ProvinceWorld.h A small world for the tests of troops, neighbourhoods and paths: provinces of plains, four countries, owners, units. */
#pragma once

#include "ProvinceLinks.h"
#include "core/CDate.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/TitleTable.h"
#include "support/ProvinceOwner.h"
#include "world/CProvince.h"
#include "world/CTQPath.h"
#include "world/LocalPlayerUnits.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

/// The province table with provinces 1..kUsed of plains and no neighbours; countries
/// a (1), b (2), c (3) and the rebels (1422) in the country table; the registries and
/// a clock. Terrain costs: forest 1.5, hill 1.75, marsh 2.25, mountain 2.5, plains 1,
/// desert 2, ocean 1, river 1.25, lake 1.5.
class ProvinceWorld : public ::testing::Test {
protected:
    static constexpr std::int32_t kUsed = 40;

    void SetUp() override
    {
        CreateProvinceTable();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        ResetCountryControl();
        for (CTQCountry* country : {&a_, &b_, &c_, &rebels_}) {
            SetCountryAt(country->GetId().number, country);
        }
        for (std::int32_t id = 1; id <= kUsed; ++id) {
            P(id).SetProvinceId(id);
            P(id).SetTerrain(kTerrainPlains);
        }
        TerrainCost = {1.5, 1.75, 2.25, 2.5, 1.0, 2.0, 1.0, 1.25, 1.5};
    }
    void TearDown() override
    {
        SetLocalPlayerUnitQuery(nullptr);
        owners_.clear();
        ClearTitleTable();
        DeleteProvinceTable();
        ClearCountryTable();
        ResetCountryControl();
        ClearIdRegistries();
        SetClockDate(nullptr);
        UnloadTerrainTable();
    }

    static CProvince& P(std::int32_t id) { return *GetProvince(id); }

    /// The country owns the province through its county title; a water province turns
    /// to plains, since water has no owner.
    void Own(std::int32_t id, CTQCountry* owner)
    {
        owners_.push_back(std::make_unique<ProvinceOwner>(P(id), id, owner));
    }
    /// Owned and controlled by the country.
    void Hold(CTQCountry& country, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            Own(id, &country);
            P(id).LinkController(&country);
        }
    }

    /// A unit of the country with the divisions, kept by the fixture.
    CTQUnit& MakeUnit(CTQCountry& owner, std::uint32_t divisions = 1)
    {
        units_.push_back(std::make_unique<CTQUnit>(&owner));
        CTQUnit& unit = *units_.back();
        for (std::uint32_t i = 0; i < divisions; ++i) {
            unit.AddTail(new CDivision);
        }
        return unit;
    }
    /// A unit of the country standing in the province.
    CTQUnit& Station(CTQCountry& owner, std::int32_t id, std::uint32_t divisions = 1)
    {
        CTQUnit& unit = MakeUnit(owner, divisions);
        P(id).GetUnits().AddTail(&unit);
        return unit;
    }

    /// The ids of the provinces of a path, in order.
    static std::vector<std::int32_t> Ids(const CTQPath& path)
    {
        std::vector<std::int32_t> ids;
        for (const CProvince* province : path) {
            ids.push_back(province->GetProvinceId());
        }
        return ids;
    }

    static void War(CTQCountry& first, CTQCountry& second)
    {
        first.SetAtWarWith(second.GetId().number, true);
        second.SetAtWarWith(first.GetId().number, true);
    }

    CDate today_{1, 1, 1100};
    CTQCountry a_{1};
    CTQCountry b_{2};
    CTQCountry c_{3};
    CTQCountry rebels_{kRebelSlot};
    std::vector<std::unique_ptr<ProvinceOwner>> owners_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
};
