/** @file CCharacterTest.cpp Tests of the character: his block, his life, his children's order, his event dispatch and what he answers about leading troops. */
#include "realm/CCharacter.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CLSList.h"
#include "data/CNewText.h"
#include "data/Keywords.h"
#include "events/CScheduler.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "military/CDivision.h"
#include "realm/CCharacterServer.h"
#include "realm/CDynasty.h"
#include "realm/CharacterNames.h"
#include "realm/TraitTable.h"
#include "support/BlockFileTest.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// A clock on day 10 of month 5 of 1100, the id registries and the keywords; the country
/// table is emptied afterwards.
class CharacterTest : public BlockFileTest {
protected:
    // The clock is given the address of today_, a member of the fixture, so TearDown has to detach
    // it before the fixture object is destroyed. The registries must be ready before a test gives
    // a character an id or reads a block that names one.
    void SetUp() override
    {
        BlockFileTest::SetUp();
        SetClockDate(&today_);
        InitIdRegistries(CTQID{}, 0);
    }
    // The countries in the table are locals of the test bodies and already destroyed by now, so
    // the slots must be emptied before anything looks at them again. The remaining steps undo
    // SetUp in reverse order, with the base fixture last.
    void TearDown() override
    {
        ClearCountryTable();
        ClearIdRegistries();
        SetClockDate(nullptr);
        BlockFileTest::TearDown();
    }

    /// Reads the rest of a character block (its "{" taken) into the character.
    void ReadInto(CCharacter& character, const std::string& block)
    {
        // Read answers 0 on success. A failing ASSERT leaves only this helper, not the test that
        // called it, so the checks after the call still run on a half-read character.
        ASSERT_EQ(character.Read(Open(block)), 0);
    }

    /// The character's block as a save writes it under "character".
    std::string Saved(CCharacter& character) { return Written(kw_character, character.Write()); }

    // The leading :: is needed because this member hides the free function of the same name. The
    // keys come in the order they are written, so comparing the vectors checks the order as well
    // as the set.
    static std::vector<std::uint32_t> KeysOf(CCharacter& character) { return ::KeysOf(character.Write()); }

    /// A character registered under (10, number).
    std::unique_ptr<CCharacter> Registered(std::int32_t number)
    {
        // The caller owns the character and has to keep him as long as the id should resolve,
        // since destroying him gives the id back.
        auto character = std::make_unique<CCharacter>();
        character->SetId(CTQID{10, number});
        return character;
    }

    // The arguments are day, month and year, and day and month count from zero: March is month 2,
    // and this date is saved as "11000510" with nothing added to either number.
    CDate today_{10, 5, 1100};
};

// ---------------------------------------------------------------- the block

TEST_F(CharacterTest, ANewCharacterWritesOnlyTheKeysHeAlwaysHas)
{
    CCharacter character;
    EXPECT_FLOAT_EQ(character.GetLoyalty(), 1.0F);
    EXPECT_EQ(character.GetCourtPosition(), 1);
    EXPECT_STREQ(character.GetDna(), "01234567890123456789");
    // These keys are written even though the character has no name, country or traits of his own
    // yet. Optional ones such as father, mother, deathdate and loyalty must be absent.
    const std::vector<std::uint32_t> always = {kw_id,     kw_dyn,     kw_tag,        kw_name,   kw_date, kw_gender,
                                               kw_religion, kw_culture, kw_attributes, kw_traits, kw_dna};
    EXPECT_EQ(KeysOf(character), always);

    // A ruler writes his loyalty, even at 1.0, after his attributes and traits.
    CTQCountry realm(1263);
    SetCountryAt(1263, &realm);
    character.SetCountry(&realm);
    realm.SetRuler(&character);
    std::vector<std::uint32_t> ruler = always;
    // The position before the last element puts loyalty between kw_traits and kw_dna, so dna stays
    // the last key for a ruler too.
    ruler.insert(ruler.end() - 1, kw_loyalty);
    EXPECT_EQ(KeysOf(character), ruler);
    realm.SetRuler(nullptr);
}

