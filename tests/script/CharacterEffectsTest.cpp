/** @file CharacterEffectsTest.cpp Tests of the effects on a character himself: skills, piety, prestige, gold, traits, religion, death and offices. */
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/Keywords.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CTraitType.h"
#include "realm/ReligionTable.h"
#include "script/EffectWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// A change of a character's value as the character server is asked for it.
struct Change {
    // The number of the event as posted, not checked where it is read, so each test compares it
    // itself.
    std::uint32_t type;
    // The character named in the event. An effect whose target is nobody still posts a change, and
    // then this is the null id.
    CTQID character;
    float amount;
};

// Adds to EffectWorld the reading of float events, so that a test can compare plain values. The
// cases lean on one small cast: count 12 serves duke 10, who serves king 1 of ALEP; character 3 is
// at the king's court; queen 20 rules POLA and 21 is her marshal.
class CharacterEffectsTest : public EffectWorld {
protected:
    /// The changes the effect of the block asks for in the scope; every one must go
    /// to the character server.
    std::vector<Change> Changes(const std::string& block, const TQEventScope& scope)
    {
        std::vector<Change> changes;
        // Run hands back the events instead of sending them, so nothing in the world has changed
        // when the amounts are compared.
        for (const auto& event : Run(*Effect(block), scope)) {
            EXPECT_EQ(event->GetReceiver(), kCharacterServerId) << block;
            const CTQCharacterFloatEvent change(*event);
            // The event is read as a character float event whatever its type, so this helper fits
            // effects that post a character and an amount; trait, religion and court changes are
            // read with their own event classes in their tests.
            changes.push_back({event->GetType(), change.Get(CTQCharacterFloatEventData::character),
                               change.Get(CTQCharacterFloatEventData::amount)});
        }
        return changes;
    }

    /// The one change asked for; a failure when there is not exactly one.
    Change OnlyChange(const std::string& block, const TQEventScope& scope)
    {
        const std::vector<Change> changes = Changes(block, scope);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a Change can't do.
        EXPECT_EQ(changes.size(), 1u) << block;
        // An empty list gives a zeroed Change, as front() of an empty vector is undefined. The
        // test then goes on and its type check fails too, since 0 is none of the types expected
        // here.
        return changes.empty() ? Change{} : changes.front();
    }

    static std::string Name(int number) { return Char(number)->GetFullName(); }

    /// ALEP's monthly income at full rates, summed as the effects sum it.
    static float AlepMonthlyIncome()
    {
        // The terms are added one by one in a fixed order because float sums depend on it; another
        // order could round differently from the amount that the tests compare with.
        CTQCountry& alep = *CountryOf("ALEP");
        float income = alep.GetScutageIncome();
        income += alep.GetCrownDutyBase();
        income += alep.GetCensusTaxBase();
        income += alep.GetTollsBase();
        return income;
    }
};

TEST_F(CharacterEffectsTest, ValueEffectsAskTheCharacterServerForTheScopesCharacterOrTheTarget)
{
    // Count 12's liege is duke 10, who has only a daughter.
    const struct {
        const char* block;
        int scope;
        std::uint32_t type;
        float amount;
        // Whom the change must name. With "for = liege" this differs from the scope: the row with
        // scope 12 expects duke 10, and the one with scope 10 expects king 1.
        CTQID character;
    } cases[] = {
        {"type = diplomacy value = 2", 1, 425, 2.0F, Id(1)},
        {"type = intrigue value = -1.5", 1, 426, -1.5F, Id(1)},
        {"type = stewardship value = 3", 12, 427, 3.0F, Id(12)},
        {"type = fertility value = 0.25", 2, 429, 0.25F, Id(2)},
        {"type = martial value = 1", 12, 424, 1.0F, Id(12)},
        {"type = martial value = 1 for = liege", 12, 424, 1.0F, Id(10)},
        {"type = health value = -2 for = this", 3, 428, -2.0F, Id(3)},
        {"type = loyalty value = 0.1 for = liege", 10, 430, 0.1F, Id(1)},
        {"type = badboy value = 4", 1, 431, 4.0F, Id(1)},
        // A target of nobody is posted as the null id, which changes no one.
        {"type = loyalty value = 0.1 for = random_son", 10, 430, 0.1F, CTQID{}},
        {"type = martial value = 1 for = gold", 10, 424, 1.0F, CTQID{}},
    };
    // Each block runs twice, first with a character and then with province 445 alone. The second
    // run shows that a missing scope character means no event at all, unlike a target of nobody,
    // which still posts one with the null id.
    for (const auto& c : cases) {
        const Change change = OnlyChange(c.block, CharacterScope(c.scope));
        EXPECT_EQ(change.type, c.type) << c.block;
        EXPECT_FLOAT_EQ(change.amount, c.amount) << c.block;
        EXPECT_EQ(change.character, c.character) << c.block;
        // Without a character in the scope nothing is asked.
        EXPECT_TRUE(Changes(c.block, ProvinceScope(445)).empty()) << c.block;
    }
}

