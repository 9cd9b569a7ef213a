/** @file GlobalDataBench.cpp Timing of the global data's day and month work: over a full country table, over worlds shaped like an early and a late game, and the relation pass and the day of the living on the full-size demo world. */
#include "game/CTQGlobal.h"

#include "DemoWorldMap.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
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

#include "../tests/support/RulerTitles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int kUnitsPerCountry = 2;
constexpr int kDivisionsPerUnit = 3;

/// What every world holds: countries with their rulers and armies, the characters and
/// the relations, and the global data that walks them.
class WorldBase {
public:
    WorldBase()
    {
        SetClockDate(&today_);
        global_ = CreateGlobal();
        global_->SetCharacterServer(&server_);
        CreateRelations();
    }

    ~WorldBase()
    {
        DeleteGlobal();
        DestroyRelations();
        DeleteProvinceTable();
        ClearTitleTable();
        ClearCountryTable();
        SetClockDate(nullptr);
    }

    WorldBase(const WorldBase&) = delete;
    WorldBase& operator=(const WorldBase&) = delete;

protected:
    /// A country in the slot with a ruler and armies of full divisions.
    CTQCountry* AddCountry(std::int32_t slot)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        CTQCountry* country = countries_.back().get();
        country->SetMilitaryStrength(static_cast<float>(100 + slot % 50));
        SetCountryAt(slot, country);
        CCharacter* ruler = AddCharacter(country);
        country->SetRuler(ruler);
        // The ranking orders the realms by power: the rulers' prestige spreads them.
        ruler->AddScore(CSimpleScore(0.0F, static_cast<float>(slot % 97), 0.0F));
        for (int u = 0; u < kUnitsPerCountry; ++u) {
            units_.push_back(std::make_unique<CTQUnit>());
            country->GetUnits().AddTail(units_.back().get());
            for (int d = 0; d < kDivisionsPerUnit; ++d) {
                auto* division = new CDivision;
                division->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, 1000.0F));
                units_.back()->AddTail(division);
            }
        }
        return country;
    }

    CCharacter* AddCharacter(CTQCountry* court)
    {
        auto* character = new CCharacter;
        character->SetId(CTQID{kCharacterIdKind, ++lastCharacter_});
        character->SetCountry(court);
        character->SetBirthDate(CDate(0, 0, 1060));
        server_.AddCharacter(character);
        return character;
    }

    CRelation* AddRelation(std::uint32_t type, CCharacter* first, CCharacter* second)
    {
        auto* relation = new CRelation(type, first->GetId(), second->GetId());
        GetRelationList()->AddTail(relation);
        first->AddRelation(relation);
        second->AddRelation(relation);
        return relation;
    }

    void AddWar(CCharacter* attacker, CCharacter* defender)
    {
        global_->GetWars().AddTail(new CWar(attacker->GetId(), defender->GetId()));
    }

    /// Truces and alliances bind holders of titles only: the ruler of the slot gets one
    /// of his own.
    void GiveRulerTitle(std::int32_t slot) { rulerTitles_.Ensure(*GetCountryAt(slot)->GetRuler()); }

    /// Lieges go through titles.
    RulerTitles rulerTitles_;

    CTQCountry& Country(std::size_t index) { return *countries_[index]; }
    std::size_t CountryCount() const { return countries_.size(); }

    CDate today_{0, 0, 1100};
    /// Made before the characters and cleared after them.
    struct Registries {
        Registries() { InitIdRegistries(kNullId, 0); }
        ~Registries() { ClearIdRegistries(); }
    } registries_;
    CCharacterServer server_;
    CTQGlobal* global_ = nullptr;

private:
    static constexpr std::uint16_t kCharacterIdKind = 6;
    std::int32_t lastCharacter_ = 0;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
};

