/** @file CTQCountryDayTest.cpp Tests of the country's day: its phases, the rates and war dates, strength, heathen demesne, the realm's coast, the filling of courts, debts, and the route of the day and month to the countries. */
#include "countries/CTQCountry.h"

#include "RealmWorld.h"
#include "core/CTQObjectList.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "countries/CountryObjectList.h"
#include "data/DebugLog.h"
#include "events/CScheduler.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CombatData.h"
#include "realm/CTier.h"
#include "realm/CTitleHolding.h"
#include "realm/LivingCounts.h"
#include "realm/ReligionTable.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kMale = CCharacter::kMale;
constexpr std::uint32_t kFemale = CCharacter::kFemale;

/// The living and the women among them as the global data would count them; the
/// counter adds the women made in play.
LivingCounts g_living;

/// The kind of a character made for a court, by sex and a draw of 0..99: men 0..19 kind
/// 2, 20..39 kind 3, 40..59 kind 4, 60..79 kind 5, 80..99 kind 1; women 0..24 kind 5,
/// 25..54 kind 3, 55..74 kind 4, 75..99 kind 1.
std::uint32_t ExpectedKind(std::uint32_t gender, int roll)
{
    if (gender == kFemale) {
        return roll <= 24 ? 5 : roll <= 54 ? 3 : roll <= 74 ? 4 : 1;
    }
    return roll <= 19 ? 2 : roll <= 39 ? 3 : roll <= 59 ? 4 : roll <= 79 ? 5 : 1;
}

/// Countries 1..4 of the realm world, and "NONE", the country of the characters of no
/// country, with a pool of characters; the scheduler holds what the day queues.
class CountryDayTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        CreateScheduler();
        SetCountryAt(kNoneSlot, &none_);
        g_living = LivingCounts{};
        SetLivingCountsQuery([] { return g_living; });
        SetLivingWomanCounter([] { ++g_living.women; });
        CloseSaveDebug();
    }
    void TearDown() override
    {
        CloseSaveDebug();
        DeletePapacy();
        SetLivingCountsQuery(nullptr);
        SetLivingWomanCounter(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        ResetCountryControl();
        ResetSystemReceivers();
        ResetCombatData();
        pool_.clear();
        counties_.clear();
        DeleteScheduler();
        RealmWorld::TearDown();
    }

    static int Day(CTQCountry& country)
    {
        CTQGenericEvent day;
        day.SetType(CTQEVT_TIMER_DAY);
        return country.HandleEvent(&day);
    }

    /// A character of the culture and sex among the characters of no country.
    CCharacter& Pooled(std::int32_t culture, std::uint32_t gender)
    {
        pool_.push_back(std::make_unique<CCharacter>());
        CCharacter& character = *pool_.back();
        character.SetCulture(culture);
        character.SetGender(gender);
        character.SetCountry(&none_);
        return character;
    }

    /// The ruler holds the county of the province.
    void GiveCounty(CCharacter& ruler, std::int32_t province)
    {
        counties_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(province)));
        CTitle& title = *counties_.back();
        title.Unregister();
        title.GetHoldings().Insert(new CTitleHolding(&ruler));
        ruler.AddTitle(title);
    }

    /// The creation events waiting in the scheduler, in order.
    using Creation = std::unique_ptr<CTQCharacterCreationEvent>;
    static std::vector<Creation> Creations()
    {
        std::vector<Creation> creations;
        GetScheduler()->ForEach([&creations](CTQEvent* event) {
            if (event->GetType() == CTQEVT_CHARACTER_CREATION) {
                creations.push_back(std::make_unique<CTQCharacterCreationEvent>(*event));
            }
        });
        return creations;
    }

    /// A client of a session: not the authoritative machine.
    static void BeClient()
    {
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }

    CTQCountry none_{kNoneSlot};
    std::vector<std::unique_ptr<CCharacter>> pool_;
    std::vector<std::unique_ptr<CTitle>> counties_;
};

