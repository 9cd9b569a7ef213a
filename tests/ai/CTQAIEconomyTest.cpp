/** @file CTQAIEconomyTest.cpp Tests of a computer country's economy: the research focus it chooses, the improvement it starts and the budget sliders it posts. */
#include "ComputerMapWorld.h"

#include "core/CSimpleScore.h"
#include "events/CountryEvents.h"
#include "events/EconomyEvents.h"
#include "events/GenericEvents.h"
#include "realm/AdvanceTable.h"
#include "realm/CModifier.h"
#include "realm/ReligionTable.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Warfare: groups 4 and 5, two advances each; economical: group 7; culture: group 9 of
/// five advances, all of them in the capital.
constexpr const char* kAdvances =
    "category = { id = 0\n"
    "  group = { id = 4 shortbow = { } longbow = { } }\n"
    "  group = { id = 5 composite_longbow = { } reinforced_longbow = { } }\n"
    "}\n"
    "category = { id = 1 group = { id = 7 marksman_longbow = { } slinged_javelin = { } } }\n"
    "category = { id = 2 group = { id = 9 light_crossbow = { } medium_crossbow = { } heavy_crossbow = { }\n"
    "  arbalest = { } soft_leather = { } } }";

/// The computer country (4) holds its capital, province 1, as its one demesne province.
class EconomyTest : public ComputerMapWorld {
protected:
    void SetUp() override
    {
        ComputerMapWorld::SetUp();
        Owned(1, &ai_);
        // Ownership and demesne are set separately. The improvement and slider tests depend on
        // this list, and its order matters when two provinces are equally good.
        ruler_.GetDemesne().AddTail(1);
        // Anything the set-up queued is thrown away here, so the first events a test reads are
        // those of the decision it calls.
        TakeQueued();
    }
    void TearDown() override
    {
        // Tests write straight into the types that GetProvinceImprovementType hands out, which the
        // fixture does not own. Unloading them keeps one test's costs and returns from reaching
        // the next.
        UnloadProvinceImprovements();
        ComputerMapWorld::TearDown();
    }

    // Sets the gold to an absolute amount by adding the difference: from 119, Gold(120) adds 1.
    // The other two parts of the score get 0, so prestige is left as it was.
    void Gold(float gold) { ruler_.AddScore(CSimpleScore(gold - ruler_.GetScore().GetGold(), 0.0F, 0.0F)); }

    /// The block read into the improvement type as the improvement files give it.
    CProvinceImprovementType& Improvement(int index, const std::string& block)
    {
        CProvinceImprovementType& type = *GetProvinceImprovementType(index);
        // The block is passed without its outer braces. Read starts as if the opening brace were
        // already consumed, and the brace added here is where it stops.
        folder_.Write("db/improvement.txt", block + " } ");
        CScriptReader reader;
        reader.Open("db\\improvement.txt", "r");
        type.Read(reader);
        reader.Close();
        return type;
    }

    /// The province's modifier becomes the block.
    void SetModifier(std::int32_t province, const std::string& block)
    {
        folder_.Write("db/modifier.txt", block + " } ");
        CScriptReader reader;
        reader.Open("db\\modifier.txt", "r");
        // A fresh modifier is read on each call, so an estate the block leaves out does not keep
        // its drift from an earlier case.
        CModifier modifier;
        modifier.Read(reader);
        reader.Close();
        GetProvince(province)->SetModifier(modifier);
    }

    /// What `read` takes from each posted event of the type, of the event class, in
    /// order; the queue is emptied.
    template <typename Event, typename Read>
    static auto Posted(std::uint32_t type, Read read)
    {
        // The element type is whatever `read` returns, so the same walk yields focus ids, pairs of
        // ids or arrays of shares.
        std::vector<decltype(read(std::declval<const Event&>()))> values;
        // All queued events are taken out, not just those of the wanted type. A second call for
        // another type after the same decision would therefore find nothing; run the decision
        // again first.
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == type) {
                // The plain event is rewrapped as the typed class. Only the type number is
                // checked, so the caller must pass an event class that belongs to that number.
                values.push_back(read(Event(*event)));
            }
        }
        return values;
    }

    /// The focus groups posted, in order; the queue is emptied.
    static std::vector<std::int32_t> PostedFocuses()
    {
        return Posted<CTQIntCountryEvent>(CTQEVT_SET_DEVELOPMENT_FOCUS, [](const CTQIntCountryEvent& focus) {
            // The country is checked while reading because the returned list holds only the
            // groups; a focus posted for another country would otherwise go unnoticed.
            EXPECT_EQ(focus.Get(CTQIntCountryEventData::country), kComputer);
            return focus.Get(CTQIntCountryEventData::value);
        });
    }

    /// The constructions posted as (province, improvement); the queue is emptied.
    static std::vector<std::pair<std::int32_t, std::int32_t>> PostedBuildings()
    {
        return Posted<CTQIntIntEvent>(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT, [](const CTQIntIntEvent& start) {
            return std::make_pair(start.Get(CTQIntIntEventData::first), start.Get(CTQIntIntEventData::second));
        });
    }

    /// The budgets posted; the queue is emptied.
    static std::vector<std::array<float, 6>> PostedBudgets()
    {
        return Posted<CTQBudgetPercentageEvent>(CTQEVT_CHANGE_BUDGET, [](const CTQBudgetPercentageEvent& budget) {
            EXPECT_EQ(budget.Get(CTQBudgetPercentageEventData::country), kComputer);
            // The six shares are, in order, scutage, crown duty, census tax, tolls, upkeep and
            // church.
            return budget.Get(CTQBudgetPercentageEventData::shares);
        });
    }
};