/// A country in every slot, each with a ruler, nine courtiers (every other one a woman),
/// armies of divisions and a province; the rulers are vassals of the kingdoms in
/// blocks, allied and at truce with their neighbours, and every seventh country is at
/// war with the next.
class FullTableWorld : public WorldBase {
public:
    FullTableWorld()
    {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            CTQCountry* country = AddCountry(slot);
            for (int i = 0; i < 9; ++i) {
                AddCharacter(country)->SetGender(i % 2 == 0 ? CCharacter::kFemale : CCharacter::kMale);
            }
        }
        for (std::size_t slot = 1; slot < kCountrySlotCount; ++slot) {
            CCharacter* ruler = Country(slot).GetRuler();
            CCharacter* neighbour = Country(slot - 1).GetRuler();
            AddRelation(slot % 2 == 0 ? CRelation::kAlliance : CRelation::kTruce, ruler, neighbour);
            if (slot % 7 == 0) {
                AddWar(ruler, neighbour);
            }
        }
        CreateProvinceTable();
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            GiveProvince(id, Country(static_cast<std::size_t>(id)), 1000.0F);
        }
        // Lieges go through titles: every ruler needs one first.
        for (std::size_t slot = 1; slot < 1263; ++slot) {
            rulerTitles_.MakeVassal(*Country(slot).GetRuler(), Country(1263 + slot % 138).GetRuler());
        }
    }

private:
    /// The country's ruler holds the county title of the land province, which has the levy.
    void GiveProvince(std::int32_t id, CTQCountry& owner, float levy)
    {
        CProvince* province = GetProvince(id);
        province->SetProvinceId(id);
        province->SetTerrain(kTerrainPlains);
        province->SetLevyTotal(levy);
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(id)));
        titles_.back()->SetHolder(owner.GetRuler());
        SetTitleAt(id, titles_.back().get());
    }

    std::vector<std::unique_ptr<CTitle>> titles_;
};

/// How a world of a running game looks on some day.
struct GameShape {
    std::int32_t slotStep;      ///< a country in every slotStep-th slot
    int livingCourtiers;        ///< beside the ruler, every other one a woman
    int deadPerCountry;         ///< listed before the living: they were born first
    int endedMarriagesPerCountry; ///< between the dead; a marriage stays in the list when it ends
    int alliances;              ///< between neighbouring rulers
    int truces;
    int wars;
};

/// About 700 countries with few dead yet: a few hundred truce and alliance marks, some
/// thirty wars, every ruler married.
constexpr GameShape kEarlyGame{2, 6, 1, 0, 100, 100, 30};
/// The same countries some centuries on: about 40,000 characters, most of them dead,
/// with the marriages of the dead ended.
constexpr GameShape kLateGame{2, 9, 46, 20, 60, 80, 40};

/// A world shaped like a running game. Each day before the global data's phases a
/// courtier dies, a child is born and the oldest truce ends while a new one is made,
/// as happens in play.
class GameWorld : public WorldBase {
public:
    explicit GameWorld(const GameShape& shape)
    {
        std::vector<CTQCountry*> countries;
        for (std::int32_t slot = 0; slot < kCountrySlotCount; slot += shape.slotStep) {
            countries.push_back(AddCountry(slot));
            GiveRulerTitle(slot);
        }
        for (int generation = 0; generation < shape.deadPerCountry; ++generation) {
            for (CTQCountry* country : countries) {
                CCharacter* dead = AddCharacter(country);
                dead->SetDeathDate(CDate(0, 0, 1080));
                dead_.push_back(dead);
            }
        }
        for (CTQCountry* country : countries) {
            for (int i = 0; i < shape.livingCourtiers; ++i) {
                CCharacter* courtier = AddCharacter(country);
                courtier->SetGender(i % 2 == 0 ? CCharacter::kFemale : CCharacter::kMale);
                courtiers_.push_back(courtier);
            }
        }
        for (std::size_t i = 0; i < countries.size(); ++i) {
            AddRelation(CRelation::kMarriage, countries[i]->GetRuler(), courtiers_[i * shape.livingCourtiers]);
        }
        const std::size_t endedMarriages = countries.size() * static_cast<std::size_t>(shape.endedMarriagesPerCountry);
        for (std::size_t i = 0; i + 1 < dead_.size() && i / 2 < endedMarriages; i += 2) {
            AddRelation(CRelation::kMarriage, dead_[i], dead_[i + 1])->End();
        }
        for (int i = 0; i < shape.alliances; ++i) {
            AddNeighbourRelation(CRelation::kAlliance, static_cast<std::size_t>(i) * 3);
        }
        for (int i = 0; i < shape.truces; ++i) {
            truces_.push_back(AddNeighbourRelation(CRelation::kTruce, static_cast<std::size_t>(i) * 3 + 1));
        }
        for (int i = 0; i < shape.wars; ++i) {
            const std::size_t first = static_cast<std::size_t>(i) * 5 % (CountryCount() - 1);
            AddWar(Country(first).GetRuler(), Country(first + 1).GetRuler());
        }
    }

