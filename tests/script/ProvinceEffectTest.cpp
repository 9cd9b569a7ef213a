/** @file ProvinceEffectTest.cpp Tests of the province effects: their keywords, what they post and what they describe. */
#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/UnitEvents.h"
#include "realm/CAdvanceTuple.h"
#include "script/CProvinceAddRegimentEffect.h"
#include "script/CProvinceCreateTagEffect.h"
#include "script/CProvinceEstateEffect.h"
#include "script/CProvinceFeatureEffect.h"
#include "script/CProvincePopulationEffect.h"
#include "script/CProvinceProsperityEffect.h"
#include "script/CProvinceRulerEffect.h"
#include "script/EffectFactory.h"
#include "script/EffectPostsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Follows each province effect from its script statement to the events it posts and the sentence
// it shows the player. Effect() builds the effect from the statements, Describe() returns its text
// for a scope, and Executed() returns the events it posted, kept apart as atOnce, queued and sent.
// The events are only collected and the world stays as it was, so rows that use the same province
// do not disturb one another. Most tests are tables whose rows give the statements, the province,
// and the event and text expected.
constexpr std::int32_t kProvinceKind = TQEventScope::kProvince;
/// A land province that nobody owns.
constexpr int kUnowned = 446;

// Adds province names and effect texts to the world of EffectPostsWorld, so that the descriptions
// can be compared as whole sentences.
class ProvinceEffectTest : public EffectPostsWorld {
protected:
    // The base class must be set up first, since the names are then put on provinces of its world.
    // Each province used in a description gets a name of its own, which makes a sentence about the
    // wrong province show up as a mismatch.
    void SetUp() override
    {
        EffectPostsWorld::SetUp();
        Prov(445)->SetName("Aleppo");
        Prov(448)->SetName("Homs");
        Prov(449)->SetName("Hama");
        Prov(441)->SetName("Kiev");
        Prov(kUnowned)->SetName("Nowhere");
        // The formats are filled in by the effects, so the kind and order of the placeholders must
        // agree with what an effect passes: estates give a name and a number with two decimals,
        // most others two names. The wording differs for each key, so a text taken from a
        // neighbouring key cannot pass for the right one.
        Texts({
            {"EE_PROV_SET_RELIGION", "%s turns %s"},
            {"EE_PROV_SET_CULTURE", "%s becomes %s"},
            {"CATHOLIC", "catholic"},
            {"ORTHODOX", "orthodox"},
            {"PAGAN", "pagan"},
            {"CULTURE_PERSIAN", "persian"},
            {"CULTURE_CUMAN", "cuman"},
            {"EE_PROV_NOBLE_POWER", "noble power %s %.2f"},
            {"EE_PROV_NOBLE_LOYALTY", "noble loyalty %s %.2f"},
            {"EE_PROV_CLERGY_POWER", "clergy power %s %.2f"},
            {"EE_PROV_CLERGY_LOYALTY", "clergy loyalty %s %.2f"},
            {"EE_PROV_BURGHER_POWER", "burgher power %s %.2f"},
            {"EE_PROV_BURGHER_LOYALTY", "burgher loyalty %s %.2f"},
            {"EE_PROV_PEASANT_POWER", "peasant power %s %.2f"},
            {"EE_PROV_PEASANT_LOYALTY", "peasant loyalty %s %.2f"},
            {"EE_PROV_PROSPERITY_EFFECT", "%s is now %s"},
            {"PE_STRUGGLING", "struggling"},
            {"PE_POOR", "poor"},
            {"PE_NORMAL", "normal"},
            {"PE_PROSPEROUS", "prosperous"},
            {"PE_RICH", "rich"},
            {"PE_MALARIA", "malaria"},
            {"PE_HERETIC", "heretic"},
            {"EE_PROV_ADD_IMPROVEMENT", "%s builds %s"},
            {"EE_PROV_REMOVE_IMPROVEMENT", "%s loses %s"},
            {"EE_PROV_ADD_BAD_IMPROVEMENT", "%s suffers %s"},
            {"EE_PROV_REMOVE_BAD_IMPROVEMENT", "%s is rid of %s"},
            {"EE_PROV_ADD_EFFECT", "%s gets %s"},
            {"EE_PROV_REMOVE_EFFECT", "%s is free of %s"},
            {"EE_PROV_ADD_ADVANCE", "%s learns %s"},
            {"EE_PROV_REMOVE_ADVANCE", "%s forgets %s"},
            {"PI_CHURCH", "a church"},
            {"PI_THIEVES_GUILD", "a thieves' guild"},
            {"LONGBOW_NAME", "the longbow"},
            {"EE_CHAR_PIETY", "%s gains %.1f piety"},
            {"EE_CHAR_PIETY_LOSE", "%s loses %.1f piety"},
            {"EE_CHAR_PRESTIGE", "%s gains %.1f prestige"},
            {"EE_CHAR_GOLD", "%s gains %.1f gold"},
            {"EE_PROV_ADD_REGIMENT", "a regiment rises in %s"},
            {"EE_PROV_CREATE_COUNTRY", "%s is born"},
        });
    }

