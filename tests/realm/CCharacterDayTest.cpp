/** @file CCharacterDayTest.cpp A character's day: clean claims, the courtier who follows his family, the homeless who find a court, conception and pregnancy. */
#include "realm/CCharacter.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "realm/CClaim.h"
#include "support/LifeWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class CharacterDayTest : public LifeWorld {
protected:
    void TearDown() override
    {
        claims_.clear();
        LifeWorld::TearDown();
    }

    /// A registered claim of the character on the title of the index, not yet listed by him.
    CTQID Claim(const CCharacter& claimant, std::int32_t title)
    {
        claims_.push_back(std::make_unique<CClaim>(static_cast<std::uint32_t>(title), claimant.GetId()));
        const CTQID id{kFirstDynamicKind, static_cast<std::int32_t>(claims_.size())};
        claims_.back()->SetId(id);
        return id;
    }

    /// Read as the game reads them, without marking them changed.
    static std::vector<CTQID> ClaimsOf(const CCharacter& character)
    {
        std::vector<CTQID> ids;
        for (const CTQID& id : character.GetClaims()) {
            ids.push_back(id);
        }
        return ids;
    }

    /// A married couple.
    void Marry(CCharacter& husband, CCharacter& wife)
    {
        husband.SetGender(CCharacter::kMale);
        wife.SetGender(CCharacter::kFemale);
        Relate(CRelation::kMarriage, &husband, &wife);
    }

    /// A wife and her husband at the court, both of the age.
    std::pair<CCharacter*, CCharacter*> Couple(CTQCountry* court, int age)
    {
        CCharacter* wife = Person(court);
        CCharacter* husband = Person(court);
        Marry(*husband, *wife);
        SetAge(*wife, age);
        SetAge(*husband, age);
        return {wife, husband};
    }

    std::vector<std::unique_ptr<CClaim>> claims_;
};

TEST_F(CharacterDayTest, ClaimsOnHeldTitlesGoDailyDuplicatesEverySeventhDayAndTheCourtMoveWaitsForTheFiftyThird)
{
    Person();                          // (10, 1)
    CCharacter* son = Person();        // (10, 2)
    CCharacter* father = Ruler(2);     // rules another country
    CTQCountry* court = Ruler(1)->GetCountry();
    son->SetCountry(court);
    son->SetParentIds(father->GetId(), CTQID{});
    const std::int32_t held = static_cast<std::int32_t>(rulerTitles_.Ensure(*son).GetIndex());
    const std::int32_t fathers = static_cast<std::int32_t>(father->GetPrimaryTitle()->GetIndex());
    const CTQID onHeld = Claim(*son, held);
    const CTQID first = Claim(*son, fathers);
    const CTQID second = Claim(*son, fathers);
    const CTQID gone{kFirstDynamicKind, 999};
    for (const CTQID id : {onHeld, first, gone, second}) {
        son->GetClaims().AddTail(id);
    }

    // 1 January 1066, day ordinal 383760: id number 2 leaves 1 by 7 and 42 by 53.
    today_ = CDate(0, 0, 1066);
    SetAge(*son, 18);
    son->TimerDay(nullptr);
    EXPECT_EQ(ClaimsOf(*son), (std::vector<CTQID>{first, second}));
    EXPECT_EQ(son->GetCountry(), court);

    // 13 August 1066, day ordinal 383983: 383985 is a multiple of 7 and of 53. The
    // first of the two claims on one title goes; the son of 18 joins his father.
    today_ = CDate(13, 7, 1066);
    son->TimerDay(nullptr);
    EXPECT_EQ(ClaimsOf(*son), std::vector<CTQID>{second});
    EXPECT_EQ(son->GetCountry(), father->GetCountry());
    EXPECT_EQ(son->GetCourtPosition(), CCharacter::kCourtier);
}

TEST_F(CharacterDayTest, OnTheClaimsCheckDayEachClaimGoesWhileAnotherOfHisStandsOnItsTitle)
{
    // (10, 1): 1 January 1066, day ordinal 383760, is his claims' check day, not his court's.
    CCharacter* claimant = Person();
    const auto first = static_cast<std::int32_t>(Ruler(2)->GetPrimaryTitle()->GetIndex());
    const auto second = static_cast<std::int32_t>(Ruler(3)->GetPrimaryTitle()->GetIndex());
    const auto held = static_cast<std::int32_t>(rulerTitles_.Ensure(*claimant).GetIndex());
    today_ = CDate(0, 0, 1066);
    SetAge(*claimant, 30);
    // a, b, c on the first title, d on the second, h on his own; x finds nothing.
    const std::map<char, CTQID> ids = {{'a', Claim(*claimant, first)}, {'b', Claim(*claimant, first)},
                                       {'c', Claim(*claimant, first)}, {'d', Claim(*claimant, second)},
                                       {'h', Claim(*claimant, held)},  {'x', CTQID{kFirstDynamicKind, 999}}};
    const struct {
        const char* listed;
        bool locked;
        const char* kept;
    } cases[] = {
        {"abc", false, "c"},
        {"aa", false, "aa"},   // one claim listed twice is no second claim
        {"aab", false, "b"},
        {"xadhb", false, "db"},
        {"ab", true, ""},      // a locked list marks a, and the marked a still counts against b
        {"dhx", false, "d"},
    };
    for (const auto& c : cases) {
        CList<CTQID>& claims = claimant->GetClaims();
        claims.RemoveAll();
        for (const char* letter = c.listed; *letter != '\0'; ++letter) {
            claims.AddTail(ids.at(*letter));
        }
        if (c.locked) {
            claims.Lock();
        }
        claimant->TimerDay(nullptr);
        claims.Unlock();
        std::vector<CTQID> expected;
        for (const char* letter = c.kept; *letter != '\0'; ++letter) {
            expected.push_back(ids.at(*letter));
        }
        EXPECT_EQ(ClaimsOf(*claimant), expected) << c.listed;
    }
}