    /// What happens between two days of the global data.
    void NextDay()
    {
        CCharacter* dying = courtiers_.front();
        courtiers_.pop_front();
        dying->SetDeathDate(today_);
        courtiers_.push_back(AddCharacter(dying->GetCountry()));

        // The global data deletes the ended truce in its next day.
        truces_.front()->End();
        truces_.pop_front();
        truces_.push_back(AddNeighbourRelation(CRelation::kTruce, nextTruce_));
        nextTruce_ = (nextTruce_ + 7) % (CountryCount() - 1);
    }

private:
    CRelation* AddNeighbourRelation(std::uint32_t type, std::size_t index)
    {
        const std::size_t first = index % (CountryCount() - 1);
        return AddRelation(type, Country(first).GetRuler(), Country(first + 1).GetRuler());
    }

    std::vector<CCharacter*> dead_;
    std::deque<CCharacter*> courtiers_;
    std::deque<CRelation*> truces_;
    std::size_t nextTruce_ = 0;
};

/// The event handled again and again in one world. The first handling does what no
/// later one repeats (the relation pass looks at a marriage once, the walk of the
/// living leaves the dead behind): it is made before the timing, so that every timed
/// iteration finds the world as the one before it left it.
void RunEvent(benchmark::State& state, std::uint32_t type)
{
    FullTableWorld world;
    CTQGenericEvent event;
    event.SetType(type);
    GetGlobal()->HandleEvent(&event);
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

/// Writes and reads far more memory than the caches hold, as the rest of a game day
/// does between two days of the global data.
void EvictCaches()
{
    static std::vector<std::uint64_t> sweep(std::size_t{64} << 20U >> 3U);
    std::uint64_t sum = 0;
    for (std::uint64_t& word : sweep) {
        word += 1;
        sum += word;
    }
    benchmark::DoNotOptimize(sum);
}

/// One day of the global data in a game-shaped world, timed alone, its caches cold.
void RunGameDay(benchmark::State& state, const GameShape& shape)
{
    GameWorld world(shape);
    CTQGenericEvent event;
    event.SetType(CTQEVT_TIMER_DAY);
    GetGlobal()->HandleEvent(&event);
    for (auto _ : state) {
        world.NextDay();
        EvictCaches();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(GetGlobal()->HandleEvent(&event));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

/// One global day of an early-game world, caches cold; each iteration a courtier dies,
/// a child is born and a truce ends while another is made, so the counts stay level.
void BM_GlobalDayEarlyGame(benchmark::State& state)
{
    RunGameDay(state, kEarlyGame);
}
BENCHMARK(BM_GlobalDayEarlyGame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

/// The same in a late-game world of about 40,000 characters.
void BM_GlobalDayLateGame(benchmark::State& state)
{
    RunGameDay(state, kLateGame);
}
BENCHMARK(BM_GlobalDayLateGame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

/// The demo world's provinces and its 1,423 titles, a country in every slot whose ruler
/// holds the title of the slot and keeps five courtiers, and 5,000 relations: every
/// third a marriage of a ruler and a courtier, the others truces and alliances between
/// rulers of nearby slots. All of them hold.
class DemoRelationWorld : public DemoWorldMap {
public:
    static constexpr int kRelations = 5000;
    static constexpr int kCourtiers = 5;

    DemoRelationWorld() : DemoWorldMap(CDate{0, 0, 1100})
    {
        global_ = CreateGlobal();
        global_->SetCharacterServer(&server_);
        CreateRelations();
        CreateAllTitles();
        std::int32_t lastId = 0;
        const auto person = [&](CTQCountry* court) {
            auto* character = new CCharacter;
            character->SetId(CTQID{6, ++lastId});
            character->SetCountry(court);
            server_.AddCharacter(character);
            return character;
        };
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            countries_.push_back(std::make_unique<CTQCountry>(slot));
            CTQCountry* country = countries_.back().get();
            SetCountryAt(slot, country);
            CCharacter* ruler = person(country);
            country->SetRuler(ruler);
            // Title 0 stands for "no liege": a holder of it would be the liege of every
            // ruler whose title has none, himself included.
            if (slot != 0) {
                LookupTitle(slot)->SetHolder(ruler);
            }
            for (int i = 0; i < kCourtiers; ++i) {
                courtiers_.push_back(person(country));
            }
        }
        for (int i = 0; i < kRelations; ++i) {
            // Clear of "NONE" (1401), whose courts keep no truces.
            const auto slot = static_cast<std::size_t>(i % 1390);
            CCharacter* ruler = countries_[slot]->GetRuler();
            CCharacter* other = i % 3 == 0 ? courtiers_[slot * kCourtiers + static_cast<std::size_t>(i / kCountrySlotCount)]
                                           : countries_[slot + 1 + static_cast<std::size_t>(i % 7)]->GetRuler();
            const std::uint32_t type = i % 3 == 0 ? CRelation::kMarriage : (i % 3 == 1 ? CRelation::kTruce : CRelation::kAlliance);
            auto* relation = new CRelation(type, ruler->GetId(), other->GetId());
            GetRelationList()->AddTail(relation);
            ruler->AddRelation(relation);
            other->AddRelation(relation);
        }
        global_->RebuildLivingTable();
    }

    ~DemoRelationWorld()
    {
        DeleteGlobal();
        DestroyRelations();
        DeleteAllTitles();
        ClearCountryTable();
    }

    DemoRelationWorld(const DemoRelationWorld&) = delete;
    DemoRelationWorld& operator=(const DemoRelationWorld&) = delete;

    CTQGlobal* global_ = nullptr;

private:
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<CCharacter*> courtiers_;
    CCharacterServer server_;
};

/// The relation pass: every truce and alliance judged by its parties' courts, titles,
/// lieges and loyalty, the countries' marks and the allies rebuilt.
void BM_RelationPassDemoWorld(benchmark::State& state)
{
    DemoRelationWorld world;
    world.global_->RebuildRelationTables();
    for (auto _ : state) {
        world.global_->RebuildRelationTables();
    }
    state.SetItemsProcessed(state.iterations() * DemoRelationWorld::kRelations);
}
BENCHMARK(BM_RelationPassDemoWorld)->Unit(benchmark::kMicrosecond);

/// The day event handed to every living character through the router's hook.
void BM_DayToLivingCharactersDemoWorld(benchmark::State& state)
{
    DemoRelationWorld world;
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetSystemReceivers().characters(&day));
    }
    state.SetItemsProcessed(state.iterations() * world.global_->GetLivingCount());
}
BENCHMARK(BM_DayToLivingCharactersDemoWorld)->Unit(benchmark::kMicrosecond);

} // namespace
