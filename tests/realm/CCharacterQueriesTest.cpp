/** @file CCharacterQueriesTest.cpp What a character answers and keeps: titles and demesne, court moves, age, faith, lieges, prices and the claim message. */
#include "realm/CCharacter.h"

#include "TitleWorldTest.h"
#include "core/CSimpleScore.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "realm/CClaim.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "support/ListValues.h"
#include "support/PapalCountry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The titles and characters of the base, and countries made by the test.
class CharacterQueriesTest : public TitleWorldTest {
protected:
    void TearDown() override
    {
        // Each character leaves his country's lists as he goes: they go first.
        characters_.clear();
        countries_.clear();
        ClearCountryTable();
        TitleWorldTest::TearDown();
    }

    /// The country of the slot, in the country table.
    CTQCountry& Country(std::int32_t slot)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries_.back().get());
        return *countries_.back();
    }
    /// A character numbered as the slot who rules the country of the slot.
    CCharacter& Ruler(std::int32_t slot)
    {
        CTQCountry& country = Country(slot);
        CCharacter& ruler = Character(slot);
        ruler.SetCountry(&country);
        country.SetRuler(&ruler);
        return ruler;
    }

    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

TEST_F(CharacterQueriesTest, ACountysNumberEntersTheDemesneWithTheTitleAndLeavesWithIt)
{
    CCharacter& count = Character(1);
    count.SetCourtPosition(CCharacter::kChancellor);
    count.AddTitle(T(7));
    EXPECT_EQ(count.GetCourtPosition(), CCharacter::kCourtier); // a holder holds no office
    count.AddTitle(T(1001));
    count.AddTitle(T(3));
    EXPECT_EQ(ListValues(count.GetDemesne()), (std::vector<std::int32_t>{7, 3}));
    count.RemoveTitle(T(7));
    count.RemoveTitle(T(1001));
    EXPECT_EQ(ListValues(count.GetDemesne()), (std::vector<std::int32_t>{3}));

    // Rebuilt in title order: the duchy first, then the counties as listed.
    count.AddTitle(T(9));
    count.AddTitle(T(1002));
    count.GetDemesne().AddTail(500);
    count.RebuildDemesne();
    EXPECT_EQ(ListValues(count.GetDemesne()), (std::vector<std::int32_t>{3, 9}));
}

TEST_F(CharacterQueriesTest, MovingToTheCourtOfNoneGivesUpEveryTitle)
{
    CCharacter& lord = Ruler(5);
    T(5).SetHolder(&lord);
    T(1001).SetHolder(&lord);
    T(6).SetHolder(&lord);
    CTQCountry& none = Country(kNoneSlot);
    lord.SetCountry(&none);
    EXPECT_TRUE(lord.GetTitles().IsEmpty());
    EXPECT_TRUE(lord.GetDemesne().IsEmpty());
    for (const std::int32_t index : {5, 1001, 6}) {
        EXPECT_EQ(T(index).GetHolder(), nullptr) << index;
    }
    EXPECT_EQ(lord.GetRealmIndex(), kNoneSlot);
}

TEST_F(CharacterQueriesTest, ADeletedCharacterLeavesHisCourtsListsAndHisOffice)
{
    CTQCountry& home = Country(1);
    CCharacter& stays = Character(10);
    stays.SetCountry(&home);
    auto goes = std::make_unique<CCharacter>();
    goes->SetCountry(&home);
    goes->SetCourtPosition(CCharacter::kMarshal);
    home.SetMarshal(goes.get());
    goes.reset();
    EXPECT_EQ(home.GetMarshal(), nullptr);
    EXPECT_EQ(ListValues(home.GetMembers()), std::vector<CCharacter*>{&stays});
    EXPECT_EQ(ListValues(home.GetCourtiers()), std::vector<CCharacter*>{&stays});
}