TEST_F(CharacterEffectsTest, AChangeForNobodyChangesNoOneWhenTheGameRunsIt)
{
    // The router hands events to characters of the kind 10: count 12 takes such an id.
    Char(12)->SetId(CTQID{10, 12});
    // Takes the loyalties of the whole cast, so that a change landing on the wrong character shows
    // up as well. The count comes last, looked up by his new id as the router would have to find
    // him, and back() is therefore his value.
    const auto loyalties = [] {
        std::vector<float> loyalty;
        for (int number : {1, 2, 3, 4, 5, 10, 11, 20}) {
            loyalty.push_back(Char(number)->GetLoyalty());
        }
        loyalty.push_back(dynamic_cast<CCharacter*>(FindIdentity(CTQID{10, 12}))->GetLoyalty());
        return loyalty;
    };
    // Carries the effect through to its result: Run yields owned events, release() gives each one
    // up to ProcessAndDeleteEvent, which deletes it, and ExecuteDue then runs what the processing
    // left on the scheduler. Without release() the event would be deleted twice.
    const auto runInGame = [this](const std::string& block) {
        for (auto& event : Run(*Effect(block), CharacterScope(10))) {
            ProcessAndDeleteEvent(event.release());
        }
        GetScheduler()->ExecuteDue();
    };
    const std::vector<float> before = loyalties();
    // The starting point for the last check: 1.0 - 0.25 = 0.75. If the count began elsewhere, that
    // number would prove nothing.
    ASSERT_FLOAT_EQ(before.back(), 1.0F);
    // Duke 10 has no son: the change goes to the null id, which the character server
    // passes on and the router hands to no one.
    runInGame("type = loyalty value = -0.25 for = random_son");
    // Compared exactly and not within a tolerance, because no loyalty may have been touched at
    // all.
    EXPECT_EQ(loyalties(), before);
    // The same change for the duke's vassal reaches the count.
    runInGame("type = loyalty value = -0.25 for = worst_vassal");
    EXPECT_FLOAT_EQ(loyalties().back(), 0.75F);
}

TEST_F(CharacterEffectsTest, ValueEffectsDescribeWhomTheyChange)
{
    // The formats take the name first and the amount second. Two decimals make the amount's sign
    // and size visible, so 1.5 must come out as 1.50 and -2 as -2.00.
    Texts({{"EE_CHAR_MARTIAL", "%s martial %.2f"}, {"EE_CHAR_DIPLOMACY", "%s diplomacy %.2f"}});
    EXPECT_EQ(Describe(*Effect("type = martial value = 1.5 for = liege"), CharacterScope(12)),
              Name(10) + " martial 1.50");
    EXPECT_EQ(Describe(*Effect("type = diplomacy value = -2"), CharacterScope(3)), Name(3) + " diplomacy -2.00");
    // A target of nobody gives no text, although running such an effect still posts a change for
    // the null id.
    EXPECT_EQ(Describe(*Effect("type = martial value = 1 for = random_son"), CharacterScope(10)), "");
    EXPECT_EQ(Describe(*Effect("type = diplomacy value = 1"), ProvinceScope(445)), "");
}

