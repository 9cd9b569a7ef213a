/** @file ScenarioBench.cpp Timing of reading a full-size scenario: every province, every country slot and thousands of characters. */
#include "DemoWorldMap.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "scenario/CScenarioReader.h"
#include "support/ScenarioGame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr const char* kGamePath = "scenarios\\benchmark.tqg";
constexpr std::int32_t kCharacters = 6000;

/// A scenario of the full-size world: a header naming every kingdom, the global data,
/// all 1,004 provinces, 6,000 characters, a held title and a country for every slot
/// but the three unreal ones, each country ruling its slot's title and keeping an army
/// of two divisions.
std::string FullSizeScenario()
{
    std::string text = "name = \"Benchmark\"\nheader = { name = \"Benchmark\" startyear = 1066 endyear = 1454 ";
    for (std::int32_t slot = 1263; slot < kCountrySlotCount - 1; ++slot) {
        text += std::string(GetTagFromId(slot)) + " = { type = kingdom title = { " + GetTagFromId(slot) + " } } ";
    }
    text += "}\nglobaldata = { startdate = { year = 1100 month = january day = 1 } enddate = { year = 1454 } }\n";
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        text += "province = { id = " + std::to_string(id) + " culture = norse religion = catholic }\n";
    }
    for (std::int32_t number = 1; number <= kCharacters; ++number) {
        text += "character = { id = { type = 6 id = " + std::to_string(number) +
                " } name = \"Ole\" date = \"10600101\" gender = male religion = catholic culture = \"norse\" "
                "attributes = { martial = 5 diplomacy = 4 } dyn = 3 }\n";
    }
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        if (!IsRealCountryId(slot)) {
            continue;
        }
        text += "title = { tag = " + std::string(GetTagFromId(slot)) + " holder = { character = { type = 6 id = " +
                std::to_string(slot) + " } startdate = { year = 1090 } } }\n";
    }
    text += "dynasty = none\n";
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        if (!IsRealCountryId(slot)) {
            continue;
        }
        text += "country = { tag = " + std::string(GetTagFromId(slot)) + " ruler = { character = { type = 6 id = " +
                std::to_string(slot) + " } } badboy = 0.5 capital = " + std::to_string(slot < 1000 ? slot : 1) +
                (slot < 1000 ? " controlledprovinces = { " + std::to_string(slot) + " }" : std::string()) +
                " vp = 10 basevp = { 1 2 3 } lastwar = { year = 1090 } unit = { location = " +
                std::to_string(slot < 1000 ? slot : 1) +
                " division = { strength = { heavy_inf = 300 } morale = 1 } "
                "division = { strength = { archers = 100 } siege_train = yes } } }\n";
    }
    return text;
}

/// The demo world with the scenario written into its data folder.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        file_ = std::filesystem::path(BRANNOCH_DEMO_DATA) / "scenarios" / "benchmark.tqg";
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << FullSizeScenario();
    }
    ~World()
    {
        std::filesystem::remove(file_);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    std::filesystem::path file_;
};

/// Reads the scenario into a game made for it, then takes the game down; only the reading
/// is timed while the benchmark runs.
void ReadIntoNewGame(benchmark::State& state, bool timed)
{
    if (timed) {
        state.PauseTiming();
    }
    auto game = std::make_unique<ScenarioGame>();
    if (timed) {
        state.ResumeTiming();
    }
    CScriptReader reader;
    reader.Open(kGamePath, "r");
    ReadScenarioFile(reader);
    reader.Close();
    if (timed) {
        state.PauseTiming();
    }
    // The last country of the file stands only when nothing ended the reading early.
    if (CTQCountry* last = GetCountryAt(kCountrySlotCount - 2);
        last == nullptr || last->GetRuler() == nullptr || last->GetUnits().GetCount() != 1) {
        state.SkipWithError("the scenario was not read to its end");
    }
    game.reset();
    if (timed) {
        state.ResumeTiming();
    }
}

void ReadFullSizeScenario(benchmark::State& state)
{
    const World world;
    // A game is read and taken down before the timed ones, so that even a run of one
    // iteration builds a game again in a world that held one, as a second game does.
    ReadIntoNewGame(state, false);
    for (auto _ : state) {
        ReadIntoNewGame(state, true);
    }
}
BENCHMARK(ReadFullSizeScenario)->Unit(benchmark::kMillisecond);

} // namespace
