/** @file EffectListTest.cpp Tests of the effect lists: reading, the factory's keywords, weights, random and "to" lists, descriptions. */
#include "core/GameRandom.h"
#include "data/CNewText.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "script/CCompositeEventEffect.h"
#include "script/CRandomEventEffect.h"
#include "script/CToProvinceEffect.h"
#include "script/EffectFactory.h"
#include "script/EventScopeObjects.h"
#include "support/RelationWorld.h"
#include "world/ProvinceTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Kind 0 with one id, no second id and seed 77. The recorders never look the id up; distinct
// values let a comparison notice when a list passes on a changed kind, id or seed.
const TQEventScope kScope{0, CTQID{10, 1}, CTQID{}, 77};

/// What the recording effects were asked, in order.
std::vector<std::string> g_calls;
// Filled together with g_calls, so equal positions belong to the same call only while both are
// cleared together. Some loops below clear just the one they inspect.
std::vector<TQEventScope> g_scopes;

/// An effect that notes each call and describes itself with its text.
class RecordingEffect : public CEventEffect {
public:
    explicit RecordingEffect(std::string text) : text_(std::move(text)) {}

    void Prepare(const TQEventScope& scope) override { Note("prepare", scope); }
    void Execute(const TQEventScope& scope) override { Note("execute", scope); }
    void Describe(CEffectDescription& text, const TQEventScope& scope) override
    {
        Note("describe", scope);
        // Appends the bare text, so any separator in a finished description would have to come
        // from the list under test.
        text.Append(text_);
    }

private:
    void Note(const std::string& call, const TQEventScope& scope)
    {
        g_calls.push_back(call + " " + text_);
        g_scopes.push_back(scope);
    }
    std::string text_;
};

// A template, because the tests fill several list classes through the static type at hand. The
// list takes ownership of each recorder, and recorders land behind whatever effects the list
// already holds.
template <typename List>
void AddRecorders(List& list, std::initializer_list<const char*> texts)
{
    for (const char* text : texts) {
        list.Append(std::make_unique<RecordingEffect>(text));
    }
}

class EffectListTest : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        // The records are globals and outlive each test's fixture, so calls left by an earlier
        // test would otherwise be counted in the next one.
        g_calls.clear();
        g_scopes.clear();
    }
    void TearDown() override
    {
        // Runs after every test of this fixture, including those that never called Texts.
        DeleteTextDatabase();
        RelationWorld::TearDown();
    }

    std::unique_ptr<CCompositeEventEffect> Read(const std::string& block, std::int32_t kind = 0)
    {
        auto list = std::make_unique<CCompositeEventEffect>(kind);
        // Callers pass the block without its closing brace, which is added here. An empty string
        // therefore gives a list with no effects, ready for recorders.
        list->Read(Open(block + " }"));
        return list;
    }

    /// The text database holds these texts.
    void Texts(const std::vector<std::pair<std::string, std::string>>& texts)
    {
        std::string table;
        for (const auto& [key, text] : texts) {
            // One row per key: the key, its text, empty columns and a closing x. A semicolon
            // inside a text would split it into the next column.
            table += key + ";" + text + ";;;;;;;;;;x\r\n";
        }
        // The file has to be in place before the database is created and loaded on the next line.
        folder_.Write("config/text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
    }
};

TEST_F(EffectListTest, TheWeightIsTheAiChanceTimesTheFactorsThatHold)
{
    const std::string modifiers = "modifier = { factor = 2 condition = { type = year value = 1100 } } "
                                  "modifier = { factor = 0.5 condition = { type = year value = 1200 } }";
    // A year condition holds from its value onwards, so in 1200 the weight is 40 * 2 * 0.5 = 40,
    // while in 1100 only the doubling applies. Without "ai_chance" the base is 0 and no factor can
    // raise it. Fractions of "ai_chance" are dropped (12.9 gives 12), a second "ai_chance"
    // replaces the first, and a modifier without a condition applies at any date.
    const struct {
        std::string block;
        std::int16_t year;
        float weight;
    } cases[] = {
        {"ai_chance = 40 " + modifiers, 1200, 40.0F}, // both hold
        {"ai_chance = 40 " + modifiers, 1100, 80.0F}, // the first alone
        {"ai_chance = 40 " + modifiers, 1050, 40.0F}, // none
        {modifiers, 1100, 0.0F},                      // no "ai_chance"
        {"ai_chance = 12.9", 1100, 12.0F},
        {"ai_chance = 10 ai_chance = 30", 1100, 30.0F},
        {"ai_chance = 30 modifier = { factor = 0.1 }", 1100, 30.0F * 0.1F},
    };
    for (const auto& c : cases) {
        // The date is set before GetWeight runs, since the year conditions are judged against it.
        today_ = CDate(0, 0, c.year);
        EXPECT_FLOAT_EQ(Read(c.block)->GetWeight(kScope), c.weight) << c.block << " in " << c.year;
    }
    // An effect that is no list weighs nothing.
    EXPECT_FLOAT_EQ(CreateEventEffect(0, kw_gold)->GetWeight(kScope), 0.0F);
}

