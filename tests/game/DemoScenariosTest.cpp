/** @file DemoScenariosTest.cpp The demo data's scenarios load cleanly: the generated full-size one and the small committed one. */
#include "ai/AINotices.h"
#include "ai/CTQAI.h"
#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryClasses.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "game/CTQGame.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/CTQSelectableNation.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/AISubscribers.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

static std::ostream& operator<<(std::ostream& out, const CTQID& id)
{
    return out << "(" << id.type << ", " << id.number << ")";
}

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

TEST_F(DemoScenariosTest, AGameBuiltWithASeedDrawsAlikeWhateverWasDrawnBefore)
{
    // Every machine of a session builds the game with the host's seed, each after
    // draws of its own: the builds must draw alike, and so must what follows them.
    GameSrand(1);
    static_cast<void>(GameRand());
    const CTQGame* game = CreateSeededGame("scenarios\\small.tqg", 77);
    EXPECT_EQ(game->GetMode(), 77U);
    const int afterFirst = GameRand();

    GameSrand(2);
    CreateSeededGame("scenarios\\small.tqg", 77);
    EXPECT_EQ(GameRand(), afterFirst);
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

/// The small scenario played by the computer, its header's id counter as the case gives it.
class SmallScenarioCounterTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        InstallComputerCountries();
        InstallAISubscribers();
    }
    void TearDown() override
    {
        GameWorld::TearDown();
        GetCountryClasses() = CountryClasses{};
        UninstallAISubscribers();
    }

    /// The small scenario with its header line "id = { type = 4712 id = 4 }" replaced.
    std::string SmallWithCounter(const std::string& counter)
    {
        std::ifstream in(folder_.Root() / "scenarios/small.tqg", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string line = "    id = { type = 4712 id = 4 }\n";
        const std::size_t at = text.find(line);
        EXPECT_LT(at, text.find("globaldata"));
        return text.replace(at, line.size(), counter);
    }
};

TEST_F(SmallScenarioCounterTest, EveryHeaderCounterLoadsTheArmiesUnderTheirIdsAndDrawsNewOnesAboveThem)
{
    // The header's statements are each optional; a counter below the ids in use is raised.
    for (const char* counter : {"    id = { type = 4712 id = 4 }\n", "", "    id = { type = 4712 id = 1 }\n",
                                "    id = { type = 4712 id = 0 }\n"}) {
        SCOPED_TRACE(counter);
        const std::string game = WriteGame("counter", SmallWithCounter(counter));
        ASSERT_NO_THROW(CreateGame(game.c_str(), 0)) << GetFatalErrorText();

        // The file's highest id of this machine's kind is number 4: the armies 1 and 3
        // and their divisions 2 and 4 keep theirs.
        const auto army = [](std::int32_t number) { return dynamic_cast<CTQUnit*>(FindDynamicObject({4712, number})); };
        ASSERT_NE(army(1), nullptr);
        ASSERT_NE(army(3), nullptr);
        EXPECT_STREQ(army(1)->GetOwnerCountry()->GetTag(), "ALEP");
        EXPECT_STREQ(army(3)->GetOwnerCountry()->GetTag(), "POLA");

        // The war written without an id, then the kings of the computer's countries, in
        // the order the file makes them, take the ids that follow.
        ASSERT_EQ(GetGlobal()->GetWars().GetCount(), 1U);
        EXPECT_EQ(GetGlobal()->GetWars().GetHead()->data->GetId(), (CTQID{4712, 5}));
        std::int32_t number = 6;
        for (const char* tag : {"ALEP", "C449", "POLA"}) {
            const CTQCountry* country = GetCountryAt(GetIdFromTag(tag));
            ASSERT_NE(country, nullptr) << tag;
            ASSERT_NE(country->GetAIKing(), nullptr) << tag;
            EXPECT_EQ(country->GetAIKing()->GetId(), (CTQID{4712, number++})) << tag;
            EXPECT_EQ(FindIdentity(country->GetAIKing()->GetId()), country->GetAIKing()) << tag;
        }
        DeleteGame();
    }
}

} // namespace