TEST_F(CharacterDayTest, AClaimCleanedAwayAfterQuietDaysStillGoesTheDayAfterWhatLeavesItToTheCleaning)
{
    // Each change comes after days on which the cleaning found nothing to drop; the
    // next day's cleaning (the twins' on their check day) must still see it.
    enum class Change { Destroyed, Unregistered, Renumbered, TitleGained, TwinListed, IdListed, UnnumberedAdded };
    const struct {
        Change change;
        bool checkDay; ///< the change is looked at on a claims' check day
    } cases[] = {
        {Change::Destroyed, false},   {Change::Destroyed, true},  {Change::Unregistered, false},
        {Change::Renumbered, false},  {Change::TitleGained, false}, {Change::TwinListed, true},
        {Change::IdListed, false},    {Change::UnnumberedAdded, false},
    };
    std::int32_t slot = 2;
    // The days run on from case to case: a tenure begun today must come after the last.
    today_ = CDate(0, 0, 1066);
    for (const auto& c : cases) {
        CCharacter* claimant = Person();
        CCharacter* holder = Ruler(slot++);
        CTitle& title = *holder->GetPrimaryTitle();
        SetAge(*claimant, 30);
        const CTQID kept = Claim(*claimant, static_cast<std::int32_t>(title.GetIndex()));
        CClaim& claim = *claims_.back();
        claimant->AddClaim(claim);
        ASSERT_EQ(ClaimsOf(*claimant), std::vector<CTQID>{kept});
        // Quiet days, a check day among them.
        for (int day = 0; day < 8; ++day) {
            claimant->TimerDay(nullptr);
            today_.AddDays(1);
        }
        ASSERT_EQ(ClaimsOf(*claimant), std::vector<CTQID>{kept});
        std::vector<CTQID> after;
        switch (c.change) {
        case Change::Destroyed:
            claims_.pop_back();
            break;
        case Change::Unregistered:
            claim.Unregister();
            break;
        case Change::Renumbered:
            claim.SetId(CTQID{kFirstDynamicKind, 5000 + slot});
            break;
        case Change::TitleGained:
            title.SetHolder(claimant);
            break;
        case Change::TwinListed: {
            const CTQID twin = Claim(*claimant, static_cast<std::int32_t>(title.GetIndex()));
            claimant->GetClaims().AddTail(twin);
            after.push_back(twin);
            break;
        }
        case Change::IdListed:
            claimant->GetClaims().AddTail(CTQID{kFirstDynamicKind, 999});
            after.push_back(kept);
            break;
        case Change::UnnumberedAdded:
            // A claim that never took an id: the null id it lists finds nothing.
            claims_.push_back(std::make_unique<CClaim>(title.GetIndex() + 1, claimant->GetId()));
            claimant->AddClaim(*claims_.back());
            after.push_back(kept);
            break;
        }
        if (c.checkDay) {
            GoToCheckDay(*claimant, 7);
        } else if ((today_.GetOrdinal() + claimant->GetId().number) % 7 == 0) {
            today_.AddDays(1);
        }
        claimant->TimerDay(nullptr);
        EXPECT_EQ(ClaimsOf(*claimant), after) << static_cast<int>(c.change);
    }
}

