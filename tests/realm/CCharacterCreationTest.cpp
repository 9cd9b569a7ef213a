/** @file CCharacterCreationTest.cpp Characters made in play: courtiers of a kind, bastards, cousins and the anonymous soldier. */
#include "realm/CCharacter.h"

#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "events/CharacterEvents.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/TitleEvents.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CharacterNames.h"
#include "support/LifeWorld.h"
#include "support/ProvinceOwner.h"

#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds characters from creation records and checks what comes out, kind by kind. The fixture's
// Record packs a country slot, seed, kind, sex and parent into an event, which InitFromCreation or
// HandleEvent turns into a character at that country's court; cousins and the anonymous soldier
// have makers of their own. The seed fixes the random draws, so some tests run many seeds to reach
// whole ranges, while others replay the shared generator with GameSrand and GameRand to predict a
// result. SetUp loads texts and names before a test makes its first character.
constexpr std::uint32_t kNorwegian = 2;

// Adds to LifeWorld the text database, the name lists and a dynasty with an id. These are global
// tables, so what SetUp loads, TearDown has to free again for the next test.
class CharacterCreationTest : public LifeWorld {
protected:
    void SetUp() override
    {
        // The base goes first: folder_ and server_, used below, come from it.
        LifeWorld::SetUp();
        // The file must be written before LoadTextDatabase reads the folder. The anonymous
        // soldier's test expects this exact text as his name.
        folder_.Write("config/text.csv", "NAME_ANONYMOUS_SOLDIER;Unknown Soldier;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        // Two names for each sex, so that a name is really drawn. The cousin's test accepts just
        // the two male ones, which also shows that sex and culture choose the list.
        folder_.Write("db/character_names.csv", "norwegian;male;Arne\r\nnorwegian;male;Bjarte\r\n"
                                                "norwegian;female;Eira\r\nnorwegian;female;Frida\r\n");
        LoadCharacterNames();
        dynasty_.SetId(CTQID{kDynastyKind, 3});
        server_->GetDynasties().AddTail(new CDynasty);
    }
    // Undoes SetUp in reverse: names, then texts, then the world they were loaded in.
    void TearDown() override
    {
        FreeCharacterNames();
        DeleteTextDatabase();
        LifeWorld::TearDown();
    }

    /// A creation record for the court of the slot.
    static CTQCharacterCreationEvent Record(std::int32_t slot, std::uint32_t seed, std::uint32_t kind,
                                            std::uint32_t sex = CCharacter::kMale, CTQID parent = CTQID{})
    {
        using D = CTQCharacterCreationEventData;
        CTQCharacterCreationEvent record;
        record.SetType(CTQEVT_CHARACTER_CREATION);
        // The court is named by its slot and not by a pointer, so a record can also name a slot
        // without a country.
        record.Set(D::country, CTQID{kCountryKind, slot});
        record.Set(D::seed, seed);
        // The order is fixed: birthplace province, sex, kind, religion, culture. So each record
        // made here gives province 9, religion 1 and culture 2, which the first test reads back
        // from the character.
        record.Set(D::values, std::array<std::uint32_t, 5>{9, sex, kind, 1, kNorwegian});
        // The null id stands for no parent named; a bastard then takes the ruler of the court.
        record.Set(D::parent, parent);
        return record;
    }

    // Scans the numbers upwards, so the list is sorted and two characters' traits can be compared
    // as whole vectors. A trait numbered 72 or more would not be seen.
    static std::vector<int> TraitsOf(const CCharacter& character)
    {
        std::vector<int> traits;
        for (int trait = 0; trait < 72; ++trait) {
            if (character.HasTrait(trait)) {
                traits.push_back(trait);
            }
        }
        return traits;
    }

    // Owned by the fixture, with id number 3 from SetUp. Tests give this id to a parent or ruler
    // to see it passed on.
    CDynasty dynasty_;
};

// The second character starts with the generator wherever the first one left it. They come out
// equal only if the record's seed restarts the draws and nothing else feeds into them.
TEST_F(CharacterCreationTest, OneRecordMakesEqualCharactersWhereverItRuns)
{
    CCharacter* ruler = Ruler(1);
    ruler->GetCountry()->SetCapitalId(0);
    // Kind 7, the bastard, is left out: he is born today and would fail the age check of 15 to 54
    // at the end of the loop.
    for (const std::uint32_t kind : {0U, 1U, 2U, 3U, 4U, 5U, 6U, 9U}) {
        const CTQCharacterCreationEvent record = Record(1, 1234 + kind, kind);
        CCharacter first;
        CCharacter second;
        first.InitFromCreation(record);
        second.InitFromCreation(record);
        EXPECT_STREQ(first.GetName(), second.GetName()) << kind;
        EXPECT_EQ(first.GetBirthDate(), second.GetBirthDate()) << kind;
        EXPECT_STREQ(first.GetDna(), second.GetDna()) << kind;
        EXPECT_EQ(TraitsOf(first), TraitsOf(second)) << kind;
        EXPECT_EQ(first.GetDynastyId(), second.GetDynastyId()) << kind;
        for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
            EXPECT_EQ(first.GetBaseAttributes().GetAttribute(i), second.GetBaseAttributes().GetAttribute(i)) << kind;
        }
        // Made from the record: its sex, faith, culture and birthplace, at its court.
        EXPECT_EQ(first.GetGender(), CCharacter::kMale);
        EXPECT_EQ(first.GetReligion(), 1);
        EXPECT_EQ(first.GetCulture(), static_cast<std::int32_t>(kNorwegian));
        EXPECT_EQ(first.GetBirthProvince(), 9);
        EXPECT_EQ(first.GetCountry(), ruler->GetCountry());
        EXPECT_EQ(first.GetCourtPosition(), CCharacter::kCourtier);
        EXPECT_TRUE(first.GetAge() >= 15 && first.GetAge() <= 54) << first.GetAge();
    }
}