    /// The province effect of the statements, with the scope of the province.
    std::unique_ptr<CEventEffect> Effect(const std::string& statements)
    {
        // This one-argument form hides the functions of the same name in the base class. A test
        // that wants an effect of another scope has to name the base, as the ruler test does for
        // the character's "gold".
        return EffectPostsWorld::Effect(statements, kProvinceKind);
    }
};

TEST_F(ProvinceEffectTest, EachKeywordMakesItsOwnEffect)
{
    // The rows compare typeid, which tells a derived class from its base and from its siblings. A
    // keyword wired to a near relative, such as noble_power to the loyalty effect, would therefore
    // be noticed even though both take the same statements.
    ExpectKeywordsMake(kProvinceKind, {
        {"religion", typeid(CProvinceSetReligionEffect)},
        {"culture", typeid(CProvinceSetCultureEffect)},
        {"set_to_realm_religion", typeid(CProvinceSetToRealmReligionEffect)},
        {"set_to_realm_culture", typeid(CProvinceSetToRealmCultureEffect)},
        {"noble_power", typeid(CProvinceNoblePowerEffect)},
        {"noble_loyalty", typeid(CProvinceNobleLoyaltyEffect)},
        {"clergy_power", typeid(CProvinceClergyPowerEffect)},
        {"clergy_loyalty", typeid(CProvinceClergyLoyaltyEffect)},
        {"burgher_power", typeid(CProvinceBurgherPowerEffect)},
        {"burgher_loyalty", typeid(CProvinceBurgherLoyaltyEffect)},
        {"peasant_power", typeid(CProvincePeasantPowerEffect)},
        {"peasant_loyalty", typeid(CProvincePeasantLoyaltyEffect)},
        {"prosperity", typeid(CProvinceProsperityEffect)},
        {"add_improvement", typeid(CProvinceAddImprovementEffect)},
        {"remove_improvement", typeid(CProvinceRemoveImprovementEffect)},
        {"add_advance", typeid(CProvinceAddAdvanceEffect)},
        {"remove_advance", typeid(CProvinceRemoveAdvanceEffect)},
        {"add_province_effect", typeid(CProvinceAddEffectEffect)},
        {"remove_province_effect", typeid(CProvinceRemoveEffectEffect)},
        {"ruler_piety", typeid(CProvinceRulerPietyEffect)},
        {"ruler_prestige", typeid(CProvinceRulerPrestigeEffect)},
        {"ruler_gold", typeid(CProvinceRulerGoldEffect)},
        {"add_regiment", typeid(CProvinceAddRegimentEffect)},
        {"create_tag", typeid(CProvinceCreateTagEffect)},
    });
}