TEST(CharacterEffectsDemoTextTest, TheDemoTextsShowHalfAPointOfASkill)
{
    // The folder has to be set before the text database loads, since the texts are read from it. A
    // failure here ends the test before anything has been created.
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    const std::pair<const char*, const char*> cases[] = {
        {"EE_CHAR_MARTIAL", "Aldo: martial +0.5\r\n"},
        {"EE_CHAR_DIPLOMACY", "Aldo: diplomacy +0.5\r\n"},
        {"EE_CHAR_INTRIGUE", "Aldo: intrigue +0.5\r\n"},
        {"EE_CHAR_STEWARDSHIP", "Aldo: stewardship +0.5\r\n"},
    };
    for (const auto& [key, expected] : cases) {
        char text[128];
        // The text from the data is itself the format, so it must take a string and then a double,
        // in that order. A format without decimals would lose the half point, which is what the
        // expected strings guard against.
        std::snprintf(text, sizeof(text), GetTextDatabase()->GetText(key), "Aldo", 0.5);
        EXPECT_STREQ(text, expected) << key;
    }
    // This test has no fixture, so it removes the database it created; otherwise the demo texts
    // would stay loaded for tests that run later in the same process.
    DeleteTextDatabase();
}

TEST_F(CharacterEffectsTest, PietyAndPrestigeWithAScaleAreAYearOfTheRulersIncomeAtLeastOne)
{
    // POLA's orthodox queen 20 has no traits and pays nothing to a crusade: her monthly
    // piety is her country's church rate. Her marshal 21 is scaled by her income.
    CTQCountry& pola = *CountryOf("POLA");
    // With a scale the amount is max(12 x monthly, 1) x scale. At a rate of 0.5 a year is 6, so
    // scale 2 gives 12 and scale 0.5 gives 3. At 0.01 a year is 0.12, raised to 1, and scale 2
    // gives 2. The minimum applies before the scale, or 0.24 would be raised to 1. A value without
    // a scale is posted as read.
    const struct {
        float churchRate;
        const char* block;
        float amount;
    } cases[] = {
        {0.01F, "type = piety scale = 2", 2.0F},  // 12 x 0.01 is raised to 1 first
        {0.5F, "type = piety scale = 2", 12.0F},
        {0.5F, "type = piety scale = 0.5", 3.0F},
        {0.5F, "type = piety value = 7", 7.0F},
        {0.5F, "type = piety value = -5", -5.0F},
    };
    for (const auto& c : cases) {
        // The rate is set before the effect runs, as the year's piety is worked out from the
        // country's state at that time.
        pola.SetChurchRate(c.churchRate);
        const Change change = OnlyChange(c.block, CharacterScope(21));
        EXPECT_EQ(change.type, 432u) << c.block;
        EXPECT_EQ(change.character, Id(21)) << c.block;
        EXPECT_FLOAT_EQ(change.amount, c.amount) << c.block << " at " << c.churchRate;
    }

    // The ruler's figure, not that of character 3: the effect below runs for a courtier of the
    // king, and his amount is measured by the king's prestige.
    const float prestige = Char(1)->GetMonthlyPrestige();
    const Change change = OnlyChange("type = prestige value = 3 scale = 0.5", CharacterScope(3));
    EXPECT_EQ(change.type, 377u);
    // The 3 read from the block plays no part here: a scale after the value puts the scaled year
    // in its place.
    EXPECT_FLOAT_EQ(change.amount, std::max(12.0F * prestige, 1.0F) * 0.5F);
    // Without a country the amount stays as read, however often it is prepared.
    Char(7)->SetCountry(nullptr);
    const std::unique_ptr<CEventEffect> effect = Effect("type = prestige value = 3 scale = 0.5");
    // Run only for what it leaves behind in the effect. It works out an amount from the king's
    // prestige, and the next run, for a character without a country, must fall back to the 3 that
    // was read and not repeat that amount.
    Run(*effect, CharacterScope(3));
    const std::vector<std::unique_ptr<CTQEvent>> again = Run(*effect, CharacterScope(7));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FLOAT_EQ(CTQCharacterFloatEvent(*again.front()).Get(CTQCharacterFloatEventData::amount), 3.0F);
}