// Traits pair up as even and next odd: 0 and 1, 6 and 7, 24 and 25. A second trait from the
// first's pair leaves it on its own side, an even one downwards and an odd one upwards, round the
// ring of 26. So 6 after 7 gives 5, 7 after 6 gives 8, 0 after 0 wraps to 25 and 25 after 24 wraps
// to 0. A second trait from another pair stays, as 12 after 3.
TEST_F(CharacterCreationTest, ASecondTraitOfTheFirstsPairMovesToTheNeighbouringTraitOutsideIt)
{
    const struct {
        int first;
        int second;
        int result;
    } cases[] = {{6, 6, 5}, {7, 6, 5}, {6, 7, 8}, {0, 0, 25}, {3, 12, 12}, {24, 25, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCharacter::SeparatePersonalityTrait(c.first, c.second), c.result) << c.first << ", " << c.second;
    }
}

// Kind 5 draws one of traits 0 and 1, but a character under 18 loses it again. The age comes from
// the seed, so the test sorts the 300 characters by the age they happen to get.
TEST_F(CharacterCreationTest, TheChurchKindIsChasteOrLustfulOnlyFromEighteenOn)
{
    Ruler(1);
    int young = 0;
    int grown = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        CCharacter made;
        made.InitFromCreation(Record(1, seed, 5, CCharacter::kFemale));
        const bool either = made.HasTrait(0) || made.HasTrait(1);
        if (made.GetAge() < 18) {
            ++young;
            EXPECT_FALSE(either) << "seed " << seed << ", " << made.GetAge();
        } else {
            ++grown;
            EXPECT_TRUE(either) << "seed " << seed;
        }
    }
    // Without these two counts the test would still pass if the seeds gave one age group alone and
    // the other branch never ran.
    EXPECT_GT(young, 0);
    EXPECT_GT(grown, 0);
}