TEST_F(CharacterQueriesTest, AMarshalMovedAbroadLeavesHisOfficeAndAtHomeKeepsIt)
{
    CTQCountry& home = Country(1);
    CTQCountry& abroad = Country(2);
    CCharacter& marshal = Character(10);
    marshal.SetCountry(&home);
    marshal.SetCourtPosition(CCharacter::kMarshal);
    home.SetMarshal(&marshal);

    marshal.SetCountry(&home);
    EXPECT_EQ(marshal.GetCourtPosition(), CCharacter::kMarshal);
    EXPECT_EQ(home.GetMarshal(), &marshal);
    EXPECT_EQ(home.GetMembers().GetCount(), 1U); // listed once, not twice

    marshal.SetCountry(&abroad);
    EXPECT_EQ(marshal.GetCourtPosition(), CCharacter::kCourtier);
    EXPECT_EQ(home.GetMarshal(), nullptr);
    EXPECT_FALSE(home.GetMembers().Contains(&marshal));
    EXPECT_FALSE(home.GetCourtiers().Contains(&marshal));
    EXPECT_TRUE(abroad.GetMembers().Contains(&marshal));
    EXPECT_TRUE(abroad.GetCourtiers().Contains(&marshal));
    EXPECT_EQ(marshal.GetRealmIndex(), 2);
}

TEST_F(CharacterQueriesTest, AgeCountsYearsOfThreeHundredAndSixtyDays)
{
    CCharacter& youth = Character(1);
    youth.SetBirthDate(CDate{10, 5, 1084});
    today_ = CDate{9, 5, 1100}; // the day before his 16th birthday
    EXPECT_EQ(youth.GetAge(), 15);
    today_ = CDate{10, 5, 1100};
    EXPECT_EQ(youth.GetAge(), 16);
    today_ = CDate{9, 5, 1101};
    EXPECT_EQ(youth.GetAge(), 16);
}

TEST_F(CharacterQueriesTest, CatholicAndOrthodoxShareOneFaith)
{
    const struct {
        std::int32_t a;
        std::int32_t b;
        bool other;
    } cases[] = {{0, 1, false}, {1, 0, false}, {0, 0, false}, {0, 4, true},
                 {2, 3, true},  {5, 5, false}, {1, 2, true},  {5, 0, true}};
    CCharacter& a = Character(1);
    CCharacter& b = Character(2);
    for (const auto& c : cases) {
        a.SetReligion(c.a);
        b.SetReligion(c.b);
        EXPECT_EQ(a.IsOfOtherFaith(b), c.other) << c.a << " " << c.b;
    }
}