TEST_F(CharacterTest, TheBlockReadsBackAsItWasWritten)
{
    // Both parents are registered before the block is read, so that (10, 1) and (10, 2) resolve to
    // objects when GetFather and GetMother are asked below.
    const auto father = Registered(1);
    const auto mother = Registered(2);
    CTQCountry realm(1263);
    SetCountryAt(1263, &realm);
    const std::string tag = GetTagFromId(1263);
    auto first = std::make_unique<CCharacter>();
    // The text starts after the "{" that ReadInto expects to be taken already. The "next = 1"
    // behind the closing brace belongs to no character and is there to show where reading stops.
    ReadInto(*first, "id = { type = 10 id = 7 } dyn = 40 country = " + tag +
                         " name = \"Ragnhild\" nickname = \"the Tall\" dna = \"98765432109876\" location = 17"
                         " birthdate = { year = 1070 month = march day = 4 } deathdate = \"10990512\""
                         " impregnationdate = \"10990101\" childs_father = { type = 10 id = 1 }"
                         " gender = female religion = orthodox culture = \"norwegian\" loyalty = 0.25 court = 4"
                         " score = { gold = 10 prestige = 2 } attributes = { martial = 3 intrigue = 2 }"
                         " traits = { lazy = yes heretic = yes }"
                         " father = { type = 10 id = 1 } mother = { type = 10 id = 2 } } next = 1");
    // Read must take its own closing brace and nothing more, or the reader of the surrounding file
    // would lose its place.
    EXPECT_EQ(NextKey(), "next");
    EXPECT_EQ(first->GetId(), (CTQID{10, 7}));
    // The block gives only the number 40; the type 12 of a dynasty's id is added on reading.
    EXPECT_EQ(first->GetDynastyId(), (CTQID{12, 40}));
    EXPECT_EQ(first->GetRealmIndex(), 1263);
    EXPECT_STREQ(first->GetName(), "Ragnhild");
    EXPECT_EQ(first->GetHome(), 17);
    EXPECT_EQ(first->GetBirthDate(), CDate(4, 2, 1070));
    // The death date lies in 1099, before today's 1100, so it stands. A date later than today
    // would be dropped and leave her alive.
    EXPECT_FALSE(first->IsAlive());
    EXPECT_TRUE(first->IsPregnant());
    EXPECT_EQ(first->GetChildsFatherId(), (CTQID{10, 1}));
    EXPECT_EQ(first->GetGender(), CCharacter::kFemale);
    EXPECT_EQ(first->GetReligion(), 1);
    EXPECT_FLOAT_EQ(first->GetLoyalty(), 0.25F);
    EXPECT_EQ(first->GetCourtPosition(), 4);
    EXPECT_EQ(first->GetFather(), father.get());
    EXPECT_EQ(first->GetMother(), mother.get());
    // The traits are given by name in the block and asked for by index: lazy is 3 and heretic is
    // 27.
    EXPECT_TRUE(first->HasTrait(3));
    EXPECT_TRUE(first->HasTrait(27));

    // Comparing the two saved texts also covers written values that have no check of their own
    // above, such as the score and the genes. The text is cut after its first "{" because ReadInto
    // wants the brace taken.
    const std::string saved = Saved(*first);
    first.reset(); // gives its id back
    CCharacter second;
    ReadInto(second, saved.substr(saved.find('{') + 1));
    EXPECT_EQ(Saved(second), saved);
}

TEST_F(CharacterTest, ACharacterWithoutACountryComesBackAtTheCourtOfNone)
{
    // No country is set, so the writer has no tag to give and puts NONE. Reading that tag back
    // yields the index 1401 and not an error, so a character without a court survives a save.
    CCharacter courtless;
    const std::string saved = Saved(courtless);
    EXPECT_NE(saved.find("tag = NONE"), std::string::npos) << saved;
    CCharacter read;
    ReadInto(read, saved.substr(saved.find('{') + 1));
    EXPECT_EQ(read.GetRealmIndex(), 1401);
}

