/** @file DemoWorldPeopleTest.cpp The generated full-size demo scenario: its people, its realms and their relations. */
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "core/TQEventScope.h"
#include "events/CTQTimer.h"
#include "data/KeywordTable.h"
#include "game/CTQGame.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/CTraitType.h"
#include "realm/CultureTable.h"
#include "realm/LawTable.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "realm/TraitTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "script/CNewGameEvent.h"
#include "script/CScriptedEventManager.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kPapalSlot = 1323;
constexpr std::int32_t kMongolSlot = 1347;
constexpr int kMongolCulture = 36;
constexpr int kStartYear = 1066;

class DemoWorldPeopleTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root(), {"db/traits.txt", "db/laws.txt"});
        LoadTraitTable();
        game_ = CreateGame("scenarios\\demo.tqg", 0);
    }

    void TearDown() override
    {
        GameWorld::TearDown();
        FreeTraitTable();
    }

    /// The characters of the scenario, without the game's own reserved ones.
    static std::vector<CCharacter*> Characters()
    {
        std::vector<CCharacter*> all;
        for (CCharacter* character : GetGlobal()->GetCharacterServer()->GetCharacters()) {
            if (!character->IsReservedCharacter()) {
                all.push_back(character);
            }
        }
        return all;
    }

    static std::vector<CTQCountry*> Countries()
    {
        std::vector<CTQCountry*> all;
        for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
            CTQCountry* country = GetCountryAt(slot);
            if (country != nullptr && country->GetRuler() != nullptr && !country->GetRuler()->IsReservedCharacter()) {
                all.push_back(country);
            }
        }
        return all;
    }

    CTQGame* game_ = nullptr;
};

TEST_F(DemoWorldPeopleTest, EveryCharacterHasANameOfHisCultureAttributesOfHisOwnAndTraitsThatAgree)
{
    ASSERT_EQ(game_->GetFindings(), std::vector<std::string>{});
    // The given names of the name table, by culture and sex.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> table;
    std::ifstream names(std::filesystem::path(BRANNOCH_DEMO_DATA) / "db" / "character_names.csv");
    const std::regex row("([^#;][^;]*);(male|female);([^;\r]+)\r?");
    for (std::string line; std::getline(names, line);) {
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            table[{match[1], match[2]}].insert(match[3]);
        }
    }
    const std::regex placeholder("P[0-9]+");
    std::set<std::vector<float>> attributeSets;
    for (CCharacter* character : Characters()) {
        const std::string name = character->GetName();
        EXPECT_FALSE(std::regex_match(name, placeholder)) << name;
        const std::string sex = character->GetGender() == CCharacter::kMale ? "male" : "female";
        const std::set<std::string>& given = table[std::make_pair(std::string(GetCultureKeyword(character->GetCulture())), sex)];
        EXPECT_EQ(given.count(name), 1U) << name << " of " << GetCultureKeyword(character->GetCulture());

        std::vector<float> attributes;
        for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
            attributes.push_back(character->GetBaseAttributes().GetAttribute(i));
        }
        attributeSets.insert(attributes);
        EXPECT_GT(character->GetBaseAttributes().GetFertility(), 0.0F) << name;
        EXPECT_GT(character->GetBaseAttributes().GetHealth(), 0.0F) << name;

        std::vector<int> traits;
        for (int trait = 0; trait < kTraitCount; ++trait) {
            if (character->HasTrait(trait)) {
                traits.push_back(trait);
            }
        }
        EXPECT_GE(traits.size(), 2U) << name;
        EXPECT_LE(traits.size(), 4U) << name;
        for (const int a : traits) {
            for (const int b : traits) {
                EXPECT_FALSE(GetTraitType(a)->GetAntithesis().HasTrait(b))
                    << name << ": " << GetTraitTextSuffix(a) << " excludes " << GetTraitTextSuffix(b);
            }
        }
    }
    // Drawn per character, not one set for all.
    EXPECT_GT(attributeSets.size(), Characters().size() / 2);
}