TEST_F(CountryDayTest, ThePhasesAreTracedInOrderWhileDebugging)
{
    Country(1).SetName("Alba");
    EXPECT_EQ(Day(Country(1)), 0);
    CloseSaveDebug();
    EXPECT_FALSE(folder_.Exists("savedebug.txt"));

    GetSystemReceivers().debugFlag = [] { return true; };
    EXPECT_EQ(Day(Country(1)), 0);
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), "TimerDay: Alba - phase a\n"
                                             "TimerDay: Alba - phase b\n"
                                             "TimerDay: Alba - phase c\n"
                                             "TimerDay: Alba - phase d\n"
                                             "TimerDay: Alba - phase e\n");
}

TEST_F(CountryDayTest, RatesAreClampedAndOnlyTheDateOfWarOrPeaceMoves)
{
    // A new country's laws 9 and 13: scutage, census tax and tolls at most 0.7, crown
    // duty at most 0.7, church 0.3 to 0.7; the upkeep has no bounds.
    CTQCountry& country = Country(1);
    country.SetScutageRate(0.9F);
    country.SetCrownDutyRate(0.6F);
    country.SetCensusTaxRate(-0.2F);
    country.SetTollsRate(0.95F);
    country.SetChurchRate(0.1F);
    country.SetUpkeepRate(3.0F);
    const CDate before(0, 0, 1090);
    for (const bool atWar : {true, false}) {
        country.SetAtWar(atWar);
        country.GetLastWar() = before;
        country.GetLastPeace() = before;
        Day(country);
        EXPECT_EQ(country.GetLastWar(), atWar ? today_ : before) << atWar;
        EXPECT_EQ(country.GetLastPeace(), atWar ? before : today_) << atWar;
    }
    EXPECT_FLOAT_EQ(country.GetScutageRate(), 0.7F);
    EXPECT_FLOAT_EQ(country.GetCrownDutyRate(), 0.6F);
    EXPECT_FLOAT_EQ(country.GetCensusTaxRate(), 0.0F);
    EXPECT_FLOAT_EQ(country.GetTollsRate(), 0.7F);
    EXPECT_FLOAT_EQ(country.GetChurchRate(), 0.3F);
    EXPECT_FLOAT_EQ(country.GetUpkeepRate(), 3.0F);
}

TEST_F(CountryDayTest, StrengthIsWholeTroopsTimesAttackTimesDefence)
{
    folder_.Write("db/combat.txt", "attack = { heavy_cav = 3 militia = 1 }\n"
                                   "defence = { heavy_cav = 2 militia = 4 archers = 5 }\n");
    LoadCombatData();
    CTQCountry& country = Country(1);
    country.SetMilitaryStrength(99.0F);
    Day(country);
    EXPECT_FLOAT_EQ(country.GetMilitaryStrength(), 0.0F); // no army

    std::list<CTQUnit> units(2);
    const auto add = [&](CTQUnit& unit, const CMilitaryComposition& troops, bool routed) {
        auto* division = new CDivision;
        division->SetTroops(troops);
        if (routed) {
            division->SetRouted();
        }
        unit.AddTail(division);
    };
    // 100 whole heavy cavalry: 100 x 3 x 2; 10 militia: 10 x 1 x 4.
    add(units.front(), CMilitaryComposition::CMilitaryCompositionOf(100.9F, 0, 0, 0, 0, 0, 10.0F), false);
    // Routed troops count nothing; archers without attack count nothing.
    add(units.front(), CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, 1000.0F), true);
    add(units.back(), CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 500.0F, 0, 0, 0), false);
    for (CTQUnit& unit : units) {
        country.GetUnits().AddTail(&unit);
    }
    Day(country);
    EXPECT_FLOAT_EQ(country.GetMilitaryStrength(), 640.0F);
    country.GetUnits().RemoveAll();
}

