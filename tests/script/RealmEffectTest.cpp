/** @file RealmEffectTest.cpp Tests of the character effects on his realm: keywords, provinces chosen, laws, crusades, war, peace, sieges and regiments. */
#include "core/WellKnownIds.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/UnitEvents.h"
#include "events/WarEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/ReligionTable.h"
#include "script/CCharacterAddRegimentEffect.h"
#include "script/CCharacterAdvanceEffect.h"
#include "script/CCharacterCrusadeEffect.h"
#include "script/CCharacterDemesneEffect.h"
#include "script/CCharacterPeaceEffect.h"
#include "script/CCharacterSetLawEffect.h"
#include "script/CCharacterWarEffect.h"
#include "script/CCharacterWinSiegeEffect.h"
#include "script/CCountryDivisionEffect.h"
#include "script/EffectPostsWorld.h"
#include "world/AreaNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::HasSubstr;

/// An id of the demo world's dynamic objects as the scenario gives them.
CTQID Dynamic(std::int32_t number)
{
    return CTQID{4712, number};
}

class RealmEffectTest : public EffectPostsWorld {
protected:
    void SetUp() override
    {
        EffectPostsWorld::SetUp();
        Prov(445)->SetName("Aleppo");
        Prov(448)->SetName("Homs");
        Prov(450)->SetName("Milan");
        Prov(442)->SetName("Lostti");
        Texts({
            {"EE_PROV_ADD_IMPROVEMENT", "%s builds %s"},
            {"EE_PROV_REMOVE_IMPROVEMENT", "%s loses %s"},
            {"EE_PROV_ADD_EFFECT", "%s gets %s"},
            {"EE_PROV_REMOVE_EFFECT", "%s is free of %s"},
            {"EE_PROV_ADD_ADVANCE", "%s learns %s"},
            {"EE_PROV_REMOVE_ADVANCE", "%s forgets %s"},
            {"PI_SMITHY", "the smithy"},
            {"PI_CHURCH", "the church"},
            {"PI_HILL_FORT", "the hill fort"},
            {"PE_MALARIA", "malaria"},
            {"SHORTBOW_NAME", "the shortbow"},
            {"LONGBOW_NAME", "the longbow"},
            {"COMPOSITE_LONGBOW_NAME", "the composite longbow"},
            {"EE_INSTITUTE_LAW", "the realm takes %s"},
            {"ELECTIVE_LAW", "elective law"},
            {"EE_CRUSADE_START", "a crusade against %s"},
            {"EE_CRUSADE_END", "the crusades end"},
            {"EE_CHAR_WAR_ON", "war on %s of %s"},
            {"EE_CHAR_PEACE", "peace with %s"},
            {"EE_WIN_SIEGE", "the siege of %s is won"},
            {"EE_CHAR_ADD_REGIMENT", "%d %s troops"},
            {"CULTURE_CUMAN", "cuman"},
            {"EE_CHAR_REMOVE_REGIMENT", "a regiment dies in %s"},
            {"EE_CHAR_MERCENARIES_DEFECT", "mercenaries in %s go over to %s"},
        });
    }

    /// What a queued event of the country-value commands carries: (value, country).
    static std::pair<std::int32_t, std::int32_t> ValueAndCountry(const Posted& posted)
    {
        const auto record = posted.As<CTQIntCountryEvent>();
        return {record.Get(CTQIntCountryEventData::value), record.Get(CTQIntCountryEventData::country)};
    }
    /// What a queued province command carries: (province, index).
    static std::pair<std::int32_t, std::int32_t> ProvinceAndIndex(const Posted& posted)
    {
        const auto record = posted.As<CTQIntIntEvent>();
        return {record.Get(CTQIntIntEventData::first), record.Get(CTQIntIntEventData::second)};
    }
    static std::int32_t Slot(const char* tag) { return GetIdFromTag(tag); }
};