TEST_F(DemoWorldPeopleTest, RulersAreOfAgeAndKingsHoldNoMoreDemesneThanTheirIntrigueKeeps)
{
    std::set<float> kingIntrigue;
    for (CTQCountry* country : Countries()) {
        CCharacter* ruler = country->GetRuler();
        const int age = kStartYear - ruler->GetBirthDate().year;
        // A son his father seated in a county came of age at 16.
        const bool seatedSon = ruler->GetFather() != nullptr && ruler->GetFather() == ruler->GetLiege();
        EXPECT_GE(age, seatedSon ? 16 : 18) << country->GetTag();
        EXPECT_LE(age, 65) << country->GetTag();
        if (country->IsIndependent() && country->IsKingdom() && !country->IsMongol() &&
            country->GetGovernment() == 0) {
            // A feudal kingdom before 1100: half the intrigue, doubled; at least one.
            const float limit = std::max(1.0F, ruler->GetAttributes().GetIntrigue() / 2.0F * 2.0F);
            EXPECT_LE(static_cast<float>(country->GetDemesne().GetCount()), limit) << country->GetTag();
            EXPECT_FLOAT_EQ(country->GetDemesneFactor(0.0F), 1.0F) << country->GetTag();
            kingIntrigue.insert(ruler->GetBaseAttributes().GetIntrigue());
        }
    }
    // Kings range from poor to excellent schemers.
    ASSERT_FALSE(kingIntrigue.empty());
    EXPECT_LE(*kingIntrigue.begin(), 3.0F);
    EXPECT_GE(*kingIntrigue.rbegin(), 7.0F);
}

TEST_F(DemoWorldPeopleTest, RealmsUseEveryLawAndEveryFaithAndThePopeAndTheKhanHoldTheirSlots)
{
    const std::vector<std::string> laws = {
        "salic_primogeniture_law", "semisalic_primogeniture_law", "salic_consanguinity_law",
        "semisalic_consanguinity_law", "salic_gavelkind_law", "semisalic_gavelkind_law", "elective_law",
        "royal_preorgatory_law", "feudal_contract_law", "traditional_custom_law", "popular_law", "regal_supremacy",
        "monastic_supremacy", "ecclesical_balance", "church_supremacy"};
    for (const std::string& law : laws) {
        const int index = GetLawIndex(LookupKeyword(law.c_str()));
        int realms = 0;
        for (CTQCountry* country : Countries()) {
            realms += country->HasLaw(index) ? 1 : 0;
        }
        EXPECT_GT(realms, 0) << law;
    }

    // The four faiths rule realms that border realms of the others.
    std::set<std::pair<std::int32_t, std::int32_t>> meetings;
    int churchRealms = 0;
    float leastLoyalty = 1.0F;
    float mostLoyalty = 0.0F;
    for (CTQCountry* country : Countries()) {
        if (country->GetGovernment() == CTQCountry::kEcclesiastical) {
            // A see is held by a man the church has schooled, and none by a Mongol: his
            // culture would make it a horde that neither grants nor splits.
            ++churchRealms;
            EXPECT_TRUE(country->GetRuler()->HasClericalEducation()) << country->GetTag();
            EXPECT_EQ(country->GetRuler()->GetGender(), CCharacter::kMale) << country->GetTag();
            EXPECT_NE(country->GetRuler()->GetCulture(), kMongolCulture) << country->GetTag();
        }
        if (!country->IsIndependent()) {
            leastLoyalty = std::min(leastLoyalty, country->GetRuler()->GetLoyalty());
            mostLoyalty = std::max(mostLoyalty, country->GetRuler()->GetLoyalty());
        }
    }
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        CProvince* here = GetProvince(id);
        if (here == nullptr || here->GetOwner() == nullptr) {
            continue;
        }
        const std::int32_t faith = here->GetOwner()->GetTopLiege()->GetRuler()->GetReligion();
        EXPECT_EQ(here->GetReligion(), faith) << id;
        for (const AdjacencyRecord& record : here->GetMovementNeighbours()) {
            const CProvince* there = GetProvince(static_cast<std::int32_t>(record.neighbour));
            if (there != nullptr && there->GetOwner() != nullptr) {
                meetings.insert({faith, there->GetOwner()->GetTopLiege()->GetRuler()->GetReligion()});
            }
        }
    }
    for (const std::int32_t faith : {kReligionCatholic, kReligionOrthodox, kReligionMuslim, kReligionPagan}) {
        bool meetsAnother = false;
        for (const auto& [a, b] : meetings) {
            meetsAnother = meetsAnother || (a == faith && b != faith);
        }
        EXPECT_TRUE(meetsAnother) << faith;
    }
    EXPECT_EQ(meetings.count(std::make_pair(kReligionCatholic, kReligionMuslim)), 1U);
    // A few churchmen rule their own sees besides the pope; vassals range from disloyal to devoted.
    EXPECT_GE(churchRealms, 3);
    EXPECT_LT(leastLoyalty, 0.3F);
    EXPECT_GT(mostLoyalty, 0.9F);

    const CTQCountry* papal = GetCountryAt(kPapalSlot);
    ASSERT_NE(papal, nullptr);
    EXPECT_EQ(papal->GetRuler()->GetReligion(), kReligionCatholic);
    EXPECT_EQ(papal->GetRuler()->GetGender(), CCharacter::kMale);
    ASSERT_NE(GetPapacy()->GetController(), nullptr);
    EXPECT_EQ(GetPapacy()->GetController()->GetReligion(), kReligionCatholic);

    const CTQCountry* horde = GetCountryAt(kMongolSlot);
    ASSERT_NE(horde, nullptr);
    EXPECT_EQ(horde->GetRuler()->GetCulture(), kMongolCulture);

    // The crusade is called on a province of a Moslem ruler.
    ASSERT_NE(GetCrusade()->GetTarget(), 0);
    const CProvince* target = GetProvince(GetCrusade()->GetTarget());
    ASSERT_NE(target->GetOwner(), nullptr);
    EXPECT_EQ(target->GetOwner()->GetTopLiege()->GetRuler()->GetReligion(), kReligionMuslim);
}