TEST_F(EffectListTest, AListRunsItsEffectsInOrderWithItsScope)
{
    const std::unique_ptr<CCompositeEventEffect> list = Read("");
    AddRecorders(*list, {"a", "b"});
    list->Prepare(kScope);
    list->Execute(kScope);
    // Each phase reaches all children before the next begins, because the list walks its children
    // once per call.
    EXPECT_THAT(g_calls, ElementsAre("prepare a", "prepare b", "execute a", "execute b"));
    for (const TQEventScope& scope : g_scopes) {
        EXPECT_EQ(scope, kScope);
    }
}

TEST_F(EffectListTest, ARandomListRunsWhenTheDrawFallsBelowItsRoundedChance)
{
    // The chance is rounded to the nearest whole number with halves going up: 24.5 becomes 25,
    // 24.4 becomes 24 and 0.5 becomes 1. Zero or a negative chance never runs, and 100 or more
    // always does.
    const struct {
        const char* chance;
        int runsBelow; ///< runs exactly when GameRand() % 100 is below this
    } cases[] = {
        {"24.5", 25}, {"24.4", 24}, {"0", 0}, {"-3", 0}, {"100", 100}, {"250", 100}, {"0.5", 1},
    };
    for (const auto& c : cases) {
        CRandomCharacterEffect random;
        random.Read(Open(std::string("chance = ") + c.chance + " }"));
        AddRecorders(random, {"child"});
        bool sawEdge = false;
        for (std::uint32_t seed = 0; seed < 2000; ++seed) {
            // The same seed is set twice: first to see the roll here, then so that Execute draws
            // that very number. This relies on the deciding draw being the first one Execute
            // makes.
            GameSrand(seed);
            const int roll = GameRand() % 100;
            // Notes whether a roll fell directly on either side of the limit. For a limit of 25
            // these are 24, which runs, and 25, which does not; without them a limit wrong by one
            // could pass unnoticed.
            sawEdge = sawEdge || roll == c.runsBelow - 1 || roll == c.runsBelow;
            GameSrand(seed);
            g_calls.clear();
            random.Execute(kScope);
            EXPECT_EQ(!g_calls.empty(), roll < c.runsBelow) << c.chance << " roll " << roll;
        }
        EXPECT_TRUE(sawEdge) << c.chance;
        // Prepare reaches every child whatever the chance.
        g_calls.clear();
        random.Prepare(kScope);
        EXPECT_THAT(g_calls, ElementsAre("prepare child")) << c.chance;
    }
}