TEST_F(RealmEffectTest, EachKeywordMakesItsOwnEffect)
{
    ExpectKeywordsMake(TQEventScope::kCharacter, {
        {"add_advance", typeid(CCharacterAddAdvanceEffect)},
        {"remove_advance", typeid(CCharacterRemoveAdvanceEffect)},
        {"add_next_advance", typeid(CCharacterAddNextAdvanceEffect)},
        {"remove_next_advance", typeid(CCharacterRemoveNextAdvanceEffect)},
        {"add_improvement", typeid(CCharacterAddImprovementEffect)},
        {"remove_improvement", typeid(CCharacterRemoveImprovementEffect)},
        {"add_province_effect", typeid(CCharacterAddEffectEffect)},
        {"remove_province_effect", typeid(CCharacterRemoveEffectEffect)},
        {"set_law", typeid(CCharacterSetLawEffect)},
        {"crusade", typeid(CCharacterCrusadeEffect)},
        {"declare_war", typeid(CCharacterWarEffect)},
        {"peace", typeid(CCharacterPeaceEffect)},
        {"win_siege", typeid(CCharacterWinSiegeEffect)},
        {"add_regiment", typeid(CCharacterAddRegimentEffect)},
        {"remove_regiment", typeid(CCharacterRemoveRegimentEffect)},
        {"mercenaries_defect", typeid(CMercenaryDefectionEffect)},
    });
}

TEST_F(RealmEffectTest, AStatementAnEffectDoesNotTakeIsFatal)
{
    const struct {
        const char* statements;
        const char* message;
    } cases[] = {
        {"type = win_siege value = 1", "(unknown lhs in event file)"},
        {"type = set_law for = liege", "(unknown lhs in event file)"},
        {"type = peace for = liege", "(unknown lhs in event file)"},
        {"type = crusade for = liege", "(unknown lhs in event file)"},
        {"type = declare_war for = liege", "(unknown lhs in event file)"},
        {"type = add_advance for = liege", "(unknown lhs in event file)"},
        {"type = add_regiment country = ALEP", "(unknown lhs in event file)"},
        {"type = declare_war value = Aiyara", "(Unknown target-type for event-effect.)"},
        {"type = add_improvement for = Aiyara", "(Unknown target-type for event-effect.)"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(FailureOf(c.statements), HasSubstr(c.message)) << c.statements;
    }
}

TEST_F(RealmEffectTest, AdvancesChangeAtTheCapitalTheNextOnesByTheGroupsLevel)
{
    // Homs, the capital of ALEP, holds no advance; Aleppo the first two of the bow group
    // (shortbow 0, longbow 1, composite longbow 2).
    const struct {
        const char* statements;
        bool bowsHeld;
        std::uint32_t type; ///< 0: nothing posted
        std::int32_t advance;
        const char* text;
    } cases[] = {
        {"type = add_advance value = longbow", false, CTQEVT_ADD_ADVANCE, 1, "Homs learns the longbow"},
        {"type = remove_advance value = shortbow", false, CTQEVT_REMOVE_ADVANCE, 0, "Homs forgets the shortbow"},
        {"type = add_next_advance value = shortbow", true, CTQEVT_ADD_ADVANCE, 2, "Homs learns the composite longbow"},
        {"type = remove_next_advance value = longbow", true, CTQEVT_REMOVE_ADVANCE, 1, "Homs forgets the longbow"},
        // Holding none of the group counts as level 1 as well: the second is next.
        {"type = add_next_advance value = shortbow", false, CTQEVT_ADD_ADVANCE, 1, "Homs learns the longbow"},
        // A word that names no advance.
        {"type = add_advance value = gold", false, 0, 0, ""},
        {"type = add_next_advance value = gold", true, 0, 0, ""},
        {"type = remove_next_advance value = gold", true, 0, 0, ""},
    };
    const CAdvanceTuple none = Prov(448)->GetAdvances();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.statements) + (c.bowsHeld ? " with two bows" : ""));
        Prov(448)->SetAdvances(c.bowsHeld ? Prov(445)->GetAdvances() : none);
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        EXPECT_EQ(Describe(*effect, CharacterScope(1)), c.text);
        const PostedEvents posted = Executed(*effect, CharacterScope(1));
        if (c.type == 0) {
            EXPECT_TRUE(posted.Empty());
            continue;
        }
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, c.type);
        EXPECT_EQ(posted.queued[0].receiver, kRealmRequestId);
        EXPECT_EQ(ProvinceAndIndex(posted.queued[0]), std::make_pair(448, c.advance));
    }
    // A scope without a character has no capital.
    const TQEventScope nobody = CharacterScope(99);
    EXPECT_TRUE(Executed(*Effect("type = add_advance value = longbow"), nobody).Empty());
    // Nor has a country that lost its capital with its last province (capital id 0):
    // the change would name province 0, which the host drops.
    CountryOf("ALEP")->SetCapitalId(0);
    for (const char* statements : {"type = add_advance value = longbow", "type = remove_advance value = shortbow",
                                   "type = add_next_advance value = shortbow"}) {
        SCOPED_TRACE(statements);
        const std::unique_ptr<CEventEffect> effect = Effect(statements);
        EXPECT_EQ(Describe(*effect, CharacterScope(1)), "");
        EXPECT_TRUE(Executed(*effect, CharacterScope(1)).Empty());
    }
}