TEST_F(CountryDayTest, TheDemesneIsRebuiltAndItsHeathenProvincesCounted)
{
    // Counties 5..8: catholic, orthodox, muslim and pagan provinces.
    const std::int32_t religions[] = {kReligionCatholic, kReligionOrthodox, kReligionMuslim, kReligionPagan};
    for (std::int32_t id = 5; id <= 8; ++id) {
        P(id).SetReligion(religions[id - 5]);
        GiveCounty(Ruler(1), id);
    }
    // The list as yesterday left it, out of step with his titles: a heathen province he
    // no longer holds and none of his counties. The day makes it again from the titles.
    P(9).SetReligion(kReligionPagan);
    Ruler(1).GetDemesne().RemoveAll();
    Ruler(1).GetDemesne().AddTail(9);
    const struct {
        std::int32_t rulerReligion;
        std::int32_t heathens;
    } cases[] = {
        {kReligionCatholic, 2},
        {kReligionOrthodox, 2},
        {kReligionMuslim, 0},
        {kReligionJewish, 0},
    };
    for (const auto& c : cases) {
        Ruler(1).SetReligion(c.rulerReligion);
        Day(Country(1));
        EXPECT_EQ(Country(1).GetHeathenCount(), c.heathens) << c.rulerReligion;
    }
    EXPECT_EQ(ListValues(Ruler(1).GetDemesne()), (std::vector<std::int32_t>{5, 6, 7, 8}));

    Ruler(1).SetReligion(kReligionCatholic);
    Day(Country(1));
    Country(1).SetRuler(nullptr);
    Day(Country(1));
    EXPECT_EQ(Country(1).GetHeathenCount(), 0);
}

TEST_F(CountryDayTest, TheCoastOfARealmReachesTwoLevelsOfVassals)
{
    // 1 above 2 above 3 above 5; 4 stands alone. Province 10 is coastal.
    CTQCountry five(5);
    CCharacter fifthRuler;
    SetCountryAt(5, &five);
    five.SetRuler(&fifthRuler);
    MakeVassal(2, 1);
    MakeVassal(3, 2);
    rulerTitles_.MakeVassal(fifthRuler, &Ruler(3));
    P(10).SetCoastal(true);

    const struct {
        std::int32_t controller;
        bool realmOfOne; ///< the flag of 1, 2, 3 and 5
        bool four;
    } cases[] = {
        {1, true, false},
        {3, true, false},
        {5, false, false}, // the vassal of a vassal's vassal lies beyond the search
        {4, false, true},
    };
    for (const auto& c : cases) {
        P(10).LinkController(c.controller == 5 ? &five : &Country(c.controller));
        for (CTQCountry* country : {&Country(1), &Country(2), &Country(3), &five}) {
            country->UpdateRealmFlag();
            EXPECT_EQ(country->IsRealmCoastal(), c.realmOfOne) << c.controller << " " << country->GetId().number;
        }
        Day(Country(4));
        EXPECT_EQ(Country(4).IsRealmCoastal(), c.four) << c.controller;
    }
    P(10).LinkController(nullptr);
    five.SetRuler(nullptr);
    SetCountryAt(5, nullptr);
}

