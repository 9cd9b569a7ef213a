/** @file ConditionTest.cpp Tests of the conditions: reading a condition block, the factory's keywords, the logic and the conditions of every scope. */
#include "core/CConfig.h"
#include "core/TagTable.h"
#include "countries/CCrusade.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "script/CAndCondition.h"
#include "script/CNotCondition.h"
#include "script/COrCondition.h"
#include "script/ConditionFactory.h"
#include "script/ConditionKeywords.h"
#include "support/RelationWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// The tests build a condition from script text, or by hand where the logic alone matters, and
// evaluate it against this one fixed character scope. Trigger reads the text into an and-list,
// Holds evaluates such a list at once, and FailureOfTrigger returns the fatal message of a block
// that must not be read. The answers come from the game state that each test sets up around the
// scope, such as today_, the crusade, the country and title slots or the settings. Tests that put
// an object into a game-wide slot by hand take it out again before they end.
const TQEventScope kScope{0, CTQID{10, 1}, CTQID{}, 1};

/// A test that answers as told and counts how often it was asked.
class AnsweringCondition : public CCondition {
public:
    // The counter is held by reference, so the caller's variable must outlive the condition.
    // Several conditions may share one counter, which then holds the total number of questions
    // asked of the whole list.
    AnsweringCondition(bool answer, int& asked) : answer_(answer), asked_(asked) {}
    bool Evaluate(const TQEventScope&) const override
    {
        // Evaluate is const, yet it may count because the reference member refers to an object
        // outside the condition.
        ++asked_;
        return answer_;
    }

private:
    bool answer_;
    int& asked_;
};

// Callers pass a block without its closing brace, since the helpers append it. The text "condition
// = { type = crusade }" therefore reaches the reader with a second brace, which ends the trigger
// itself.
class ConditionTest : public RelationWorld {
protected:
    /// A trigger of the scope kind read from the statements of its block.
    std::unique_ptr<CAndCondition> Trigger(const std::string& block, std::int32_t kind = 0)
    {
        auto trigger = std::make_unique<CAndCondition>(kind);
        trigger->Read(Open(block + " }"));
        return trigger;
    }
    // The list is a temporary inside the callback, so nothing half-read outlives the failure. The
    // kind is captured by value and decides which keywords the block may use.
    std::string FailureOfTrigger(const std::string& block, std::int32_t kind = 0)
    {
        return FailureOf(block + " }", [kind](CScriptReader& reader) { CAndCondition(kind).Read(reader); });
    }
    // Uses the default kind 0, which must match the kind of kScope.
    bool Holds(const std::string& block) { return Trigger(block)->Evaluate(kScope); }
};

TEST_F(ConditionTest, ABlockIsRefusedWithTheMessageOfItsFault)
{
    // The same keyword can be good or bad depending on the kind: age is refused for kinds 1 and 2,
    // terrain for kind 0. The nested cases show that a fault inside the value of a "not" surfaces
    // with the same message as one at the top.
    const struct {
        std::int32_t kind;
        const char* block;
        const char* message;
    } cases[] = {
        {0, "condition = { value = 1100 type = year }", "(type has to be first)"},
        {0, "condition = { }", "(type has to be first)"},
        {0, "condition = { type = crusadeX }", "(unknown condition type)"},
        {0, "condition = { type = terrain }", "(unknown condition type)"}, // a province keyword
        {1, "condition = { type = age }", "(unknown condition type)"},     // a character keyword
        {3, "condition = { type = religion }", "(unknown condition type)"},
        {2, "condition = { type = age }", "(unknown condition type)"},
        {0, "condition = { type = not value = { type = bogus } }", "(unknown condition type)"},
        {0, "condition = { type = year value = 1100 max = 3 }", "(unknown lhs in event file)"},
        {0, "condition = { type = gold value = 10 max = 3 }", "(unknown lhs in event file)"},
        {1, "condition = { type = capital value = yes max = 3 }", "(unknown lhs in event file)"},
        {0, "condition = { type = crusade value = 1 }", "(unknown lhs in event file)"},
        {0, "condition = { type = and value = 1 }", "(unknown lhs in event file)"},
        {0, "condition = { type = not condition = { type = crusade } }", "(unknown lhs in event file)"},
        {0, "factor = 2", "(unknown lhs in event file)"},
        {0, "condition = 3", "(a block must follow)"},
    };
    for (const auto& c : cases) {
        // Only a part of the message is compared, so text around it does not matter. The block is
        // printed on failure because the cases share one assertion.
        EXPECT_THAT(FailureOfTrigger(c.block, c.kind), HasSubstr(c.message)) << c.block;
    }
}