// Each effect accepts only the statements it has a use for, and any other stops the reading with a
// message. The rows use statements that are valid elsewhere, for instance "scale", which the ruler
// effects take but religion and prosperity do not.
TEST_F(ProvinceEffectTest, AStatementAnEffectDoesNotTakeIsFatal)
{
    for (const char* statements : {"type = religion scale = 2", "type = set_to_realm_culture value = persian",
                                   "type = noble_power for = liege", "type = create_tag country = ALEP",
                                   "type = add_regiment value = 3", "type = prosperity scale = 1",
                                   "type = add_improvement for = liege"}) {
        EXPECT_THAT(FailureIn(kProvinceKind, statements), HasSubstr("(unknown lhs in event file)")) << statements;
    }
    // A troop block given as a plain value would read the rest of the list as troops.
    EXPECT_THAT(FailureIn(kProvinceKind, "type = add_regiment strength = 120"), HasSubstr("(a block must follow)"));
}

// The plain effects take the new faith or culture from the value; the two "realm" effects take it
// from the top liege of the owner. In 449 that is the king, two steps above the count, so the
// culture posted is 35, persian, and not the count's own 31.
TEST_F(ProvinceEffectTest, ReligionAndCultureComeFromTheValueOrTheRealmsRuler)
{
    const struct {
        const char* statements;
        int province;
        std::uint32_t type; ///< 0: nothing posted
        std::int32_t value;
        const char* text;
    } cases[] = {
        {"type = religion value = orthodox", 445, 434, 1, "Aleppo turns orthodox"},
        // A word that is no religion is religion 5, which reads as pagan.
        {"type = religion value = sunni", 445, 434, 5, "Aleppo turns pagan"},
        {"type = culture value = cuman", 448, 436, 31, "Homs becomes cuman"},
        // Hama's count serves an orthodox duke, who serves the catholic king: the top liege counts.
        {"type = set_to_realm_religion", 449, 434, 0, "Hama turns catholic"},
        {"type = set_to_realm_culture", 449, 436, 35, "Hama becomes persian"},
        {"type = set_to_realm_culture", 441, 436, 31, "Kiev becomes cuman"},
        // Nobody owns the province: nothing to post, and no realm to take after.
        {"type = religion value = orthodox", kUnowned, 0, 0, "Nowhere turns orthodox"},
        {"type = set_to_realm_religion", kUnowned, 0, 0, ""},
    };
    // Text and events are checked separately because they can part ways: in the unowned province
    // "religion" still describes the change but posts nothing. The "realm" effect is silent there
    // as well, having no ruler to copy from.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.statements) + " in " + std::to_string(c.province));
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        const TQEventScope scope = ProvinceScope(c.province);
        EXPECT_EQ(Describe(*effect, scope), c.text);
        const PostedEvents posted = Executed(*effect, scope);
        // These changes wait in the queue, and none may be posted at once.
        EXPECT_TRUE(posted.atOnce.empty());
        // Rows with type 0 end here, before the first queued event is looked at.
        if (c.type == 0) {
            EXPECT_TRUE(posted.queued.empty());
            continue;
        }
        // Has to be an ASSERT, because the lines below index the first event.
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, c.type);
        // The effect does not touch the province itself but sends a request to the realm, which is
        // why the province id has to travel in the record.
        EXPECT_EQ(posted.queued[0].receiver, kRealmRequestId);
        // The religion and the culture events share their layout: value, then province.
        const auto record = posted.queued[0].As<CTQProvinceReligionEvent>();
        // One record type serves both kinds of event, so a change to the layout of either would
        // have to be followed here.
        EXPECT_EQ(record.Get(CTQProvinceReligionEventData::value), c.value);
        EXPECT_EQ(record.Get(CTQProvinceReligionEventData::province), c.province);
    }
}