TEST_F(CharacterQueriesTest, TheAssassinationCostWeighsTitlesStandingAndMartial)
{
    // A landless courtier with martial 5 in a county realm, no father at court: 30 gold.
    CTQCountry& county = Country(5);
    CCharacter& courtier = Character(10);
    courtier.SetCountry(&county);
    courtier.SetBaseAttributes(CAttributeTuple(5.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    CSimpleScore cost = courtier.GetAssassinationCost(false);
    EXPECT_FLOAT_EQ(cost.GetGold(), 30.0F);
    EXPECT_FLOAT_EQ(cost.GetPrestige(), 0.0F);
    EXPECT_FLOAT_EQ(cost.GetPiety(), 0.0F);
    cost = courtier.GetAssassinationCost(true);
    EXPECT_FLOAT_EQ(cost.GetGold(), 30.0F);
    EXPECT_FLOAT_EQ(cost.GetPrestige(), 100.0F);
    EXPECT_FLOAT_EQ(cost.GetPiety(), 100.0F);

    // The duke of a duchy realm: 5 x 10 + 10, 2 for his title, 5 x 5 as its ruler.
    CCharacter& duke = Ruler(1001);
    GetCountryAt(1001)->SetTier(GetDuchyTier());
    T(1001).SetHolder(&duke);
    EXPECT_FLOAT_EQ(duke.GetAssassinationCost(false).GetGold(), 50.0F + 10.0F + 2.0F + 25.0F);

    // His son at his court, its marshal: 10 + 10 x 5 for the father + 20 x 5 for the office.
    CCharacter& son = Character(11);
    son.SetParentIds(duke.GetId(), CTQID{});
    son.SetCountry(GetCountryAt(1001));
    son.SetCourtPosition(CCharacter::kMarshal);
    EXPECT_FLOAT_EQ(son.GetAssassinationCost(false).GetGold(), 10.0F + 50.0F + 100.0F);
}

TEST_F(CharacterQueriesTest, TheAssassinationCostOfTheLandlessTakesTheSpousesTitleAndAKingdomOrDuchyWeighsFive)
{
    // The king of a kingdom realm: 5 x 100 + 10, 2 for his title, 5 x 5 as its ruler.
    CCharacter& king = Ruler(1300);
    GetCountryAt(1300)->SetTier(GetKingdomTier());
    T(1300).SetHolder(&king);
    // His landless queen at his court: her husband's kingdom sets her base.
    CCharacter& queen = Character(50);
    queen.SetCountry(GetCountryAt(1300));
    CRelation marriage(CRelation::kMarriage, king.GetId(), queen.GetId());
    king.AddRelation(&marriage);
    queen.AddRelation(&marriage);
    // The landless wife of a landless courtier: no title on either side, the base 10.
    CCharacter& knight = Character(51);
    CCharacter& lady = Character(52);
    knight.SetCountry(GetCountryAt(1300));
    lady.SetCountry(GetCountryAt(1300));
    CRelation match(CRelation::kMarriage, knight.GetId(), lady.GetId());
    knight.AddRelation(&match);
    lady.AddRelation(&match);
    // The son of a count at his father's court, a county realm: 10 + 10 x 1.
    CCharacter& count = Ruler(5);
    GetCountryAt(5)->SetTier(GetCountyTier());
    T(5).SetHolder(&count);
    CCharacter& heir = Character(53);
    heir.SetParentIds(count.GetId(), CTQID{});
    heir.SetCountry(GetCountryAt(5));
    const struct {
        const char* who;
        const CCharacter* character;
        float gold;
    } cases[] = {
        {"the king", &king, 510.0F + 2.0F + 25.0F},
        {"his queen", &queen, 510.0F},
        {"a landless courtier's wife", &lady, 10.0F},
        {"the count", &count, 15.0F + 2.0F + 5.0F},
        {"the count's son", &heir, 10.0F + 10.0F},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.character->GetAssassinationCost(false).GetGold(), c.gold) << c.who;
    }
}

TEST_F(CharacterQueriesTest, IsLiegeOfWalksUpTheChainAndStopsAtACharacterMetTwice)
{
    CCharacter& king = Ruler(1300);
    CCharacter& duke = Ruler(1001);
    CCharacter& count = Ruler(5);
    T(1300).SetHolder(&king);
    T(1001).SetHolder(&duke);
    T(5).SetHolder(&count);
    T(1001).SetLiege(&T(1300));
    T(5).SetLiege(&T(1001));
    EXPECT_EQ(count.GetLiege(), &duke);
    EXPECT_TRUE(duke.HasLiege());
    EXPECT_FALSE(king.HasLiege());
    EXPECT_TRUE(king.IsLiegeOf(count));
    EXPECT_TRUE(duke.IsLiegeOf(count));
    EXPECT_TRUE(count.IsLiegeOf(count));
    EXPECT_FALSE(count.IsLiegeOf(duke)); // the other's title is the higher one
    EXPECT_FALSE(count.IsLiegeOf(king));
    // A courtier of the king without a title is no one's vassal or liege.
    CCharacter& courtier = Character(30);
    courtier.SetCountry(GetCountryAt(1300));
    EXPECT_FALSE(king.IsLiegeOf(courtier));
    EXPECT_FALSE(courtier.IsLiegeOf(king));
    // Even a duchy put under a county (a bad save) leaves its duke no vassal of the
    // count; a duchy under a duchy makes its duke the other duke's vassal.
    T(1001).SetLiege(&T(5));
    EXPECT_FALSE(count.IsLiegeOf(duke));
    // The same with no circle: king <- count <- duke, all under the one top country;
    // the walk alone would find the count as the duke's liege.
    T(5).SetLiege(&T(1300));
    T(1001).SetLiege(&T(5));
    ASSERT_EQ(duke.GetLiege(), &count);
    ASSERT_EQ(count.GetLiege(), &king);
    ASSERT_EQ(duke.GetTopCountry(), count.GetTopCountry());
    EXPECT_FALSE(count.IsLiegeOf(duke));
    EXPECT_TRUE(king.IsLiegeOf(duke));
    CCharacter& greater = Ruler(1002);
    T(1002).SetHolder(&greater);
    T(1001).SetLiege(&T(1002));
    EXPECT_TRUE(greater.IsLiegeOf(duke));

    // Two counts at one court, each the other's liege through their titles (a bad save):
    // the walk from the second meets him again and answers false instead of looping.
    CTQCountry& court = Country(20);
    CCharacter& first = Character(21);
    CCharacter& second = Character(22);
    CCharacter& third = Character(23);
    for (CCharacter* member : {&first, &second, &third}) {
        member->SetCountry(&court);
    }
    court.SetRuler(&second);
    T(21).SetHolder(&first);
    T(22).SetHolder(&second);
    T(23).SetHolder(&third);
    T(22).SetLiege(&T(23));
    T(23).SetLiege(&T(22));
    EXPECT_FALSE(first.IsLiegeOf(second));
    // One whose liege stands in that circle, himself outside it: the walk ends too.
    CCharacter& fourth = Character(24);
    fourth.SetCountry(&court);
    T(24).SetHolder(&fourth);
    T(24).SetLiege(&T(22));
    EXPECT_FALSE(first.IsLiegeOf(fourth));
}

TEST_F(CharacterQueriesTest, SettingALiegePutsEveryTitleUnderTheLiegesPrimaryTitle)
{
    CCharacter& king = Ruler(1300);
    CCharacter& duke = Ruler(1001);
    T(1300).SetHolder(&king);
    T(1001).SetHolder(&duke);
    T(1002).SetHolder(&duke);
    duke.SetLiege(&king);
    EXPECT_EQ(T(1001).GetLiegeIndex(), 1300U);
    EXPECT_EQ(T(1002).GetLiegeIndex(), 1300U);
    EXPECT_EQ(duke.GetLiege(), &king);
    EXPECT_FALSE(GetCountryAt(1001)->IsIndependent());
    duke.SetLiege(nullptr);
    EXPECT_EQ(T(1001).GetLiegeIndex(), 0U);
    EXPECT_EQ(T(1002).GetLiegeIndex(), 0U);
    EXPECT_TRUE(GetCountryAt(1001)->IsIndependent());

    // His own liege is no independence.
    T(1001).SetLiege(&T(1001));
    EXPECT_FALSE(GetCountryAt(1001)->IsIndependent());
}

TEST_F(CharacterQueriesTest, TheLiegeFollowsEachChangeOfWhatHisTitlesAnswerToAfterItWasAsked)
{
    // A count under a duke, asked twice so that the answer is kept; then one change of
    // what the walk from his titles reads, and the question again. Each case has titles
    // and characters of its own.
    struct Case {
        const char* change;
        // The count, the duke, a king, and the indices of the count's and the duke's titles.
        std::function<void(CCharacter&, CCharacter&, CCharacter&, std::int32_t, std::int32_t)> make;
        const char* liege; // "king" or "none"
    };
    const std::vector<Case> cases = {
        {"the duke puts him under the king", [](CCharacter& count, CCharacter&, CCharacter& king, std::int32_t, std::int32_t) { count.SetLiege(&king); }, "king"},
        {"the duchy passes to the king",
         [](CCharacter&, CCharacter&, CCharacter& king, std::int32_t, std::int32_t duchy) { T(duchy).SetHolder(&king); }, "king"},
        {"the duke's tenure ends", [](CCharacter&, CCharacter&, CCharacter&, std::int32_t, std::int32_t duchy) { T(duchy).SetHolder(nullptr); }, "none"},
        {"the count gives up his county",
         [](CCharacter& count, CCharacter&, CCharacter&, std::int32_t county, std::int32_t) { count.RemoveTitle(T(county)); }, "none"},
        {"the count takes a duchy of no liege, now his primary title",
         [](CCharacter& count, CCharacter&, CCharacter&, std::int32_t county, std::int32_t) { T(county + 1100).SetHolder(&count); },
         "none"},
        {"the duchy leaves the title table",
         [](CCharacter&, CCharacter&, CCharacter&, std::int32_t, std::int32_t duchy) { SetTitleAt(duchy, nullptr); }, "none"},
    };
    std::int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::int32_t county = 10 + n;
        const std::int32_t duchy = 1010 + n;
        const std::int32_t kingdom = 1280 + n;
        CCharacter& count = Character(100 + 3 * n);
        CCharacter& duke = Character(101 + 3 * n);
        CCharacter& king = Character(102 + 3 * n);
        ++n;
        T(county).SetHolder(&count);
        T(duchy).SetHolder(&duke);
        T(kingdom).SetHolder(&king);
        count.SetLiege(&duke);
        ASSERT_EQ(count.GetLiege(), &duke);
        ASSERT_EQ(count.GetLiege(), &duke); // the kept answer
        CTitle* const duchyTitle = LookupTitle(duchy);
        c.make(count, duke, king, county, duchy);
        const std::string liege = c.liege;
        CCharacter* const expected = liege == "king" ? &king : nullptr;
        EXPECT_EQ(count.GetLiege(), expected);
        // Back in the table for the teardown, which deletes it.
        SetTitleAt(duchy, duchyTitle);
    }
}