TEST_F(ConditionTest, TheFactoryKnowsTheKeywordsOfEachScopeAndNoOthers)
{
    // Kind 2 has no keywords of its own. Its empty vector is a temporary bound to the reference
    // member, and the braces of the aggregate extend its life to that of the array.
    const struct {
        std::int32_t kind;
        const std::vector<std::string>& own;
    } scopes[] = {{0, kCharacterConditions}, {1, kProvinceConditions}, {2, {}}, {3, kProvincePairConditions}};
    for (const auto& scope : scopes) {
        // Walking the keyword table instead of the expected lists checks both directions: a listed
        // word must give a condition and any other word must give null. The word "age", for
        // instance, must succeed for kind 0 and fail for kind 1.
        for (const KeywordEntry& entry : GetKeywordTable()) {
            const std::string word = entry.text;
            const bool known = std::count(kEveryScopeConditions.begin(), kEveryScopeConditions.end(), word) > 0 ||
                               std::count(scope.own.begin(), scope.own.end(), word) > 0;
            EXPECT_EQ(CreateCondition(scope.kind, entry.id) != nullptr, known) << scope.kind << " " << word;
        }
    }
}

TEST_F(ConditionTest, AndStopsAtTheFirstFalseOrAtTheFirstTrue)
{
    // The asked column proves the early stop. With the answers true, false, true an "and" asks two
    // conditions and never reaches the third. An empty "and" holds and an empty "or" does not,
    // both without a question.
    const struct {
        bool isOr;
        std::vector<bool> answers;
        bool holds;
        int asked;
    } cases[] = {
        {false, {}, true, 0},
        {false, {true, true}, true, 2},
        {false, {true, false, true}, false, 2},
        {false, {false, true}, false, 1},
        {true, {}, false, 0},
        {true, {false, false}, false, 2},
        {true, {false, true, false}, true, 2},
        {true, {true, false}, true, 1},
    };
    for (const auto& c : cases) {
        int asked = 0;
        // Both branches are wrapped in the base pointer type because a conditional expression
        // needs a common type, which pointers to two sibling classes do not have.
        std::unique_ptr<CConditionList> list = c.isOr ? std::unique_ptr<CConditionList>(new COrCondition(0))
                                                      : std::unique_ptr<CConditionList>(new CAndCondition(0));
        for (const bool answer : c.answers) {
            list->Append(std::make_unique<AnsweringCondition>(answer, asked));
        }
        EXPECT_EQ(list->Evaluate(kScope), c.holds) << c.isOr << " " << c.answers.size();
        EXPECT_EQ(asked, c.asked) << c.isOr << " " << c.answers.size();
    }
}

TEST_F(ConditionTest, LogicReadFromAFileNestsAndANotWithoutValueNeverHolds)
{
    // The last case nests three deep. At 1100 the year 1200 is false, so the "or" goes on to the
    // "and"; there the year 1000 is true, and the "not" over an empty "or" is true as well, so the
    // whole holds.
    today_ = CDate(0, 0, 1100);
    const struct {
        const char* block;
        bool holds;
    } cases[] = {
        {"", true},
        {"condition = { type = or }", false},
        {"condition = { type = and }", true},
        {"condition = { type = not value = { type = year value = 1101 } }", true},
        {"condition = { type = not value = { type = year value = 1100 } }", false},
        // A later "value" replaces the earlier one.
        {"condition = { type = not value = { type = year value = 1100 } value = { type = year value = 1200 } }", true},
        // Nothing to negate: it fails closed, like a test that misses its object.
        {"condition = { type = not }", false},
        {"condition = { type = or condition = { type = year value = 1200 } condition = { type = and "
         "condition = { type = year value = 1000 } condition = { type = not value = { type = or } } } }",
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Holds(c.block), c.holds) << c.block;
    }
    // A "not" built without reading has nothing either.
    EXPECT_FALSE(CNotCondition(0).Evaluate(kScope));
}

TEST_F(ConditionTest, TheYearHoldsFromItsFirstDay)
{
    // The trigger is read once and evaluated under four dates, so the date has to be looked up at
    // each evaluation. Days and months count from zero: 29, 11, 1099 is the day before 0, 0, 1100.
    const std::unique_ptr<CAndCondition> year = Trigger("condition = { type = year value = 1100 }");
    const struct {
        CDate today;
        bool holds;
    } cases[] = {
        {CDate(29, 11, 1099), false},
        {CDate(0, 0, 1100), true},
        {CDate(29, 11, 1100), true},
        {CDate(0, 0, 1200), true},
    };
    for (const auto& c : cases) {
        today_ = c.today;
        EXPECT_EQ(year->Evaluate(kScope), c.holds) << c.today.year << "-" << int(c.today.month);
    }
}