TEST_F(CountryDayTest, NoneFillsCourtsWithTheLastFittingCharacterAndTheHostCreatesTheRest)
{
    // A duchy of six places with its ruler at court: five vacancies. The ruler is of
    // culture 7, the capital province of culture 8.
    CTQCountry& duchy = Country(1);
    duchy.SetTier(GetDuchyTier());
    duchy.AddCharacter(&Ruler(1));
    Ruler(1).SetCulture(7);
    Ruler(1).SetReligion(kReligionOrthodox);
    duchy.SetCapitalId(1);
    P(1).SetCulture(8);
    // The other countries have no ruler and are passed over.
    for (std::int32_t slot = 2; slot <= 4; ++slot) {
        Country(slot).SetRuler(nullptr);
    }

    using D = CTQCharacterCreationEventData;
    for (const bool host : {true, false}) {
        pool_.clear();
        GetScheduler()->Clear();
        CCharacter& a = Pooled(7, kFemale);
        CCharacter& b = Pooled(9, kMale);
        CCharacter& c = Pooled(8, kMale);
        CCharacter& d = Pooled(7, kMale);
        if (!host) {
            BeClient();
        }
        // Only "NONE" fills courts.
        Day(duchy);
        EXPECT_EQ(a.GetCountry(), &none_);
        Day(none_);

        EXPECT_EQ(ListValues(duchy.GetMembers()), (std::vector<CCharacter*>{&Ruler(1), &d, &c, &a})) << host;
        EXPECT_EQ(ListValues(none_.GetMembers()), std::vector<CCharacter*>{&b}) << host;
        const std::vector<Creation> creations = Creations();
        ASSERT_EQ(creations.size(), host ? 2U : 0U) << host;
        for (const Creation& event : creations) {
            const CTQCharacterCreationEvent& creation = *event;
            EXPECT_EQ(creation.GetReceiver(), kCharacterServerId);
            EXPECT_EQ(creation.GetDate(), CDate());
            EXPECT_EQ(creation.Get(D::country), duchy.GetId());
            EXPECT_EQ(creation.Get(D::values.At(0)), 1U);                      // born in the capital
            EXPECT_EQ(creation.Get(D::values.At(3)), std::uint32_t{kReligionOrthodox}); // the ruler's faith
            EXPECT_EQ(creation.Get(D::values.At(4)), 7U);                      // and culture
            EXPECT_NE(creation.Get(D::character), kNullId);
            EXPECT_EQ(creation.Get(D::parent), kNullId);
        }
        if (host) {
            EXPECT_NE(creations[0]->Get(D::character), creations[1]->Get(D::character));
        }
        for (CCharacter* moved : {&a, &c, &d}) {
            moved->SetCountry(&none_);
        }
    }
}

TEST_F(CountryDayTest, ACourtTakesNoMoreFromThePoolThanItsVacancies)
{
    // The duchy of six places with its ruler at court has five vacancies; seven of the
    // pool fit. The last five come, the last first, and nothing is created.
    CTQCountry& duchy = Country(1);
    duchy.SetTier(GetDuchyTier());
    duchy.AddCharacter(&Ruler(1));
    Ruler(1).SetCulture(7);
    for (std::int32_t slot = 2; slot <= 4; ++slot) {
        Country(slot).SetRuler(nullptr);
    }
    std::vector<CCharacter*> pooled;
    for (int i = 0; i < 7; ++i) {
        pooled.push_back(&Pooled(7, kMale));
    }
    Day(none_);
    EXPECT_EQ(ListValues(duchy.GetMembers()),
              (std::vector<CCharacter*>{&Ruler(1), pooled[6], pooled[5], pooled[4], pooled[3], pooled[2]}));
    EXPECT_EQ(ListValues(none_.GetMembers()), (std::vector<CCharacter*>{pooled[0], pooled[1]}));
    EXPECT_TRUE(Creations().empty());
}

TEST(CourtCharacterDrawTest, TheSexAndKindOfAMadeCharacterByTheDraws)
{
    const struct {
        int roll;
        std::uint32_t living;
        std::uint32_t women;
        std::uint32_t gender;
    } sexes[] = {
        {60, 100, 49, kFemale}, {60, 100, 50, kMale}, {0, 101, 49, kFemale},
        {0, 101, 50, kMale}, // half of 101 is 50
        {61, 100, 99, kFemale}, {99, 0, 0, kFemale},
    };
    for (const auto& c : sexes) {
        EXPECT_EQ(CTQCountry::ChooseCourtGender(c.roll, c.living, c.women), c.gender)
            << c.roll << " " << c.living << " " << c.women;
    }
    const struct {
        std::uint32_t gender;
        int roll;
        std::uint32_t kind;
    } kinds[] = {
        {kMale, 0, 2},     {kMale, 19, 2},    {kMale, 20, 3},    {kMale, 39, 3},   {kMale, 40, 4},
        {kMale, 59, 4},    {kMale, 60, 5},    {kMale, 79, 5},    {kMale, 80, 1},   {kMale, 99, 1},
        {kFemale, 0, 5},   {kFemale, 24, 5},  {kFemale, 25, 3},  {kFemale, 54, 3}, {kFemale, 55, 4},
        {kFemale, 74, 4},  {kFemale, 75, 1},  {kFemale, 99, 1},
    };
    for (const auto& c : kinds) {
        EXPECT_EQ(CTQCountry::ChooseCourtKind(c.gender, c.roll), c.kind) << c.gender << " " << c.roll;
    }
}