TEST_F(ProvinceEffectTest, AnEstateEffectSendsItsChangeToTheProvinceOnEveryMachine)
{
    // The event numbers run from 455 to 462, and within each estate loyalty comes before power.
    // Swapping the two in an effect would change another share with no other sign than the number
    // checked here.
    const struct {
        const char* keyword;
        std::uint32_t type;
        const char* text;
    } cases[] = {
        {"noble_loyalty", 455, "noble loyalty Aleppo 0.25"},   {"noble_power", 456, "noble power Aleppo 0.25"},
        {"clergy_loyalty", 457, "clergy loyalty Aleppo 0.25"}, {"clergy_power", 458, "clergy power Aleppo 0.25"},
        {"burgher_loyalty", 459, "burgher loyalty Aleppo 0.25"}, {"burgher_power", 460, "burgher power Aleppo 0.25"},
        {"peasant_loyalty", 461, "peasant loyalty Aleppo 0.25"}, {"peasant_power", 462, "peasant power Aleppo 0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        // The value 0.25 has an exact binary form and prints as 0.25 with two decimals, so neither
        // the text nor the number is blurred by rounding.
        const std::unique_ptr<CEventEffect> effect = Effect(std::string("type = ") + c.keyword + " value = 0.25");
        EXPECT_EQ(Describe(*effect, ProvinceScope(445)), c.text);
        const PostedEvents posted = Executed(*effect, ProvinceScope(445));
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, c.type);
        // Unlike the religion and culture requests, this event goes straight to the province, so
        // the receiver tells which one is meant and the record holds only the number.
        EXPECT_EQ(posted.queued[0].receiver, Prov(445)->GetId());
        // The province changes as the event reaches it: here, and on every client.
        EXPECT_TRUE(posted.queued[0].event->GetProcessLocal() && posted.queued[0].event->GetSendToNet());
        EXPECT_FLOAT_EQ(posted.queued[0].As<CTQFloatEvent>().Get(CTQFloatEventData::value), 0.25F);
    }
    // No province, nothing at all.
    const std::unique_ptr<CEventEffect> effect = Effect("type = noble_power value = 1");
    // An empty id finds no province, in contrast to an unowned one, which exists and has a name.
    // With nothing to name, the description is empty as well.
    const TQEventScope none{kProvinceKind, CTQID{}, CTQID{}, 1};
    EXPECT_EQ(Describe(*effect, none), "");
    EXPECT_TRUE(Executed(*effect, none).Empty());
}

