/** @file CourtEffectsTest.cpp Tests of the effects on the court: new courtiers, claims, independence, defection, triggers, and one draw for description and execution. */
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/Keywords.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ScriptEvents.h"
#include "events/TitleEvents.h"
#include "realm/CTitle.h"
#include "realm/CharacterNames.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "script/CNewGameEvent.h"
#include "script/EffectWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Each test reads an effect from script text, runs it for a character or province scope and
// inspects the events it posts, and most also compare the text that Describe gives. The effects do
// not change the world themselves here; the posted events carry the request, its receiver and its
// data. The tests share the small realm of the base class, with characters known by number and
// countries by tag. Name, Claims and TitleOf turn events and tags into values that can be
// compared. SetUp supplies the character names from which new courtiers are drawn.
class CourtEffectsTest : public EffectWorld {
protected:
    void SetUp() override
    {
        EffectWorld::SetUp();
        // The base SetUp has to come first and the file has to be written before the names are
        // loaded. The two cultures share no name, so a drawn name tells which culture's list it
        // came from.
        folder_.Write("db/character_names.csv", "#Culture;Sex;Name\r\n"
                                                "persian;male;Arsham\r\npersian;male;Babak\r\npersian;male;Cyrus\r\n"
                                                "cuman;male;Kotyan\r\ncuman;male;Boniak\r\ncuman;male;Sharukan\r\n");
        LoadCharacterNames();
    }
    void TearDown() override
    {
        // The names are freed before the base class takes down its world, in the reverse order of
        // SetUp.
        FreeCharacterNames();
        EffectWorld::TearDown();
    }

    static std::string Name(int number) { return Char(number)->GetFullName(); }

    /// The claims asked for, as (claimant number, title index), in order.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Claims(const std::vector<std::unique_ptr<CTQEvent>>& posted)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> claims;
        std::set<std::int32_t> ids; ///< of the one dynamic kind of this machine
        for (const auto& event : posted) {
            // Events of other types are skipped, so a mixed list such as independence followed by
            // claims can be passed in whole.
            if (event->GetType() == CTQEVT_CREATECLAIM) {
                EXPECT_EQ(event->GetReceiver(), kCharacterServerId);
                const CTQCreateClaimEvent claim(*event);
                claims.emplace_back(claim.Get(CTQCreateClaimEventData::character).number,
                                    claim.Get(CTQCreateClaimEventData::title));
                // Every claim takes a new id of its own.
                EXPECT_TRUE(ids.insert(claim.Get(CTQCreateClaimEventData::claim).number).second);
            }
        }
        return claims;
    }

    static std::int32_t TitleOf(const char* tag) { return GetIdFromTag(tag); }
};

