/** @file GlobalDataBench.cpp Timing of the global data's day and month work over a full country table. */
#include "game/CTQGlobal.h"

#include "core/CDate.h"
#include "core/ClockDate.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/RelationList.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kCourtiersPerCountry = 9;
constexpr int kUnitsPerCountry = 2;
constexpr int kDivisionsPerUnit = 3;

/// A country in every slot, each with a ruler, courtiers (every other one a woman),
/// armies of divisions and a province; the rulers are vassals of the kingdoms in
/// blocks, allied and at truce with their neighbours, and every seventh country is at
/// war with the next.
class World {
public:
    World()
    {
        SetClockDate(&today_);
        global_ = CreateGlobal();
        global_->SetCharacterServer(&server_);
        CreateRelations();
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            AddCountry(slot);
        }
        for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
            CCharacter* ruler = countries_[static_cast<std::size_t>(slot)]->GetRuler();
            CCharacter* neighbour = countries_[static_cast<std::size_t>(slot - 1)]->GetRuler();
            if (slot < 1263) {
                ruler->SetLiege(countries_[static_cast<std::size_t>(1263 + slot % 138)]->GetRuler());
            }
            GetRelationList()->AddTail(new CRelation(slot % 2 == 0 ? CRelation::kAlliance : CRelation::kTruce, ruler,
                                                     neighbour));
            if (slot % 7 == 0) {
                auto* war = new CWar;
                war->SetSides(ruler, neighbour);
                global_->GetWars().AddTail(war);
            }
        }
        CreateProvinceTable();
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            GiveProvince(id, *countries_[static_cast<std::size_t>(id)], 1000.0F);
        }
    }

    ~World()
    {
        DeleteGlobal();
        DeleteRelations();
        DeleteProvinceTable();
        ClearTitleTable();
        ClearCountryTable();
        SetClockDate(nullptr);
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    void AddCountry(std::int32_t slot)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        CTQCountry* country = countries_.back().get();
        country->SetMilitaryStrength(static_cast<float>(100 + slot % 50));
        country->SetRealmPower(static_cast<float>(slot % 97));
        SetCountryAt(slot, country);
        CCharacter* ruler = AddCharacter(country);
        ruler->SetRuler(true);
        country->SetRuler(ruler);
        for (int i = 0; i < kCourtiersPerCountry; ++i) {
            AddCharacter(country)->SetGender(i % 2 == 0 ? CCharacter::kFemale : CCharacter::kMale);
        }
        for (int u = 0; u < kUnitsPerCountry; ++u) {
            units_.push_back(std::make_unique<CTQUnit>());
            country->GetUnits().AddTail(units_.back().get());
            for (int d = 0; d < kDivisionsPerUnit; ++d) {
                divisions_.push_back(std::make_unique<CDivision>());
                divisions_.back()->SetTotalTroops(1000.0F);
                units_.back()->AddTail(divisions_.back().get());
            }
        }
    }

    /// The country's ruler holds the county title of the land province, which has the levy.
    void GiveProvince(std::int32_t id, CTQCountry& owner, float levy)
    {
        CProvince* province = GetProvince(id);
        province->SetProvinceId(id);
        province->SetTerrain(kTerrainPlains);
        province->SetLevyTotal(levy);
        titles_.push_back(std::make_unique<CTitle>());
        titles_.back()->SetHolder(owner.GetRuler());
        SetTitleAt(id, titles_.back().get());
    }

    CCharacter* AddCharacter(CTQCountry* court)
    {
        auto* character = new CCharacter;
        character->SetCountry(court);
        character->SetBirthDate(CDate(0, 0, 1060));
        server_.GetCharacters().AddTail(character);
        return character;
    }

    CDate today_{0, 0, 1100};
    CCharacterServer server_;
    CTQGlobal* global_ = nullptr;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
    std::vector<std::unique_ptr<CDivision>> divisions_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

void RunEvent(benchmark::State& state, std::uint32_t type)
{
    World world;
    CTQGenericEvent event;
    event.SetType(type);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetGlobal()->HandleEvent(&event));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCountrySlotCount);
}

/// The six daily phases: living table, relation tables, war tables, verification
/// (switched off) and empty divisions.
void BM_GlobalDay(benchmark::State& state)
{
    RunEvent(state, CTQEVT_TIMER_DAY);
}
BENCHMARK(BM_GlobalDay)->Unit(benchmark::kMicrosecond);

/// The month: the ranking, the brides and the realm levy totals.
void BM_GlobalMonth(benchmark::State& state)
{
    RunEvent(state, CTQEVT_TIMER_MONTH);
}
BENCHMARK(BM_GlobalMonth)->Unit(benchmark::kMicrosecond);

} // namespace