TEST_F(ProvinceEffectTest, ProsperityMovesTheLevelWithinItsBounds)
{
    // Levels: struggling (10) -2, poor (11) -1, none 0, prosperous (12) 1, rich (13) 2.
    Prov(450)->GetEffects().Set(10); // Milan's county struggles
    Prov(450)->SetName("Mila");
    using Change = std::pair<std::uint32_t, std::int32_t>; // event type, effect
    // The new level is the old one plus the value, held between -2 and 2. Kiev goes from 2 by -3
    // to -1, so 13 is removed and 11 added. Hama goes from 0 by 5 to 5, which is cut to 2, so only
    // 13 is added. Homs goes from -1 by 1 to 0, a level without an effect of its own, so 11 is
    // removed and nothing added.
    const struct {
        int province;
        const char* value;
        std::vector<Change> changes;
        const char* text;
    } cases[] = {
        {448, "1", {{CTQEVT_REMOVE_PROVINCE_EFFECT, 11}}, "Homs is now normal"},
        {449, "5", {{CTQEVT_ADD_PROVINCE_EFFECT, 13}}, "Hama is now rich"},
        {450, "-1", {{CTQEVT_REMOVE_PROVINCE_EFFECT, 10}, {CTQEVT_ADD_PROVINCE_EFFECT, 10}}, "Mila is now struggling"},
        {445, "0", {{CTQEVT_REMOVE_PROVINCE_EFFECT, 12}, {CTQEVT_ADD_PROVINCE_EFFECT, 12}}, "Aleppo is now prosperous"},
        {441, "-3", {{CTQEVT_REMOVE_PROVINCE_EFFECT, 13}, {CTQEVT_ADD_PROVINCE_EFFECT, 11}}, "Kiev is now poor"},
        {449, "-2147483648", {{CTQEVT_ADD_PROVINCE_EFFECT, 10}}, "Hama is now struggling"},
        {kUnowned, "1", {}, "Nowhere is now prosperous"},
    };
    // Hama appears twice, and its second row still starts from level 0 because the first row's
    // event was never carried out. The smallest 32-bit integer must end at the lower bound like
    // any other large step down.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " in " + std::to_string(c.province));
        const std::unique_ptr<CEventEffect> effect = Effect(std::string("type = prosperity value = ") + c.value);
        // The unowned province is described as if the change took place, from 0 by 1 to
        // prosperous, though it posts no event.
        EXPECT_EQ(Describe(*effect, ProvinceScope(c.province)), c.text);
        const PostedEvents posted = Executed(*effect, ProvinceScope(c.province));
        // The changes are gathered in the order they were queued, and the comparison includes that
        // order. Where the level stays the same, as with value 0 in Aleppo, the effect is removed
        // and then added again; the other way round the province would end up without it.
        std::vector<Change> changes;
        for (const Posted& p : posted.queued) {
            EXPECT_EQ(p.receiver, kRealmRequestId);
            // The first number of the record is the province and the second the effect index, both
            // plain integers, so a swap would not be caught by the compiler.
            EXPECT_EQ(p.As<CTQIntIntEvent>().Get(CTQIntIntEventData::first), c.province);
            changes.emplace_back(p.type, p.As<CTQIntIntEvent>().Get(CTQIntIntEventData::second));
        }
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(ProvinceEffectTest, ImprovementsEffectsAndAdvancesAreAddedAndRemovedByIndex)
{
    // The word in the statement becomes an index into the list of its own kind, and that index is
    // what the event carries: church is 26 among the improvements, malaria 6 among the province
    // effects. The same word may be known elsewhere and still name nothing here, as "gold" does.
    const struct {
        const char* statements;
        int province;
        std::uint32_t type; ///< 0: nothing posted
        std::int32_t index;
        const char* text;
    } cases[] = {
        {"type = add_improvement value = church", 448, CTQEVT_CREATE_PROVINCE_IMPROVEMENT, 26, "Homs builds a church"},
        {"type = remove_improvement value = church", 445, CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, 26,
         "Aleppo loses a church"},
        // The thieves' guild (36) is one of the bad ones.
        {"type = add_improvement value = thieves_guild", 445, CTQEVT_CREATE_PROVINCE_IMPROVEMENT, 36,
         "Aleppo suffers a thieves' guild"},
        {"type = remove_improvement value = thieves_guild", 445, CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, 36,
         "Aleppo is rid of a thieves' guild"},
        {"type = add_province_effect value = malaria", 445, CTQEVT_ADD_PROVINCE_EFFECT, 6, "Aleppo gets malaria"},
        {"type = remove_province_effect value = heretic", 445, CTQEVT_REMOVE_PROVINCE_EFFECT, 1,
         "Aleppo is free of heretic"},
        {"type = add_advance value = longbow", 448, CTQEVT_ADD_ADVANCE, 1, "Homs learns the longbow"},
        {"type = remove_advance value = longbow", 445, CTQEVT_REMOVE_ADVANCE, 1, "Aleppo forgets the longbow"},
        // Words that name nothing of the kind: nothing happens, nothing is said.
        {"type = add_improvement value = gold", 445, 0, 0, ""},
        {"type = remove_improvement value = gold", 445, 0, 0, ""},
        {"type = add_province_effect value = gold", 445, 0, 0, ""},
        {"type = remove_province_effect value = gold", 445, 0, 0, ""},
        {"type = add_advance value = gold", 445, 0, 0, ""},
        {"type = remove_advance value = gold", 445, 0, 0, ""},
        // An unowned province has nobody to build: it is only described.
        {"type = add_improvement value = church", kUnowned, 0, 0, "Nowhere builds a church"},
    };
    // A bad improvement changes only the wording, not the event: building the thieves' guild reads
    // "suffers" and removing it "is rid of", while the event types are those used for the church.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.statements) + " in " + std::to_string(c.province));
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        EXPECT_EQ(Describe(*effect, ProvinceScope(c.province)), c.text);
        const PostedEvents posted = Executed(*effect, ProvinceScope(c.province));
        // For type 0 nothing may be posted in any manner, neither queued nor at once, hence
        // Empty() and not just a look at the queue.
        if (c.type == 0) {
            EXPECT_TRUE(posted.Empty());
            continue;
        }
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, c.type);
        EXPECT_EQ(posted.queued[0].receiver, kRealmRequestId);
        // The layout is shared by all six effects: first the province, then the index. Only the
        // event type tells an improvement from a province effect or an advance.
        EXPECT_EQ(posted.queued[0].As<CTQIntIntEvent>().Get(CTQIntIntEventData::first), c.province);
        EXPECT_EQ(posted.queued[0].As<CTQIntIntEvent>().Get(CTQIntIntEventData::second), c.index);
    }
}