TEST_F(DemoWorldPeopleTest, OnlyTheKhansRealmIsRuledByMongolsOrHoldsMongolLand)
{
    // A ruler of the Mongol culture makes any realm a horde, and a court whose capital is
    // Mongol land raises Mongol children and courtiers: both belong to the khan alone.
    const CTQCountry* horde = GetCountryAt(kMongolSlot);
    ASSERT_NE(horde, nullptr);
    int mongolLand = 0;
    for (CTQCountry* country : Countries()) {
        if (country->GetTopLiege() != horde) {
            EXPECT_NE(country->GetRuler()->GetCulture(), kMongolCulture) << country->GetTag();
        }
    }
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        const CProvince* here = GetProvince(id);
        if (here == nullptr || here->GetOwner() == nullptr || here->GetCulture() != kMongolCulture) {
            continue;
        }
        ++mongolLand;
        EXPECT_EQ(here->GetOwner()->GetTopLiege(), horde) << id;
    }
    EXPECT_GT(mongolLand, 0);
}

TEST_F(DemoWorldPeopleTest, TheCrusadeIsCalledOffOnlyByItsProtectorAndNotInItsFirstDecade)
{
    const CNewGameEvent* callOff = GetScriptedEventManager()->FindEvent(5010);
    ASSERT_NE(callOff, nullptr);
    ASSERT_TRUE(GetCrusade()->IsActive());
    const CCharacter* protector = GetPapacy()->GetController();
    ASSERT_NE(protector, nullptr);
    const CCharacter* pope = GetCountryAt(kPapalSlot)->GetRuler();
    ASSERT_NE(pope, protector);
    const auto chance = [&](const CCharacter& who, int year) {
        GetTimer()->SetDate(CDate(0, 0, year));
        return callOff->GetProbability(TQEventScope{TQEventScope::kCharacter, who.GetId(), CTQID{}, 0}, 360);
    };
    EXPECT_EQ(chance(*protector, 1075), 0.0F) << "the first decade";
    EXPECT_EQ(chance(*pope, 1076), 0.0F) << "the pope is not the protector";
    // Forty years to an even chance: a year's test fires one time in about 58.
    EXPECT_NEAR(chance(*protector, 1076), 1.0F - std::pow(0.5F, 1.0F / 40.0F), 1e-4F);
}

TEST_F(DemoWorldPeopleTest, CourtsAreJoinedByMarriagesAndClaimsAndRealmsByWarsAlliancesAndTruces)
{
    int wars = 0;
    for (CWar* war : GetGlobal()->GetWars()) {
        ++wars;
        EXPECT_NE(war->GetId(), CTQID{});
    }
    EXPECT_GE(wars, 2);
    EXPECT_LE(wars, 3);

    int marriagesAcrossCourts = 0;
    int alliances = 0;
    int truces = 0;
    for (CRelation* relation : *GetRelationList()) {
        const CCharacter* primary = relation->GetPrimary();
        const CCharacter* secondary = relation->GetSecondary();
        ASSERT_NE(primary, nullptr);
        ASSERT_NE(secondary, nullptr);
        if (relation->GetType() == CRelation::kMarriage) {
            // A bride whose father keeps another court.
            const CCharacter* father = secondary->GetFather();
            marriagesAcrossCourts += father != nullptr && father->GetCountry() != primary->GetCountry() ? 1 : 0;
        }
        alliances += relation->GetType() == CRelation::kAlliance ? 1 : 0;
        truces += relation->GetType() == CRelation::kTruce ? 1 : 0;
    }
    EXPECT_GT(marriagesAcrossCourts, 0);
    EXPECT_GT(alliances, 0);
    EXPECT_GT(truces, 0);

    int claims = 0;
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        if (CTitle* title = LookupTitle(slot)) {
            claims += title->GetClaims().GetCount();
        }
    }
    EXPECT_GT(claims, 0);

    // Children of the courts, some grown, some small.
    int children = 0;
    for (CCharacter* character : Characters()) {
        children += character->GetFather() != nullptr ? 1 : 0;
    }
    EXPECT_GT(children, 100);
}