TEST_F(CharacterTest, AReligionIsWrittenBackByItsOneSpelling)
{
    // Each pair is the word read and the text that must be written. Two spellings of one religion
    // are accepted but only "muslim" is written, and an unknown word such as "druid" falls back to
    // none without a script error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"moslem", "religion = muslim"}, {"muslim", "religion = muslim"}, {"catholic", "religion = catholic"},
        {"pagan", "religion = pagan"},   {"none", "religion = none"},     {"druid", "religion = none"},
    };
    for (const auto& [word, written] : cases) {
        CCharacter character;
        ReadInto(character, "religion = " + word + " }");
        EXPECT_NE(Saved(character).find(written), std::string::npos) << word;
    }
}

TEST_F(CharacterTest, AGenderOtherThanMaleReadsAsFemale)
{
    const struct {
        const char* word;
        std::uint32_t gender;
    } cases[] = {
        {"male", CCharacter::kMale}, {"female", CCharacter::kFemale}, {"unknown", CCharacter::kFemale},
    };
    for (const auto& c : cases) {
        // Starting from both genders shows that the word decides the result: "unknown" must turn a
        // man into a woman, which a reader that merely skipped the word would not do.
        for (const std::uint32_t before : {CCharacter::kMale, CCharacter::kFemale}) {
            CCharacter character;
            character.SetGender(before);
            ReadInto(character, std::string("gender = ") + c.word + " }");
            EXPECT_EQ(character.GetGender(), c.gender) << c.word;
        }
    }
}

TEST_F(CharacterTest, TheDynastyIsTheSameWhetherGivenByNumberOrById)
{
    CCharacter byNumber;
    CCharacter byId;
    // The short key holds a bare number and the long key a whole id. Both have to end in the same
    // id, or one dynasty would look like two depending on the form the file uses.
    ReadInto(byNumber, "dyn = 40 }");
    ReadInto(byId, "dynasty = { type = 12 id = 40 } }");
    EXPECT_EQ(byNumber.GetDynastyId(), (CTQID{12, 40}));
    EXPECT_EQ(byId.GetDynastyId(), byNumber.GetDynastyId());
}

TEST_F(CharacterTest, TheGenesTakeFourteenDigitsAndFillAShortTextWithThree)
{
    // The default text shows through behind a short one. For "12" the places 0 and 1 take the
    // digits read, place 2, where the text ends, becomes '3', and places 3 to 13 keep the default
    // "34567890123", which gives "12334567890123". Characters need not be digits, as "AB" shows,
    // and anything past the fourteenth is cut off.
    const struct {
        const char* text;
        const char* dna;
    } cases[] = {
        {"12", "12334567890123"},
        {"AB", "AB334567890123"},
        {"1234567890123456789", "12345678901234"},
        {"12345678901234567890123456789012345", "12345678901234"},
    };
    for (const auto& c : cases) {
        CCharacter character;
        ReadInto(character, std::string("dna = \"") + c.text + "\" }");
        EXPECT_STREQ(character.GetDna(), c.dna) << c.text;
    }
    // A character made in play holds the whole default text; he is saved with the
    // fourteen digits that come back.
    CCharacter made;
    EXPECT_STREQ(made.GetDna(), "01234567890123456789");
    // The closing quote right after the fourteenth digit is part of the search, so a save with all
    // twenty digits would not match.
    EXPECT_NE(Saved(made).find("dna = \"01234567890123\" "), std::string::npos) << Saved(made);
}