// A value is given to the ruler as it stands; a scale multiplies his income instead. Gold counts
// the income of a month, piety and prestige that of a year. Province 448 belongs to ALEP, so the
// king is the one who gains.
TEST_F(ProvinceEffectTest, TheRulerOfTheOwnerGainsTheValueOrHisScaledIncome)
{
    CTQCountry& aleppo = *CountryOf("ALEP");
    CCharacter& king = *Char(1);
    // The expected income is worked out from the country's four sources rather than written as a
    // number, so the test follows a change in the world's figures.
    const float monthlyIncome =
        aleppo.GetScutageIncome() + aleppo.GetCrownDutyBase() + aleppo.GetCensusTaxBase() + aleppo.GetTollsBase();
    // With no income the scaled amounts would all be 0, and the monthly and yearly reckoning could
    // not be told apart.
    ASSERT_GT(monthlyIncome, 0.0F);
    // A year's piety counts as at least 1: a monthly 0.05 gives 0.6, which is raised to 1, while a
    // monthly 0.5 gives 6. The floor keeps a positive scale from yielding nothing, or a loss, for
    // a ruler with little or negative income.
    const float yearlyPiety = std::max(12.0F * king.GetMonthlyPiety(), 1.0F);
    const float yearlyPrestige = std::max(12.0F * king.GetMonthlyPrestige(), 1.0F);
    const std::string name = king.GetFullName();

    // When both are given, scale wins and value is ignored: "value = 7 scale = 0.5" yields half a
    // year's piety, with no trace of the 7. A loss is posted as a negative amount, but its text
    // uses a wording of its own and shows the number without the sign.
    const struct {
        const char* statements;
        std::uint32_t type;
        float amount;
        std::string text;
    } cases[] = {
        {"type = ruler_gold value = 30", CTQEVT_GOLD, 30.0F, name + " gains 30.0 gold"},
        {"type = ruler_gold scale = 2", CTQEVT_GOLD, 2.0F * monthlyIncome, ""},
        {"type = ruler_piety value = 5", CTQEVT_PIETY, 5.0F, name + " gains 5.0 piety"},
        {"type = ruler_piety value = -5", CTQEVT_PIETY, -5.0F, name + " loses 5.0 piety"},
        {"type = ruler_piety value = 7 scale = 0.5", CTQEVT_PIETY, yearlyPiety * 0.5F, ""},
        {"type = ruler_prestige scale = 3", CTQEVT_PRESTIGE, yearlyPrestige * 3.0F, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        // An empty text in a row means that the description is not checked, not that it should be
        // empty.
        if (!c.text.empty()) {
            EXPECT_EQ(Describe(*effect, ProvinceScope(448)), c.text);
        }
        const PostedEvents posted = Executed(*effect, ProvinceScope(448));
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, c.type);
        // These events go to the character server and not to the realm, so the record has to name
        // the character who gains.
        EXPECT_EQ(posted.queued[0].receiver, kCharacterServerId);
        const auto record = posted.queued[0].As<CTQCharacterFloatEvent>();
        EXPECT_FLOAT_EQ(record.Get(CTQCharacterFloatEventData::amount), c.amount);
        EXPECT_EQ(record.Get(CTQCharacterFloatEventData::character), king.GetId());
    }

    // The character's own "gold" with the same scale counts in years: twelve times as much.
    const std::unique_ptr<CEventEffect> gold = EffectPostsWorld::Effect("type = gold scale = 2");
    const PostedEvents characterGold = Executed(*gold, CharacterScope(1));
    ASSERT_EQ(characterGold.queued.size(), 1U);
    EXPECT_FLOAT_EQ(characterGold.queued[0].As<CTQCharacterFloatEvent>().Get(CTQCharacterFloatEventData::amount),
                    24.0F * monthlyIncome);

    // No owner, or an owner without ruler: nothing posted, nothing said.
    const std::unique_ptr<CEventEffect> piety = Effect("type = ruler_piety value = 5");
    EXPECT_EQ(Describe(*piety, ProvinceScope(kUnowned)), "");
    EXPECT_TRUE(Executed(*piety, ProvinceScope(kUnowned)).Empty());
    CTQCountry& hama = *CountryOf("C449");
    // Kept so that the same ruler can be put back after the check without one.
    CCharacter* count = hama.GetRuler();
    hama.SetRuler(nullptr);
    EXPECT_EQ(Describe(*piety, ProvinceScope(449)), "");
    EXPECT_TRUE(Executed(*piety, ProvinceScope(449)).Empty());
    // The checks in between are EXPECTs, which do not leave the function, so this line is reached
    // even when one of them fails.
    hama.SetRuler(count);
}