TEST_F(DemoWorldPeopleTest, TheFirstNationsKingClaimsACountyOfARealmOfHisFaithAtPeaceWithHimAndMayMarchOnIt)
{
    const CTQScenarioInformation* info = GetGlobal()->GetScenarioInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->GetNationOrder().empty());
    CTQCountry* first = GetCountryAt(info->GetNationOrder().front());
    ASSERT_NE(first, nullptr);
    const CCharacter* king = first->GetRuler();
    ASSERT_NE(king, nullptr);
    // At war: the other realm's king is a side of one of our king's wars.
    const auto atWar = [king](CTQCountry& other) {
        const CCharacter* top = other.GetTopLiege()->GetRuler();
        for (CWar* war : GetGlobal()->GetWars()) {
            if (war->GetOpponent(king) == top) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> claimed;
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        CTQCountry* other = GetCountryAt(slot);
        if (other == nullptr || other == first || other->GetRuler() == nullptr || !first->HasClaimOn(slot)) {
            continue;
        }
        if (!king->IsOfOtherFaith(*other->GetRuler()) && !atWar(*other)) {
            claimed.emplace_back(other->GetTag());
            EXPECT_TRUE(first->CanDeclareWarOn(*other)) << other->GetTag();
        }
    }
    EXPECT_EQ(claimed.size(), 1U);
}

} // namespace