TEST_F(CharacterDayTest, ACourtierOfTwentyFollowsHisLivingRulingFatherAtHisNextCheckButNotAtTwentyOne)
{
    // The father first, then the mother, each only while alive at a court other than
    // "NONE"; both only up to 20. Only a plain courtier moves, never a ruler or one in
    // office. Whatever the day does, its answer is 0.
    enum class Parent { Absent, AtCourt, Dead, Homeless };
    enum class Goes { Stays, ToFather, ToMother };
    enum class Office { Courtier, Chancellor, Ruler };
    const struct {
        int age;
        Parent father;
        Parent mother;
        Goes goes;
        Office office = Office::Courtier;
    } cases[] = {
        {20, Parent::AtCourt, Parent::Absent, Goes::ToFather},
        {21, Parent::AtCourt, Parent::Absent, Goes::Stays},
        {20, Parent::Dead, Parent::Absent, Goes::Stays},
        {20, Parent::AtCourt, Parent::AtCourt, Goes::ToFather},
        {20, Parent::Dead, Parent::AtCourt, Goes::ToMother},
        {20, Parent::Homeless, Parent::AtCourt, Goes::ToMother},
        {20, Parent::Absent, Parent::AtCourt, Goes::ToMother},
        {21, Parent::Dead, Parent::AtCourt, Goes::Stays},
        {20, Parent::Absent, Parent::Dead, Goes::Stays},
        {20, Parent::Absent, Parent::Homeless, Goes::Stays},
        {18, Parent::AtCourt, Parent::AtCourt, Goes::Stays, Office::Chancellor},
        {18, Parent::AtCourt, Parent::AtCourt, Goes::Stays, Office::Ruler},
    };
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    std::int32_t slot = 1;
    const auto parent = [this, &slot](Parent where) -> CCharacter* {
        if (where == Parent::Absent) {
            return nullptr;
        }
        CCharacter* relative = where == Parent::Homeless ? Person(None()) : Ruler(slot++);
        if (where == Parent::Dead) {
            relative->SetDeathDate(CDate(0, 0, 1100));
        }
        return relative;
    };
    for (const auto& c : cases) {
        CCharacter* father = parent(c.father);
        CCharacter* mother = parent(c.mother);
        if (mother != nullptr) {
            mother->SetGender(CCharacter::kFemale);
        }
        CCharacter* host = Ruler(slot++);
        CTQCountry* court = host->GetCountry();
        CCharacter* son = c.office == Office::Ruler ? host : Person(court);
        if (c.office == Office::Chancellor) {
            son->SetCourtPosition(CCharacter::kChancellor);
        }
        son->SetParentIds(father != nullptr ? father->GetId() : CTQID{}, mother != nullptr ? mother->GetId() : CTQID{});
        const std::string what = "at " + std::to_string(c.age) + ", father " + std::to_string(static_cast<int>(c.father)) +
                                 ", mother " + std::to_string(static_cast<int>(c.mother)) + ", office " +
                                 std::to_string(static_cast<int>(c.office));
        GoToCheckDay(*son, 53);
        today_.AddDays(-1);
        SetAge(*son, c.age);
        EXPECT_EQ(son->HandleEvent(&day), 0) << what;
        EXPECT_EQ(son->GetCountry(), court) << "the day before, " << what;

        today_.AddDays(1);
        SetAge(*son, c.age);
        EXPECT_EQ(son->HandleEvent(&day), 0) << what;
        CTQCountry* expected = c.goes == Goes::ToFather   ? father->GetCountry()
                               : c.goes == Goes::ToMother ? mother->GetCountry()
                                                          : court;
        EXPECT_EQ(son->GetCountry(), expected) << what;
        if (c.office == Office::Courtier) {
            EXPECT_EQ(son->GetCourtPosition(), CCharacter::kCourtier) << what;
        }
    }
}

TEST_F(CharacterDayTest, AWifeFollowsHerHusbandButAHusbandOnlyAWifeWithATitleOrAnOffice)
{
    CTQCountry* his = Ruler(1)->GetCountry();
    CTQCountry* hers = Ruler(2)->GetCountry();
    CCharacter* husband = Person(his);
    CCharacter* wife = Person(hers);
    Marry(*husband, *wife);
    SetAge(*husband, 30);
    SetAge(*wife, 25);

    GoToCheckDay(*husband, 53);
    husband->TimerDay(nullptr);
    EXPECT_EQ(husband->GetCountry(), his);
    GoToCheckDay(*wife, 53);
    wife->TimerDay(nullptr);
    EXPECT_EQ(wife->GetCountry(), his);

    // A wife in office keeps her husband at her court.
    CTQCountry* third = Ruler(3)->GetCountry();
    CCharacter* courtier = Person(third);
    CCharacter* chancellor = Person(hers);
    Marry(*courtier, *chancellor);
    SetAge(*courtier, 30);
    chancellor->SetCourtPosition(CCharacter::kChancellor);
    GoToCheckDay(*courtier, 53);
    courtier->TimerDay(nullptr);
    EXPECT_EQ(courtier->GetCountry(), hers);
}

TEST_F(CharacterDayTest, AHomelessCourtierWithoutLivingRelativesTakesTheBestFullCourtOrStaysHomeless)
{
    // Courts of four places in the county slots; the homeless man is catholic of culture 0.
    const auto fill = [this](CTQCountry* court) {
        for (int i = 0; i < 4; ++i) {
            Person(court);
        }
    };
    CCharacter* kin = Ruler(1);        // his culture and religion: 90 + 100 + 60 (no dynasties)
    CCharacter* stranger = Ruler(2);   // 60 only
    CCharacter* emptyCourt = Ruler(3); // the best score, but it has room
    stranger->SetCulture(5);
    stranger->SetReligion(2);

    CCharacter* homeless = Person(None());
    CCharacter* father = Person(kin->GetCountry());
    father->SetDeathDate(CDate(0, 0, 1090));
    homeless->SetParentIds(father->GetId(), CTQID{});
    SetAge(*homeless, 30);
    GoToCheckDay(*homeless, 53);

    // Every court has room: he stays.
    homeless->TimerDay(nullptr);
    EXPECT_EQ(homeless->GetCountry(), None());

    // Both other courts full: the better scored one takes him, though the open court scores more.
    fill(kin->GetCountry());
    fill(stranger->GetCountry());
    homeless->TimerDay(nullptr);
    EXPECT_EQ(homeless->GetCountry(), kin->GetCountry());
    EXPECT_NE(emptyCourt->GetCountry(), homeless->GetCountry());

    // Each claim on a title of the kin's ruler costs 25: ten of them bring his court
    // below 25, and the stranger's takes the claimant. (Not on a day of the claims'
    // check, which would keep one claim of the ten.)
    CCharacter* claimant = Person(None());
    SetAge(*claimant, 30);
    const std::int32_t title = static_cast<std::int32_t>(kin->GetPrimaryTitle()->GetIndex());
    for (int i = 0; i < 10; ++i) {
        claimant->GetClaims().AddTail(Claim(*claimant, title));
    }
    GoToCheckDay(*claimant, 53);
    if ((today_.GetOrdinal() + claimant->GetId().number) % 7 == 0) {
        today_.AddDays(1);
        GoToCheckDay(*claimant, 53);
    }
    claimant->TimerDay(nullptr);
    EXPECT_EQ(claimant->GetCountry(), stranger->GetCountry());
}