// Each attribute is half the parent's plus a whole number drawn from 5 less the parent's value
// places, counted from 0. A parent's 0 gives 0 to 4, a 3 gives 1.5 to 3.5, and a 10 gives 5 with
// nothing added.
TEST_F(CharacterCreationTest, ABastardTakesHalfHisParentsGiftsAndALittleMoreTheLessTheParentHad)
{
    CCharacter* ruler = Ruler(1);
    CCharacter* mother = Person(ruler->GetCountry());
    mother->SetGender(CCharacter::kFemale);
    mother->SetDynastyId(dynasty_.GetId());
    mother->SetBaseAttributes(CAttributeTuple(9.0F, 0.0F, 3.0F, 5.0F, 7.0F, 10.0F));
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        CCharacter bastard;
        bastard.SetId(CTQID{kFirstDynamicKind, static_cast<std::int32_t>(seed)});
        bastard.InitFromCreation(Record(1, seed, 7, CCharacter::kMale, mother->GetId()));
        const CAttributeTuple& base = bastard.GetBaseAttributes();
        EXPECT_EQ(base.GetMartial(), 4.5F); // 5 - 5 places to draw from: held at 1
        const float diplomacy = base.GetDiplomacy();
        // The comparison with the truncated value checks that the addition is a whole number,
        // since half of the mother's 0 adds no fraction.
        EXPECT_TRUE(diplomacy >= 0.0F && diplomacy <= 4.0F && diplomacy == static_cast<float>(static_cast<int>(diplomacy)))
            << diplomacy;
        const float intrigue = base.GetIntrigue(); // 1.5 and one of 5 - 2 = 3 places
        EXPECT_TRUE(intrigue == 1.5F || intrigue == 2.5F || intrigue == 3.5F) << intrigue;
        EXPECT_EQ(base.GetFertility(), 5.0F);
        // The record has one parent field. The parent's sex decides which side it fills, so a
        // female parent leaves the father's id null.
        EXPECT_EQ(bastard.GetMotherId(), mother->GetId());
        EXPECT_EQ(bastard.GetFatherId(), CTQID{});
        EXPECT_TRUE(mother->GetChildren().Contains(CRef<CCharacter>(&bastard)));
        EXPECT_EQ(bastard.GetDynastyId(), dynasty_.GetId());
        EXPECT_EQ(bastard.GetBirthDate(), today_);
        // A newborn has trait 45 and nothing else: no personality and no education.
        EXPECT_EQ(TraitsOf(bastard), std::vector<int>{45});
    }

    // Without a parent named, the ruler of the court is the parent.
    CCharacter bastard;
    bastard.InitFromCreation(Record(1, 3, 7));
    EXPECT_EQ(bastard.GetFatherId(), ruler->GetId());
}