// Follows the three events that raise a regiment: the division first, then an army for it, then
// the order that joins them. The country comes from the statement and the place from the scope, so
// ALEP can raise troops in Hama, which it does not own.
TEST_F(ProvinceEffectTest, AddRegimentRaisesARegularRegimentOfTheCountryInTheProvince)
{
    // The capital, Homs, knows the shortbow and the longbow, as Aleppo does; Hama nothing.
    Prov(448)->SetAdvances(Prov(445)->GetAdvances());
    // These two checks secure that difference. If both provinces had the same advances, the
    // comparison further down could not show whose were used.
    ASSERT_NE(Prov(448)->GetAdvances().GetWords(), CAdvanceTuple().GetWords());
    ASSERT_EQ(Prov(449)->GetAdvances().GetWords(), CAdvanceTuple().GetWords());
    const std::unique_ptr<CEventEffect> effect =
        Effect("type = add_regiment country = ALEP mercenaries = yes culture = cuman strength = { pikemen = 120 }");
    EXPECT_EQ(Describe(*effect, ProvinceScope(449)), "a regiment rises in Hama");
    const PostedEvents posted = Executed(*effect, ProvinceScope(449));

    // The division is posted at once and not queued, ahead of the army that is to take it in.
    ASSERT_EQ(posted.atOnce.size(), 1U);
    EXPECT_EQ(posted.atOnce[0].type, CTQEVT_CREATE_DIVISION);
    EXPECT_EQ(posted.atOnce[0].receiver, kRealmRequestId);
    using D = CTQDivisionEventData;
    const auto division = posted.atOnce[0].As<CTQDivisionEvent>();
    // The place is Hama, the province of the scope, while leader and advances below come from
    // Homs.
    EXPECT_EQ(division.Get(D::value), 449U);
    // Led from the capital (Homs) of the country, with the capital's advances.
    EXPECT_EQ(division.Get(D::second), Prov(448)->PickLeader()->GetId());
    // The culture of the statement, cuman, has the same number 31 as in the culture events, and it
    // replaces any culture the country or province might suggest.
    EXPECT_EQ(division.Get(D::value1), 31);
    EXPECT_EQ(division.Get(D::advances), Prov(448)->GetAdvances().GetWords());
    // Pikemen stand at position 3 of the troop list, and the 120 of the strength block must arrive
    // there.
    EXPECT_FLOAT_EQ(division.Get(D::troops)[3], 120.0F);
    EXPECT_EQ(division.Get(D::flag1), 0U);
    EXPECT_EQ(division.Get(D::flag2), 0U);
    EXPECT_EQ(division.Get(D::flag3), 0U); // regular, whatever "mercenaries" says
    // The owner of the division is the country named in the statement, not the one that holds
    // Hama.
    EXPECT_EQ(division.Get(D::value2), static_cast<std::uint32_t>(GetIdFromTag("ALEP")));
    // Then a new army of the country in the province, and the division moved into it,
    // here and on every machine.
    ASSERT_EQ(posted.sent.size(), 2U);
    const CTQID aleppo{kCountryKind, GetIdFromTag("ALEP")};
    EXPECT_EQ(posted.sent[0].type, CTQEVT_CREATE_ARMY);
    // Both events go to the country itself, whereas the division was requested from the realm.
    EXPECT_EQ(posted.sent[0].receiver, aleppo);
    const auto army = posted.sent[0].As<CTQBuildArmyEvent>();
    EXPECT_EQ(army.Get(CTQBuildArmyEventData::value), 449);
    EXPECT_EQ(posted.sent[1].type, CTQEVT_ADD_DIVISION);
    EXPECT_EQ(posted.sent[1].receiver, aleppo);
    // The unit id is chosen before the army exists and sent in both events. Were they to differ,
    // the division would be ordered into some other unit than the new army.
    EXPECT_EQ(posted.sent[1].As<CTQAddDivisionEvent>().Get(CTQAddDivisionEventData::unit),
              army.Get(CTQBuildArmyEventData::unit));

    // A tag without a country, an unknown tag: nothing, and nothing to say.
    for (const char* tag : {"BYZA", "XXXX"}) {
        const std::unique_ptr<CEventEffect> none = Effect(std::string("type = add_regiment country = ") + tag);
        EXPECT_EQ(Describe(*none, ProvinceScope(449)), "") << tag;
        EXPECT_TRUE(Executed(*none, ProvinceScope(449)).Empty()) << tag;
    }
}