TEST_F(CountryDayTest, EachWomanMadeCountsAtOnceForTheNextDraw)
{
    // Two vacancies of a county court, nobody to fill them; 4 living of whom 1 a woman.
    // A seed whose two draws of the sex both fall in 0..60: the first makes a woman
    // (1 < 4 / 2), and she counts before the second, which makes a man (2 < 2 fails).
    CCharacter adults[2];
    for (CCharacter& adult : adults) {
        adult.SetCountry(&Country(1));
    }
    for (std::int32_t slot = 2; slot <= 4; ++slot) {
        Country(slot).SetRuler(nullptr);
    }
    std::uint32_t seed = 1;
    std::vector<int> draws;
    for (;; ++seed) {
        GameSrand(seed);
        draws.clear();
        for (int i = 0; i < 6; ++i) {
            draws.push_back(GameRand());
        }
        if (draws[0] % 100 <= 60 && draws[3] % 100 <= 60) {
            break;
        }
    }
    g_living = LivingCounts{4, 1};
    GameSrand(seed);
    Day(none_);

    // Sex, kind and seed are drawn in that order for each character.
    const std::vector<Creation> creations = Creations();
    ASSERT_EQ(creations.size(), 2U);
    using D = CTQCharacterCreationEventData;
    const std::uint32_t genders[] = {kFemale, kMale};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(creations[i]->Get(D::values.At(1)), genders[i]) << i;
        EXPECT_EQ(creations[i]->Get(D::values.At(2)), ExpectedKind(genders[i], draws[3 * i + 1] % 100)) << i;
        EXPECT_EQ(creations[i]->Get(D::seed), static_cast<std::uint32_t>(draws[3 * i + 2])) << i;
    }
    EXPECT_EQ(g_living.women, 2U);
}

TEST_F(CountryDayTest, ThePapacysCourtTakesOnlyMenWhileTheyAreFewerThan51Percent)
{
    // Country 1's ruler controls the papacy. Its court of 100 children fills four places
    // from a pool of a man and, after him, a woman of the ruler's culture.
    Ruler(1).SetId(CTQID{10, 901});
    CreatePapacy();
    CTQIdEvent control;
    control.SetType(CTQEVT_SETPAPALCONTROLLER);
    control.Set(CTQIdEventData::id, Ruler(1).GetId());
    GetPapacy()->HandleEvent(&control);
    ASSERT_EQ(GetPapacy()->GetController(), &Ruler(1));
    for (std::int32_t slot = 2; slot <= 4; ++slot) {
        Country(slot).SetRuler(nullptr);
    }
    BeClient();

    const struct {
        int men;
        int women;
        bool onlyTheMan;
    } cases[] = {
        {51, 49, false}, // exactly 51 %: not strict
        {50, 50, true},
        {0, 0, false},   // no courtiers: not strict
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<CCharacter>> children;
        for (int i = 0; i < c.men + c.women; ++i) {
            children.push_back(std::make_unique<CCharacter>());
            children.back()->SetGender(i < c.men ? kMale : kFemale);
            children.back()->SetBirthDate(today_);
            children.back()->SetCountry(&Country(1));
        }
        pool_.clear();
        CCharacter& man = Pooled(0, kMale);
        CCharacter& woman = Pooled(0, kFemale);
        Day(none_);
        EXPECT_EQ(man.GetCountry(), &Country(1)) << c.men;
        EXPECT_EQ(woman.GetCountry(), c.onlyTheMan ? &none_ : &Country(1)) << c.men;
        pool_.clear();
    }
}