TEST_F(CharacterEffectsTest, PietyIsDescribedAsAGainOrAsALoss)
{
    // Piety has a text of its own for a loss, which shows the amount without its sign: -5 reads
    // "loses 5.00". Only an amount above zero counts as a gain, so 0 takes the loss text. Prestige
    // and gold have one text and keep the sign.
    Texts({{"EE_CHAR_PIETY", "%s gains %.2f piety"},
           {"EE_CHAR_PIETY_LOSE", "%s loses %.2f piety"},
           {"EE_CHAR_PRESTIGE", "%s prestige %.2f"},
           {"EE_CHAR_GOLD", "%s gold %.2f"}});
    const struct {
        const char* block;
        std::string text;
    } cases[] = {
        {"type = piety value = 5", Name(3) + " gains 5.00 piety"},
        {"type = piety value = -5", Name(3) + " loses 5.00 piety"},
        {"type = piety value = 0", Name(3) + " loses 0.00 piety"},
        {"type = prestige value = -2", Name(3) + " prestige -2.00"},
        {"type = gold value = 100", Name(3) + " gold 100.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(*Effect(c.block), CharacterScope(3)), c.text) << c.block;
        // A scope without a character is told nothing and changes nothing, though its
        // province has a country.
        EXPECT_EQ(Describe(*Effect(c.block), ProvinceScope(445)), "") << c.block;
        EXPECT_TRUE(Changes(c.block, ProvinceScope(445)).empty()) << c.block;
    }
}

TEST_F(CharacterEffectsTest, GoldIsAnAmountOrTheCountrysIncomeAtFullRates)
{
    const float monthly = AlepMonthlyIncome();
    // With no income the rows for a month, a year and the scales would all expect 0, and mixing
    // them up would go unnoticed.
    ASSERT_GT(monthly, 0.0F);
    // The order of the keywords matters. A scale sets the amount to a year's income times itself,
    // and a value that follows replaces it. With a monthly income of 10, "value = last_year scale
    // = 0.5" gives 60, but "scale = 0.5 value = last_year" gives 120, and "scale = 2 value = 30"
    // gives 30.
    const struct {
        const char* block;
        float amount;
    } cases[] = {
        {"type = gold value = 100", 100.0F},
        {"type = gold value = last_month", monthly},
        {"type = gold value = last_year", monthly * 12.0F},
        {"type = gold value = last_year scale = 0.5", monthly * 12.0F * 0.5F},
        {"type = gold scale = 0.5 value = last_year", monthly * 12.0F},
        {"type = gold scale = 2", monthly * 12.0F * 2.0F},
        {"type = gold value = 100 value = prestige", 100.0F}, // another keyword changes nothing
        {"type = gold scale = 2 value = 30", 30.0F},
    };
    for (const auto& c : cases) {
        const Change change = OnlyChange(c.block, CharacterScope(3));
        EXPECT_EQ(change.type, 433u) << c.block;
        EXPECT_EQ(change.character, Id(3)) << c.block;
        EXPECT_FLOAT_EQ(change.amount, c.amount) << c.block;
    }
    // Without a country, the amount read.
    Char(7)->SetCountry(nullptr);
    // last_year is a word and not a number, so no amount was read, and without a country to work
    // one out from it stays 0.
    EXPECT_FLOAT_EQ(OnlyChange("type = gold value = last_year", CharacterScope(7)).amount, 0.0F);
    // So too for an effect that worked out a year's income for a ruler before.
    const std::unique_ptr<CEventEffect> effect = Effect("type = gold value = 30 scale = 2");
    ASSERT_EQ(Run(*effect, CharacterScope(3)).size(), 1U);
    const std::vector<std::unique_ptr<CTQEvent>> again = Run(*effect, CharacterScope(7));
    ASSERT_EQ(again.size(), 1U);
    // 30 and not 60: without a country the scale is not applied to the value either.
    EXPECT_FLOAT_EQ(CTQCharacterFloatEvent(*again.front()).Get(CTQCharacterFloatEventData::amount), 30.0F);
}

TEST_F(CharacterEffectsTest, TraitsAreGivenAndTakenForTheScopesCharacterOrTheTarget)
{
    Texts({{"EE_CHAR_GAIN_TRAIT", "%s gains %s"}, {"EE_CHAR_LOSE_TRAIT", "%s loses %s"}});
    // Looked up by keyword, so the test holds whatever place the trait has in the loaded table.
    const int wise = GetTraitIndex(kw_wise);
    const struct {
        const char* block;
        int scope;
        std::uint32_t type;
        CTQID character;
        // The start of the expected text; the trait's name is added in the loop. Empty means that
        // nothing is described, though the event is still posted.
        std::string text;
    } cases[] = {
        {"type = add_trait value = wise", 3, 438, Id(3), Name(3) + " gains "},
        {"type = remove_trait value = wise for = liege", 12, 439, Id(10), Name(10) + " loses "},
        {"type = add_trait value = wise for = random_son", 10, 438, CTQID{}, ""},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CEventEffect> effect = Effect(c.block);
        const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*effect, CharacterScope(c.scope));
        ASSERT_EQ(posted.size(), 1u) << c.block;
        EXPECT_EQ(posted[0]->GetType(), c.type) << c.block;
        EXPECT_EQ(posted[0]->GetReceiver(), kCharacterServerId) << c.block;
        const CTQCharacterTraitEvent change(*posted[0]);
        EXPECT_EQ(change.Get(CTQCharacterTraitEventData::trait), wise) << c.block;
        EXPECT_EQ(change.Get(CTQCharacterTraitEventData::character), c.character) << c.block;
        const std::string text = c.text.empty() ? "" : c.text + GetTraitType(wise)->GetName();
        EXPECT_EQ(Describe(*effect, CharacterScope(c.scope)), text) << c.block;
    }
    EXPECT_TRUE(Run(*Effect("type = add_trait value = wise"), ProvinceScope(445)).empty());
}