TEST_F(CharacterDayTest, TheCourtScoreWeighsTheDayAndSlotCourtiersCultureAndReligionAndTakesTheFirstOfEquals)
{
    // A court scores (day + slot) mod 20 - its courtiers, + 90 for his culture, + 100 for
    // his religion, + 60 for the dynasty (none on either side here); the homeless man
    // takes the best full court, the first of equals. Each case puts its courts at a
    // base slot whose (day + slot) mod 20 is 0: one slot later it is 1, twenty later 0.
    struct Court {
        std::int32_t offset; ///< from the base slot
        bool culture;        ///< the ruler shares his culture
        bool religion;       ///< the ruler shares his religion
        int adults;          ///< at court beside the ruler; 4 fill a county's four places
    };
    const struct {
        const char* what;
        std::vector<Court> courts;
        std::size_t chosen;
    } cases[] = {
        {"the later slot scores one more", {{0, true, true, 4}, {1, true, true, 4}}, 1},
        {"ten more courtiers cost ten", {{0, true, true, 4}, {1, true, true, 14}}, 0},
        {"the culture's 90", {{0, true, false, 4}, {1, false, false, 4}}, 0},
        {"the religion's 100", {{0, false, true, 4}, {1, false, false, 4}}, 0},
        {"of two equal the first", {{0, true, true, 4}, {20, true, true, 4}}, 0},
        {"one free place is room", {{0, true, true, 4}, {1, true, true, 3}}, 0},
    };
    std::int32_t base = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCharacter* homeless = Person(None());
        SetAge(*homeless, 30);
        GoToCheckDay(*homeless, 53);
        base += 40 + (20 - today_.day % 20) % 20 - base % 20;
        std::vector<CTQCountry*> courts;
        for (const Court& court : c.courts) {
            CCharacter* ruler = Ruler(base + court.offset);
            ruler->SetCulture(court.culture ? homeless->GetCulture() : homeless->GetCulture() + 1);
            ruler->SetReligion(court.religion ? homeless->GetReligion() : homeless->GetReligion() + 2);
            for (int i = 0; i < court.adults; ++i) {
                Person(ruler->GetCountry());
            }
            courts.push_back(ruler->GetCountry());
        }
        homeless->TimerDay(nullptr);
        EXPECT_EQ(homeless->GetCountry(), courts[c.chosen]);
        for (const Court& court : c.courts) {
            SetCountryAt(base + court.offset, nullptr);
        }
    }

    // The first slot of the table holds a court too.
    CCharacter* homeless = Person(None());
    SetAge(*homeless, 30);
    GoToCheckDay(*homeless, 53);
    CCharacter* first = Ruler(0);
    for (int i = 0; i < 4; ++i) {
        Person(first->GetCountry());
    }
    homeless->TimerDay(nullptr);
    EXPECT_EQ(homeless->GetCountry(), first->GetCountry());
    SetCountryAt(0, nullptr);
}

TEST_F(CharacterDayTest, TheHomelessGoToAnyLivingRelativesCourtAndTheCourtlessToTheNoneCourt)
{
    CTQCountry* sisters = Ruler(1)->GetCountry();
    CCharacter* mother = Person(sisters);
    mother->SetDeathDate(CDate(0, 0, 1095));
    CCharacter* sister = Person(sisters);
    CCharacter* homeless = Person(None());
    for (CCharacter* child : {sister, homeless}) {
        child->SetParentIds(CTQID{}, mother->GetId());
        mother->AddChild(child);
    }
    SetAge(*homeless, 40);
    GoToCheckDay(*homeless, 53);
    homeless->TimerDay(nullptr);
    EXPECT_EQ(homeless->GetCountry(), sisters);

    // A court whose country is gone sends its people to the "NONE" court, on any day.
    CCharacter* stranded = Person(Country(7));
    SetCountryAt(7, nullptr);
    stranded->TimerDay(nullptr);
    EXPECT_EQ(stranded->GetCountry(), None());
}