TEST_F(CharacterTest, ReadingAddsTheTraitsBonusesToTheBaseAttributesAndRaisesNegativesToZero)
{
    // The table is loaded before the block is read, because the bonuses are added during reading.
    // Martial becomes 3 - 5 = -2 and is raised to 0; diplomacy becomes 1 + 2 = 3.
    folder_.Write("db/traits.txt", "lazy = { attributes = { martial = -5 diplomacy = 2 } }\n");
    LoadTraitTable();
    CCharacter character;
    ReadInto(character, "attributes = { martial = 3 diplomacy = 1 } traits = { lazy = yes } }");
    // The base value keeps the 3 from the block. Only the effective attributes carry the bonus and
    // the lower limit, so the penalty is not worked into the base.
    EXPECT_FLOAT_EQ(character.GetBaseAttributes().GetMartial(), 3.0F);
    EXPECT_FLOAT_EQ(character.GetAttributes().GetMartial(), 0.0F);
    EXPECT_FLOAT_EQ(character.GetAttributes().GetDiplomacy(), 3.0F);
    // The trait table is shared by the whole program, so it is freed here to keep this lazy trait
    // out of later tests.
    FreeTraitTable();
}

TEST_F(CharacterTest, AnUnknownKeyOrTheEndOfTheFileInsideTheBlockIsAScriptError)
{
    // A fresh character is made for each call, so nothing left by one failed block can influence
    // the next.
    const auto read = [](CScriptReader& reader) {
        CCharacter character;
        character.Read(reader);
    };
    EXPECT_NE(FailureOf("name = \"Olaf\" title = 3 }", read).find("unknown lhs in scenario file (character)"),
              std::string::npos);
    // Here the unknown key sits inside the nested id of the father; it is reported with the same
    // message as one at the top of the block.
    EXPECT_NE(FailureOf("name = \"Olaf\" father = { type = 10 name = 3 } }", read)
                  .find("unknown lhs in scenario file (character)"),
              std::string::npos);
    // The input ends before the closing brace, once between two keys and once, below, inside a
    // braced value. Both have to end in an error and not in an endless read or a half-read
    // character.
    EXPECT_NE(FailureOf("name = \"Olaf\"", read).find("ERROR"), std::string::npos);
    EXPECT_NE(FailureOf("nickname = { the Tall", read).find("ERROR"), std::string::npos);
}

TEST_F(CharacterTest, AnIdOfACountryOrATitleInTheBlockIsAScriptErrorForNoSaveWouldReadItBack)
{
    const auto read = [](CScriptReader& reader) {
        CCharacter character;
        character.Read(reader);
    };
    // The types 11 and 3 are refused under each of the four keys that take an id, so the rule
    // holds for his own id as well as for his relatives.
    for (const char* block : {"id = { type = 11 id = 7 } }", "father = { type = 3 id = 7 } }",
                              "mother = { type = 11 id = 7 } }", "childs_father = { type = 3 id = 7 } }"}) {
        EXPECT_NE(FailureOf(block, read).find("a country's or a title's id in a character block"), std::string::npos)
            << block;
    }
    // Ids of the other kinds stay the character's, as saves hold them.
    EXPECT_NO_THROW(read(Open("id = { type = 6 id = 7 } father = { type = 10 id = 8 } }")));
}

// ---------------------------------------------------------------- life, family, court

TEST_F(CharacterTest, LoyaltyIsHeldWithinZeroAndOne)
{
    // Values outside the range are moved to the nearer limit and not refused, so -0.2 is stored as
    // 0 and 1.7 as 1, while 0.35 is kept as it is.
    const struct {
        float set;
        float stored;
    } cases[] = {{-0.2F, 0.0F}, {1.7F, 1.0F}, {0.35F, 0.35F}};
    for (const auto& c : cases) {
        CCharacter character;
        character.SetLoyalty(c.set);
        EXPECT_FLOAT_EQ(character.GetLoyalty(), c.stored) << c.set;
    }
}

TEST_F(CharacterTest, CourtPositionsOutsideTheTableHaveNoName)
{
    // The answer is an empty text and not a null pointer, both above the table and below it, so
    // the result can be used as a string without a check.
    EXPECT_STREQ(GetCourtPositionName(7), "");
    EXPECT_STREQ(GetCourtPositionName(-1), "");
}