TEST_F(CharacterCreationTest, ACousinIsALesserYoungerManOfTheRulersLineAtHisCourt)
{
    CCharacter* ruler = Ruler(1);
    ruler->SetBaseAttributes(CAttributeTuple(9.0F, 6.0F, 3.0F, 2.0F, 5.0F, 1.0F));
    ruler->SetCulture(static_cast<std::int32_t>(kNorwegian));
    ruler->SetReligion(1);
    ruler->SetDynastyId(dynasty_.GetId());
    ruler->AddScore(CSimpleScore(0.0F, 300.0F, 0.0F));
    // The province table has to exist before province 7 can be numbered and made the capital, from
    // which the cousin takes his home.
    CreateProvinceTable();
    GetProvince(7)->SetProvinceId(7);
    ruler->GetCountry()->SetCapitalId(7);

    const CTQID id{kFirstDynamicKind, 40};
    CCharacter* cousin = CCharacter::CreateCousin(*ruler, id, 99);
    ASSERT_NE(cousin, nullptr);
    EXPECT_EQ(FindIdentity(id), cousin);
    EXPECT_TRUE(server_->GetCharacters().Contains(cousin));
    // The first three values are two thirds of the ruler's: 9, 6 and 3 give 6, 4 and 2. The rest
    // do not follow that fraction: 2 stays 2, 5 gives 4 and 1 gives 4.
    const CAttributeTuple expected(6.0F, 4.0F, 2.0F, 2.0F, 4.0F, 4.0F);
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        EXPECT_EQ(cousin->GetBaseAttributes().GetAttribute(i), expected.GetAttribute(i)) << i;
    }
    EXPECT_EQ(cousin->GetScore().GetPrestige(), -50.0F);
    EXPECT_EQ(cousin->GetGender(), CCharacter::kMale);
    EXPECT_TRUE(cousin->GetAge() >= 17 && cousin->GetAge() <= 26) << cousin->GetAge();
    EXPECT_EQ(cousin->GetCountry(), ruler->GetCountry());
    EXPECT_EQ(cousin->GetDynastyId(), dynasty_.GetId());
    EXPECT_EQ(cousin->GetCulture(), static_cast<std::int32_t>(kNorwegian));
    EXPECT_EQ(cousin->GetReligion(), 1);
    EXPECT_EQ(cousin->GetHome(), 7) << "the capital of the ruler's realm";
    const std::vector<int> traits = TraitsOf(*cousin);
    ASSERT_EQ(traits.size(), 1U);
    // These are the first traits of the five education lines, which run in fours from 49 to 68, so
    // a cousin starts at the lowest level of his line.
    EXPECT_TRUE(traits[0] == 49 || traits[0] == 53 || traits[0] == 57 || traits[0] == 61 || traits[0] == 65);
    EXPECT_TRUE(std::string(cousin->GetName()) == "Arne" || std::string(cousin->GetName()) == "Bjarte");

    // An id already taken makes nobody.
    EXPECT_EQ(CCharacter::CreateCousin(*ruler, id, 5), nullptr);
    // The capital is cleared before the table goes, so that the country does not name a province
    // that no longer exists.
    ruler->GetCountry()->SetCapitalId(0);
    DeleteProvinceTable();
}

TEST_F(CharacterCreationTest, TheCousinsEducationFollowsTheSecondDrawOfHisSeed)
{
    // The first draw gives the age, the second mod 5 the education: 0 "detached_priest",
    // 1 "misguided_warrior", 2 "naive_wirepuller", 3 "amateurish_pettifogger",
    // 4 "hole_in_the_pocket".
    constexpr int kEducation[5] = {49, 57, 53, 61, 65};
    CCharacter* ruler = Ruler(1);
    std::int32_t number = 40;
    for (int draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        std::uint32_t seed = 1;
        // Finds the first seed whose second number has the wanted remainder. GameSrand restarts
        // the sequence for each try, and the bare GameRand call skips the draw for the age.
        // CreateCousin, given the same seed, then meets the same two numbers.
        for (;; ++seed) {
            GameSrand(seed);
            GameRand();
            if (GameRand() % 5 == draw) {
                break;
            }
        }
        // The number goes up before use, so the ids run from 41 to 45. Each must be new, because a
        // taken id yields no cousin.
        CCharacter* cousin = CCharacter::CreateCousin(*ruler, CTQID{kFirstDynamicKind, ++number}, seed);
        ASSERT_NE(cousin, nullptr);
        EXPECT_EQ(TraitsOf(*cousin), std::vector<int>{kEducation[draw]});
    }
}

TEST_F(CharacterCreationTest, AnEmptyOrUnknownCountrySlotGivesTheNoneCourtAndNoHome)
{
    // Called for its effect: the "NONE" court has to stand before a character falls back to it.
    None();
    // Slot 5 has had no country put in it, -1 cannot be an index, and 70000 does not fit in 16
    // bits.
    for (const std::int32_t slot : {5, -1, 1423, 70000}) {
        CCharacter made;
        made.InitFromCreation(Record(slot, 8, 0));
        EXPECT_EQ(made.GetCountry(), None()) << slot;
        EXPECT_EQ(made.GetHome(), 0) << slot;
    }
}