TEST_F(CharacterDayTest, TheHomelessTakeTheFirstRelativeAtACourtSpouseFatherMotherChildrenThenSiblings)
{
    // A homeless man of 40 (too old to follow his parents from a court of his own) and
    // his kin, each a letter: '-' none, 'd' dead at a court, 'n' alive at the "NONE"
    // court, 'c' alive at a court of his own. The wife is a plain courtier without a
    // title, whom a husband at a court of his own would not follow. Every court has
    // room, so without a relative to go to he stays homeless.
    const struct {
        const char* kin; ///< wife, father, mother, elder child, younger child, sibling
        int goes;        ///< the index of the relative whose court he takes, -1 none
    } cases[] = {
        {"cccccc", 0}, {"-ccccc", 1}, {"ndcccc", 2}, {"---ccc", 3}, {"---dcc", 4},
        {"---nnc", 5}, {"-dd--c", 5}, {"dddddd", -1}, {"nnnnnn", -1}, {"------", -1},
    };
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    std::int32_t slot = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kin);
        CCharacter* homeless = Person(None());
        homeless->SetGender(CCharacter::kMale);
        SetAge(*homeless, 40);
        std::vector<CCharacter*> kin;
        for (int i = 0; i < 6; ++i) {
            const char where = c.kin[i];
            CCharacter* relative = nullptr;
            if (where == 'n') {
                relative = Person(None());
            } else if (where != '-') {
                relative = Person(Ruler(slot++)->GetCountry());
                if (where == 'd') {
                    relative->SetDeathDate(CDate(0, 0, 1095));
                }
            }
            kin.push_back(relative);
        }
        if (kin[0] != nullptr) {
            Marry(*homeless, *kin[0]);
        }
        // A sibling is a child of his father: a dead one stands in where he has none.
        CCharacter* father = kin[1];
        if (father == nullptr && kin[5] != nullptr) {
            father = Person(Ruler(slot++)->GetCountry());
            father->SetDeathDate(CDate(0, 0, 1095));
        }
        homeless->SetParentIds(father != nullptr ? father->GetId() : CTQID{},
                               kin[2] != nullptr ? kin[2]->GetId() : CTQID{});
        if (father != nullptr) {
            father->AddChild(homeless);
            if (kin[5] != nullptr) {
                kin[5]->SetParentIds(father->GetId(), CTQID{});
                SetAge(*kin[5], 35);
                father->AddChild(kin[5]);
            }
        }
        for (int i : {3, 4}) {
            if (kin[i] != nullptr) {
                kin[i]->SetParentIds(homeless->GetId(), CTQID{});
                SetAge(*kin[i], i == 3 ? 15 : 10);
                homeless->AddChild(kin[i]);
            }
        }
        if (kin[3] != nullptr && kin[4] != nullptr) {
            ASSERT_EQ(homeless->GetChildren().GetHead()->data.Get(), kin[3]);
        }
        GoToCheckDay(*homeless, 53);
        EXPECT_EQ(homeless->HandleEvent(&day), 0);
        EXPECT_EQ(homeless->GetCountry(), c.goes < 0 ? None() : kin[static_cast<std::size_t>(c.goes)]->GetCountry());
    }
}

TEST_F(CharacterDayTest, AWomansDailyChanceToConceiveFollowsHerAgeHerChildrenAndTheWeakerFertility)
{
    const struct {
        const char* what;
        int age;
        float fertility;
        float husbands;
        int children;
        std::optional<double> chance;
    } cases[] = {
        // 6.0 x 0.9 = 5.4 against 8.0; two children raise it by 3 to 8.4.
        {"26, two children", 26, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(8.4, 4) / 900000.0)},
        // 5.4 + 5 = 10.4, held at 10.
        {"26, no child", 26, 6.0F, 8.0F, 0, 1.0 - std::pow(0.5, 10000.0 / 900000.0)},
        // The husband's 3.0 is the weaker.
        {"26, weak husband", 26, 6.0F, 3.0F, 2, 1.0 - std::pow(0.5, std::pow(6.0, 4) / 900000.0)},
        // 6.0 x 0.9 x 0.85 x 0.8 x 0.5 = 1.836, no bonus from 30 on.
        {"41", 41, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(1.836, 4) / 900000.0)},
        {"16", 16, 6.0F, 8.0F, 0, 1.0 - std::pow(0.5, 10000.0 / 900000.0)},
        {"15", 15, 6.0F, 8.0F, 0, std::nullopt},
        {"45", 45, 6.0F, 8.0F, 0, 1.0 - std::pow(0.5, std::pow(1.836, 4) / 900000.0)},
        {"46", 46, 6.0F, 8.0F, 0, std::nullopt},
        // Each factor only above its age: 25 none, 30 the 0.9, 35 also the 0.85, 40
        // also the 0.8; the bonus of the children only below 30.
        {"25", 25, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(9.0, 4) / 900000.0)},
        {"29", 29, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(8.4, 4) / 900000.0)},
        {"30", 30, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(5.4, 4) / 900000.0)},
        {"31", 31, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(4.59, 4) / 900000.0)},
        {"35", 35, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(4.59, 4) / 900000.0)},
        {"36", 36, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(3.672, 4) / 900000.0)},
        {"40", 40, 6.0F, 8.0F, 2, 1.0 - std::pow(0.5, std::pow(3.672, 4) / 900000.0)},
        // Six children take one off: 6.0 x 0.9 + (5 - 6).
        {"26, six children", 26, 6.0F, 8.0F, 6, 1.0 - std::pow(0.5, std::pow(4.4, 4) / 900000.0)},
        // The bonus only above 0.5: a p of 0.5 stays, 0.6 at 20 gains 5.
        {"fertility 0.5", 20, 0.5F, 8.0F, 0, 1.0 - std::pow(0.5, std::pow(0.5, 4) / 900000.0)},
        {"fertility 0.6", 20, 0.6F, 8.0F, 0, 1.0 - std::pow(0.5, std::pow(5.6, 4) / 900000.0)},
    };
    CCharacter* ruler = Ruler(1);
    for (const auto& c : cases) {
        auto [wife, husband] = Couple(ruler->GetCountry(), c.age);
        wife->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, c.fertility));
        husband->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, c.husbands));
        for (int i = 0; i < c.children; ++i) {
            CCharacter* child = Person();
            SetAge(*child, 5 + i);
            wife->AddChild(child);
        }
        const std::optional<double> chance = wife->GetConceptionChance();
        ASSERT_EQ(chance.has_value(), c.chance.has_value()) << c.what;
        if (chance) {
            EXPECT_NEAR(*chance, *c.chance, 1e-6) << c.what;
        }
    }
    EXPECT_NEAR(1.0 - std::pow(0.5, std::pow(8.4, 4) / 900000.0), 0.0038, 0.00005);
}