TEST_F(RealmEffectTest, ADemesneProvinceIsDrawnOnceForTheTextAndTheChange)
{
    // ALEP's demesne: Aleppo (smithy 6, church 26) and Homs (hill fort 39).
    const struct {
        const char* statements;
        int character;
        std::uint32_t type; ///< 0: nothing posted, for every seed
        std::set<std::pair<std::int32_t, std::int32_t>> possible; ///< (province, index)
        std::set<std::string> texts;
    } cases[] = {
        // Without a value, any: the lowest improvement of the province drawn.
        {"type = remove_improvement", 1, CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, {{445, 6}, {448, 39}},
         {"Aleppo loses the smithy", "Homs loses the hill fort"}},
        // Only Aleppo has a church.
        {"type = remove_improvement value = church", 1, CTQEVT_DESTROY_PROVINCE_IMPROVEMENT, {{445, 26}},
         {"Aleppo loses the church"}},
        {"type = add_province_effect value = malaria", 1, CTQEVT_ADD_PROVINCE_EFFECT, {{445, 6}, {448, 6}},
         {"Aleppo gets malaria", "Homs gets malaria"}},
        // The count of Hama draws from his liege's demesne, Milan.
        {"type = add_improvement value = church for = liege", 12, CTQEVT_CREATE_PROVINCE_IMPROVEMENT, {{450, 26}},
         {"Milan builds the church"}},
        {"type = add_improvement", 1, 0, {}, {""}},
        {"type = remove_improvement value = cathedral", 1, 0, {}, {""}},
        {"type = add_province_effect value = gold", 1, 0, {}, {""}},
        {"type = add_improvement value = church for = father", 20, 0, {}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        std::set<std::pair<std::int32_t, std::int32_t>> seen;
        std::set<std::string> texts;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            const TQEventScope scope = CharacterScope(c.character, seed);
            const std::string text = Describe(*effect, scope);
            texts.insert(text);
            const PostedEvents posted = Executed(*effect, scope);
            if (c.type == 0) {
                EXPECT_TRUE(posted.Empty());
                continue;
            }
            ASSERT_EQ(posted.queued.size(), 1U);
            EXPECT_EQ(posted.queued[0].type, c.type);
            const auto change = ProvinceAndIndex(posted.queued[0]);
            seen.insert(change);
            // What was described is what was posted: the province drawn is kept between them.
            EXPECT_EQ(text.rfind(change.first == 445 ? "Aleppo" : change.first == 448 ? "Homs" : "Milan", 0), 0U)
                << text << " seed " << seed;
        }
        if (c.type != 0) {
            EXPECT_EQ(seen, c.possible);
        }
        EXPECT_EQ(texts, c.texts);
    }
    // A draw that finds nothing forgets the province of the draw before: the queen's
    // demesne has no church.
    const std::unique_ptr<CEventEffect> church = Effect("type = remove_improvement value = church");
    ASSERT_EQ(Executed(*church, CharacterScope(1)).queued.size(), 1U);
    EXPECT_EQ(Describe(*church, CharacterScope(20)), "");
    EXPECT_TRUE(Executed(*church, CharacterScope(20)).Empty());
}