TEST_F(CharacterQueriesTest, RankValueByPrimaryTitleAndVassals)
{
    CCharacter& king = Ruler(1300);
    EXPECT_FLOAT_EQ(king.GetRankValue(), 0.0F); // no title
    T(1300).SetHolder(&king);
    T(1301).SetHolder(&king);
    CCharacter& duke = Ruler(1001);
    CCharacter& count = Ruler(5);
    T(1001).SetHolder(&duke);
    T(1002).SetHolder(&duke);
    T(5).SetHolder(&count);
    T(1001).SetLiege(&T(1300));
    T(5).SetLiege(&T(1001));
    EXPECT_FLOAT_EQ(king.GetRankValue(), 5.0F * 2 + 3.0F * 1);
    EXPECT_FLOAT_EQ(duke.GetRankValue(), 3.0F * 2 + 1.0F);
    EXPECT_FLOAT_EQ(count.GetRankValue(), 1.0F);
    EXPECT_EQ(king.GetTitleRankSum(), 200);
    EXPECT_EQ(duke.GetDuchyCount(), 2);
    EXPECT_EQ(king.GetKingdomCount(), 2);
}

TEST_F(CharacterQueriesTest, TheHighestTitleAboveCountyIsTakenFromTheList)
{
    CList<CTitle*> titles;
    for (const std::int32_t index : {3, 1001, 1300, 1002, 1301}) {
        titles.AddTail(&T(index));
    }
    EXPECT_EQ(TakeHighestTitle(titles), &T(1300)); // the first of equals
    EXPECT_EQ(TakeHighestTitle(titles), &T(1301));
    EXPECT_EQ(TakeHighestTitle(titles), &T(1001));
    EXPECT_EQ(TakeHighestTitle(titles), &T(1002));
    EXPECT_EQ(TakeHighestTitle(titles), nullptr); // only the county is left
    EXPECT_EQ(titles.GetCount(), 1U);
}