TEST_F(CharacterCreationTest, TheCreationEventMakesTheCharacterUnderItsIdAndKeepsClearOfTakenIds)
{
    CCharacter* ruler = Ruler(1);
    CTQCharacterCreationEvent record = Record(1, 17, 2);
    record.SetReceiver(ruler->GetId());
    // The id the new character is to take. Record leaves this field unset, since InitFromCreation
    // called directly does not register anyone under it.
    record.Set(CTQCharacterCreationEventData::character, CTQID{kFirstDynamicKind, 500});
    EXPECT_EQ(ruler->HandleEvent(&record), 0);
    auto* made = dynamic_cast<CCharacter*>(FindIdentity(CTQID{kFirstDynamicKind, 500}));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(server_->GetCharacters().Contains(made));

    // The same id again: nobody else is made.
    ruler->HandleEvent(&record);
    // The count is of made characters: the ruler from the fixture is not in this list, so a second
    // man under the same id would show as 2.
    EXPECT_EQ(server_->GetCharacters().GetCount(), 1U);
}

// The returned pointer owns the soldier, while GetDefaultCharacter merely points at him. As he is
// in no list, destroying him leaves one reference to clear, and his destruction must set it back
// to null.
TEST_F(CharacterCreationTest, TheAnonymousSoldierIsMadeUnderHisReservedIdAndInNoList)
{
    std::unique_ptr<CCharacter> soldier = CCharacter::CreateAnonymousSoldier();
    EXPECT_EQ(soldier->GetId(), (CTQID{10, -2}));
    EXPECT_EQ(CCharacter::GetDefaultCharacter(), soldier.get());
    EXPECT_STREQ(soldier->GetName(), "Unknown Soldier");
    EXPECT_EQ(soldier->GetGender(), CCharacter::kMale);
    const CAttributeTuple expected(4.0F, 4.0F, 4.0F, 4.0F, 4.0F, 0.0F);
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        EXPECT_EQ(soldier->GetAttributes().GetAttribute(i), expected.GetAttribute(i)) << i;
    }
    EXPECT_TRUE(server_->GetCharacters().IsEmpty());
    soldier.reset();
    EXPECT_EQ(CCharacter::GetDefaultCharacter(), nullptr);
}