TEST_F(CharacterDayTest, NoConceptionForAManAnUnmarriedOrPregnantWomanOrWithinAMonthOfHerLastChild)
{
    CTQCountry* court = Ruler(1)->GetCountry();
    auto [wife, husband] = Couple(court, 26);
    EXPECT_FALSE(husband->GetConceptionChance().has_value());
    CCharacter* unmarried = Person(court);
    unmarried->SetGender(CCharacter::kFemale);
    SetAge(*unmarried, 26);
    EXPECT_FALSE(unmarried->GetConceptionChance().has_value());

    // A son of 10 days and an elder daughter: sons come first, so the daughter ends the
    // list and the wait after a birth does not hold her back.
    CCharacter* son = Person();
    SetAge(*son, 0, 10);
    wife->AddChild(son);
    EXPECT_FALSE(wife->GetConceptionChance().has_value());
    CCharacter* daughter = Person();
    daughter->SetGender(CCharacter::kFemale);
    SetAge(*daughter, 3);
    wife->AddChild(daughter);
    EXPECT_TRUE(wife->GetConceptionChance().has_value());

    CTQImpregnationEvent pregnancy;
    pregnancy.SetType(CTQEVT_IMPREGNATION);
    pregnancy.Set(CTQImpregnationEventData::second, husband->GetId());
    pregnancy.Set(CTQImpregnationEventData::date, today_);
    wife->HandleEvent(&pregnancy);
    EXPECT_FALSE(wife->GetConceptionChance().has_value());

    // The wait is one month: a last child of 29 days holds her back, one of 30 days or
    // of two months does not.
    const struct {
        int days;
        bool conceives;
    } waits[] = {{29, false}, {30, true}, {60, true}};
    for (const auto& w : waits) {
        auto [mother, father] = Couple(court, 26);
        CCharacter* child = Person();
        SetAge(*child, 0, w.days);
        mother->AddChild(child);
        EXPECT_EQ(mother->GetConceptionChance().has_value(), w.conceives) << w.days << " days";
    }
}

TEST_F(CharacterDayTest, AConceptionAsksTheCharacterServerForHerWithHerHusbandAndToday)
{
    auto [wife, husband] = Couple(Ruler(1)->GetCountry(), 20);
    wife->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 10.0F));
    husband->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 10.0F));
    SeedRandom(5);
    // About one day in 130: within 5000 days she conceives.
    for (int day = 0; day < 5000 && Queued().empty(); ++day) {
        wife->TimerDay(nullptr);
    }
    ASSERT_EQ(Queued().size(), 1U);
    const CTQImpregnationEvent request(*Queued().front());
    EXPECT_EQ(request.GetType(), CTQEVT_IMPREGNATION);
    EXPECT_EQ(request.GetReceiver(), (CTQID{2, 10}));
    EXPECT_EQ(request.Get(CTQImpregnationEventData::first), wife->GetId());
    EXPECT_EQ(request.Get(CTQImpregnationEventData::second), husband->GetId());
    EXPECT_EQ(request.Get(CTQImpregnationEventData::date), today_);
}

TEST_F(CharacterDayTest, SheConceivesWhenTheDrawFallsBelowHerChance)
{
    auto [wife, husband] = Couple(Ruler(1)->GetCountry(), 20);
    wife->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 10.0F));
    husband->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 10.0F));
    // Held at 10: 1 - 0.5^(10^4 / 900000).
    const double chance = 1.0 - std::pow(0.5, 10000.0 / 900000.0);
    // The first seeds whose draw |Random| / 32767 falls below the chance and not, and
    // one whose draw is the highest below it (251 / 32767 = 0.00766 against 0.00767).
    const auto seedWhere = [](const auto& drawn) {
        for (std::uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (drawn(std::abs(Random()))) {
                return seed;
            }
        }
    };
    const struct {
        const char* what;
        std::uint32_t seed;
        bool conceives;
    } cases[] = {
        {"below", seedWhere([chance](int draw) { return draw / 32767.0 < chance; }), true},
        {"above", seedWhere([chance](int draw) { return draw / 32767.0 >= chance; }), false},
        {"highest below", seedWhere([](int draw) { return draw == 251; }), true},
        {"lowest above", seedWhere([](int draw) { return draw == 252; }), false},
    };
    EXPECT_LT(251 / 32767.0, chance);
    EXPECT_GE(252 / 32767.0, chance);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(c.seed);
        wife->CheckImpregnation();
        EXPECT_EQ(Queued().size(), c.conceives ? 1U : 0U);
        GetScheduler()->Clear();
    }

    // The draw is the number over 32767: a husband whose chance lies between n / 32768
    // and n / 32767 leaves a number n short of it, one whose chance lies between
    // n / 32767 and n / 32766 lets n through.
    const auto husbandWhere = [&](double over, double under) -> int {
        for (float fertility = 9.0F; fertility > 8.0F; fertility -= 0.00001F) {
            husband->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, fertility));
            const double p = *wife->GetConceptionChance();
            const int n = static_cast<int>(std::ceil(p * under));
            if (n / over < p && p < n / under) {
                return n;
            }
        }
        return 0;
    };
    SetAge(*wife, 30); // 10 x 0.9 is 9 for her: the husband's fertility is the chance's
    const struct {
        const char* what;
        double over;
        double under;
        bool conceives;
    } edges[] = {{"a chance below n / 32767", 32768.0, 32767.0, false},
                 {"a chance above n / 32767", 32767.0, 32766.0, true}};
    for (const auto& e : edges) {
        SCOPED_TRACE(e.what);
        const int n = husbandWhere(e.over, e.under);
        ASSERT_GT(n, 0);
        SeedRandom(seedWhere([n](int draw) { return draw == n; }));
        wife->CheckImpregnation();
        EXPECT_EQ(Queued().size(), e.conceives ? 1U : 0U);
        GetScheduler()->Clear();
    }
}