// Splits the province of the scope off into a country that does not exist yet. The tag decides
// whether anything happens: it has to be known and its slot still empty.
TEST_F(ProvinceEffectTest, CreateTagMakesANewCountryOfTheProvinceOnlyForAnEmptySlot)
{
    const std::unique_ptr<CEventEffect> effect = Effect("type = create_tag value = BYZA");
    // The expected name is looked up from the tag, so the test does not depend on how the country
    // is called.
    EXPECT_EQ(Describe(*effect, ProvinceScope(445)), std::string(GetIdName(GetIdFromTag("BYZA"))) + " is born");
    const PostedEvents posted = Executed(*effect, ProvinceScope(445));
    // The country is requested at once, and the last check on this effect makes sure that nothing
    // is queued beside it.
    ASSERT_EQ(posted.atOnce.size(), 1U);
    EXPECT_EQ(posted.atOnce[0].type, CTQEVT_CREATE_COUNTRY);
    EXPECT_EQ(posted.atOnce[0].receiver, kRealmRequestId);
    using D = CTQCreateCountryEventData;
    const auto create = posted.atOnce[0].As<CTQCreateCountryEvent>();
    // The record names two countries: the new one in this field and, in the next, ALEP, which owns
    // province 445.
    EXPECT_EQ(create.Get(D::country), GetIdFromTag("BYZA"));
    EXPECT_EQ(create.Get(D::value), GetIdFromTag("ALEP"));
    // No holder is named, so the id stays empty.
    EXPECT_EQ(create.Get(D::holder), CTQID{});
    EXPECT_EQ(create.Get(D::flag), 0U);
    // The provinces travel as a list with its length in front; here it has the single entry 445.
    EXPECT_EQ(create.Get(D::count), 1U);
    EXPECT_EQ(create.Get(D::entries.At(0)), 445U);
    EXPECT_TRUE(posted.queued.empty());

    // A tag that has its country, and an unknown tag (slot 0): nothing.
    for (const char* tag : {"POLA", "XXXX"}) {
        // The temporary effect lives until the end of the whole expression, so it is still there
        // while Executed() runs it and Empty() reads the result.
        EXPECT_TRUE(Executed(*Effect(std::string("type = create_tag value = ") + tag), ProvinceScope(445)).Empty())
            << tag;
    }
}

} // namespace