TEST_F(CharacterEffectsTest, TheRealmsReligionIsTheLiegesLiegesOrTheLiegesOrTheTopRulers)
{
    Texts({{"EE_CHAR_SET_TO_REALM_RELIGION", "%s, %s faith: %s"}});
    // Count 12 (catholic) serves duke 10 (orthodox), who serves king 1; the king turns
    // muslim. Queen 20 is orthodox; grandfather 7 is sent away from every court.
    Char(1)->SetReligion(kReligionMuslim);
    Char(7)->SetCountry(nullptr);
    // The rows follow the steps upwards: 12 goes by 10 to king 1, 10 goes to the king as his
    // liege, and the king, with nobody above him, counts for himself. Characters 3 and 21 take the
    // faith of the ruler of their court, while 7 has no court and gets no event.
    const struct {
        int scope;
        std::int32_t religion; ///< -1: nothing posted
    } cases[] = {
        {12, kReligionMuslim}, // two steps up, not to his own liege
        {10, kReligionMuslim}, {1, kReligionMuslim}, {3, kReligionMuslim}, {21, kReligionOrthodox}, {7, -1},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CEventEffect> effect = Effect("type = set_to_realm_religion");
        const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*effect, CharacterScope(c.scope));
        if (c.religion < 0) {
            EXPECT_TRUE(posted.empty()) << c.scope;
            EXPECT_EQ(Describe(*effect, CharacterScope(c.scope)), "") << c.scope;
            continue;
        }
        ASSERT_EQ(posted.size(), 1u) << c.scope;
        EXPECT_EQ(posted[0]->GetType(), 435u);
        EXPECT_EQ(posted[0]->GetReceiver(), kCharacterServerId);
        const CTQCharacterReligionEvent change(*posted[0]);
        EXPECT_EQ(change.Get(CTQCharacterReligionEventData::religion), c.religion) << c.scope;
        EXPECT_EQ(change.Get(CTQCharacterReligionEventData::character), Id(c.scope));
        EXPECT_EQ(Describe(*effect, CharacterScope(c.scope)),
                  Name(c.scope) + ", " + Char(c.scope)->GetPossessivePronoun() + " faith: " +
                      GetReligionName(c.religion))
            << c.scope;
    }
    // One effect serves every run of its event: what it found for count 12 is not kept
    // for grandfather 7, who has no realm.
    const std::unique_ptr<CEventEffect> effect = Effect("type = set_to_realm_religion");
    // The order of the runs is the point: count 12 first fills in a religion, and the run for 7
    // must then come out empty. The other way round, a kept result would not show.
    ASSERT_EQ(Run(*effect, CharacterScope(12)).size(), 1u);
    EXPECT_TRUE(Run(*effect, CharacterScope(7)).empty());
    EXPECT_EQ(Describe(*effect, CharacterScope(7)), "");
}