namespace {

class DemoWorldCourtsTest : public DemoWorldPeopleTest {
protected:
    /// A widowed or unwed woman of the ruler's house who can bear no more children: a
    /// woman conceives up to the age of 45.
    static bool IsElderOf(CCharacter& member, CCharacter& ruler)
    {
        return member.GetGender() == CCharacter::kFemale && member.GetDynastyId() == ruler.GetDynastyId() &&
               member.GetAge() > 45 && member.GetSpouses().IsEmpty();
    }
};

TEST_F(DemoWorldCourtsTest, KingsHavePrestigeUnwedKinAndCourtiersForTheirEmptySeatsAndTitlesLieUnheldOverDemesne)
{
    int kings = 0;
    for (CTQCountry* country : Countries()) {
        if (!country->IsKingdom() || country->GetId().number == kPapalSlot || country->GetId().number == kMongolSlot) {
            continue;
        }
        ++kings;
        const CCharacter& king = *country->GetRuler();
        EXPECT_GE(king.GetScore().GetPrestige(), 150.0F) << country->GetTag();
        // Unwed grown men and women at court to marry; a steward and a spymaster to seat.
        std::set<std::uint32_t> unwed;
        bool steward = false;
        bool spymaster = false;
        for (CCharacter* courtier : country->GetCourtiers()) {
            if (courtier->GetAge() >= 16 && courtier->GetSpouses().IsEmpty()) {
                unwed.insert(courtier->GetGender());
            }
            const bool free = courtier->GetTitles().IsEmpty() && courtier->GetCourtPosition() == CCharacter::kCourtier;
            steward = steward || (free && courtier->GetBaseAttributes().GetStewardship() >= 8.0F);
            spymaster = spymaster || (free && courtier->GetBaseAttributes().GetIntrigue() >= 8.0F);
        }
        EXPECT_EQ(unwed.size(), 2U) << country->GetTag();
        EXPECT_TRUE(steward && spymaster) << country->GetTag();
        EXPECT_EQ(country->GetCouncillor(CCharacter::kSteward), nullptr) << country->GetTag();
    }
    EXPECT_EQ(kings, 31) << "one of the 32 kingdoms stands unheld";

    // Unheld titles over a Christian ruler's own counties, for him to claim.
    std::set<std::int32_t> duchies;
    std::set<std::int32_t> kingdoms;
    for (CTQCountry* country : Countries()) {
        CCharacter& ruler = *country->GetRuler();
        if (ruler.GetReligion() != kReligionCatholic && ruler.GetReligion() != kReligionOrthodox) {
            continue;
        }
        for (const std::int32_t id : ruler.GetDemesne()) {
            const CProvince& province = *GetProvince(id);
            for (auto [index, unheld] : {std::pair{province.GetDuchyId(), &duchies}, {province.GetKingdomId(), &kingdoms}}) {
                const CTitle* title = LookupTitle(index);
                if (title != nullptr && title->GetHolder() == nullptr) {
                    unheld->insert(index);
                }
            }
        }
    }
    EXPECT_GE(duchies.size(), 2U);
    EXPECT_EQ(kingdoms.size(), 1U);
}

TEST_F(DemoWorldCourtsTest, EveryCourtStartsWithAllTheGrownPeopleItKeeps)
{
    // A count's court keeps four grown people, a duke's six and a king's eight, the
    // ruler among them: none is left for the game to make on its first day.
    struct Tier {
        std::int32_t first;
        std::int32_t last;
        int places;
    };
    for (const Tier& tier : {Tier{0, 999, 4}, Tier{1000, 1262, 6}, Tier{1263, 1421, 8}}) {
        int courts = 0;
        for (CTQCountry* country : Countries()) {
            const std::int32_t slot = country->GetId().number;
            if (slot < tier.first || slot > tier.last) {
                continue;
            }
            ++courts;
            // The ruler's house and his wife first; only where they are too few to fill
            // the court does it take others, just as many as it lacks. The elder of a lay
            // court sits beyond its places.
            CCharacter* ruler = country->GetRuler();
            int grown = 0;
            int kin = 0;
            int elders = 0;
            for (CCharacter* member : country->GetMembers()) {
                if (member->GetAge() < 16) {
                    continue;
                }
                if (IsElderOf(*member, *ruler)) {
                    ++elders;
                    continue;
                }
                ++grown;
                kin += member->GetDynastyId() == ruler->GetDynastyId() ||
                               member->GetFirstPartnerId() == ruler->GetId()
                           ? 1
                           : 0;
            }
            EXPECT_EQ(grown, std::max(tier.places, kin)) << country->GetTag();
            const bool lay = country->GetGovernment() != CTQCountry::kEcclesiastical;
            EXPECT_EQ(elders, lay ? 1 : 0) << country->GetTag();
            EXPECT_EQ(country->GetCourtVacancies(), 0) << country->GetTag();
            if (tier.places == 4) {
                continue;
            }
            // A duke's and a king's court hold someone fit for each council seat: the
            // chancellor's (2), steward's (3), marshal's (4), spymaster's (5) and, in a
            // Christian realm, the chaplain's (6).
            const std::int32_t faith = ruler->GetReligion();
            const std::int32_t last = faith == kReligionCatholic || faith == kReligionOrthodox ? 6 : 5;
            for (std::int32_t seat = 2; seat <= last; ++seat) {
                bool fit = false;
                for (CCharacter* member : country->GetMembers()) {
                    fit = fit || (member != ruler && member->IsFitForCourtPosition(seat));
                }
                EXPECT_TRUE(fit) << country->GetTag() << " seat " << seat;
            }
        }
        EXPECT_GT(courts, 0) << tier.places;
    }
}

TEST_F(DemoWorldCourtsTest, LayLordsWithCountiesToSpareHaveSeatedTheirGrownSonsAsVassals)
{
    // A lay lord holding more than one county gives a grown son at his court, a man of 16
    // or more without land, a county of his own; the start has done so already.
    int seated = 0;
    for (CTQCountry* country : Countries()) {
        CCharacter* ruler = country->GetRuler();
        for (const CRef<CCharacter>& child : ruler->GetChildren()) {
            CCharacter* son = child.Get();
            if (son == nullptr || son->GetGender() != CCharacter::kMale || son->GetAge() < 16) {
                continue;
            }
            if (son->IsRuler() && son->GetLiege() == ruler) {
                ++seated;
                EXPECT_EQ(son->GetDemesne().GetCount(), 1U) << son->GetName();
                EXPECT_TRUE(son->GetCountry()->IsCounty()) << son->GetName();
                continue;
            }
            const bool landToSpare = country->GetGovernment() == 0 && country->GetDemesne().GetCount() > 1;
            EXPECT_FALSE(landToSpare && son->GetCountry() == country && !son->IsRuler())
                << country->GetTag() << " keeps " << son->GetName() << " without land";
        }
    }
    EXPECT_GT(seated, 0);
}

} // namespace