// ---------------------------------------------------------------- research

TEST_F(EconomyTest, EachCategoryFocusesTheGroupTheCapitalHasLeastOfTheRulersIdBreakingTies)
{
    folder_.Write("db/advances.txt", std::string(kAdvances) + "\n");
    LoadAdvances();
    struct Case {
        const char* what;
        std::int32_t rulerId;
        std::vector<int> capitalAdvances;
        std::int32_t focused; ///< a group already in focus, 0 for none
        std::vector<std::int32_t> posted;
    };
    // Advances are numbered from 0 through the file: group 4 has 0 and 1, group 5 has 2 and 3,
    // group 7 has 4 and 5, group 9 has 6 to 10. Only the first category has two groups to choose
    // between, so 7 and 9 are expected throughout. With advance 0 in the capital, group 4 counts 1
    // and group 5 counts 0, so 5 wins even for ruler 20, who takes 4 on a tie.
    const Case cases[] = {
        {"ruler 31 takes the later of equal counts", 31, {}, 0, {5, 7, 9}},
        {"ruler 20 keeps the earlier", 20, {}, 0, {4, 7, 9}},
        {"ruler 120 counts by his id's last two digits", 120, {}, 0, {4, 7, 9}},
        {"ruler 131 too", 131, {}, 0, {5, 7, 9}},
        {"the group of fewer advances wins whatever the id", 20, {0}, 0, {5, 7, 9}},
        {"a group the capital has whole is still focused", 31, {4, 5}, 0, {5, 7, 9}},
        {"a group in focus is not posted again", 31, {}, 5, {7, 9}},
    };
    for (const Case& c : cases) {
        CCharacter ruler;
        ruler.SetId(CTQID{kCharacterKind, c.rulerId});
        ruler.SetCountry(&ai_);
        ai_.SetRuler(&ruler);
        CAdvanceTuple advances;
        // Group 9's five advances are in the capital in every case, so its 9 in each expected list
        // also shows that a complete group is still focused.
        for (int advance = 6; advance <= 10; ++advance) {
            advances.AddAdvance(advance);
        }
        for (const int advance : c.capitalAdvances) {
            advances.AddAdvance(advance);
        }
        GetProvince(1)->SetAdvances(advances);
        // Nothing clears the focus afterwards, so the case that sets one must stay last; a case
        // added behind it would start with group 5 already in focus.
        if (c.focused != 0) {
            ai_.SetDevelopmentFocus(c.focused);
        }
        ai_.DecideResearch();
        // The case's ruler is a local that dies at the end of this pass, so the fixture's ruler
        // goes back first and the country is not left pointing at a dead object.
        ai_.SetRuler(&ruler_);
        EXPECT_EQ(PostedFocuses(), c.posted) << c.what;
    }
}

TEST_F(EconomyTest, NoResearchIsChosenWithoutARulerOrACapital)
{
    folder_.Write("db/advances.txt", std::string(kAdvances) + "\n");
    LoadAdvances();
    ai_.SetCapitalId(-1);
    ai_.DecideResearch();
    EXPECT_TRUE(PostedFocuses().empty());
    // The capital is restored before the ruler is removed, so each half of the test lacks exactly
    // one of the two.
    ai_.SetCapitalId(1);
    ai_.SetRuler(nullptr);
    ai_.DecideResearch();
    EXPECT_TRUE(PostedFocuses().empty());
    ai_.SetRuler(&ruler_);
}

// ---------------------------------------------------------------- improvements