TEST_F(CourtEffectsTest, ANewCourtierIsOfTheScopesPeopleOrOfTheEnemyInTheFirstWar)
{
    using D = CTQCharacterCreationEventData;
    // King 1 (catholic, persian, capital 448) attacks queen 20 (orthodox, cuman, capital
    // 442); duke 10 (orthodox, persian, capital 450) is at peace.
    const struct {
        // The court is always that of the scope's character, while capital, religion and culture
        // may come from elsewhere. For king 1 an enemy defector joins ALEP but brings capital 442,
        // the orthodox religion and the cuman culture of queen 20.
        const char* value;
        int scope;
        const char* court;
        std::uint32_t kind;
        std::uint32_t capital;
        std::int32_t religion;
        const char* culture;
    } cases[] = {
        {"enemy_defector", 1, "ALEP", 6, 442, kReligionOrthodox, "cuman"},
        {"enemy_defector", 10, "MILA", 6, 450, kReligionOrthodox, "persian"}, // at peace: a defector of his own
        {"bastard", 1, "ALEP", 7, 448, kReligionCatholic, "persian"},
        {"steward", 3, "ALEP", 1, 448, kReligionCatholic, "persian"},
        {"marshal", 3, "ALEP", 2, 448, kReligionCatholic, "persian"},
        {"spymaster", 3, "ALEP", 3, 448, kReligionCatholic, "persian"},
        {"chancellor", 3, "ALEP", 4, 448, kReligionCatholic, "persian"},
        {"chaplain", 3, "ALEP", 5, 448, kReligionCatholic, "persian"},
        {"gold", 21, "POLA", 0, 442, kReligionOrthodox, "cuman"},
    };
    for (const auto& c : cases) {
        const std::string block = std::string("type = create_courtier value = ") + c.value;
        const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*Effect(block), CharacterScope(c.scope));
        // An assertion that ends the test is needed, because the lines below read the first event
        // and would run past an empty list.
        ASSERT_EQ(posted.size(), 1u) << block;
        EXPECT_EQ(posted[0]->GetType(), static_cast<std::uint32_t>(CTQEVT_CHARACTER_CREATION));
        EXPECT_EQ(posted[0]->GetReceiver(), kCharacterServerId);
        const CTQCharacterCreationEvent create(*posted[0]);
        EXPECT_EQ(create.Get(D::country), CountryOf(c.court)->GetId()) << block;
        // The values are positional: capital, sex, kind of courtier, religion and culture index,
        // as the checks below take them apart.
        const auto values = create.Get(D::values);
        EXPECT_EQ(values[0], c.capital) << block;
        EXPECT_EQ(values[1], 0u) << block; // a man
        EXPECT_EQ(values[2], c.kind) << block;
        EXPECT_EQ(values[3], static_cast<std::uint32_t>(c.religion)) << block;
        EXPECT_EQ(values[4], static_cast<std::uint32_t>(GetCultureIndex(c.culture))) << block;
        EXPECT_GE(create.Get(D::character).type, 4712) << block;
        EXPECT_EQ(create.Get(D::parent), Id(c.scope)) << block;
        // The draw may give any name of the culture, so the test asks for membership in the list
        // and not for one certain name.
        const std::set<std::string> names = std::string(c.culture) == "cuman"
                                                ? std::set<std::string>{"Kotyan", "Boniak", "Sharukan"}
                                                : std::set<std::string>{"Arsham", "Babak", "Cyrus"};
        EXPECT_EQ(names.count(std::string(create.Get(D::name))), 1u) << block;
    }
    // A province scope has no character whose court could take the newcomer, so nothing is posted.
    EXPECT_TRUE(Run(*Effect("type = create_courtier value = bastard"), ProvinceScope(445)).empty());
}

TEST_F(CourtEffectsTest, WhatPrepareDrawsIsWhatDescribeNamesAndExecutePosts)
{
    // The formats fix the order of the arguments, which lets the expected text be put together
    // from the data of the posted event.
    Texts({{"EE_CHAR_CREATE_COURTIER", "%s comes to %s"},
           {"EE_CHAR_CREATE_BASTARD", "%s, bastard of %s"},
           {"EE_CHAR_MARTIAL", "%s|%.2f"}});
    std::set<std::string> names;
    std::set<std::int32_t> courtiers;
    // Description and execution must agree for each seed, not just for a lucky one. With seeds 0
    // to 23 the two sets also gather enough draws to show that the results vary.
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        const TQEventScope scope = CharacterScope(1, seed);
        const std::unique_ptr<CEventEffect> courtier = Effect("type = create_courtier value = enemy_defector");
        // The same effect object is described first and run afterwards with the same scope. A
        // second, separate draw in the run could give another name than the one the text promised.
        const std::string described = Describe(*courtier, scope);
        const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*courtier, scope);
        ASSERT_EQ(posted.size(), 1u);
        const std::string name(CTQCharacterCreationEvent(*posted[0]).Get(CTQCharacterCreationEventData::name));
        EXPECT_EQ(described, name + " comes to " + Name(1)) << seed;
        names.insert(name);

        const std::unique_ptr<CEventEffect> martial = Effect("type = martial value = 1 for = random_courtier");
        const std::string text = Describe(*martial, scope);
        const std::vector<std::unique_ptr<CTQEvent>> changed = Run(*martial, scope);
        ASSERT_EQ(changed.size(), 1u);
        const CTQID id = CTQCharacterFloatEvent(*changed[0]).Get(CTQCharacterFloatEventData::character);
        // An empty id would make the lookup of the character below meaningless, so the test stops
        // here.
        ASSERT_NE(id, CTQID{});
        EXPECT_EQ(text, Char(id.number)->GetFullName() + "|1.00") << seed;
        courtiers.insert(id.number);
    }
    // The draws depend on the seed.
    EXPECT_GT(names.size(), 1u);
    // If the seed were ignored, each set would hold one entry, and the comparisons in the loop
    // would pass without proving anything about the draw.
    EXPECT_GT(courtiers.size(), 1u);
    const std::unique_ptr<CEventEffect> bastard = Effect("type = create_courtier value = bastard");
    const std::string text = Describe(*bastard, CharacterScope(3));
    const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*bastard, CharacterScope(3));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(text, std::string(CTQCharacterCreationEvent(*posted[0]).Get(CTQCharacterCreationEventData::name)) +
                        ", bastard of " + Name(3));
}