TEST_F(CharacterTest, HeLivesWhileHisDeathDateIsZeroAndADateAfterTodayDoesNotStand)
{
    CCharacter character;
    EXPECT_TRUE(character.IsAlive());
    // The date is one day ahead of the clock, so it is dropped altogether: the stored date goes
    // back to zero, and he does not die by himself when that day comes. Today's own date is
    // accepted, as the next check shows.
    character.SetDeathDate(CDate(11, 5, 1100)); // tomorrow
    EXPECT_TRUE(character.IsAlive());
    EXPECT_EQ(character.GetDeathDate(), CDate());
    character.SetDeathDate(today_);
    EXPECT_FALSE(character.IsAlive());

    // The authoritative machine holds him dead from the moment his death is asked for.
    CreateScheduler();
    CCharacter dying;
    dying.SetId(CTQID{10, 3});
    // Posting does two things at once: it marks him dead, which IsAlive reports immediately, and
    // it queues one event for the character server, which carries his id and today's date. The
    // event is only peeked at here, so his death is never carried out in this test.
    dying.PostDeathEvent();
    EXPECT_FALSE(dying.IsAlive());
    ASSERT_EQ(GetScheduler()->GetImmediateCount(), 1U);
    const CTQDeathEvent death(*GetScheduler()->Peek());
    EXPECT_EQ(death.GetType(), CTQEVT_DEATH);
    EXPECT_EQ(death.GetReceiver(), kCharacterServerId);
    EXPECT_EQ(death.Get(CTQDeathEventData::character), (CTQID{10, 3}));
    EXPECT_EQ(death.Get(CTQDeathEventData::date), today_);
    // Saved before his death runs, he is written as living: after loading his death is
    // decided again instead of never coming.
    EXPECT_EQ(Saved(dying).find("deathdate"), std::string::npos) << Saved(dying);
    // The first character has a real death date and not just the mark of a posted death, so his
    // date is written.
    EXPECT_NE(Saved(character).find("deathdate = \"11000510\""), std::string::npos) << Saved(character);
    DeleteScheduler();
}

TEST_F(CharacterTest, HisCountryIsTheTablesSlotAndHeRulesItWhenItsRulerIsHim)
{
    CTQCountry realm(5);
    SetCountryAt(5, &realm);
    CCharacter character;
    character.SetCountry(&realm);
    EXPECT_EQ(character.GetCountry(), &realm);
    EXPECT_FALSE(character.IsRuler());
    realm.SetRuler(&character);
    EXPECT_TRUE(character.IsRuler());
    // Only the slot is emptied; the country object still exists and still names him as its ruler.
    // Both answers change all the same, because he finds his country through the table each time
    // and keeps no pointer that could outlive it.
    SetCountryAt(5, nullptr);
    EXPECT_EQ(character.GetCountry(), nullptr);
    EXPECT_FALSE(character.IsRuler());
}

TEST_F(CharacterTest, AnIdOfAnotherClassResolvesToNoCharacter)
{
    CDynasty dynasty;
    dynasty.SetId(CTQID{12, 5});
    const auto father = Registered(1);
    CCharacter child;
    // The first id is the father's and the second the mother's. The father's id belongs to a
    // registered dynasty, so the lookup does find an object, but one of another class, and it must
    // answer null instead of passing it off as a character.
    child.SetParentIds(CTQID{12, 5}, father->GetId());
    EXPECT_EQ(CRef<CCharacter>(CTQID{12, 5}).Get(), nullptr);
    EXPECT_EQ(child.GetFather(), nullptr);
    EXPECT_EQ(child.GetMother(), father.get());
    const std::vector<std::uint32_t> keys = KeysOf(child);
    // A parent who does not resolve to a character is left out of the block, while the one who
    // does is written.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), kw_father), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), kw_mother), 1);
}