TEST_F(RealmEffectTest, LawsAndCrusades)
{
    const struct {
        const char* statements;
        std::uint32_t type; ///< 0: nothing posted
        CTQID receiver;
        std::int32_t value;
        const char* text;
    } cases[] = {
        {"type = set_law value = elective_law", CTQEVT_INSTITUTE_LAW, kRealmRequestId, 6, "the realm takes elective law"},
        {"type = set_law value = gold", 0, {}, 0, ""},
        {"type = crusade value = 442", CTQEVT_START_CRUSADES, kSystemId, 442, "a crusade against Lostti"},
        {"type = crusade value = 0", CTQEVT_START_CRUSADES, kSystemId, 0, "the crusades end"},
        // Numbers that name no province.
        {"type = crusade value = 1004", 0, {}, 0, ""},
        {"type = crusade value = -3", 0, {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        EXPECT_EQ(Describe(*effect, CharacterScope(1)), c.text);
        const PostedEvents posted = Executed(*effect, CharacterScope(1));
        if (c.type == 0) {
            EXPECT_TRUE(posted.Empty());
            continue;
        }
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, c.type);
        EXPECT_EQ(posted.queued[0].receiver, c.receiver);
        if (c.type == CTQEVT_INSTITUTE_LAW) {
            EXPECT_EQ(ValueAndCountry(posted.queued[0]), std::make_pair(c.value, Slot("ALEP")));
        } else {
            EXPECT_EQ(posted.queued[0].As<CTQIntEvent>().Get(CTQIntData::value), c.value);
            EXPECT_TRUE(posted.queued[0].event->GetSendToNet());
        }
    }
}

TEST_F(RealmEffectTest, WarIsAskedAgainstTheTargetsCountry)
{
    // The duke of Milan against his liege's kingdom.
    const std::unique_ptr<CEventEffect> war = Effect("type = declare_war value = liege");
    EXPECT_EQ(Describe(*war, CharacterScope(10)),
              "war on " + Char(1)->GetFullName() + " of " + CountryOf("ALEP")->GetName());
    const PostedEvents posted = Executed(*war, CharacterScope(10));
    ASSERT_EQ(posted.atOnce.size(), 1U);
    EXPECT_EQ(posted.atOnce[0].type, CTQEVT_REQ_SETUP_WAR);
    EXPECT_EQ(posted.atOnce[0].receiver, kRequestQueueId);
    using D = CTQWarEventData;
    const auto request = posted.atOnce[0].As<CTQWarEvent>();
    EXPECT_EQ(request.Get(D::country), Slot("MILA"));
    EXPECT_EQ(request.Get(D::target), Slot("ALEP"));
    EXPECT_EQ(request.Get(D::flag1), 0U);
    EXPECT_EQ(request.Get(D::flag2), 0U);

    // On his own country (no target: himself), or on nobody: nothing.
    EXPECT_TRUE(Executed(*Effect("type = declare_war"), CharacterScope(10)).Empty());
    const std::unique_ptr<CEventEffect> orphan = Effect("type = declare_war value = father");
    EXPECT_EQ(Describe(*orphan, CharacterScope(20)), "");
    EXPECT_TRUE(Executed(*orphan, CharacterScope(20)).Empty());
}

TEST_F(RealmEffectTest, PeaceIsMadeWithAnEnemyThatPassesTheFilter)
{
    // The catholic king is at war with the queen of POLA, orthodox or turned catholic.
    const struct {
        const char* statements;
        std::int32_t queensFaith;
        bool peace;
    } cases[] = {
        {"type = peace", kReligionOrthodox, true},
        {"type = peace value = not_same_religion", kReligionOrthodox, true},
        {"type = peace value = same_religion", kReligionOrthodox, false},
        {"type = peace value = gold", kReligionOrthodox, false},
        {"type = peace value = same_religion", kReligionCatholic, true},
        {"type = peace value = not_same_religion", kReligionCatholic, false},
        {"type = peace", kReligionCatholic, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.statements) + (c.queensFaith == kReligionCatholic ? ", the queen catholic" : ""));
        Char(20)->SetReligion(c.queensFaith);
        const std::unique_ptr<CEventEffect> effect = Effect(c.statements);
        for (const int side : {1, 20}) {
            const char* enemyCountry = CountryOf(side == 1 ? "POLA" : "ALEP")->GetName();
            EXPECT_EQ(Describe(*effect, CharacterScope(side)), c.peace ? "peace with " + std::string(enemyCountry) : "");
            const PostedEvents posted = Executed(*effect, CharacterScope(side));
            if (!c.peace) {
                EXPECT_TRUE(posted.Empty());
                continue;
            }
            ASSERT_EQ(posted.queued.size(), 1U);
            EXPECT_EQ(posted.queued[0].type, CTQEVT_SET_PEACE);
            EXPECT_EQ(posted.queued[0].receiver, kCharacterServerId);
            const auto peace = posted.queued[0].As<CTQSetPeaceEvent>();
            EXPECT_EQ(peace.Get(CTQSetPeaceEventData::first), Char(side)->GetId());
            EXPECT_EQ(peace.Get(CTQSetPeaceEventData::second), Char(side == 1 ? 20 : 1)->GetId());
        }
    }
    // Milan is at peace: nobody to make it with.
    EXPECT_TRUE(Executed(*Effect("type = peace"), CharacterScope(10)).Empty());
    // Nor for an effect that found the queen for the king before: the enemy found is forgotten.
    const std::unique_ptr<CEventEffect> again = Effect("type = peace");
    ASSERT_EQ(Executed(*again, CharacterScope(1)).queued.size(), 1U);
    EXPECT_EQ(Describe(*again, CharacterScope(10)), "");
    EXPECT_TRUE(Executed(*again, CharacterScope(10)).Empty());
}