TEST_F(EconomyTest, TheImprovementOfMostGainForItsNetCostIsStartedOnceTheRulerHas120Gold)
{
    // Each doubles the province's gold; what differs is the cost net of the one-time bonus.
    const std::string doubling = " lasting_effects = { percentage_score = { gold = 2 } }";
    Improvement(1, "cost = { gold = 10 }" + doubling);
    Improvement(2, "cost = { gold = 20 } onetime_bonus = { gold = 15 }" + doubling);
    Gold(119.0F);
    ai_.DecideImprovements();
    EXPECT_TRUE(PostedBuildings().empty()) << "below 120 gold nothing is built";
    // The bound is inclusive: exactly 120 is enough. The decision only posts an event, which
    // nothing carries out here, so the province stays free and the gold stays at 120 for the next
    // steps.
    Gold(120.0F);
    ai_.DecideImprovements();
    EXPECT_EQ(PostedBuildings(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}}))
        << "20 - 15 = 5 gold for the same gain beats 10";

    // A bonus of the whole cost counts as a net cost of 1.
    Improvement(0, "cost = { gold = 40 } onetime_bonus = { gold = 40 }" + doubling);
    // Types 1 and 2 are still in the running with net costs of 10 and 5. Type 0, at 40 - 40 = 0
    // raised to 1, gives the same gain for less.
    ai_.DecideImprovements();
    EXPECT_EQ(PostedBuildings(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));

    // The data's own return is added, and a type that costs no gold is never built.
    Improvement(4, "cost = { gold = 10 } additional_return_on_investment = 1000");
    // Type 5 has the highest return of all, so it would win over type 4 if a cost in prestige
    // alone did not rule it out.
    Improvement(5, "cost = { prestige = 10 } additional_return_on_investment = 5000");
    ai_.DecideImprovements();
    EXPECT_EQ(PostedBuildings(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}}));

    // A province already building starts nothing more.
    GetProvince(1)->StartConstruction(*GetProvinceImprovementType(4));
    // Ample gold ensures that the empty result comes from the construction under way and not from
    // the 120 gold bound.
    Gold(500.0F);
    ai_.DecideImprovements();
    EXPECT_TRUE(PostedBuildings().empty());
}

TEST_F(EconomyTest, AnImprovementThatWouldTurnAnEstateAgainstItsRulerIsNeverChosen)
{
    Gold(500.0F);
    struct Case {
        const char* what;
        const char* province; ///< the province's monthly estate drift
        std::int32_t chosen;
    };
    // Type 6 is worth more, but lowers the peasants' drift by 0.01.
    Improvement(6, "cost = { gold = 10 } additional_return_on_investment = 100 "
                   "lasting_effects = { periodic_loyalty = { peasants = -0.01 } }");
    // The harmless fallback: it returns half as much as type 6 but leaves loyalty alone, so a
    // refusal of type 6 shows up as a 7 and not as an empty list.
    Improvement(7, "cost = { gold = 10 } additional_return_on_investment = 50");
    // The sum of the province's drift and the improvement's effect decides. 0.005 - 0.01 = -0.005
    // bars type 6, while 0.01 - 0.01 = 0 is still allowed. The burghers' 0.05 leaves the peasants
    // at 0 - 0.01 = -0.01, so each estate is judged by itself.
    const Case cases[] = {
        {"a drift of 0 would turn negative", "periodic_loyalty = { peasants = 0 }", 7},
        {"a drift of 0.005 would turn negative", "periodic_loyalty = { peasants = 0.005 }", 7},
        {"a drift of 0.01 falls to 0 at worst", "periodic_loyalty = { peasants = 0.01 }", 6},
        {"another estate's good drift does not help", "periodic_loyalty = { burghers = 0.05 }", 7},
    };
    for (const Case& c : cases) {
        SetModifier(1, c.province);
        ai_.DecideImprovements();
        EXPECT_EQ(PostedBuildings(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, c.chosen}})) << c.what;
    }
}