TEST_F(CourtEffectsTest, AClaimOnTheTargetsPrimaryTitleUnlessItIsAChurchRealm)
{
    Texts({{"EE_CHAR_ADD_CLAIM_TITLE", "claims %s"}});
    // Count 12's liege is duke 10 of MILA; duke 10 has only a daughter.
    const std::unique_ptr<CEventEffect> liege = Effect("type = add_title_claim value = liege");
    // The claimant is the scope's character, count 12, and the title is the primary title of his
    // liege, here MILA.
    EXPECT_EQ(Claims(Run(*liege, CharacterScope(12))), (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, TitleOf("MILA")}}));
    EXPECT_EQ(Describe(*liege, CharacterScope(12)), std::string("claims ") + GetIdName(TitleOf("MILA")));

    // No target named, a target that nobody fills and an unknown word all end the same way: no
    // event and an empty description. The unknown word is not refused on reading, unlike in
    // courtier_defect.
    for (const char* block : {"type = add_title_claim", "type = add_title_claim value = random_son",
                              "type = add_title_claim value = nobody_at_all"}) {
        EXPECT_TRUE(Run(*Effect(block), CharacterScope(10)).empty()) << block;
        EXPECT_EQ(Describe(*Effect(block), CharacterScope(10)), "") << block;
    }

    CTitle* church = LookupTitle(1323);
    church->SetHolder(Char(10));
    // Holder and title are linked from both sides by hand. The assertion that follows makes sure
    // that the church title has really become the primary one, since otherwise the empty result
    // below would prove nothing.
    Char(10)->AddTitle(*church);
    ASSERT_EQ(Char(10)->GetPrimaryTitle(), church);
    // The effect that gave a claim on MILA above is run again and now gives none, so the primary
    // title is looked up at each run.
    EXPECT_TRUE(Run(*liege, CharacterScope(12)).empty());
    EXPECT_EQ(Describe(*liege, CharacterScope(12)), "");
}

TEST_F(CourtEffectsTest, IndependenceLeavesTheFormerLiegeAClaimOnEveryTitle)
{
    Texts({{"EE_CHAR_INDEPENDENCE", "%s is free"}});
    const std::unique_ptr<CEventEffect> effect = Effect("type = independence");
    // Duke 10 holds MILA and county 450 under king 1.
    const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*effect, CharacterScope(10));
    // One independence and one claim for each of the two titles make three events. The
    // independence comes first.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0]->GetType(), static_cast<std::uint32_t>(CTQEVT_INDEPENDENCE));
    EXPECT_EQ(posted[0]->GetReceiver(), kCharacterServerId);
    EXPECT_EQ(CTQIdEvent(*posted[0]).Get(CTQIdEventData::id), Id(10));
    // The claimant is king 1, the liege who loses the duke, and not the duke himself.
    EXPECT_EQ(Claims(posted), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, TitleOf("MILA")}, {1, 450}}));
    EXPECT_EQ(Describe(*effect, CharacterScope(10)), Name(10) + " is free");

    // Without a liege, only the independence.
    const std::vector<std::unique_ptr<CTQEvent>> alone = Run(*effect, CharacterScope(1));
    // King 1 has no liege, so there is nobody to receive claims and the list ends after the first
    // event.
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0]->GetType(), static_cast<std::uint32_t>(CTQEVT_INDEPENDENCE));
    EXPECT_TRUE(Run(*effect, ProvinceScope(445)).empty());
}

