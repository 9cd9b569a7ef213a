/** @file ScenarioFuzz.cpp Fuzzing the top level of scenarios and saves, with every section it reads. */
#include "FuzzTarget.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "scenario/CScenarioReader.h"
#include "support/ScenarioGame.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <memory>

namespace {

bool IsProvinceId(std::uint32_t id)
{
    return id < static_cast<std::uint32_t>(kProvinceCount);
}

/// The world a game file is read into, made afresh for each input and taken down
/// after it, so that no input sees what another left.
class FuzzWorld {
public:
    FuzzWorld()
    {
        InitIdRegistries(kNullId, 0);
        SetClockDate(&today_);
        CreateProvinceTable();
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            GetProvince(id)->SetProvinceId(id);
        }
        game_ = std::make_unique<ScenarioGame>();
    }
    ~FuzzWorld()
    {
        game_.reset();
        DeleteProvinceTable();
        SetClockDate(nullptr);
        ClearIdRegistries();
    }
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

private:
    CDate today_{0, 0, 1066};
    std::unique_ptr<ScenarioGame> game_;
};

} // namespace

// Reads the input as a whole game file. Whatever it was read into, every country
// stands in its own slot, the provinces it lists as controlled are real provinces
// that name it as their controller, and its armies and their divisions are its own
// and name only real provinces.
BRANNOCH_FUZZ_TARGET(ScenarioFuzz)
{
    WriteFuzzFile("scenarios\\fuzz.tqg", FuzzText(data, size));
    // The event file that the corpus names, so that the reading goes on past it.
    WriteFuzzFile("events\\fuzz.txt", "character_event = { }");
    const FuzzWorld world;
    ReadsWithoutFatalError([] {
        CScriptReader reader;
        reader.Open("scenarios\\fuzz.tqg", "r");
        ReadScenarioFile(reader);
    });
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        FuzzRequire(country->GetId() == (CTQID{CTQCountry::kIdKind, slot}), "a country stands in its own slot");
        for (const std::int32_t id : country->GetControlledProvinces()) {
            FuzzRequire(id >= 1 && id < kProvinceCount && GetProvince(id)->GetController() == country,
                        "a controlled province is real and names its controller");
        }
        for (const CTQUnit* unit : country->GetUnits()) {
            FuzzRequire(unit->GetOwnerCountry() == country && IsProvinceId(unit->GetProvinceId()) &&
                            IsProvinceId(unit->GetPreviousProvince()),
                        "an army belongs to its country and stands in a province");
            for (const int step : unit->GetPath()) {
                FuzzRequire(IsProvinceId(static_cast<std::uint32_t>(step)), "an army marches through provinces");
            }
            for (const CDivision* division : *unit) {
                FuzzRequire(division->GetUnit() == unit && division->GetCountry() == country &&
                                IsProvinceId(static_cast<std::uint32_t>(division->GetHome())) &&
                                IsProvinceId(static_cast<std::uint32_t>(division->GetLocation())),
                            "a division belongs to its army and is raised in a province");
            }
        }
    }
    return 0;
}