TEST_F(CharacterQueriesTest, ANegativeTermIsAlwaysAffordableAndAnEqualOneToo)
{
    CCharacter& buyer = Character(1);
    buyer.AddScore(CSimpleScore(10.0F, 20.0F, 0.0F));
    const struct {
        CSimpleScore cost;
        bool affordable;
    } cases[] = {{CSimpleScore(-50.0F, 20.0F, 0.0F), true},
                 {CSimpleScore(10.0F, 0.0F, 0.0F), true},
                 {CSimpleScore(10.5F, 0.0F, 0.0F), false},
                 {CSimpleScore(0.0F, 0.0F, 0.1F), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(buyer.CanAfford(c.cost), c.affordable) << c.cost.GetGold() << " " << c.cost.GetPiety();
    }
}

TEST_F(CharacterQueriesTest, ExcommunicationAndPowerCountTitlesVassalsAndDemesne)
{
    CCharacter& king = Ruler(1300);
    T(1300).SetHolder(&king);
    T(7).SetHolder(&king);
    king.AddScore(CSimpleScore(0.0F, 250.0F, 40.0F));
    king.SetBaseAttributes(CAttributeTuple(6.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    CCharacter& duke = Ruler(1001);
    T(1001).SetHolder(&duke);
    T(1001).SetLiege(&T(1300));

    EXPECT_FLOAT_EQ(king.GetExcommunicationCost(), 40.0F + 10.0F * 2 + 12.0F * 1);
    king.SetTrait(27, true); // a heretic pays a tenth
    EXPECT_FLOAT_EQ(king.GetExcommunicationCost(), (40.0F + 20.0F + 12.0F) / 10.0F);
    EXPECT_FLOAT_EQ(duke.GetExcommunicationCost(), 1.0F + 10.0F); // piety below 1 counts 1

    EXPECT_FLOAT_EQ(king.GetPowerRating(), 6.0F + 2.5F + 10.0F * 1 + 12.0F * 1);
    GetCountryAt(1300)->SetRuler(nullptr); // no longer the ruler: no realm counts
    EXPECT_FLOAT_EQ(king.GetPowerRating(), 6.0F + 2.5F);
}

TEST_F(CharacterQueriesTest, ClericalEducationAndTheBishopsSee)
{
    CCharacter& ruler = Ruler(5);
    ruler.SetReligion(kReligionOrthodox);
    const struct {
        int trait;
        std::int32_t religion;
        std::uint32_t gender;
        bool educated;
        bool bishop;
    } cases[] = {
        {49, kReligionOrthodox, CCharacter::kMale, true, true},
        {51, kReligionOrthodox, CCharacter::kFemale, true, false},
        {52, kReligionOrthodox, CCharacter::kMale, true, true},
        {52, kReligionMuslim, CCharacter::kMale, false, false},
        {50, kReligionCatholic, CCharacter::kMale, true, false}, // not the ruler's religion
        {1, kReligionOrthodox, CCharacter::kMale, false, false},
    };
    std::int32_t number = 100;
    for (const auto& c : cases) {
        CCharacter& candidate = Character(number++);
        candidate.SetCountry(GetCountryAt(5));
        candidate.SetTrait(c.trait, true);
        candidate.SetReligion(c.religion);
        candidate.SetGender(c.gender);
        EXPECT_EQ(candidate.HasClericalEducation(), c.educated) << c.trait << " " << c.religion;
        EXPECT_EQ(candidate.CanBeBishop(), c.bishop) << c.trait << " " << c.religion;
    }
}

TEST_F(CharacterQueriesTest, SiblingsShareAParentAndAreListedOnceInAgeOrder)
{
    CCharacter& father = Character(1);
    CCharacter& mother = Character(2);
    CCharacter& self = Character(3);
    CCharacter& brother = Character(4);
    CCharacter& halfSister = Character(5);
    CCharacter& stranger = Character(6);
    self.SetBirthDate(CDate{0, 0, 1080});
    brother.SetBirthDate(CDate{0, 0, 1078});
    halfSister.SetBirthDate(CDate{0, 0, 1070});
    halfSister.SetGender(CCharacter::kFemale);
    self.SetParentIds(father.GetId(), mother.GetId());
    brother.SetParentIds(father.GetId(), mother.GetId());
    halfSister.SetParentIds(CTQID{}, mother.GetId());
    for (CCharacter* child : {&self, &brother}) {
        father.AddChild(child);
        mother.AddChild(child);
    }
    mother.AddChild(&halfSister);

    EXPECT_TRUE(self.IsSiblingOf(brother));
    EXPECT_TRUE(self.IsSiblingOf(halfSister));
    EXPECT_FALSE(self.IsSiblingOf(stranger));
    EXPECT_TRUE(father.IsParentOf(self));
    EXPECT_FALSE(father.IsParentOf(halfSister));
    EXPECT_TRUE(mother.IsParentOf(halfSister));

    std::vector<const CCharacter*> siblings;
    for (const CRef<CCharacter>& sibling : self.GetSiblings()) {
        siblings.push_back(sibling.Get());
    }
    EXPECT_EQ(siblings, (std::vector<const CCharacter*>{&brother, &halfSister}));
}

TEST_F(CharacterQueriesTest, StandingTowardsTheLocalPlayerAndTheChurch)
{
    CCharacter& king = Ruler(1300);
    CCharacter& duke = Ruler(1001);
    CCharacter& stranger = Ruler(1002);
    CCharacter& queen = Character(50);
    CCharacter& courtier = Character(51); // landless, at the duke's court
    courtier.SetCountry(GetCountryAt(1001));
    T(1300).SetHolder(&king);
    T(1001).SetHolder(&duke);
    T(1002).SetHolder(&stranger);
    T(1001).SetLiege(&T(1300));
    CRelation marriage(CRelation::kMarriage, king.GetId(), queen.GetId());
    king.AddRelation(&marriage);
    queen.AddRelation(&marriage);
    ResetCountryControl();
    SetCountryController(1300, kLocalPlayerController);
    const struct {
        const CCharacter* who;
        int relation;
    } cases[] = {{&king, 0}, {&queen, 0}, {&duke, 1}, {&courtier, 1}, {&stranger, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.who->GetPlayerRelationClass(), c.relation) << c.who->GetId().number;
    }
    EXPECT_EQ(courtier.GetTopCountry(), GetCountryAt(1300));
    ResetCountryControl();

    EXPECT_FALSE(king.IsEcclesiasticalRuler());
    GetCountryAt(1300)->SetGovernment(CTQCountry::kEcclesiastical);
    EXPECT_TRUE(king.IsEcclesiasticalRuler());
    EXPECT_FALSE(courtier.IsEcclesiasticalRuler());

    // The pope's heirs are the papacy's: here the one courtier of the controller's
    // court; anyone else's come from his laws.
    CPapacy* papacy = CreatePapacy();
    const PapalCountry papal(&king);
    CTQIdEvent control;
    control.SetType(CTQEVT_SETPAPALCONTROLLER);
    control.Set(CTQIdEventData::id, duke.GetId());
    papacy->HandleEvent(&control);
    EXPECT_TRUE(duke.IsPapalController());
    EXPECT_FALSE(king.IsPapalController());
    EXPECT_EQ(ListValues(king.GetHeirs()), (std::vector<CRef<CCharacter>>{CRef<CCharacter>(&courtier)}));
    EXPECT_TRUE(duke.GetHeirs().IsEmpty());
    DeletePapacy();
}

/// Records the messages posted through the characters' poster.
struct PostedMessage {
    std::int32_t type;
    std::int32_t country;
    std::string second;
};
std::vector<PostedMessage> g_posted;

void RecordMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    g_posted.push_back({type, country, texts[1]});
}

TEST_F(CharacterQueriesTest, ANewClaimIsToldOnlyToTheLocalPlayerOfARealCountry)
{
    SetCharacterMessagePoster(&RecordMessage);
    const struct {
        const char* what;
        std::int32_t slot;
        std::uint32_t controller;
        bool running;
        bool told;
    } cases[] = {
        {"the local player's country", 5, kLocalPlayerController, true, true},
        {"a computer's country", 5, kComputerController, true, false},
        {"another machine's player", 5, kRemotePlayerController, true, false},
        {"no game running", 5, kLocalPlayerController, false, false},
        {"the court of none", kNoneSlot, kLocalPlayerController, true, false},
    };
    std::int32_t number = 1;
    for (const auto& c : cases) {
        g_posted.clear();
        ResetCountryControl();
        SetCountryController(c.slot, c.controller);
        SetGameRunning(c.running);
        CTQCountry& country = Country(c.slot);
        CCharacter& claimant = Character(number);
        claimant.SetName("Aldric");
        claimant.SetCountry(&country);
        CClaim claim(9, claimant.GetId());
        claim.SetId(CTQID{14, number++});
        claim.Register(); // the claimant takes it
        EXPECT_TRUE(claimant.GetClaims().Contains(claim.GetId())) << c.what;
        if (c.told) {
            ASSERT_EQ(g_posted.size(), 1U) << c.what;
            EXPECT_EQ(g_posted[0].type, 40);
            EXPECT_EQ(g_posted[0].country, c.slot);
            EXPECT_EQ(g_posted[0].second, "Aldric");
        } else {
            EXPECT_TRUE(g_posted.empty()) << c.what;
        }
        claim.Detach();
        SetCountryAt(c.slot, nullptr);
    }
    SetGameRunning(false);
    ResetCountryControl();
    SetCharacterMessagePoster(nullptr);
}

} // namespace