TEST_F(RealmEffectTest, ASiegeOfTheCountrysArmiesIsWon)
{
    const std::unique_ptr<CEventEffect> effect = Effect("type = win_siege");
    // ALEP's army stands in Aleppo, where no siege goes on.
    EXPECT_EQ(Describe(*effect, CharacterScope(1)), "");
    EXPECT_TRUE(Executed(*effect, CharacterScope(1)).Empty());

    Prov(445)->SetOccupied(0.25F);
    EXPECT_EQ(Describe(*effect, CharacterScope(1)), "the siege of Aleppo is won");
    const PostedEvents posted = Executed(*effect, CharacterScope(1));
    ASSERT_EQ(posted.queued.size(), 1U);
    EXPECT_EQ(posted.queued[0].type, CTQEVT_WIN_SIEGE);
    EXPECT_EQ(posted.queued[0].receiver, kRealmRequestId);
    EXPECT_EQ(ValueAndCountry(posted.queued[0]), std::make_pair(445, Slot("ALEP")));

    // Lifted, the same effect finds no siege: the province found before is forgotten.
    Prov(445)->SetOccupied(0.0F);
    EXPECT_EQ(Describe(*effect, CharacterScope(1)), "");
    EXPECT_TRUE(Executed(*effect, CharacterScope(1)).Empty());

    // The royal levy (4712, 2) leaves for an army of its own in province 1, the first
    // of the map, under siege: the armies are walked in list order, the host first.
    CTQCountry& alep = *CountryOf("ALEP");
    const CTQID levyArmy = NewDynamicId();
    alep.PostCreateArmyEvent(levyArmy, 1);
    alep.PostAddDivisionEvent(levyArmy, dynamic_cast<CDivision*>(FindDynamicObject(Dynamic(2))));
    GetScheduler()->ExecuteDue();
    GetScheduler()->Clear();
    ASSERT_EQ(alep.GetUnits().GetCount(), 2U);
    Prov(1)->SetName("Firstmoor");
    Prov(1)->SetOccupied(0.5F);
    const struct {
        float aleppoSiege;
        std::int32_t won;
        const char* text;
    } sieges[] = {
        {0.0F, 1, "the siege of Firstmoor is won"},
        {0.25F, 445, "the siege of Aleppo is won"},
    };
    for (const auto& siege : sieges) {
        SCOPED_TRACE(siege.text);
        Prov(445)->SetOccupied(siege.aleppoSiege);
        EXPECT_EQ(Describe(*effect, CharacterScope(1)), siege.text);
        const PostedEvents won = Executed(*effect, CharacterScope(1));
        ASSERT_EQ(won.queued.size(), 1U);
        EXPECT_EQ(ValueAndCountry(won.queued[0]), std::make_pair(siege.won, Slot("ALEP")));
    }
}