TEST_F(EconomyTest, ChurchBuildingsAreForChristianRulersAndEqualChoicesGoToTheFirstProvince)
{
    Gold(500.0F);
    Owned(3, &ai_);
    GetProvince(3)->SetEconomy(1.0F);
    // The demesne lists province 3 first.
    ruler_.GetDemesne().RemoveAll();
    // Province 3 goes in ahead of province 1, against the order of their ids, so a choice by
    // lowest id would give 1 and fail.
    ruler_.GetDemesne().AddTail(3);
    ruler_.GetDemesne().AddTail(1);
    // Open to every religion, with half the return of a church type: it is chosen exactly when the
    // church type is ruled out.
    Improvement(8, "cost = { gold = 10 } additional_return_on_investment = 10");
    for (const int church : {21, 25, 26, 27, 28, 29}) {
        Improvement(church, "cost = { gold = 10 } additional_return_on_investment = 20");
        struct Case {
            std::int32_t religion;
            std::int32_t chosen;
        };
        for (const Case c : {Case{kReligionMuslim, 8}, Case{kReligionPagan, 8}, Case{kReligionCatholic, church},
                             Case{kReligionOrthodox, church}}) {
            ruler_.SetReligion(c.religion);
            ai_.DecideImprovements();
            EXPECT_EQ(PostedBuildings(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, c.chosen}}))
                << "type " << church << ", religion " << c.religion;
        }
        // With its return at 0 this type falls behind type 8, so the next church type in the list
        // competes with type 8 alone.
        Improvement(church, "additional_return_on_investment = 0");
    }
}

// ---------------------------------------------------------------- sliders

/// Days are counted as (year x 12 + month) x 30 + day; the country's id is 4.
TEST_F(EconomyTest, TheSlidersFollowTheWorstEstateDriftOfTheDemesneOnTheirDay)
{
    // One drift for each kind of answer: peasants inside the range, burghers at its upper end,
    // clergy at a loss and nobles below the lower end.
    SetModifier(1, "periodic_loyalty = { peasants = 0.004 burghers = 0.01 clergy = -0.005 nobles = -0.02 }");
    // (1100 x 12 + 3) x 30 + 22 + 4 = 396116: not its day.
    today_ = CDate(22, 3, 1100);
    ai_.DecideSliders();
    EXPECT_TRUE(PostedBudgets().empty());
    // 396117 leaves 17 by 20.
    today_ = CDate(23, 3, 1100);
    ai_.DecideSliders();
    const std::vector<std::array<float, 6>> posted = PostedBudgets();
    ASSERT_EQ(posted.size(), 1U);
    // A tax rate is 0.5 plus 50 times the drift, held between 0 and 1. Peasants at 0.004 give a
    // census tax of 0.5 + 0.2 = 0.7, burghers at 0.01 give tolls of 1, and nobles at -0.02 give a
    // crown duty of 0. The clergy's loss puts the church at 1, and without vassals scutage is 0.
    const std::array<float, 6> expected = {0.0F, 0.0F, 0.7F, 1.0F, 1.0F, 1.0F};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(posted[0][i], expected[i], 1e-5F) << "scutage, crown duty, census tax, tolls, upkeep, church: " << i;
    }
    EXPECT_FLOAT_EQ(ai_.GetScutageRate(), 0.5F) << "the rates stay until the budget event comes";
}

TEST_F(EconomyTest, TheSlidersArePostedOnlyWhenTheyWouldMoveByMoreThanAThousandth)
{
    // The country's slider day, as worked out in the test above, so a case that posts nothing does
    // so because of its rates and not the date.
    today_ = CDate(23, 3, 1100);
    struct Case {
        const char* what;
        std::string drift;
        std::array<float, 5> rates; ///< scutage, crown duty, census tax, tolls, church
        bool posted;
    };
    // Some cases append a second entry for an estate already named here, and the later one must
    // replace the first: peasants at 0.01 and then -0.008 count as -0.008, which gives 0.5 - 0.4 =
    // 0.1.
    const std::string good = "peasants = 0.01 burghers = 0.01 clergy = 0.01 nobles = 0.01";
    // The shifts of the rates are added up before they are compared with 0.001. Three rates off by
    // 0.0003 make 0.0009 and post nothing; with all five off by that much the total passes the
    // bound, though no single rate does.
    const Case cases[] = {
        {"no drift wants every rate at the middle", "", {0.0F, 0.5F, 0.5F, 0.5F, 0.5F}, false},
        {"a drift of 0.01 wants the taxes whole and the church at 0", good, {0.0F, 1.0F, 1.0F, 1.0F, 0.0F}, false},
        {"a drift above 0.01 wants no more", "peasants = 0.05 burghers = 0.05 clergy = 0.05 nobles = 0.05",
         {0.0F, 1.0F, 1.0F, 1.0F, 0.0F}, false},
        {"0.0009 off in all", good, {0.0003F, 0.9997F, 0.9997F, 1.0F, 0.0F}, false},
        {"0.0012 off in all", good, {0.0003F, 0.9997F, 0.9997F, 0.9997F, 0.0003F}, true},
        {"peasants at -0.008 want census tax 0.1", good + " peasants = -0.008", {0.0F, 1.0F, 0.1F, 1.0F, 0.0F}, false},
        {"peasants below -0.01 want census tax 0", good + " peasants = -0.015", {0.0F, 1.0F, 0.0F, 1.0F, 0.0F}, false},
        {"nobles below -0.01 want crown duty 0", good + " nobles = -0.011", {0.0F, 0.0F, 1.0F, 1.0F, 0.0F}, false},
        {"burghers below -0.01 want tolls 0", good + " burghers = -0.02", {0.0F, 1.0F, 1.0F, 0.0F, 0.0F}, false},
        {"any clergy loss wants the church whole", good + " clergy = -0.0001", {0.0F, 1.0F, 1.0F, 1.0F, 1.0F}, false},
        {"some scutage is taken back to 0 without vassals", good, {0.4F, 1.0F, 1.0F, 1.0F, 0.0F}, true},
    };
    for (const Case& c : cases) {
        SetModifier(1, "periodic_loyalty = { " + c.drift + " }");
        // The case's rates become the current ones, which the decision compares with those the
        // drift asks for. Upkeep has no entry in the cases and is left as it is.
        ai_.SetScutageRate(c.rates[0]);
        ai_.SetCrownDutyRate(c.rates[1]);
        ai_.SetCensusTaxRate(c.rates[2]);
        ai_.SetTollsRate(c.rates[3]);
        ai_.SetChurchRate(c.rates[4]);
        ai_.DecideSliders();
        EXPECT_EQ(PostedBudgets().size(), c.posted ? 1U : 0U) << c.what;
    }
}