TEST_F(ConditionTest, TheCrusadeAndItsTarget)
{
    // Both triggers are read before there is a crusade and kept through the test, so they must
    // look it up when asked and not when read.
    const std::unique_ptr<CAndCondition> crusade = Trigger("condition = { type = crusade }");
    const std::unique_ptr<CAndCondition> target = Trigger("condition = { type = target value = 12 }");
    EXPECT_FALSE(crusade->Evaluate(kScope)); // no crusade in the game
    EXPECT_FALSE(target->Evaluate(kScope));

    CCrusade* running = CreateCrusade();
    running->Read(Open("active = yes target = 12 }"));
    EXPECT_TRUE(crusade->Evaluate(kScope));
    EXPECT_TRUE(target->Evaluate(kScope));
    // The target counts whether or not the crusade runs.
    running->Read(Open("active = no target = 12 }"));
    EXPECT_FALSE(crusade->Evaluate(kScope));
    EXPECT_TRUE(target->Evaluate(kScope));
    // The crusade stays active here, so only the changed target, 13 against the wanted 12, can
    // make the condition fail.
    running->Read(Open("active = yes target = 13 }"));
    EXPECT_FALSE(target->Evaluate(kScope));
    // The crusade is game-wide state. It is deleted so that later tests start without one, and the
    // running pointer must not be used after this.
    DeleteCrusade();
}

TEST_F(ConditionTest, TagsNameACountryOrATitle)
{
    ResetTagTables();
    // The tag is taken from the table instead of being written out, so that reading it back from
    // the script leads to slot 1005 again.
    const std::string kingdom = GetTagFromId(1005);
    const std::unique_ptr<CAndCondition> exists = Trigger("condition = { type = exists value = " + kingdom + " }");
    const std::unique_ptr<CAndCondition> titled =
        Trigger("condition = { type = title_exists value = " + kingdom + " }");
    const std::unique_ptr<CAndCondition> unknown = Trigger("condition = { type = exists value = XYZW }");
    EXPECT_FALSE(exists->Evaluate(kScope));
    EXPECT_FALSE(titled->Evaluate(kScope));

    // A country in the neighbouring slot must not count, which shows that the tag picks exactly
    // one slot.
    Country(1006);
    EXPECT_FALSE(exists->Evaluate(kScope));
    Country(1005);
    EXPECT_TRUE(exists->Evaluate(kScope));

    CTitle title(1005);
    title.Unregister();
    SetTitleAt(1005, &title);
    EXPECT_FALSE(titled->Evaluate(kScope)); // a title without a holder
    CCharacter* holder = Person();
    title.SetHolder(holder);
    EXPECT_TRUE(titled->Evaluate(kScope));
    // The title is a local object, so its slot has to be cleared before it goes out of scope;
    // otherwise the table would keep a dangling pointer.
    SetTitleAt(1005, nullptr);

    // An unknown tag reads as slot 0, which holds a country here.
    EXPECT_FALSE(unknown->Evaluate(kScope));
    Country(0);
    EXPECT_TRUE(unknown->Evaluate(kScope));
}

TEST_F(ConditionTest, TheGameSettingsAreAtLeastTheValue)
{
    const std::unique_ptr<CAndCondition> aggressive = Trigger("condition = { type = aggressiveness value = 2 }");
    const std::unique_ptr<CAndCondition> hard = Trigger("condition = { type = difficulty value = 3 }");
    EXPECT_FALSE(aggressive->Evaluate(kScope)); // no settings at all
    CConfig* config = CreateConfig();
    const struct {
        std::int32_t aggressiveness;
        std::int32_t difficulty;
    } cases[] = {{1, 2}, {2, 3}, {4, 4}};
    // The three rows lie just below, exactly on and above both thresholds. The triggers were read
    // before the settings existed and follow every change.
    for (const auto& c : cases) {
        config->GetBlock().SetAiAggressiveness(c.aggressiveness);
        config->GetBlock().SetDifficulty(c.difficulty);
        EXPECT_EQ(aggressive->Evaluate(kScope), c.aggressiveness >= 2) << c.aggressiveness;
        EXPECT_EQ(hard->Evaluate(kScope), c.difficulty >= 3) << c.difficulty;
    }
    DeleteConfig();
}

} // namespace