TEST_F(CharacterDayTest, OnlyTheAuthoritativeMachineDrawsForALivingWomansPregnancyAndItsDayDrawsNothingElsewhere)
{
    // A pregnancy of 300 days ends on the day it is looked at: the host and a game
    // without a session ask for its end; a client, or the day of a dead woman, neither
    // asks nor draws a number.
    struct SessionReset {
        ~SessionReset()
        {
            SetSessionConnectedQuery(nullptr);
            SetSessionHostQuery(nullptr);
        }
    } reset;
    const struct {
        const char* what;
        SessionQuery connected;
        SessionQuery host;
        bool dead;
        bool asks;
    } cases[] = {
        {"no session", nullptr, nullptr, false, true},
        {"the host", [] { return true; }, [] { return true; }, false, true},
        {"a client", [] { return true; }, [] { return false; }, false, false},
        {"dead, no session", nullptr, nullptr, true, false},
    };
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* husband = Person(court);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSessionConnectedQuery(c.connected);
        SetSessionHostQuery(c.host);
        CCharacter* mother = Person(court);
        mother->SetGender(CCharacter::kFemale);
        SetAge(*mother, 25);
        CTQImpregnationEvent pregnancy;
        pregnancy.SetType(CTQEVT_IMPREGNATION);
        pregnancy.Set(CTQImpregnationEventData::second, husband->GetId());
        CDate conceived = today_;
        conceived.AddDays(-300);
        pregnancy.Set(CTQImpregnationEventData::date, conceived);
        mother->HandleEvent(&pregnancy);
        if (c.dead) {
            mother->SetDeathDate(CDate(0, 0, 1100));
        }
        GameSrand(7);
        const int first = GameRand();
        GameSrand(7);
        mother->TimerDay(nullptr);
        EXPECT_EQ(Queued().size(), c.asks ? 1U : 0U);
        if (!c.asks) {
            EXPECT_EQ(GameRand(), first);
        }
        GetScheduler()->Clear();
    }
}

TEST_F(CharacterDayTest, APregnancyEndsAfterItsTwoHundredFortiethDayAndNoLaterThanItsTwoHundredSeventySixth)
{
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* husband = Person(court);
    const struct {
        std::int32_t day;
        bool ends;
    } cases[] = {{0, false}, {120, false}, {240, false}, {276, true}, {300, true}};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (const auto& c : cases) {
            CCharacter* mother = Person(court);
            mother->SetGender(CCharacter::kFemale);
            CTQImpregnationEvent pregnancy;
            pregnancy.SetType(CTQEVT_IMPREGNATION);
            pregnancy.Set(CTQImpregnationEventData::second, husband->GetId());
            CDate conceived = today_;
            conceived.AddDays(-c.day);
            pregnancy.Set(CTQImpregnationEventData::date, conceived);
            mother->HandleEvent(&pregnancy);
            GameSrand(seed);
            SeedRandom(seed);
            mother->CheckPregnancy();
            const std::vector<CTQEvent*> queued = Queued();
            EXPECT_EQ(!queued.empty(), c.ends) << "day " << c.day << ", seed " << seed;
            for (const CTQEvent* event : queued) {
                const std::uint32_t type = event->GetType();
                EXPECT_TRUE(type == CTQEVT_BIRTH || type == CTQEVT_MISSCARRIGE || type == CTQEVT_DEATH_CHILDBIRTH)
                    << type;
            }
            GetScheduler()->Clear();
        }
    }
}