TEST_F(CharacterTest, SonsComeFirstUnlessADaughterIsMoreThanTenThousandDaysOlder)
{
    // With these arrivals the list grows as follows: the son; then the daughter of 9999 days
    // behind him; then the daughter of 10001 days ahead of him; then the twin behind the first son
    // but ahead of the younger daughter; last the daughter of 10000 days between the twin and the
    // daughter of 9999. The limit itself is not enough, since the difference has to exceed 10000.
    const std::int32_t born = CDate(0, 0, 1090).GetOrdinal();
    const struct {
        const char* who;
        std::uint32_t gender;
        std::int32_t daysOlder;
    } arrivals[] = {
        {"son", CCharacter::kMale, 0},
        {"daughter 9999 days older", CCharacter::kFemale, 9999},
        {"daughter 10001 days older", CCharacter::kFemale, 10001},
        {"twin son", CCharacter::kMale, 0},
        {"daughter 10000 days older", CCharacter::kFemale, 10000},
    };
    std::vector<std::unique_ptr<CCharacter>> children;
    CCharacter father;
    for (const auto& arrival : arrivals) {
        // Numbers start at 1 and follow the order of arrival, so number - 1 leads back to the row
        // of arrivals when the order is read out below.
        children.push_back(Registered(static_cast<std::int32_t>(children.size()) + 1));
        CDate birth;
        birth.SetFromDays(born - arrival.daysOlder);
        children.back()->SetBirthDate(birth);
        children.back()->SetGender(arrival.gender);
        father.AddChild(children.back().get());
    }
    const std::vector<std::string> expected = {"daughter 10001 days older", "son", "twin son",
                                               "daughter 10000 days older", "daughter 9999 days older"};
    std::vector<std::string> order;
    for (const CRef<CCharacter>& child : father.GetChildren()) {
        order.push_back(arrivals[child.GetId().number - 1].who);
    }
    EXPECT_EQ(order, expected);
}

// ---------------------------------------------------------------- events

/// A character who notes which of his handlers an event reached.
class RecordingCharacter : public CCharacter {
public:
    // Each handler answers with its own number from 10 to 24, so a result tells exactly which one
    // ran, and 0 is left free to mean none.
    int TimerDay(CTQEvent*) override { return Reached(10); }
    int OnImpregnation(CTQEvent*) override { return Reached(11); }
    int OnBirth(CTQEvent*) override { return Reached(12); }
    int OnCharacterCreation(CTQEvent*) override { return Reached(13); }
    int OnDeath(CTQEvent*) override { return Reached(14); }
    int OnInherit(CTQEvent*) override { return Reached(15); }
    int OnScoreChange(CTQEvent*) override { return Reached(16); }
    int OnAddTrait(CTQEvent*) override { return Reached(17); }
    int OnRemoveTrait(CTQEvent*) override { return Reached(18); }
    int OnCreateClaim(CTQEvent*) override { return Reached(19); }
    int OnSetReligion(CTQEvent*) override { return Reached(20); }
    int OnIndependence() override { return Reached(21); }
    int OnDeathInChildbirth() override { return Reached(22); }
    int OnMiscarriage() override { return Reached(23); }
    int OnSetPeace(CTQEvent*) override { return Reached(24); }

    int reached = 0;

private:
    /// The handler's result is the slot, so the dispatcher is seen to pass it on.
    int Reached(int slot)
    {
        reached = slot;
        return slot;
    }
};

TEST_F(CharacterTest, EachEventTypeReachesTheHandlerOfItsSlot)
{
    // The eleven types 377 and 424 to 433 all share the score handler; the other handlers listed
    // have one type each. The rows with slot 0 reach none of the overridden handlers.
    const struct {
        std::uint32_t type;
        int slot; ///< 0: no handler
    } cases[] = {
        {22, 10},  {377, 16}, {424, 16}, {425, 16}, {426, 16}, {427, 16}, {428, 16}, {429, 16},
        {430, 16}, {431, 16}, {432, 16}, {433, 16}, {417, 11}, {418, 12}, {419, 14}, {422, 21},
        {435, 20}, {438, 17}, {439, 18}, {442, 15}, {444, 13}, {483, 19}, {495, 23}, {496, 22},
        {497, 24}, {423, 0},  {434, 0},  {23, 0},   {498, 0},
    };
    for (const auto& c : cases) {
        // The recorder is new for each type so that reached starts at 0 and cannot hold the slot
        // of the row before. One event class serves all rows, because the overridden handlers do
        // not look at the event's data.
        RecordingCharacter character;
        CTQCharacterFloatEvent event;
        event.SetType(c.type);
        // The two checks differ: this one shows that the dispatcher returns the handler's result,
        // the next that the handler itself was entered.
        EXPECT_EQ(character.HandleEvent(&event), c.slot) << c.type;
        EXPECT_EQ(character.reached, c.slot) << c.type;
    }
}