TEST_F(EffectListTest, ABlockIsRefusedWithTheMessageOfItsFault)
{
    // "ai_chance" and "modifier" belong to a plain list and "chance" to a random one, so each is
    // refused in the other. A nested list has its own keywords: inside "to" the effects are those
    // of a province, which is why "gold" fails there although "to" itself is accepted in kind 3.
    const struct {
        std::int32_t kind;
        const char* block;
        const char* message;
    } cases[] = {
        {0, "effect = { type = random modifier = { factor = 2 } }", "(unknown lhs in event file)"},
        {0, "effect = { type = random ai_chance = 10 }", "(unknown lhs in event file)"},
        {1, "effect = { type = random chance = 5 modifier = { factor = 2 } }", "(unknown lhs in event file)"},
        {2, "effect = { type = gold }", "(unknown effect in event file)"},
        {2, "effect = { type = random }", "(unknown effect in event file)"},
        {0, "effect = { type = terrain }", "(unknown effect in event file)"},
        {1, "effect = { type = gold }", "(unknown effect in event file)"},
        {3, "effect = { type = religion }", "(unknown effect in event file)"},
        {3, "effect = { type = to effect = { type = gold } }", "(unknown effect in event file)"},
        {0, "effect = { value = 100 type = gold }", "(type has to be first)"},
        {0, "effect = { }", "(type has to be first)"},
        {0, "chance = 20", "(unknown lhs in event file)"},
        {0, "effect = 3", "(a block must follow)"},
    };
    for (const auto& c : cases) {
        const std::int32_t kind = c.kind;
        // Every case reads into a fresh list, and only a part of the message is compared, so other
        // text around it does not matter.
        EXPECT_THAT(FailureOf(std::string(c.block) + " }",
                              [kind](CScriptReader& reader) { CCompositeEventEffect(kind).Read(reader); }),
                    HasSubstr(c.message))
            << c.block;
    }
    // A character-pair event's lists hold no effect, and an empty one does nothing.
    const std::unique_ptr<CCompositeEventEffect> empty = Read("ai_chance = 10", 2);
    empty->Execute(kScope);
    EXPECT_FLOAT_EQ(empty->GetWeight(kScope), 10.0F);
}

TEST_F(EffectListTest, TheFactoryKnowsTheKeywordsOfEachScopeAndNoOthers)
{
    const std::vector<std::string> character = {
        "add_advance", "add_improvement", "add_next_advance", "add_province_effect", "add_regiment",
        "add_title_claim", "add_trait", "badboy", "chancellor", "chaplain", "courtier_defect", "create_courtier",
        "crusade", "death", "declare_war", "diplomacy", "fertility", "gold", "health", "independence", "intrigue",
        "loyalty", "marshal", "martial", "mercenaries_defect", "peace", "piety", "prestige", "random",
        "remove_advance", "remove_improvement", "remove_next_advance", "remove_province_effect", "remove_regiment",
        "remove_trait", "set_law", "set_to_realm_religion", "spymaster", "steward", "stewardship", "trigger",
        "win_siege",
    };
    const std::vector<std::string> province = {
        "add_advance", "add_improvement", "add_province_effect", "add_regiment", "burgher_loyalty",
        "burgher_power", "clergy_loyalty", "clergy_power", "create_tag", "culture", "noble_loyalty", "noble_power",
        "peasant_loyalty", "peasant_power", "prosperity", "random", "religion", "remove_advance",
        "remove_improvement", "remove_province_effect", "ruler_gold", "ruler_piety", "ruler_prestige",
        "set_to_realm_culture", "set_to_realm_religion",
    };
    const std::vector<std::string> pair = {"to"};
    const struct {
        std::int32_t kind;
        // A reference, so the long lists are not copied. The empty lists given for kinds 2 and 4
        // are temporaries, which brace initialisation keeps alive as long as the array.
        const std::vector<std::string>& known;
    } scopes[] = {{0, character}, {1, province}, {2, {}}, {3, pair}, {4, {}}};
    for (const auto& scope : scopes) {
        // Walks the whole keyword table for each kind, so the test fails both when a listed
        // keyword makes nothing and when an unlisted one makes an effect. A newly supported
        // keyword must be added to the lists above.
        for (const KeywordEntry& entry : GetKeywordTable()) {
            const bool known = std::count(scope.known.begin(), scope.known.end(), std::string(entry.text)) > 0;
            EXPECT_EQ(CreateEventEffect(scope.kind, entry.id) != nullptr, known) << scope.kind << " " << entry.text;
        }
    }
    // "random" is a list of the scope's own effects.
    EXPECT_NE(dynamic_cast<CRandomCharacterEffect*>(CreateEventEffect(0, kw_random).get()), nullptr);
    // The same keyword makes a different class here, chosen by the kind alone.
    EXPECT_NE(dynamic_cast<CRandomProvinceEffect*>(CreateEventEffect(1, kw_random).get()), nullptr);
}