// Holds each kind to its table row in both directions. No value may leave its range, and over 200
// seeds both ends of every range, every line and all four levels must turn up, so a range drawn
// too narrow fails as well.
TEST_F(CharacterCreationTest, EachKindDrawsItsAttributesFromItsOwnRangesAndItsTraitsFromItsPairsAndLine)
{
    Ruler(1);
    // Both ends belong to the range.
    struct Range {
        float lowest;
        float highest;
    };
    constexpr Range kHealthy{4, 7};
    constexpr Range kAny{1, 8};
    const struct {
        std::uint32_t kind;
        Range attributes[CAttributeTuple::kAttributeCount]; ///< martial .. fertility
        std::set<int> first;                                ///< empty: drawn from 0..24
        std::set<int> second;
        std::set<int> lines; ///< the first traits of the education lines
    } kinds[] = {
        {1, {{1, 6}, {2, 8}, {1, 6}, {4, 7}, kHealthy, kHealthy}, {6, 7}, {10, 11}, {65}},
        {2, {{4, 7}, {1, 6}, {1, 6}, {2, 8}, kHealthy, kHealthy}, {24, 25}, {18, 19}, {57}},
        {3, {{1, 6}, {2, 8}, {4, 7}, {1, 6}, kHealthy, kHealthy}, {8, 9}, {22, 23}, {53}},
        {4, {{1, 6}, {4, 7}, {2, 8}, {1, 6}, kHealthy, kHealthy}, {8, 9}, {4, 5}, {61}},
        {5, {kAny, kAny, kAny, kAny, kHealthy, kHealthy}, {0, 1}, {16, 17}, {49}},
        {0, {kAny, kAny, kAny, kAny, kHealthy, kHealthy}, {}, {}, {53, 57, 61, 65}},
        {6, {kAny, kAny, kAny, kAny, kHealthy, kHealthy}, {}, {}, {53, 57, 61, 65}},
        {9, {kAny, kAny, kAny, kAny, kHealthy, kHealthy}, {}, {}, {53, 57, 61, 65}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Starting values beyond every range, so the first character made replaces both.
        std::vector<float> lowest(CAttributeTuple::kAttributeCount, 100.0F);
        std::vector<float> highest(CAttributeTuple::kAttributeCount, -100.0F);
        std::set<int> linesMet;
        std::set<int> levelsMet;
        std::set<int> personalitiesMet;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            CCharacter made;
            made.InitFromCreation(Record(1, seed, k.kind));
            for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
                const float value = made.GetBaseAttributes().GetAttribute(i);
                const Range& range = k.attributes[i];
                EXPECT_TRUE(value >= range.lowest && value <= range.highest) << "attribute " << i << ": " << value;
                lowest[static_cast<std::size_t>(i)] = std::min(lowest[static_cast<std::size_t>(i)], value);
                highest[static_cast<std::size_t>(i)] = std::max(highest[static_cast<std::size_t>(i)], value);
            }
            // Every made courtier is 15 or older: one education trait, of his kind's line.
            int educations = 0;
            int firsts = 0;
            int seconds = 0;
            int personalities = 0;
            for (const int trait : TraitsOf(made)) {
                if (trait >= 49 && trait <= 68) {
                    ++educations;
                    const int line = 49 + (trait - 49) / 4 * 4;
                    EXPECT_TRUE(k.lines.count(line) == 1) << "education " << trait;
                    linesMet.insert(line);
                    levelsMet.insert(trait - line);
                } else if (trait <= 25) {
                    ++personalities;
                    personalitiesMet.insert(trait);
                    firsts += static_cast<int>(k.first.count(trait));
                    seconds += static_cast<int>(k.second.count(trait));
                } else {
                    // Traits 26 to 48 and 69 to 71 do not belong on a made courtier of these
                    // kinds.
                    ADD_FAILURE() << "trait " << trait;
                }
            }
            EXPECT_EQ(educations, 1) << "seed " << seed;
            // Chaste and lustful are cast off under 18, whichever draw gave them.
            const bool young = made.GetAge() < 18;
            if (k.first.empty()) {
                EXPECT_TRUE(personalities == 2 || (young && personalities < 2)) << "seed " << seed;
            } else {
                // For kind 5 the first pair is 0 and 1, the very traits cast off under 18, so a
                // young one has none of it. His second trait, 16 or 17, stays.
                EXPECT_EQ(firsts, k.kind == 5 && young ? 0 : 1) << "seed " << seed;
                EXPECT_EQ(seconds, 1) << "seed " << seed;
                // Rules out a personality trait from outside the kind's two pairs.
                EXPECT_EQ(personalities, firsts + seconds) << "seed " << seed;
            }
        }
        for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
            EXPECT_EQ(lowest[static_cast<std::size_t>(i)], k.attributes[i].lowest) << "attribute " << i;
            EXPECT_EQ(highest[static_cast<std::size_t>(i)], k.attributes[i].highest) << "attribute " << i;
        }
        EXPECT_EQ(linesMet, k.lines);
        EXPECT_EQ(levelsMet, (std::set<int>{0, 1, 2, 3}));
        // The default kinds draw both traits from 0..24: each of them is met.
        for (int trait = 0; trait < 25 && k.first.empty(); ++trait) {
            // Trait 25 is allowed above but not demanded here: with draws up to 24 it comes up
            // only when a second draw of 0 is moved out of the first's pair.
            EXPECT_EQ(personalitiesMet.count(trait), 1U) << "trait " << trait;
        }
    }
}