TEST_F(CharacterTest, TheEventsHeHandlesHimselfChangeReligionCourtPositionAndCountry)
{
    // A plain CCharacter is used here, since the recorder overrides OnSetReligion and would hide
    // the real change.
    CCharacter character;
    CTQCharacterReligionEvent religion;
    religion.SetType(CTQEVT_SET_CHAR_RELIGION);
    religion.Set(CTQCharacterReligionEventData::religion, 3);
    EXPECT_EQ(character.HandleEvent(&religion), 0);
    EXPECT_EQ(character.GetReligion(), 3);

    CTQChangeCourtPosEvent court;
    court.SetType(CTQEVT_CHANGE_COURT_POS);
    court.Set(CTQChangeCourtPosEventData::position, 5);
    EXPECT_EQ(character.HandleEvent(&court), 0);
    EXPECT_EQ(character.GetCourtPosition(), 5);

    // A change to an empty slot, or to a slot outside the table, leaves him where he is.
    CTQCountry realm(5);
    SetCountryAt(5, &realm);
    const struct {
        std::int32_t slot;
        std::int32_t realm;
    } moves[] = {{5, 5}, {6, 5}, {1423, 5}, {100000, 5}, {-1, 5}};
    // The same character goes through all moves, so the order matters: the first row puts him in
    // country 5, and each later row has to leave him there.
    for (const auto& move : moves) {
        CTQCountryEvent change;
        change.SetType(CTQEVT_CHANGE_COUNTRY);
        change.Set(CTQCountryEventData::country, move.slot);
        EXPECT_EQ(character.HandleEvent(&change), 0);
        EXPECT_EQ(character.GetRealmIndex(), move.realm) << move.slot;
    }
}

// ---------------------------------------------------------------- the rebels' leader

/// Names of norwegians and lapps, and a game's provinces with a character server for
/// the dynasties.
class RebelLeaderTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        CreateProvinceTable();
        // Each culture and gender has a single name, so the expected one is certain however a name
        // is picked. Astrid would reveal a wrong gender and Nils a wrong culture.
        folder_.Write("db/character_names.csv", "norwegian;male;Harald\r\n"
                                                "norwegian;female;Astrid\r\n"
                                                "lappish;male;Nils\r\n");
        LoadCharacterNames();
    }
    // The server goes first, while the names, the provinces and the id registries, which the base
    // fixture clears, are still there for whatever it has to release.
    void TearDown() override
    {
        server_.reset();
        FreeCharacterNames();
        DeleteProvinceTable();
        CharacterTest::TearDown();
    }

    // The server is built together with the fixture object, before SetUp runs, so it exists by the
    // time a test reads a dynasty.
    std::unique_ptr<CCharacterServer> server_ = std::make_unique<CCharacterServer>();
};

