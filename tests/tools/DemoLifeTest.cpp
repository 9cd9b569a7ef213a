/** @file DemoLifeTest.cpp Five years of the demo world, run by the headless runner and read back from its save. */
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "data/KeywordTable.h"
#include "game/CTQGame.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/LawTable.h"
#include "realm/TitleTable.h"
#include "realm/TraitTable.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kStartYear = 1066;
constexpr std::int32_t kFirstRealm = 1263;
constexpr std::int32_t kLastRealm = 1400;

/// What a country was at the start: its ruler and, for a kingdom, the king's gold.
struct StartOfRealm {
    CTQID ruler;
    float gold = 0.0F;
};

class DemoLifeTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root(), {"db/traits.txt", "db/laws.txt"});
        LoadTraitTable();
    }

    void TearDown() override
    {
        GameWorld::TearDown();
        FreeTraitTable();
    }

    static std::map<std::int32_t, StartOfRealm> Realms()
    {
        std::map<std::int32_t, StartOfRealm> realms;
        for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
            const CTQCountry* country = GetCountryAt(slot);
            if (country != nullptr && country->GetRuler() != nullptr) {
                realms[slot] = StartOfRealm{country->GetRuler()->GetId(), country->GetRuler()->GetScore().GetGold()};
            }
        }
        return realms;
    }

    /// Primogeniture and gavelkind, salic or not, take a ruler's children eldest first and
    /// never a daughter: his eldest living son is his first heir.
    static bool IsEldestSonFirst(const CTQCountry& country)
    {
        for (const char* law : {"salic_primogeniture_law", "semisalic_primogeniture_law", "salic_gavelkind_law",
                                "semisalic_gavelkind_law"}) {
            if (country.HasLaw(GetLawIndex(LookupKeyword(law)))) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DemoLifeTest, FiveYearsBringBirthsDeathsWithTheirHeirsRicherKingsAndKeepThePapacysProtector)
{
    // The runner of this build plays the demo world for five years and saves it, under a
    // name of this process's own: the plain and the shuffled run of this program play at
    // once, and two runners writing one save take each other's half-written file away.
    const std::string name = "demo-five-years-" + std::to_string(getpid());
    const std::string command = std::string("\"") + BRANNOCH_HEADLESS + "\" --years 5 --no-checksums --save " + name;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::filesystem::path played = std::filesystem::path(BRANNOCH_DEMO_DATA) / "scenarios/save games" / (name + ".tqg");
    const std::filesystem::path save = "scenarios/save games/demo-five-years.tqg";
    std::filesystem::create_directories((folder_.Root() / save).parent_path());
    std::filesystem::copy_file(played, folder_.Root() / save);
    std::filesystem::remove(played);

    CreateGame("scenarios\\demo.tqg", 0);
    const std::map<std::int32_t, StartOfRealm> start = Realms();
    DeleteGame();
    CTQGame* game = CreateGame("scenarios\\save games\\demo-five-years.tqg", 0);
    ASSERT_NE(game, nullptr);

    int births = 0;
    for (CCharacter* character : GetGlobal()->GetCharacterServer()->GetCharacters()) {
        births += !character->IsReservedCharacter() && character->GetBirthDate().year >= kStartYear ? 1 : 0;
    }
    EXPECT_GT(births, 0);

    ASSERT_NE(GetPapacy()->GetController(), nullptr);
    EXPECT_TRUE(GetPapacy()->GetController()->IsAlive());

    int richerKings = 0;
    for (std::int32_t slot = kFirstRealm; slot <= kLastRealm; ++slot) {
        const CTQCountry* kingdom = GetCountryAt(slot);
        const auto before = start.find(slot);
        if (kingdom != nullptr && kingdom->GetRuler() != nullptr && before != start.end()) {
            richerKings += kingdom->GetRuler()->GetScore().GetGold() > before->second.gold ? 1 : 0;
        }
    }
    EXPECT_GT(richerKings, 0);

    // A ruler who died under primogeniture or gavelkind left his realm to his eldest son
    // alive that day. A save keeps only a title's last tenure: the realms looked at are
    // those whose ruler has held their title since the day his father died (a son who
    // inherited may have lost the realm since, to a war or an annexation).
    int inheritedBySons = 0;
    for (const auto& [slot, was] : start) {
        const CTQCountry* country = GetCountryAt(slot);
        const CTitle* title = LookupTitle(slot);
        const CTitleHolding* tenure = title != nullptr ? title->GetLastHolding() : nullptr;
        const CCharacter* heir = tenure != nullptr && !tenure->HasEnded() ? tenure->holder : nullptr;
        CCharacter* father = heir != nullptr ? heir->GetFather() : nullptr;
        if (country == nullptr || father == nullptr || father->GetId() != was.ruler || father->IsAlive() ||
            !(tenure->start == father->GetDeathDate()) || !IsEldestSonFirst(*country)) {
            continue;
        }
        const int died = father->GetDeathDate().GetOrdinal();
        for (CCharacter* son : GetGlobal()->GetCharacterServer()->GetCharacters()) {
            // A bastard, or a son the pope has excommunicated, inherits nothing.
            if (son == heir || son->GetFather() != father || son->GetGender() != CCharacter::kMale
                || son->HasTrait(CCharacter::kTraitBastard) || son->HasTrait(CCharacter::kTraitExcommunicated)) {
                continue;
            }
            const bool aliveThatDay = son->IsAlive() || son->GetDeathDate().GetOrdinal() > died;
            EXPECT_FALSE(aliveThatDay && son->GetBirthDate().GetOrdinal() < heir->GetBirthDate().GetOrdinal())
                << country->GetTag() << ": " << son->GetName() << " is older than " << heir->GetName();
        }
        ++inheritedBySons;
    }
    EXPECT_GT(inheritedBySons, 0);
}

} // namespace