TEST_F(CourtEffectsTest, ADefectorGoesToTheTargetsCountryOrToNoneOnlyWhenNamed)
{
    Texts({{"EE_CHAR_COURTIER_DEFECT", "%s goes to %s"}});
    // Checks the parts common to every defection and returns just the country slots, so that a
    // case below is one comparison. The event goes to the moving character himself, and an empty
    // result means that nobody moves.
    const auto moves = [this](const char* block, int scope) {
        std::vector<std::int32_t> slots;
        for (const auto& event : Run(*Effect(block), CharacterScope(scope))) {
            EXPECT_EQ(event->GetType(), static_cast<std::uint32_t>(CTQEVT_CHANGE_COUNTRY));
            EXPECT_EQ(event->GetReceiver(), Id(scope));
            EXPECT_TRUE(event->GetProcessLocal() && event->GetSendToNet());
            const CTQCountryEvent move(*event);
            EXPECT_TRUE(move.Get(CTQCountryEventData::flag));
            slots.push_back(move.Get(CTQCountryEventData::country));
        }
        return slots;
    };
    const std::int32_t alep = CountryOf("ALEP")->GetId().number;
    // The marshal of POLA sees king 1 as the enemy; duke 10 is at war with nobody.
    EXPECT_EQ(moves("type = courtier_defect value = any_enemy", 21), std::vector<std::int32_t>{alep});
    // The target may be named with "for" as well as with "value"; both lead to the same country.
    EXPECT_EQ(moves("type = courtier_defect for = any_enemy", 21), std::vector<std::int32_t>{alep});
    EXPECT_EQ(Describe(*Effect("type = courtier_defect for = any_enemy"), CharacterScope(21)),
              Name(21) + " goes to " + CountryOf("ALEP")->GetName());
    // A target that is named but not found must not be taken for "none": duke 10 has no enemy and
    // stays where he is.
    EXPECT_TRUE(moves("type = courtier_defect value = any_enemy", 10).empty());
    EXPECT_TRUE(moves("type = courtier_defect", 21).empty());

    // The game has a country in the "NONE" slot.
    CTQCountry* none = GetCountryAt(kNoneSlot);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(moves("type = courtier_defect value = none", 21), std::vector<std::int32_t>{kNoneSlot});
    // The move to the "NONE" slot posts an event but has no description.
    EXPECT_EQ(Describe(*Effect("type = courtier_defect value = none"), CharacterScope(21)), "");
    // With the slot emptied, even the named "none" has no country to go to. The pointer kept above
    // is put back afterwards, so the table is left as it was found.
    SetCountryAt(kNoneSlot, nullptr);
    EXPECT_TRUE(moves("type = courtier_defect value = none", 21).empty());
    SetCountryAt(kNoneSlot, none);

    // An unknown target word already fails while the effect is read, before there is a scope to
    // run it for.
    EXPECT_NE(FailureOf("type = courtier_defect value = nobody_at_all").find("Unknown target-type for event-effect."),
              std::string::npos);
}

TEST_F(CourtEffectsTest, ATriggerSetsOffTheEventForTheTargetWithASeedOfItsOwn)
{
    Texts({{"EVT_5_NAME", "The feast"}, {"EE_TRIGGER_EVENT", "%s for %s"}});
    CNewGameEvent feast(TQEventScope::kCharacter);
    // The parts of the id make this event the one that "value = 5" refers to. The object is local
    // and has to live as long as the effects look it up.
    feast.SetIdParts(kScriptedEventKind, 5);

    const TQEventScope scope = CharacterScope(12, 4242);
    // Describe finds the target itself, before anything has run.
    EXPECT_EQ(Describe(*Effect("type = trigger value = 5 for = liege"), scope), "The feast for " + Name(10));
    const std::unique_ptr<CEventEffect> effect = Effect("type = trigger value = 5 for = liege");
    const std::vector<std::unique_ptr<CTQEvent>> posted = Run(*effect, scope);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->GetType(), static_cast<std::uint32_t>(CTQEVT_TRIGGER_EVENT));
    EXPECT_EQ(posted[0]->GetReceiver(), (CTQID{kScriptedEventKind, 5}));
    const TQEventScope triggered = CTQTriggerEventEvent(*posted[0]).Get(CTQTriggerEventEventData::scope);
    // The event set off does not repeat the dice of the one that set it off: its seed
    // is the next draw of the generator, which the caller seeded with the scope's seed.
    GameSrand(4242);
    const auto seed = static_cast<std::uint32_t>(GameRand());
    // The new scope is built around the target: count 12 set the event off, but the scope names
    // his liege, duke 10, and its second id is empty.
    EXPECT_EQ(triggered, (TQEventScope{TQEventScope::kCharacter, Id(10), CTQID{}, seed}));
    EXPECT_NE(seed, 4242U);
    EXPECT_EQ(Describe(*effect, scope), "The feast for " + Name(10));

    // Each block lacks one thing: event 6 does not exist, the second names no target, and duke 10
    // has no son. He does have a liege, king 1, so the first block can only fail for want of the
    // event.
    for (const char* block : {"type = trigger value = 6 for = liege", "type = trigger value = 5",
                              "type = trigger value = 5 for = random_son"}) {
        EXPECT_TRUE(Run(*Effect(block), CharacterScope(10)).empty()) << block;
        EXPECT_EQ(Describe(*Effect(block), CharacterScope(10)), "") << block;
    }
}

} // namespace