TEST_F(RealmEffectTest, AddRegimentRaisesAMercenaryRegimentAndKeepsItsAdvancesProvince)
{
    using D = CTQDivisionEventData;
    const auto created = [](const PostedEvents& posted) {
        EXPECT_EQ(posted.atOnce.size(), 1U);
        EXPECT_EQ(posted.atOnce.at(0).type, CTQEVT_CREATE_DIVISION);
        EXPECT_EQ(posted.atOnce.at(0).receiver, kRealmRequestId);
        return posted.atOnce.at(0).As<CTQDivisionEvent>();
    };
    const std::unique_ptr<CEventEffect> levy =
        Effect("type = add_regiment culture = cuman strength = { pikemen = 200 archers = 50 }");
    EXPECT_EQ(Describe(*levy, CharacterScope(1)), "250 cuman troops");
    const PostedEvents posted = Executed(*levy, CharacterScope(1));
    const auto division = created(posted);
    // No region of the demesne named: at the capital, led by nobody, a mercenary regiment.
    EXPECT_EQ(division.Get(D::value), 448U);
    EXPECT_EQ(division.Get(D::second), kDefaultCharacterId);
    EXPECT_EQ(division.Get(D::value1), 31);
    EXPECT_FLOAT_EQ(division.Get(D::troops)[3], 200.0F);
    EXPECT_FLOAT_EQ(division.Get(D::troops)[5], 50.0F);
    EXPECT_EQ(division.Get(D::flag1), 0U);
    EXPECT_EQ(division.Get(D::flag2), 0U);
    EXPECT_EQ(division.Get(D::flag3), 1U);
    EXPECT_EQ(division.Get(D::value2), static_cast<std::uint32_t>(Slot("ALEP")));
    ASSERT_EQ(posted.sent.size(), 2U);
    EXPECT_EQ(posted.sent[0].type, CTQEVT_CREATE_ARMY);
    EXPECT_EQ(posted.sent[0].As<CTQBuildArmyEvent>().Get(CTQBuildArmyEventData::value), 448);
    EXPECT_EQ(posted.sent[1].type, CTQEVT_ADD_DIVISION);

    EXPECT_EQ(created(Executed(*Effect("type = add_regiment mercenaries = no"), CharacterScope(1))).Get(D::flag3), 0U);
    // The region of Aleppo names the first demesne province that lies in it.
    const std::string region = GetRegionFileName(Prov(445)->GetRegionIndex());
    const PostedEvents inRegion = Executed(*Effect("type = add_regiment region = " + region), CharacterScope(1));
    const std::int32_t first = *CountryOf("ALEP")->GetDemesne().begin();
    EXPECT_EQ(created(inRegion).Get(D::value), static_cast<std::uint32_t>(first));

    // The advances come from the province the first execution found, even once the
    // capital has moved to Aleppo, whose advances differ.
    const std::unique_ptr<CEventEffect> atCapital = Effect("type = add_regiment capital = yes");
    EXPECT_EQ(created(Executed(*atCapital, CharacterScope(1))).Get(D::advances), Prov(448)->GetAdvances().GetWords());
    CountryOf("ALEP")->SetCapitalId(445);
    const auto moved = created(Executed(*atCapital, CharacterScope(1)));
    EXPECT_EQ(moved.Get(D::value), 445U);
    EXPECT_EQ(moved.Get(D::advances), Prov(448)->GetAdvances().GetWords());
    EXPECT_NE(Prov(445)->GetAdvances().GetWords(), Prov(448)->GetAdvances().GetWords());

    // A "tech_prov" beyond the provinces counts as none given: the advances are the
    // province's own (Aleppo's, the capital now).
    const auto farTech = created(Executed(*Effect("type = add_regiment tech_prov = 5000"), CharacterScope(1)));
    EXPECT_EQ(farTech.Get(D::advances), Prov(445)->GetAdvances().GetWords());
    EXPECT_EQ(created(Executed(*Effect("type = add_regiment tech_prov = 448"), CharacterScope(1))).Get(D::advances),
              Prov(448)->GetAdvances().GetWords());

    // Nothing for a man of no country, nor for a country without a capital to raise it in.
    Char(7)->SetCountry(nullptr);
    EXPECT_TRUE(Executed(*Effect("type = add_regiment"), CharacterScope(7)).Empty());
    CountryOf("ALEP")->SetCapitalId(0);
    EXPECT_TRUE(Executed(*Effect("type = add_regiment capital = yes"), CharacterScope(1)).Empty());
}