TEST_F(CharacterEffectsTest, DeathComesToTheScopesCharacterOrToWhomTheValueNames)
{
    Texts({{"EE_CHAR_DEATH", "%s dies"}});
    const struct {
        const char* block;
        int scope;
        // Names the victim and also decides how many events are expected: one for a character,
        // none for 0. Death differs here from the value and trait effects, which still post an
        // event for the null id.
        int dies; ///< 0: nobody
    } cases[] = {
        {"type = death", 3, 3},
        {"type = death value = liege", 12, 10},
        {"type = death value = random_son", 10, 0},
        {"type = death value = nobody_at_all", 3, 0}, // a plain word names nobody
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CEventEffect> effect = Effect(c.block);
        // Described before it is run, so the text must find its victim without help from an
        // earlier run.
        EXPECT_EQ(Describe(*effect, CharacterScope(c.scope)), c.dies != 0 ? Name(c.dies) + " dies" : "") << c.block;
        const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*effect, CharacterScope(c.scope));
        ASSERT_EQ(posted.size(), c.dies != 0 ? 1u : 0u) << c.block;
        if (c.dies != 0) {
            EXPECT_EQ(posted[0]->GetType(), static_cast<std::uint32_t>(CTQEVT_DEATH));
            EXPECT_EQ(CTQDeathEvent(*posted[0]).Get(CTQDeathEventData::character), Id(c.dies)) << c.block;
        }
    }
}

TEST_F(CharacterEffectsTest, AnOfficeIsTakenByTheScopesCharacter)
{
    // The keys have to be written just as the effects ask for them, EE_CHAR_CHANCHELLOR included,
    // or the descriptions at the end would not find their text.
    Texts({{"EE_CHAR_STEWARD", "%s steward"}, {"EE_CHAR_CHANCHELLOR", "%s chancellor"}});
    const struct {
        const char* keyword;
        std::int32_t position;
    } cases[] = {
        {"steward", 3}, {"marshal", 4}, {"spymaster", 5}, {"chaplain", 6}, {"chancellor", 2},
    };
    for (const auto& c : cases) {
        const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*Effect(std::string("type = ") + c.keyword), CharacterScope(4));
        // Fatal because back() of an empty vector is undefined. The number of events is left open,
        // since it depends on whether someone already holds the seat.
        ASSERT_FALSE(posted.empty()) << c.keyword;
        // A holder steps down first; the last change seats the scope's character.
        const CTQChangeCourtPosEvent seat(*posted.back());
        EXPECT_EQ(seat.Get(CTQChangeCourtPosEventData::character), Id(4)) << c.keyword;
        EXPECT_EQ(seat.Get(CTQChangeCourtPosEventData::position), c.position) << c.keyword;
    }
    EXPECT_EQ(Describe(*Effect("type = steward"), CharacterScope(4)), Name(4) + " steward");
    EXPECT_EQ(Describe(*Effect("type = chancellor"), CharacterScope(4)), Name(4) + " chancellor");
    EXPECT_TRUE(Run(*Effect("type = steward"), ProvinceScope(445)).empty());
}

TEST_F(CharacterEffectsTest, BadStatementsAreFatal)
{
    // Which keywords a block may use depends on its type: "for" is read by martial and add_trait,
    // where only its target is unknown, but refused as a keyword by diplomacy, piety or gold. In
    // the same way a scale fits gold but not a trait.
    const struct {
        const char* block;
        const char* message;
    } cases[] = {
        {"type = martial for = nobody_at_all", "Unknown target-type for event-effect."},
        {"type = add_trait value = wise for = nobody_at_all", "Unknown target-type for event-effect."},
        {"type = add_trait value = gold", "unknown trait in eventfile"},
        {"type = remove_trait value = wise scale = 2", "unknown lhs in event file"},
        {"type = diplomacy for = liege", "unknown lhs in event file"},
        {"type = piety for = liege", "unknown lhs in event file"},
        {"type = gold for = liege", "unknown lhs in event file"},
        {"type = steward value = 1", "unknown lhs in event file"},
        {"type = set_to_realm_religion value = catholic", "unknown lhs in event file"},
        {"type = trigger value = 5 scale = 2", "unknown lhs in event file"},
        {"type = death for = liege", "unknown lhs in event file"},
        {"type = add_title_claim for = liege", "unknown lhs in event file"},
        {"type = create_courtier for = liege", "unknown lhs in event file"},
    };
    for (const auto& c : cases) {
        // The message is searched for and not compared whole, so the failure may carry further
        // text around it.
        EXPECT_NE(FailureOf(c.block).find(c.message), std::string::npos) << c.block;
    }
}

} // namespace