// Every title gets a draw in list order, and a later success replaces an earlier one. With two
// titles, 100 and 101, and a chance of 98, draws of 5 and 98 claim 100, draws of 98 and 5 claim
// 101, and two failures leave the realm, index 1.
TEST_F(CharacterCreationTest, AClaimantClaimsTheLastOfHisBirthplaceRulersTitlesThatItsDrawTakesElseTheRealm)
{
    // The ruler of the owner of the birthplace, province 9, holds titles in list order.
    CCharacter* ruler = Ruler(1);
    CreateProvinceTable();
    // Province 9 is the birthplace in every record from Record, so its owner's ruler is the one
    // whose titles are drawn.
    ProvinceOwner owner(*GetProvince(9), 9, ruler->GetCountry());
    std::vector<std::unique_ptr<CTitle>> titles;
    // Tops the ruler's list up to the count and takes nothing away, so the cases must come in
    // rising order of titles held. The list stores plain pointers; the vector owns the titles.
    const auto hold = [&](int count) {
        while (static_cast<int>(ruler->GetTitles().GetCount()) < count) {
            titles.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(100 + titles.size())));
            titles.back()->Unregister();
            ruler->GetTitles().AddTail(titles.back().get());
        }
    };
    // The chance of each title is 100 less the number held, at least 10.
    const struct {
        int held;
        // 1 title gives 99 and 2 give 98, while 95 would give 5 and is raised to 10.
        int chance;
        std::size_t claimedAtLeast; ///< the distinct titles claimed over the seeds
    } cases[] = {{1, 99, 1}, {2, 98, 1}, {95, 10, 5}};
    std::int32_t number = 0;
    for (const auto& c : cases) {
        hold(c.held);
        std::set<std::int32_t> claimed;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << c.held << " titles, seed " << seed);
            // A default courtier draws as the claimant does up to his claim: the draws
            // after him are the claim's.
            CCharacter plain;
            // Leaves the generator just behind the draws both kinds share. The loop below then
            // reads the numbers the claimant will use for his claim, and his own record restarts
            // the sequence afterwards.
            plain.InitFromCreation(Record(1, seed, 0));
            // The plain courtier must queue nothing, or the single event expected below could be
            // his.
            ASSERT_TRUE(Queued().empty());
            std::int32_t expected = 1; // the owner's own title index, its slot
            for (const CTitle* title : ruler->GetTitles()) {
                if (GameRand() % 100 < c.chance) {
                    expected = static_cast<std::int32_t>(title->GetIdNumber());
                }
            }
            CCharacter claimant;
            claimant.SetId(CTQID{kFirstDynamicKind, ++number});
            claimant.InitFromCreation(Record(1, seed, 6));
            const std::vector<CTQEvent*> queued = Queued();
            ASSERT_EQ(queued.size(), 1U);
            ASSERT_EQ(queued[0]->GetType(), CTQEVT_CREATECLAIM);
            const CTQCreateClaimEvent claim(*queued[0]);
            EXPECT_EQ(claim.Get(CTQCreateClaimEventData::character), claimant.GetId());
            EXPECT_EQ(claim.Get(CTQCreateClaimEventData::title), expected);
            claimed.insert(expected);
            // The next seed starts by asserting an empty queue.
            GetScheduler()->Clear();
        }
        // With the least chance, a failed draw lets an earlier title, or the realm, stand.
        EXPECT_GE(claimed.size(), c.claimedAtLeast) << c.held;
    }
    // The titles in the vector are destroyed when the test ends, before the fixture takes down the
    // ruler, so his list must let go of them first.
    ruler->GetTitles().RemoveAll();

    // A birthplace nobody owns gives no claim.
    owner.SetOwner(nullptr);
    CCharacter unclaimed;
    unclaimed.InitFromCreation(Record(1, 3, 6));
    EXPECT_TRUE(Queued().empty());
    DeleteProvinceTable();
}

} // namespace