TEST_F(EconomyTest, ScutageAsksWhatTheLeastLoyalVassalWouldBearWithoutIt)
{
    today_ = CDate(23, 3, 1100);
    SetModifier(1, "periodic_loyalty = { peasants = 0.01 burghers = 0.01 clergy = 0.01 nobles = 0.01 }");
    // These four rates already match what a drift of 0.01 asks for, so only scutage can cause a
    // budget to be posted.
    ai_.SetCrownDutyRate(1.0F);
    ai_.SetCensusTaxRate(1.0F);
    ai_.SetTollsRate(1.0F);
    ai_.SetChurchRate(0.0F);
    titles_.MakeVassal(rulerB_, &ruler_);
    // The new vassal is tied to the ruler, so the country's own vassals are rebuilt before any
    // slider is decided.
    ai_.RebuildVassals();
    // Under a liege of diplomacy 10 and no laws a vassal without traits gains 0.01 a month
    // without scutage; his liege's prestige of -500 costs him 0.005.
    ruler_.SetBaseAttributes(CAttributeTuple(0.0F, 10.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    ruler_.AddScore(CSimpleScore(0.0F, -500.0F, 0.0F));
    struct Case {
        const char* what;
        float scutage;
        float posted; ///< the scutage posted, below 0 for none
    };
    // The vassal's gain is 0.01 - 0.005 = 0.005, half of the 0.01 at which no scutage is asked,
    // hence 0.5. Both cases reach that same target from different current rates, and the second
    // has nothing to move.
    const Case cases[] = {
        {"judged without the scutage of 0.6 he gains 0.005", 0.6F, 0.5F},
        {"already at 0.5", 0.5F, -1.0F},
    };
    for (const Case& c : cases) {
        ai_.SetScutageRate(c.scutage);
        ai_.DecideSliders();
        const std::vector<std::array<float, 6>> posted = PostedBudgets();
        ASSERT_EQ(posted.size(), c.posted < 0.0F ? 0U : 1U) << c.what;
        // The second case expects no budget, so there is no first element to read.
        if (!posted.empty()) {
            EXPECT_NEAR(posted[0][0], c.posted, 1e-4F) << c.what;
        }
        // Judging the vassal without scutage means setting the rate aside for a moment; this
        // checks that the country's own rate survives the decision, whether or not a budget was
        // posted.
        EXPECT_FLOAT_EQ(ai_.GetScutageRate(), c.scutage) << "the rate is put back";
    }
    // A vassal who gains 0.01 or more asks for none.
    ruler_.AddScore(CSimpleScore(0.0F, 500.0F, 0.0F));
    // The prestige is back at 0 and the vassal gains the full 0.01. Starting from 0.5 makes the
    // drop to 0 a real move, so a budget must be posted.
    ai_.SetScutageRate(0.5F);
    ai_.DecideSliders();
    const std::vector<std::array<float, 6>> posted = PostedBudgets();
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted[0][0], 0.0F);
}

} // namespace