TEST_F(CharacterDayTest, TheDrawsOfADuePregnancyChooseItsDayAndBirthMiscarriageOrDeath)
{
    // The draws, in order: r1 = (rand mod 10000) / 10000 for the day, r2 for the outcome,
    // r3 (odd or even) after a failed birth. Each case takes the first seed whose draws
    // fit; the mother has health 0 unless the case gives her more, so a childless one
    // needs r2 mod 100 <= 85 for a birth, and each child of hers counts one against it.
    struct Draws {
        int first; ///< the generator's number behind r1
        float r1;
        int r2;
        int r3;
    };
    const auto draws = [](std::uint32_t seed) {
        GameSrand(seed);
        const int first = GameRand();
        const float r1 = static_cast<float>(first % 10000) / 10000.0F;
        const int r2 = GameRand();
        return Draws{first, r1, r2, GameRand()};
    };
    const struct {
        const char* what;
        std::int32_t day;
        bool (*fits)(const Draws&);
        std::uint32_t outcome; // 0: not yet
        int children = 0;
        float health = 0.0F;
        bool fatherGone = false; ///< the child's father's id finds nobody
    } cases[] = {
        {"day 240, r1 below 1 %", 240, [](const Draws& d) { return d.r1 < 0.01F; }, 0},
        {"day 241, r1 below 1 %", 241, [](const Draws& d) { return d.r1 < 0.01F && d.r2 % 100 <= 85; }, CTQEVT_BIRTH},
        {"day 241, r1 at 1 %", 241, [](const Draws& d) { return d.r1 >= 0.01F && d.r1 < 0.15F; }, 0},
        {"day 265, r1 below 15 %", 265, [](const Draws& d) { return d.r1 >= 0.01F && d.r1 < 0.15F; }, 0},
        {"day 266, r1 below 15 %", 266, [](const Draws& d) { return d.r1 >= 0.01F && d.r1 < 0.15F && d.r2 % 100 <= 85; },
         CTQEVT_BIRTH},
        {"day 266, r1 at 15 %", 266, [](const Draws& d) { return d.r1 >= 0.15F; }, 0},
        {"day 275, r1 at 15 %", 275, [](const Draws& d) { return d.r1 >= 0.15F; }, 0},
        {"day 276: a birth", 276, [](const Draws& d) { return d.r2 % 100 <= 85; }, CTQEVT_BIRTH},
        {"day 276: a miscarriage", 276, [](const Draws& d) { return d.r2 % 100 > 85 && d.r3 % 2 == 1; },
         CTQEVT_MISSCARRIGE},
        {"day 276: death in childbirth", 276, [](const Draws& d) { return d.r2 % 100 > 85 && d.r3 % 2 == 0; },
         CTQEVT_DEATH_CHILDBIRTH},
        // r1 is the number mod 10000 over 10000: 10000 gives 0, 9999 gives 0.9999.
        {"day 241, a number of 10000", 241,
         [](const Draws& d) { return d.first == 10000 && d.r2 % 100 > 85 && d.r3 % 2 == 1; }, CTQEVT_MISSCARRIGE},
        {"day 241, a number of 9999", 241, [](const Draws& d) { return d.first == 9999; }, 0},
        {"day 241, a number of 100 is 1 %", 241, [](const Draws& d) { return d.first % 10000 == 100; }, 0},
        {"day 276, r2 mod 100 of 85: a birth", 276, [](const Draws& d) { return d.r2 % 100 == 85; }, CTQEVT_BIRTH},
        {"day 276, two children and 84: no birth", 276,
         [](const Draws& d) { return d.r2 % 100 == 84 && d.r3 % 2 == 1; }, CTQEVT_MISSCARRIGE, 2},
        {"day 276, two children and 83: a birth", 276, [](const Draws& d) { return d.r2 % 100 == 83; }, CTQEVT_BIRTH,
         2},
        {"day 276, health 3 and 88: a birth", 276, [](const Draws& d) { return d.r2 % 100 == 88; }, CTQEVT_BIRTH, 0,
         3.0F},
        {"day 276, health 3 and 89: no birth", 276, [](const Draws& d) { return d.r2 % 100 == 89 && d.r3 % 2 == 0; },
         CTQEVT_DEATH_CHILDBIRTH, 0, 3.0F},
        {"day 276, a birth without a father", 276, [](const Draws& d) { return d.r2 % 100 <= 85; }, CTQEVT_BIRTH, 0,
         0.0F, true},
    };
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* husband = Person(court);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t seed = 1;
        while (!c.fits(draws(seed))) {
            ++seed;
        }
        CCharacter* mother = Person(court);
        mother->SetGender(CCharacter::kFemale);
        mother->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 0.0F, c.health, 0.0F));
        for (int i = 0; i < c.children; ++i) {
            CCharacter* child = Person();
            SetAge(*child, 3 + i);
            mother->AddChild(child);
        }
        CTQImpregnationEvent pregnancy;
        pregnancy.SetType(CTQEVT_IMPREGNATION);
        const CTQID father = c.fatherGone ? CTQID{10, 9999} : husband->GetId();
        pregnancy.Set(CTQImpregnationEventData::second, father);
        CDate conceived = today_;
        conceived.AddDays(-c.day);
        pregnancy.Set(CTQImpregnationEventData::date, conceived);
        mother->HandleEvent(&pregnancy);
        ASSERT_EQ(mother->GetAttributes().GetHealth(), c.health);
        GameSrand(seed);
        mother->CheckPregnancy();
        const std::vector<CTQEvent*> queued = Queued();
        if (c.outcome == 0) {
            EXPECT_TRUE(queued.empty());
        } else {
            ASSERT_EQ(queued.size(), 1U);
            EXPECT_EQ(queued[0]->GetType(), c.outcome);
            if (c.outcome == CTQEVT_BIRTH) {
                const CTQBirthEvent birth(*queued[0]);
                EXPECT_EQ(birth.Get(CTQBirthEventData::first), mother->GetId());
                EXPECT_EQ(birth.Get(CTQBirthEventData::second), c.fatherGone ? kNullId : husband->GetId());
            }
            if (c.outcome == CTQEVT_MISSCARRIGE) {
                EXPECT_EQ(queued[0]->GetReceiver(), kCharacterServerId);
                EXPECT_EQ(CTQIdEvent(*queued[0]).Get(CTQIdEventData::id), mother->GetId());
            }
        }
        GetScheduler()->Clear();
    }
}

} // namespace