TEST_F(RealmEffectTest, ARegimentDrawnIsKilledOrDefectsAsDescribed)
{
    // ALEP's army (4712, 1) in Aleppo: the royal levy (4712, 2) and the free company
    // (4712, 3), its only mercenaries. Its war is against POLA.
    const std::unique_ptr<CEventEffect> remove = Effect("type = remove_regiment");
    std::set<std::int32_t> killed; // division numbers
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        EXPECT_EQ(Describe(*remove, CharacterScope(1, seed)), "a regiment dies in Aleppo");
        const PostedEvents posted = Executed(*remove, CharacterScope(1, seed));
        ASSERT_EQ(posted.queued.size(), 1U);
        EXPECT_EQ(posted.queued[0].type, CTQEVT_KILL_DIVISION);
        // The country that holds the division kills it; its army would not.
        EXPECT_EQ(posted.queued[0].receiver, (CTQID{kCountryKind, Slot("ALEP")}));
        using D = CTQKillDivisionEventData;
        const auto kill = posted.queued[0].As<CTQKillDivisionEvent>();
        EXPECT_EQ(kill.Get(D::flag1), 1U);
        EXPECT_EQ(kill.Get(D::flag2), 0U);
        EXPECT_EQ(kill.Get(D::value), Slot("ALEP"));
        killed.insert(kill.Get(D::division).number);
        // The draw is the scope's: the seed decides between the two in army order.
        GameSrand(seed);
        EXPECT_EQ(kill.Get(D::division), Dynamic(GameRand() % 2 == 0 ? 2 : 3)) << seed;
    }
    EXPECT_EQ(killed, (std::set<std::int32_t>{2, 3}));

    const std::unique_ptr<CEventEffect> defect = Effect("type = mercenaries_defect");
    const auto defectsTo = [&](const char* name, const CTQID& receiver) {
        EXPECT_EQ(Describe(*defect, CharacterScope(1)), std::string("mercenaries in Aleppo go over to ") + name);
        const PostedEvents posted = Executed(*defect, CharacterScope(1));
        // The free company leaves its army of two for one of its own, which then changes sides.
        ASSERT_EQ(posted.sent.size(), 2U);
        EXPECT_EQ(posted.sent[0].type, CTQEVT_CREATE_ARMY);
        EXPECT_EQ(posted.sent[0].receiver, receiver);
        EXPECT_EQ(posted.sent[0].As<CTQBuildArmyEvent>().Get(CTQBuildArmyEventData::value), 445);
        EXPECT_EQ(posted.sent[1].type, CTQEVT_ADD_DIVISION);
        EXPECT_EQ(posted.sent[1].receiver, receiver);
        const auto added = posted.sent[1].As<CTQAddDivisionEvent>();
        EXPECT_EQ(added.Get(CTQAddDivisionEventData::unit),
                  posted.sent[0].As<CTQBuildArmyEvent>().Get(CTQBuildArmyEventData::unit));
        EXPECT_EQ(added.Get(CTQAddDivisionEventData::division), Dynamic(3));
        // The new army is made at once, and the windows are told; its change of sides
        // waits in the queue.
        ASSERT_EQ(posted.queued.size(), 2U);
        EXPECT_EQ(posted.queued[0].type, CTQEVT_REFRESHWINDOWS);
        EXPECT_EQ(posted.queued[1].type, CTQEVT_SWITCH_ALLEGIANCE);
        EXPECT_EQ(posted.queued[1].receiver, receiver);
        EXPECT_EQ(posted.queued[1].As<CTQUnitEvent>().Get(CTQUnitEventData::flag), 1U);
        EXPECT_EQ(posted.queued[1].As<CTQUnitEvent>().Get(CTQUnitEventData::unit), added.Get(CTQAddDivisionEventData::unit));
    };
    // The free company stands in an army of its own after each defection; it goes back
    // to the host of ALEP before the next draw.
    const auto backToAleppo = [] {
        auto* company = dynamic_cast<CDivision*>(FindDynamicObject(Dynamic(3)));
        ASSERT_NE(company, nullptr);
        ASSERT_NE(company->GetUnit(), nullptr);
        EXPECT_NE(company->GetUnit()->GetId(), Dynamic(1));
        CountryOf("ALEP")->PostAddDivisionEvent(Dynamic(1), company);
        GetScheduler()->ExecuteDue();
        GetScheduler()->Clear();
        ASSERT_EQ(company->GetUnit()->GetId(), Dynamic(1));
    };
    defectsTo(GetIdName(Slot("POLA")), CTQID{kCountryKind, Slot("POLA")});
    backToAleppo();
    // At peace, the rebels take them.
    DeleteWars(GetGlobal()->GetWars());
    GetGlobal()->UpdateWarTables();
    defectsTo(GetIdName(kRebelSlot), CTQID{kCountryKind, kRebelSlot});
    backToAleppo();

    // Carried out, the kill takes the regiment drawn out of the army.
    PostedEvents lost = Executed(*remove, CharacterScope(1, 1));
    ASSERT_EQ(lost.queued.size(), 1U);
    CTQKillDivisionEvent kill = lost.queued[0].As<CTQKillDivisionEvent>();
    const CTQID gone = kill.Get(CTQKillDivisionEventData::division);
    kill.Process();
    const auto* army = dynamic_cast<const CTQUnit*>(FindDynamicObject(Dynamic(1)));
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->GetDivisionCount(), 1U);
    const auto* dead = dynamic_cast<const CDivision*>(FindDynamicObject(gone));
    EXPECT_TRUE(dead == nullptr || dead->GetUnit() == nullptr);
    EXPECT_EQ(Describe(*remove, CharacterScope(1, 1)), "a regiment dies in Aleppo");

    // Milan has no army: nothing to draw.
    EXPECT_TRUE(Executed(*remove, CharacterScope(10)).Empty());
    EXPECT_TRUE(Executed(*defect, CharacterScope(10)).Empty());
}