TEST_F(EffectListTest, ToRunsItsEffectsOnTheSecondProvinceWithTheSeedKept)
{
    // Needed by the GetProvince lookups in the loop below, which must find province 6 in the first
    // case.
    CreateProvinceTable();
    const std::unique_ptr<CCompositeEventEffect> pairList =
        Read("effect = { type = to effect = { type = religion } effect = { type = random chance = 50 } }", 3);
    ASSERT_EQ(pairList->GetEffects().size(), 1U);
    auto* to = dynamic_cast<CToProvinceEffect*>(pairList->GetEffects().front().get());
    ASSERT_NE(to, nullptr);
    // The recorder becomes the third child, after "religion" and "random". The random list holds
    // no recorder, so it adds nothing to the record.
    AddRecorders(*to, {"x"});

    // The second id of the pair moves to the first place, the kind turns from 3 to 1, the second
    // id is emptied and seed 31 stays.
    const struct {
        TQEventScope pair;
        TQEventScope child;
        bool hasProvince;
    } cases[] = {
        {TQEventScope{3, CTQID{4, 5}, CTQID{4, 6}, 31}, TQEventScope{1, CTQID{4, 6}, CTQID{}, 31}, true},
        // No second province: the children's scope names none, and they find none.
        {TQEventScope{3, CTQID{4, 5}, CTQID{}, 31}, TQEventScope{1, CTQID{}, CTQID{}, 31}, false},
    };
    for (const auto& c : cases) {
        g_scopes.clear();
        CEffectDescription text;
        pairList->Prepare(c.pair);
        pairList->Describe(text, c.pair);
        pairList->Execute(c.pair);
        // One entry each from Prepare, Describe and Execute, all made by the single recorder.
        ASSERT_EQ(g_scopes.size(), 3U);
        for (const TQEventScope& scope : g_scopes) {
            EXPECT_EQ(scope, c.child);
            EXPECT_EQ(GetProvince(scope) != nullptr, c.hasProvince);
        }
    }
    DeleteProvinceTable();
}

TEST_F(EffectListTest, DescriptionsFollowEachOtherWithoutSeparatorsAndAreCutAtTheEnd)
{
    Texts({{"EE_RANDOM_CHARACTER", "Chance %d%%: "}, {"EE_RANDOM_PROVINCE", "In %s: "}});
    const std::unique_ptr<CCompositeEventEffect> list =
        Read("effect = { type = gold } effect = { type = random chance = 24.5 }");
    // Must come before "three." is appended to the outer list, because back() would then give that
    // recorder and the cast would fail. The list keeps ownership; this pointer only borrows.
    auto* random = dynamic_cast<CRandomEventEffect*>(list->GetEffects().back().get());
    ASSERT_NE(random, nullptr);
    AddRecorders(*random, {"one.", "two."});
    AddRecorders(*list, {"three."});

    // The first effect has nothing to say.
    CEffectDescription text;
    // "gold" adds nothing, the random list writes its rounded chance (24.5 as 25) followed by both
    // children, and "three." comes last. No seed is set, as the children are described whatever a
    // draw would say.
    list->Describe(text, kScope);
    EXPECT_EQ(text.GetText(), "Chance 25%: one.two.three.");

    // A text whose conversions do not take the chance is shown as it stands.
    CRandomProvinceEffect province;
    AddRecorders(province, {"four."});
    CEffectDescription provinceText;
    // The chance is a number while "%s" expects a string, so formatting with it would be
    // undefined; the text is copied unformatted instead.
    province.Describe(provinceText, kScope);
    EXPECT_EQ(provinceText.GetText(), "In %s: four.");

    // A buffer of a given size keeps one character less: size 8 keeps the 7 characters of "Chance
    // ", and size 16 keeps 15. The full text has 26, so size 28 cuts nothing.
    const struct {
        std::size_t size;
        const char* kept;
    } sizes[] = {{1, ""}, {8, "Chance "}, {16, "Chance 25%: one"}, {28, "Chance 25%: one.two.three."}};
    for (const auto& c : sizes) {
        CEffectDescription cut(c.size);
        // Appending nothing must leave the text empty, even where the size of 1 has no room at
        // all.
        cut.Append("");
        list->Describe(cut, kScope);
        EXPECT_EQ(cut.GetText(), c.kept) << c.size;
    }
    // An event's buffer, nearly full already.
    CEffectDescription full;
    full.Append(std::string(8180, 'a'));
    list->Describe(full, kScope);
    // 8180 characters are already there, so only 11 more fit, exactly "Chance 25%:". Later appends
    // must leave the full buffer unchanged.
    EXPECT_EQ(full.GetLength(), 8191U);
    EXPECT_EQ(full.GetText().substr(8180), "Chance 25%:");
}

} // namespace