TEST_F(CountryDayTest, AComputerRulerEndsTheDayOutOfDebtAHumanKeepsIt)
{
    const struct {
        std::uint32_t controller;
        float gold;
        float after;
    } cases[] = {
        {kComputerController, -12.5F, 0.0F},
        {kLocalPlayerController, -12.5F, -12.5F},
        {kRemotePlayerController, -12.5F, -12.5F},
        {kComputerController, 3.0F, 3.0F},
    };
    for (const auto& c : cases) {
        SetCountryController(1, c.controller);
        Ruler(1).AddScore(CSimpleScore(c.gold - Ruler(1).GetScore().GetGold(), 0.0F, 0.0F));
        Day(Country(1));
        EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetGold(), c.after) << c.controller << " " << c.gold;
    }
}

/// A country that notes its days and months and then has them as any country does.
class NotingCountry : public CTQCountry {
public:
    NotingCountry(std::int32_t slot, std::vector<std::string>& journal) : CTQCountry(slot), journal_(journal) {}
    int TimerDay(CTQEvent* event) override
    {
        journal_.push_back("day " + std::to_string(GetId().number));
        return CTQCountry::TimerDay(event);
    }
    int TimerMonth(CTQEvent* event) override
    {
        journal_.push_back("month " + std::to_string(GetId().number));
        return CTQCountry::TimerMonth(event);
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(CountryDayTest, DayAndMonthReachEveryCountryNewestFirst)
{
    std::vector<std::string> journal;
    CreateCountryObjectList();
    for (const std::int32_t slot : {11, 12, 13}) {
        GetCountryObjectList()->AddTail(new NotingCountry(slot, journal));
    }
    for (const std::uint32_t type : {CTQEVT_TIMER_DAY, CTQEVT_TIMER_MONTH}) {
        CTQGenericEvent event;
        event.SetType(type);
        ASSERT_TRUE(GetSystemReceivers().countries);
        EXPECT_EQ(GetSystemReceivers().countries(&event), 0) << type;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"day 13", "day 12", "day 11", "month 13", "month 12", "month 11"}));
    DeleteCountryObjectList();
}

/// An army that notes the types it is offered and takes them with its answer.
class TakingUnit : public CTQUnit {
public:
    explicit TakingUnit(std::vector<std::uint32_t>& offered) : offered_(offered) {}
    int HandleEvent(CTQEvent* event) override
    {
        offered_.push_back(event->GetType());
        return 9;
    }

private:
    std::vector<std::uint32_t>& offered_;
};

TEST_F(CountryDayTest, TheArmiesAreOfferedEveryEventButMonthYearRefreshAndGameStart)
{
    std::vector<std::uint32_t> offered;
    TakingUnit unit(offered);
    Country(1).GetUnits().AddTail(&unit);
    const struct {
        std::uint32_t type;
        int result;
        bool reachesTheArmy;
    } cases[] = {
        {CTQEVT_TIMER_DAY, 9, true},     {CTQEVT_PROVCHANGECONTROL, 9, true},
        {CTQEVT_TIMER_MONTH, 23, false}, {CTQEVT_TIMER_YEAR, 24, false},
        {CTQEVT_REFRESHWINDOWS, 72, false}, {CTQEVT_GAME_STARTED, 74, false},
    };
    for (const auto& c : cases) {
        offered.clear();
        CTQGenericEvent event;
        event.SetType(c.type);
        EXPECT_EQ(Country(1).ForwardEventToUnits(&event), c.result) << c.type;
        EXPECT_EQ(offered.size(), c.reachesTheArmy ? 1U : 0U) << c.type;
    }
    // A day's tick loop reaches the armies of a country whose ruler holds land.
    Own(Country(1), {5});
    GiveDemesne(Ruler(1), {5});
    offered.clear();
    CTQGenericEvent tick;
    tick.SetType(CTQEVT_TIMER_TICK_LOOP);
    tick.SetReceiver(kSystemId);
    tick.SetDate(CDate(0, 0, 1066));
    EXPECT_EQ(Country(1).HandleEvent(&tick), 0);
    EXPECT_EQ(offered, std::vector<std::uint32_t>{CTQEVT_TIMER_TICK_LOOP});
    Country(1).GetUnits().RemoveAll();
}

} // namespace