TEST_F(RebelLeaderTest, HeIsACatholicNorsemanOfTheFirstProvinceWithANorwegianName)
{
    // The dynasty of province 2 is read first on purpose. The leader must get number 41, whose
    // province matches his birth province 1, and not simply the first dynasty there is.
    ASSERT_EQ(Open("id = { type = 12 id = 40 } province = { 2 } }").ReadDynasty(), 0);
    ASSERT_EQ(Open("id = { type = 12 id = 41 } province = { 1 } }").ReadDynasty(), 0);
    CCharacter leader;
    leader.SetId(kRebelLeaderId);
    // Religion and gender are set to other values beforehand, so the checks show that
    // InitRebelLeader overwrites them and does not rely on a new character's defaults.
    leader.SetReligion(4);
    leader.SetGender(CCharacter::kFemale);
    leader.InitRebelLeader();
    EXPECT_EQ(leader.GetBirthProvince(), 1);
    EXPECT_EQ(leader.GetReligion(), 0);
    EXPECT_EQ(leader.GetCulture(), 46);
    EXPECT_EQ(leader.GetHome(), 0);
    EXPECT_EQ(leader.GetGender(), CCharacter::kMale);
    EXPECT_STREQ(leader.GetName(), "Harald");
    EXPECT_EQ(leader.GetDynastyId(), (CTQID{12, 41}));
    EXPECT_TRUE(leader.IsReservedCharacter());
}

TEST_F(RebelLeaderTest, WithoutDynastiesHeHasNone)
{
    CCharacter leader;
    // With no dynasty to choose from, the setup still completes and leaves the null id.
    leader.InitRebelLeader();
    EXPECT_EQ(leader.GetDynastyId(), kNullId);
}

// ---------------------------------------------------------------- leading troops

TEST_F(CharacterTest, OnlyAGrownLivingManWithoutSicknessOrWoundLeads)
{
    CCharacter man;
    man.SetBirthDate(CDate(10, 5, 1084)); // 16 today
    EXPECT_TRUE(man.CanLeadTroops());
    // Each trait is set alone and taken away again, so each is shown to bar him by itself and to
    // stop doing so once it is gone.
    for (const int trait : {69, 29, 30, 31}) {
        man.SetTrait(trait, true);
        EXPECT_FALSE(man.CanLeadTroops()) << trait;
        man.SetTrait(trait, false);
    }
    // Traits 28 and 71 do not count against him, which guards against a test for a whole range of
    // indexes that reaches too far.
    man.SetTrait(28, true);
    man.SetTrait(71, true);
    EXPECT_TRUE(man.CanLeadTroops());
    // Setting an index outside the table has no effect, and asking for one answers false.
    man.SetTrait(72, true); // no such trait
    EXPECT_FALSE(man.HasTrait(72));
    EXPECT_FALSE(man.HasTrait(-1));

    CCharacter boy;
    boy.SetBirthDate(CDate(11, 5, 1084)); // 16 tomorrow
    EXPECT_FALSE(boy.CanLeadTroops());
    CCharacter woman;
    // She is 30 and in health, so her gender alone decides the answer.
    woman.SetBirthDate(CDate(1, 1, 1070));
    woman.SetGender(CCharacter::kFemale);
    EXPECT_FALSE(woman.CanLeadTroops());
    man.SetDeathDate(today_);
    EXPECT_FALSE(man.CanLeadTroops());

    CDivision division;
    EXPECT_FALSE(woman.IsCommanding());
    // Commanding is a separate fact from being fit to command: the unit is accepted although
    // CanLeadTroops is false for her.
    woman.SetCommandedUnit(&division);
    EXPECT_TRUE(woman.IsCommanding());
    // The reserved characters command no division of their own.
    CCharacter soldier;
    soldier.SetId(kDefaultCharacterId);
    soldier.SetCommandedUnit(&division);
    EXPECT_FALSE(soldier.IsCommanding());
}

TEST_F(CharacterTest, TheDefaultCharacterIsTheOneRegisteredUnderItsId)
{
    EXPECT_EQ(CCharacter::GetDefaultCharacter(), nullptr);
    {
        // The inner scope ends the soldier's life, which gives his id back, so the lookup must
        // answer null again afterwards and not a dangling pointer.
        CCharacter soldier;
        soldier.SetId(kDefaultCharacterId);
        EXPECT_EQ(CCharacter::GetDefaultCharacter(), &soldier);
        EXPECT_TRUE(soldier.IsReservedCharacter());
    }
    EXPECT_EQ(CCharacter::GetDefaultCharacter(), nullptr);
}

} // namespace
