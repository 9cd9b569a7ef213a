/** @file DemoScenariosTest.cpp The demo data's scenarios load cleanly: the generated full-size one and the small committed one. */
#include "countries/CTQCountry.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "game/CTQGame.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/CTQSelectableNation.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class DemoScenariosTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
    }

    /// The armies of every country that are on the march.
    static std::vector<CTQUnit*> MarchingArmies()
    {
        std::vector<CTQUnit*> marching;
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            if (CTQCountry* country = GetCountryAt(slot)) {
                for (CTQUnit* unit : country->GetUnits()) {
                    if (unit->IsMoving()) {
                        marching.push_back(unit);
                    }
                }
            }
        }
        return marching;
    }

    /// The army's next step is a neighbour of its province held by another country.
    static void ExpectMarchOnAnotherCountry(const CTQUnit& unit)
    {
        const CProvince* here = unit.GetProvince();
        ASSERT_NE(here, nullptr);
        const CProvince* next = GetProvince(static_cast<std::int32_t>(unit.GetNextStepId()));
        ASSERT_NE(next->GetOwner(), nullptr);
        EXPECT_NE(next->GetOwner(), here->GetOwner());
        bool neighbour = false;
        for (const AdjacencyRecord& record : here->GetMovementNeighbours()) {
            neighbour = neighbour || record.neighbour == static_cast<std::uint32_t>(next->GetProvinceId());
        }
        EXPECT_TRUE(neighbour) << here->GetProvinceId() << " to " << next->GetProvinceId();
    }
};

TEST_F(DemoScenariosTest, TheFullSizeDemoHasNoFindingSelectableKingsAndAnArmyOnTheMarch)
{
    CTQGame* game = CreateGame("scenarios\\demo.tqg", 0);
    EXPECT_EQ(game->GetFindings(), std::vector<std::string>{});

    // Every independent realm's ruler may be chosen, with his looks and his realm first among his titles.
    const CTQScenarioInformation* info = GetGlobal()->GetScenarioInfo();
    ASSERT_NE(info, nullptr);
    int kingdoms = 0;
    for (std::int32_t slot = 1263; slot <= 1400; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        ++kingdoms;
        const CTQSelectableNation* nation = info->GetNation(slot);
        ASSERT_NE(nation, nullptr) << country->GetTag();
        EXPECT_STREQ(nation->GetDna(), country->GetRuler()->GetDna());
        ASSERT_FALSE(nation->GetTitles().empty());
        EXPECT_EQ(nation->GetTitles().front(), slot);
    }
    // The demo world's 32 kingdoms but the one that no one holds, the papal realm and
    // the Mongol realm.
    EXPECT_EQ(kingdoms, 33);

    // No province starts occupied: the vassal counts control their own counties.
    int occupied = 0;
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        occupied += GetProvince(id)->GetController() != GetProvince(id)->GetOwner() ? 1 : 0;
    }
    EXPECT_EQ(occupied, 0);

    const std::vector<CTQUnit*> marching = MarchingArmies();
    ASSERT_EQ(marching.size(), 1U);
    ExpectMarchOnAnotherCountry(*marching.front());
}

TEST_F(DemoScenariosTest, TheSmallScenarioLeavesOnlyTheRestOfTheWorldUnowned)
{
    CTQGame* game = CreateGame("scenarios\\small.tqg", 0);
    // Two kingdoms and a count's county hold seven provinces; the rest of the demo
    // world's land has no owner, and that is all the validation finds.
    for (const std::string& finding : game->GetFindings()) {
        EXPECT_EQ(finding.rfind("Province ", 0), 0U) << finding;
        EXPECT_NE(finding.find(" is a land province without an owner.\n"), std::string::npos) << finding;
    }
    const std::string alep = "ALEP";
    const std::string pola = "POLA";
    const std::string c449 = "C449";
    for (const auto& [province, tag] : std::vector<std::pair<int, std::string>>{
             {441, pola}, {442, pola}, {444, pola}, {445, alep}, {448, alep}, {449, c449}, {450, alep}}) {
        ASSERT_NE(GetProvince(province)->GetOwner(), nullptr) << province;
        EXPECT_EQ(GetProvince(province)->GetOwner()->GetTag(), tag) << province;
        EXPECT_EQ(GetProvince(province)->GetController(), GetProvince(province)->GetOwner()) << province;
    }
    const std::vector<CTQUnit*> marching = MarchingArmies();
    ASSERT_EQ(marching.size(), 1U);
    ExpectMarchOnAnotherCountry(*marching.front());
}

TEST_F(DemoScenariosTest, EveryRulerOfTheSmallScenarioTakesTheEventsAddressedToHim)
{
    CreateGame("scenarios\\small.tqg", 0);
    constexpr int kTrait = 3;
    int rulers = 0;
    for (std::int32_t slot = 0; slot < kCountrySlotCount - 1; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
        if (ruler == nullptr || ruler->HasTrait(kTrait)) {
            continue;
        }
        ++rulers;
        auto event = MakeEvent<CTQCharacterTraitEvent>(CTQEVT_ADD_TRAIT, ruler->GetId());
        event->Set(CTQCharacterTraitEventData::trait, kTrait);
        event->Set(CTQCharacterTraitEventData::character, ruler->GetId());
        ProcessAndDeleteEvent(event.release());
        EXPECT_TRUE(ruler->HasTrait(kTrait)) << country->GetTag();
    }
    EXPECT_GE(rulers, 3);
}

} // namespace