TEST_F(RealmEffectTest, AMercenaryArmyOfItsOwnChangesSidesWhole)
{
    // The royal levy (4712, 2) leaves the host of ALEP for an army of its own: the free
    // company (4712, 3) stands alone in the host (4712, 1). Its war is against POLA.
    CTQCountry& alep = *CountryOf("ALEP");
    const CTQID levyArmy = NewDynamicId();
    alep.PostCreateArmyEvent(levyArmy, 445);
    alep.PostAddDivisionEvent(levyArmy, dynamic_cast<CDivision*>(FindDynamicObject(Dynamic(2))));
    GetScheduler()->ExecuteDue();
    GetScheduler()->Clear();
    const auto* host = dynamic_cast<const CTQUnit*>(FindDynamicObject(Dynamic(1)));
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->GetDivisionCount(), 1U);

    // No new army: the host itself goes over.
    const PostedEvents posted = Executed(*Effect("type = mercenaries_defect"), CharacterScope(1));
    EXPECT_TRUE(posted.atOnce.empty());
    EXPECT_TRUE(posted.sent.empty());
    ASSERT_EQ(posted.queued.size(), 1U);
    EXPECT_EQ(posted.queued[0].type, CTQEVT_SWITCH_ALLEGIANCE);
    EXPECT_EQ(posted.queued[0].receiver, (CTQID{kCountryKind, Slot("POLA")}));
    EXPECT_EQ(posted.queued[0].As<CTQUnitEvent>().Get(CTQUnitEventData::unit), Dynamic(1));
    EXPECT_EQ(posted.queued[0].As<CTQUnitEvent>().Get(CTQUnitEventData::flag), 1U);
}

} // namespace
