/** @file CCharacterBirthTest.cpp Marriage and birth: who may marry, the wedding, the birth request and the child it makes. */
#include "realm/CCharacter.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "realm/CDynasty.h"
#include "realm/CharacterMessages.h"
#include "realm/CharacterNames.h"
#include "realm/LivingCounts.h"
#include "realm/PortraitGenes.h"
#include "realm/ScriptedEventTrigger.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "support/LifeWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// The culture number that BirthRecord writes and that the seed tests pass to
// GetRandomCharacterName, so it has to be the one the "norwegian" rows of the loaded name files
// belong to.
constexpr std::int32_t kNorwegian = 2;

// Filled by RecordMessage, one line for each message. SetUp empties it, and tests empty it again
// after Conceive so that whatever the pregnancy itself posted is not taken for news of the birth.
std::vector<std::string> g_messages;

void RecordMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    std::string message = std::to_string(type) + " for " + std::to_string(country) + ":";
    for (const char* text : texts) {
        // A null text shows as "-", an empty one only as its leading space. That is why the birth
        // message expected below has two spaces after its colon: its first text is empty.
        message += std::string(" ") + (text != nullptr ? text : "-");
    }
    g_messages.push_back(message);
}

// The answer of the living counts query that SetUp installs. The query reads it afresh at each
// call, so a test changes the share of women by assigning to it.
LivingCounts g_counts;

/// The scripted events fired for characters, as "<event> for <character>".
std::vector<std::string> g_fired;

// Runs the two halves of a birth apart. RequestBirth takes what the mother queues, while
// BirthRecord builds by hand the event that comes back, which a test gives either to the mother's
// HandleEvent or straight to a child's InitFromBirth. Messages, living counts and scripted events
// go through hooks into the globals above, so the tests compare plain strings and numbers.
class CharacterBirthTest : public LifeWorld {
protected:
    void SetUp() override
    {
        LifeWorld::SetUp();
        // The words for the child's sex and the pronoun that a birth message is filled with. The
        // file must be written before LoadTextDatabase reads it.
        folder_.Write("config/text.csv", "MALE_CHILD;a son;;;;;;;;;;x\r\n"
                                         "FEMALE_CHILD;a daughter;;;;;;;;;;x\r\n"
                                         "MALE_PRONOM;He;;;;;;;;;;x\r\n"
                                         "FEMALE_PRONOM;She;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        SetCharacterMessagePoster(&RecordMessage);
        SetLivingCountsQuery([] { return g_counts; });
        g_counts = LivingCounts{};
        g_messages.clear();
    }
    // The hooks outlive a fixture, so they are taken back here, including the trigger and session
    // queries that a single test sets. A test that leaves early at an ASSERT therefore hands none
    // of them on to the next one.
    void TearDown() override
    {
        SetScriptedEventTrigger(nullptr);
        SetLivingCountsQuery(nullptr);
        SetCharacterMessagePoster(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        FreeCharacterNames();
        DeleteTextDatabase();
        LifeWorld::TearDown();
    }

    // Tests that load a second list call FreeCharacterNames first, so that names are drawn from
    // the new list alone.
    void LoadNames(const std::string& records)
    {
        folder_.Write("db/character_names.csv", records);
        LoadCharacterNames();
    }

    CCharacter* Adult(CTQCountry* court, std::uint32_t gender, int age = 25)
    {
        CCharacter* character = Person(court);
        character->SetGender(gender);
        SetAge(*character, age);
        return character;
    }

    /// The birth request the mother posts for the father, taken from the scheduler.
    CTQBirthEvent RequestBirth(CCharacter& mother, CTQID father)
    {
        mother.PostBirthEvent(father);
        const std::vector<CTQEvent*> queued = Queued();
        // Exactly one event may be waiting, so the scheduler has to be empty when a test calls
        // this. The Clear below leaves it empty again, which lets the seed loops call it dozens of
        // times.
        EXPECT_EQ(queued.size(), 1U);
        // Copied before the Clear, since the pointers from Queued are not to be used once the
        // scheduler has been emptied.
        CTQBirthEvent request(*queued.front());
        GetScheduler()->Clear();
        return request;
    }

    /// A birth record for the mother and father of a child of the id, born today.
    CTQBirthEvent BirthRecord(const CCharacter& mother, CTQID father, CTQID child)
    {
        CTQBirthEvent birth;
        birth.SetType(CTQEVT_BIRTH);
        birth.SetReceiver(mother.GetId());
        birth.Set(CTQBirthEventData::first, mother.GetId());
        birth.Set(CTQBirthEventData::second, father);
        // The province that becomes both the child's home and its birthplace. The other plain
        // numbers are the sex in value2, the religion in value3 and the culture in value4.
        birth.Set(CTQBirthEventData::value, 12U);
        birth.Set(CTQBirthEventData::date, today_);
        // Six different values, so that a mixed-up order would show. The last, 8, is the
        // fertility; together they give the name seed 3 + 68 + 23555 + 138858 = 162484.
        birth.Set(CTQBirthEventData::values, std::array<float, 6>{3.0F, 4.0F, 5.0F, 6.0F, 7.0F, 8.0F});
        birth.Set(CTQBirthEventData::value2, CCharacter::kFemale);
        birth.Set(CTQBirthEventData::value3, 1U);
        birth.Set(CTQBirthEventData::value4, static_cast<std::uint32_t>(kNorwegian));
        birth.Set(CTQBirthEventData::child, child);
        return birth;
    }

    /// She is expecting the father's child.
    void Conceive(CCharacter& mother, const CCharacter& father)
    {
        CTQImpregnationEvent pregnancy;
        pregnancy.SetType(CTQEVT_IMPREGNATION);
        pregnancy.Set(CTQImpregnationEventData::second, father.GetId());
        pregnancy.Set(CTQImpregnationEventData::date, CDate(0, 0, 1100));
        // Handed straight to her rather than through the scheduler, so the pregnancy is there when
        // the helper returns, and no receiver has to be set.
        mother.HandleEvent(&pregnancy);
    }
};

// Each pair is asked both questions, with the arguments in a fixed order, because the rule is not
// the same for a and b: only a can have his marriage left out.
TEST_F(CharacterBirthTest, WhoMayMarry)
{
    CCharacter* king = Ruler(1);
    CCharacter* queen = Ruler(2);
    queen->SetGender(CCharacter::kFemale);
    CCharacter* bishop = Ruler(3);
    // Government 2 makes this a church realm, and 3 below a knight order. Their rulers are refused
    // whether they stand first or second.
    bishop->GetCountry()->SetGovernment(2);
    CCharacter* grandMaster = Ruler(4);
    grandMaster->GetCountry()->SetGovernment(3);
    // Rulers are given a marriageable age, so that a refusal comes from their office and not from
    // their years.
    for (CCharacter* ruler : {king, queen, bishop, grandMaster}) {
        SetAge(*ruler, 30);
    }
    CTQCountry* court = king->GetCountry();
    CCharacter* lady = Adult(court, CCharacter::kFemale);
    CCharacter* lord = Adult(court, CCharacter::kMale);
    CCharacter* girl = Adult(court, CCharacter::kFemale, 15);
    CCharacter* daughter = Adult(court, CCharacter::kFemale);
    // The kinship is set on the child's side, through the father's id alone; the mother's id stays
    // null. The pair is asked both ways round, as either of them may be the one named first.
    daughter->SetParentIds(lord->GetId(), CTQID{});
    CCharacter* sister = Adult(court, CCharacter::kFemale);
    CCharacter* brother = Adult(court, CCharacter::kMale);
    // One shared father is enough to make them siblings, with both mothers' ids null. The king
    // himself takes no part in that case.
    sister->SetParentIds(king->GetId(), CTQID{});
    brother->SetParentIds(king->GetId(), CTQID{});
    CCharacter* wife = Adult(court, CCharacter::kFemale);
    CCharacter* husband = Adult(court, CCharacter::kMale);
    Relate(CRelation::kMarriage, husband, wife);

    // The second answer is the one asked of an a known to have no living partner: his
    // own marriage is left out, all the rest is asked.
    const struct {
        const char* what;
        CCharacter* a;
        CCharacter* b;
        bool may;
        bool mayUnpartnered;
    } cases[] = {
        {"a courtier and a lady", lord, lady, true, true},
        {"a king and a lady", king, lady, true, true},
        {"a lady and a king", lady, king, true, true},
        {"two rulers", king, queen, false, false},
        {"a lady and the ruler of a church realm", lady, bishop, false, false},
        {"the ruler of a knight order and a lady", grandMaster, lady, false, false},
        {"a girl of 15", lord, girl, false, false},
        {"a father and his daughter", lord, daughter, false, false},
        {"a daughter and her father", daughter, lord, false, false},
        {"a brother and his sister", brother, sister, false, false},
        {"two women", lady, sister, false, false},
        {"a married man", husband, lady, false, true},
        {"a married woman", lord, wife, false, false},
    };
    for (const auto& c : cases) {
        // The married man shows the difference: with the lady he gets false while his wife counts
        // and true once his marriage is left out. The lord and the married woman get false twice,
        // because b's marriage is still asked when a's is not.
        EXPECT_EQ(CCharacter::CanMarry(*c.a, *c.b), c.may) << c.what;
        EXPECT_EQ(CCharacter::CanMarryUnpartnered(*c.a, *c.b), c.mayUnpartnered) << c.what;
    }
}

TEST_F(CharacterBirthTest, TheWeddingJoinsThemAndOneMovesToTheOthersCourt)
{
    CTQCountry* first = Ruler(1)->GetCountry();
    CTQCountry* second = Ruler(2)->GetCountry();
    // In these cases a moves when a is a woman, even a titled one, or when b holds a title;
    // otherwise b moves. The order of the arguments therefore matters: a titled woman named first
    // leaves her own court for that of an untitled man.
    const struct {
        const char* what;
        std::uint32_t aGender;
        bool aTitled;
        std::uint32_t bGender;
        bool bTitled;
        bool aMoves;
    } cases[] = {
        {"a woman marries an untitled man", CCharacter::kFemale, false, CCharacter::kMale, false, true},
        {"an untitled man marries a titled woman", CCharacter::kMale, false, CCharacter::kFemale, true, true},
        {"a titled woman marries an untitled man: she comes first, so she moves", CCharacter::kFemale, true, CCharacter::kMale, false, true},
        {"a man marries an untitled woman", CCharacter::kMale, false, CCharacter::kFemale, false, false},
    };
    for (const auto& c : cases) {
        // A new couple for each case, because the partners of the last one stay married. The two
        // realms can be used again.
        CCharacter* a = Adult(first, c.aGender);
        CCharacter* b = Adult(second, c.bGender);
        if (c.aTitled) {
            // Titles must be in place before the wedding, which is when it is decided who moves.
            GiveTitle(*a);
        }
        if (c.bTitled) {
            GiveTitle(*b);
        }
        CCharacter::Marry(*a, *b);
        EXPECT_EQ(a->GetFirstPartnerId(), b->GetId()) << c.what;
        EXPECT_EQ(b->GetFirstPartnerId(), a->GetId()) << c.what;
        // Both are compared with the same court: the one who moves arrives there and the other has
        // stayed. Checking one of them alone would miss a swap of courts.
        EXPECT_EQ(a->GetCountry(), c.aMoves ? second : first) << c.what;
        EXPECT_EQ(b->GetCountry(), c.aMoves ? second : first) << c.what;
    }
}

TEST_F(CharacterBirthTest, TheWeddingGivesEachSpouseAndEachOfTheirRulersAShareOfTheOtherSidesPrestige)
{
    // A lady of the first realm weds a lord of the second, both of no prestige yet; the
    // gains are added one after the other: a, b, a's ruler, b's ruler.
    CCharacter* first = Ruler(1);
    CCharacter* second = Ruler(2);
    // Only prestige is given, and of different amounts, so that each share can be traced to the
    // ruler it came from.
    first->AddScore(CSimpleScore(0.0F, 100.0F, 0.0F));
    second->AddScore(CSimpleScore(0.0F, 200.0F, 0.0F));
    CCharacter* lady = Adult(first->GetCountry(), CCharacter::kFemale);
    CCharacter* lord = Adult(second->GetCountry(), CCharacter::kMale);
    // Each gain reads the scores as they stand at that moment, not as they were before the
    // wedding. The lord gets 0.2 x 200 = 40 and 4 more from the 20 the lady has just gained;
    // worked out from the starting scores he would have 40. A change in the order of the four
    // gains changes the sums below.
    CCharacter::Marry(*lady, *lord);
    EXPECT_FLOAT_EQ(lady->GetScore().GetPrestige(), 20.0F);    // 0.2 x 100 + 0.2 x 0
    EXPECT_FLOAT_EQ(lord->GetScore().GetPrestige(), 44.0F);    // 0.2 x 200 + 0.2 x 20
    EXPECT_FLOAT_EQ(first->GetScore().GetPrestige(), 124.4F);  // + 0.1 x 200 + 0.1 x 44
    EXPECT_FLOAT_EQ(second->GetScore().GetPrestige(), 214.44F); // + 0.1 x 124.4 + 0.1 x 20
    // The shares are of prestige alone, so gold and piety must still be exactly zero for all four.
    for (const CCharacter* character : {lady, lord, first, second}) {
        EXPECT_EQ(character->GetScore().GetGold(), 0.0F);
        EXPECT_EQ(character->GetScore().GetPiety(), 0.0F);
    }
}

TEST_F(CharacterBirthTest, ARulersWeddingAndHisEldestDaughtersFireTheirScriptedEventsOnlyOnTheHost)
{
    // SetUp does not empty this list, so the test does it before it installs the trigger that
    // fills it.
    g_fired.clear();
    SetScriptedEventTrigger([](std::int32_t event, CTQID character) {
        g_fired.push_back(std::to_string(event) + " for " + std::to_string(character.number));
    });
    // Takes the events fired since the last call and leaves the list empty, so that each case sees
    // only its own wedding.
    const auto triggers = [] {
        std::vector<std::string> fired;
        fired.swap(g_fired);
        return fired;
    };
    // Goes up with each ruler made. Every case thus has two fresh realms, and no king keeps
    // daughters or marriages from an earlier case.
    std::int32_t slot = 1;
    // A king with two daughters, and a ruler who marries one of them.
    const struct {
        const char* what;
        bool eldest;
        bool host;
        bool brideFirst; ///< she is a, the groom b
        bool elderDead;
        bool widowed;
        bool rulersEvent;
        bool daughtersEvent;
    } cases[] = {
        {"the eldest", true, true, false, false, false, true, true},
        {"the younger", false, true, false, false, false, true, false},
        {"the eldest, named first: the groom rules b's realm", true, true, true, false, false, true, true},
        {"the younger, her elder sister dead: the eldest living", false, true, false, true, false, true, true},
        {"the eldest, once married", true, true, false, false, true, true, false},
        {"the eldest, on a client: left to the host", true, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        CCharacter* king = Ruler(slot++);
        CCharacter* groom = Ruler(slot++);
        SetAge(*king, 50);
        SetAge(*groom, 30);
        // The first daughter is both the elder by two years and the first to be added to her
        // father's children, so age and order of birth agree.
        CCharacter* first = Adult(king->GetCountry(), CCharacter::kFemale, 20);
        CCharacter* second = Adult(king->GetCountry(), CCharacter::kFemale, 18);
        for (CCharacter* daughter : {first, second}) {
            daughter->SetParentIds(king->GetId(), CTQID{});
            king->AddChild(daughter);
        }
        if (c.elderDead) {
            // Dead before the wedding, she no longer counts, and her sister becomes the eldest
            // living daughter. The dead one stays in the king's list of children.
            first->SetDeathDate(CDate(0, 0, 1099));
        }
        CCharacter* bride = c.eldest ? first : second;
        if (c.widowed) {
            // A marriage begun and ended beforehand leaves the bride free to marry but no longer
            // unmarried until now. The ruler's own event still fires, the one for her father does
            // not.
            ASSERT_TRUE(Relate(CRelation::kMarriage, bride, Person())->End());
        }
        // With no queries set the game counts as the host; a client is one that is connected and
        // not hosting. The unary plus turns the lambda into a function pointer, without which it
        // and nullptr would have no common type for the conditional.
        SetSessionConnectedQuery(c.host ? nullptr : +[] { return true; });
        SetSessionHostQuery(c.host ? nullptr : +[] { return false; });
        if (c.brideFirst) {
            CCharacter::Marry(*bride, *groom);
        } else {
            CCharacter::Marry(*groom, *bride);
        }
        // Put back before the next case, and before the plain wedding at the end, which must also
        // run as on the host or its empty result would prove nothing.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        std::vector<std::string> expected;
        if (c.rulersEvent) {
            // Event 1093 names the ruler who marries and 1094 the bride's father, not the bride.
            // The vectors are compared whole, so the order of the two counts as well.
            expected.push_back("1093 for " + std::to_string(groom->GetId().number));
        }
        if (c.daughtersEvent) {
            expected.push_back("1094 for " + std::to_string(king->GetId().number));
        }
        EXPECT_EQ(triggers(), expected) << c.what;
    }

    // Without a ruler among them, no event.
    CCharacter* lord = Adult(Ruler(slot++)->GetCountry(), CCharacter::kMale, 30);
    // Both live at a ruler's court, but neither rules, which shows that living under a ruler does
    // not count.
    CCharacter* lady = Adult(lord->GetCountry(), CCharacter::kFemale, 30);
    CCharacter::Marry(*lord, *lady);
    EXPECT_TRUE(triggers().empty());
}

// The limit is strict: 290 women of 1000 living are below thirty in a hundred and give girls only,
// while 300 of 1000 are not below it and both sexes appear.
TEST_F(CharacterBirthTest, WhileWomenAreFewerThanThirtyInAHundredEveryChildIsAGirl)
{
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* mother = Adult(court, CCharacter::kFemale);
    CCharacter* father = Adult(court, CCharacter::kMale);
    const struct {
        LivingCounts counts;
        std::set<std::uint32_t> sexes;
    } cases[] = {{{1000, 290}, {CCharacter::kFemale}}, {{1000, 300}, {CCharacter::kMale, CCharacter::kFemale}}};
    for (const auto& c : cases) {
        g_counts = c.counts;
        std::set<std::uint32_t> sexes;
        // Forty fixed seeds make the result the same at every run. They are enough for the second
        // case to meet both sexes, while in the first a single boy would fail the comparison of
        // the sets.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            GameSrand(seed);
            sexes.insert(RequestBirth(*mother, father->GetId()).Get(CTQBirthEventData::value2));
        }
        EXPECT_EQ(sexes, c.sexes) << c.counts.women << " women of " << c.counts.living;
    }
}

TEST_F(CharacterBirthTest, TheBirthRequestDrawsEachAttributeNearAParentsOrAnywhereUpToTen)
{
    CCharacter* mother = Adult(Ruler(1)->GetCountry(), CCharacter::kFemale);
    CCharacter* father = Adult(Ruler(2)->GetCountry(), CCharacter::kMale);
    // Parents of 20 and 30 keep the three sources apart: 19 to 21 can only come from the mother,
    // 29 to 31 only from the father, and 0 to 10 only from the free draw.
    mother->SetBaseAttributes(CAttributeTuple(20.0F, 20.0F, 20.0F, 20.0F, 20.0F, 20.0F));
    father->SetBaseAttributes(CAttributeTuple(30.0F, 30.0F, 30.0F, 30.0F, 30.0F, 30.0F));
    // The parents differ in culture, and only the father's religion and the mother's home are set,
    // so the request shows whose value it took.
    mother->SetCulture(7);
    father->SetCulture(9);
    father->SetReligion(2);
    mother->SetHome(44);
    // Each attribute's source is told by its own draw of the generator, the first six:
    // below 45 the mother's, below 90 the father's, else anywhere in 0..10.
    std::set<std::string> sources;
    std::set<float> anywhere;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        GameSrand(seed);
        int draws[CAttributeTuple::kAttributeCount];
        for (int& draw : draws) {
            // The same six draws the request is about to make, read ahead of it. A 44 foretells
            // the mother, 45 and 89 the father, and 90 the free range.
            draw = GameRand() % 100;
        }
        // Sets the generator back to where the draws above began; without this the request would
        // go on from the seventh draw and the foretold sources would not fit. SeedRandom is given
        // the seed too, so that a run can be repeated.
        GameSrand(seed);
        SeedRandom(seed);
        const CTQBirthEvent request = RequestBirth(*mother, father->GetId());
        const auto values = request.Get(CTQBirthEventData::values);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float value = values[i];
            if (draws[i] < 45) {
                EXPECT_TRUE(value >= 19.0F && value <= 21.0F) << value << " drawn by " << draws[i];
                sources.insert("mother");
            } else if (draws[i] < 90) {
                EXPECT_TRUE(value >= 29.0F && value <= 31.0F) << value << " drawn by " << draws[i];
                sources.insert("father");
            } else {
                EXPECT_TRUE(value >= 0.0F && value <= 10.0F) << value << " drawn by " << draws[i];
                sources.insert("anywhere");
                anywhere.insert(value);
            }
        }
        EXPECT_EQ(request.GetType(), static_cast<std::uint32_t>(CTQEVT_BIRTH));
        EXPECT_EQ(request.GetReceiver(), (CTQID{2, 10})); // the character server
        EXPECT_EQ(request.Get(CTQBirthEventData::first), mother->GetId());
        EXPECT_EQ(request.Get(CTQBirthEventData::second), father->GetId());
        // The birth is placed at the mother's home, 44, and not at the father's court.
        EXPECT_EQ(request.Get(CTQBirthEventData::value), 44U);
        EXPECT_EQ(request.Get(CTQBirthEventData::date), today_);
        // The child takes the father's religion, 2, whatever is drawn for its culture.
        EXPECT_EQ(request.Get(CTQBirthEventData::value3), 2U);
        // The father's culture, else the mother's, else her capital's (none here: the father's).
        const std::uint32_t culture = request.Get(CTQBirthEventData::value4);
        EXPECT_TRUE(culture == 9U || culture == 7U) << culture;
    }
    // Makes sure that the 360 draws reached all three branches above; a branch never entered would
    // otherwise pass unseen.
    EXPECT_EQ(sources, (std::set<std::string>{"anywhere", "father", "mother"}));
    EXPECT_GT(anywhere.size(), 3U); // drawn, not one fixed value
}

TEST_F(CharacterBirthTest, AChildMayTakeTheCultureOfTheCapitalOfItsMothersRealm)
{
    // The culture's draw is the eighth of the generator: one for each of the six
    // attributes and one for the sex come first. Below 10 the mother's culture, 10..19
    // her realm's capital's, else (and for a capital of culture 0) the father's.
    CreateProvinceTable();
    CCharacter* mother = Adult(Ruler(1)->GetCountry(), CCharacter::kFemale);
    CCharacter* father = Adult(Ruler(2)->GetCountry(), CCharacter::kMale);
    mother->SetCulture(7);
    father->SetCulture(9);
    // Only the mother's realm is given a capital, so a culture of 5 in the request can have come
    // from nowhere but her side.
    Ruler(1)->GetCountry()->SetCapitalId(12);
    // Skips the seven draws for the attributes and the sex and returns the eighth as 0 to 99. A
    // draw added to or taken from the request before the culture's shifts this, and the cases then
    // look at the wrong roll.
    const auto cultureRoll = [](std::uint32_t seed) {
        GameSrand(seed);
        for (int draw = 0; draw < 7; ++draw) {
            GameRand();
        }
        return GameRand() % 100;
    };
    const struct {
        const char* what;
        int lowest;
        int highest;
        std::int32_t capitalCulture;
        std::uint32_t culture;
    } cases[] = {
        {"the mother's", 0, 9, 5, 7},
        {"the capital's", 10, 19, 5, 5},
        {"a capital of culture 0: the father's", 10, 19, 0, 9},
        {"the father's", 20, 99, 5, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, since the province is shared between them: culture 5 in three,
        // and 0 in the one where a roll of 10 to 19 has to fall back on the father's 9.
        GetProvince(12)->SetCulture(c.capitalCulture);
        std::uint32_t seed = 1;
        // Looks for the first seed whose culture roll lies in the band, instead of naming a seed
        // that would hold for one generator only. Each try seeds the generator itself, so it has
        // to be set again below.
        while (cultureRoll(seed) < c.lowest || cultureRoll(seed) > c.highest) {
            ++seed;
        }
        GameSrand(seed);
        SeedRandom(seed);
        EXPECT_EQ(RequestBirth(*mother, father->GetId()).Get(CTQBirthEventData::value4), c.culture);
    }
    // No other test of this fixture makes the province table, so it is taken down here and not in
    // TearDown.
    DeleteProvinceTable();
}

TEST_F(CharacterBirthTest, WithoutAFatherTheMotherStandsInForHimAndTheBirthEndsThePregnancyWithoutAChild)
{
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* mother = Adult(court, CCharacter::kFemale);
    mother->SetBaseAttributes(CAttributeTuple(20.0F, 20.0F, 20.0F, 20.0F, 20.0F, 20.0F));
    mother->SetCulture(7);
    mother->SetReligion(3);
    // With a null father both parental ranges turn to the mother: a draw below 90 gives 19 to 21
    // and the rest 0 to 10, so nothing may lie between 10 and 19. Religion and culture are hers as
    // well, 3 and 7.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        GameSrand(seed);
        const CTQBirthEvent request = RequestBirth(*mother, CTQID{});
        for (const float value : request.Get(CTQBirthEventData::values)) {
            EXPECT_TRUE((value >= 19.0F && value <= 21.0F) || (value >= 0.0F && value <= 10.0F)) << value;
        }
        EXPECT_EQ(request.Get(CTQBirthEventData::value3), 3U);
        EXPECT_EQ(request.Get(CTQBirthEventData::value4), 7U);
    }

    CCharacter* lover = Adult(court, CCharacter::kMale);
    Conceive(*mother, *lover);
    // Kept before he is erased, as his pointer may not be followed afterwards.
    const CTQID loversId = lover->GetId();
    // Once the fixture lets go of him, his id names nobody, although the mother still carries his
    // child.
    characters_.erase(std::find_if(characters_.begin(), characters_.end(),
                                   [lover](const auto& c) { return c.get() == lover; }));
    // The child's id is a free one, so the father who cannot be found is the only reason for there
    // being no child.
    CTQBirthEvent birth = BirthRecord(*mother, loversId, CTQID{kFirstDynamicKind, 77});
    mother->HandleEvent(&birth);
    // The pregnancy must end even so, or she would go on expecting a child whose birth has already
    // been handled.
    EXPECT_FALSE(mother->IsPregnant());
    EXPECT_EQ(FindIdentity(CTQID{kFirstDynamicKind, 77}), nullptr);
    EXPECT_TRUE(server_->GetCharacters().IsEmpty());
    EXPECT_TRUE(mother->GetChildren().IsEmpty());
}

TEST_F(CharacterBirthTest, TheBirthMakesTheChildAtHerFathersCourtInHisDynastyAndTellsOfIt)
{
    // The only female name on the list, so the child's name is certain whatever seed the record
    // makes.
    LoadNames("norwegian;female;Ragna\r\n");
    CDynasty dynasty;
    dynasty.SetId(CTQID{kDynastyKind, 5});
    CTQCountry* fathers = Ruler(1)->GetCountry();
    CCharacter* father = Adult(fathers, CCharacter::kMale);
    father->SetName("Olav");
    father->SetDynastyId(dynasty.GetId());
    CCharacter* mother = Adult(Ruler(2)->GetCountry(), CCharacter::kFemale);
    mother->SetName("Tora");
    Conceive(*mother, *father);
    // Drops what the conception may have posted, leaving the birth's message as the only one to
    // compare.
    g_messages.clear();

    const CTQID id{kFirstDynamicKind, 77};
    CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), id);
    // A result of 0 lets the event go on. The test looks the child up by the id in the record,
    // since the handler does not return it.
    EXPECT_EQ(mother->HandleEvent(&birth), 0);
    auto* child = dynamic_cast<CCharacter*>(FindIdentity(id));
    // An ASSERT, because the lines after it follow the pointer.
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(mother->IsPregnant());
    EXPECT_EQ(mother->GetChildsFatherId(), CTQID{});
    // The new child is held by the character server and by both parents' lists of children, and it
    // names both parents in turn; the two sides of the kinship have to agree.
    EXPECT_TRUE(server_->GetCharacters().Contains(child));
    EXPECT_TRUE(mother->GetChildren().Contains(CRef<CCharacter>(child)));
    EXPECT_TRUE(father->GetChildren().Contains(CRef<CCharacter>(child)));
    EXPECT_EQ(child->GetFatherId(), father->GetId());
    EXPECT_EQ(child->GetMotherId(), mother->GetId());
    EXPECT_EQ(child->GetBirthDate(), today_);
    EXPECT_EQ(child->GetHome(), 12);
    EXPECT_EQ(child->GetBirthProvince(), 12);
    EXPECT_EQ(child->GetGender(), CCharacter::kFemale);
    EXPECT_EQ(child->GetReligion(), 1);
    EXPECT_EQ(child->GetCulture(), kNorwegian);
    // Fertility is the last of the six attributes, so the 8 shows that the record's values went in
    // in their order.
    EXPECT_EQ(child->GetBaseAttributes().GetFertility(), 8.0F);
    EXPECT_STREQ(child->GetName(), "Ragna");
    // The mother lives at another court: the child joins the father's, as an ordinary courtier,
    // and takes his dynasty.
    EXPECT_EQ(child->GetCountry(), fathers);
    EXPECT_EQ(child->GetCourtPosition(), CCharacter::kCourtier);
    EXPECT_EQ(child->GetDynastyId(), dynasty.GetId());
    EXPECT_EQ(g_messages, std::vector<std::string>{"35 for 2:  Olav Tora a daughter She Ragna"});
}

TEST_F(CharacterBirthTest, ARecordWhoseChildIdIsNullOrTakenEndsThePregnancyWithoutAChild)
{
    // The child's id comes from the host; one that names nobody's new id, or a living
    // character's, must not make a second holder of it.
    CTQCountry* court = Ruler(1)->GetCountry();
    CCharacter* father = Adult(court, CCharacter::kMale);
    CCharacter* mother = Adult(court, CCharacter::kFemale);
    CCharacter* courtier = Adult(court, CCharacter::kMale);
    // The first id names nobody, and the second belongs to a living courtier at the same court.
    // Both stand in for the free id of the test above; the rest of the record is in order.
    const CTQID ids[] = {CTQID{}, courtier->GetId()};
    for (const CTQID id : ids) {
        // Conceived anew in each round, because the record before has already ended her pregnancy.
        Conceive(*mother, *father);
        g_messages.clear();
        CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), id);
        // The event is let go on even though no child is made, the same result as for a full
        // birth.
        EXPECT_EQ(mother->HandleEvent(&birth), 0);
        EXPECT_FALSE(mother->IsPregnant()) << id.number;
        EXPECT_TRUE(server_->GetCharacters().IsEmpty()) << id.number;
        EXPECT_TRUE(mother->GetChildren().IsEmpty()) << id.number;
        EXPECT_TRUE(father->GetChildren().IsEmpty()) << id.number;
        EXPECT_TRUE(g_messages.empty()) << id.number;
    }
    // The courtier must still be the one found under his id; a second holder could have taken his
    // place in the lookup.
    EXPECT_EQ(FindIdentity(courtier->GetId()), courtier);
}

TEST_F(CharacterBirthTest, AChildsNameDiffersInAnyCaseFromHisFathersChildrensAfterTwelveDrawsAtMost)
{
    CCharacter* father = Adult(Ruler(1)->GetCountry(), CCharacter::kMale);
    CCharacter* robert = Adult(father->GetCountry(), CCharacter::kMale, 10);
    // Written with a capital here and without one in the name list, so a comparison that minds the
    // case would let "robert" through.
    robert->SetName("Robert");
    // The new name is compared with the names in this list, so the brother has to be in it before
    // the child is made.
    father->AddChild(robert);
    CCharacter* mother = Adult(father->GetCountry(), CCharacter::kFemale);
    const char* const twoNames = "norwegian;male;robert\r\nnorwegian;male;William\r\n";

    const struct {
        const char* names;
        const char* expected;
    } cases[] = {{twoNames, "William"},
                 // Nothing else to draw: the twelfth robert stands.
                 {"norwegian;male;robert\r\n", "robert"}};
    for (const auto& c : cases) {
        FreeCharacterNames();
        LoadNames(c.names);
        for (int attempt = 0; attempt < 8; ++attempt) {
            // The null child id does no harm here: InitFromBirth is called directly, and the check
            // of the id belongs to the mother's handler.
            CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), CTQID{});
            birth.Set(CTQBirthEventData::value2, CCharacter::kMale);
            // The first attribute goes into the name's seed with factor 1, so the eight attempts
            // run on eight neighbouring seeds, 78868 to 78875.
            birth.Set(CTQBirthEventData::values,
                      std::array<float, 6>{static_cast<float>(attempt), 1.0F, 2.0F, 3.0F, 4.0F, 5.0F});
            CCharacter child;
            child.InitFromBirth(birth);
            EXPECT_STREQ(child.GetName(), c.expected) << "attempt " << attempt;
        }
    }

    // Records whose name seed (a0 + 17 + 9422 + 69429) draws robert eleven times and then
    // William, and twelve times robert: the twelfth draw is still made, and is the last.
    FreeCharacterNames();
    LoadNames(twoNames);
    // Finds a first attribute whose seed gives the wanted run of roberts: exactly that many, or at
    // least atLeast when that is not 0. A count of -1 never matches, which leaves the second
    // condition alone to decide.
    const auto recordDrawing = [](int roberts, int atLeast) {
        for (int a0 = 0; a0 < 1000000; ++a0) {
            // 78868 is the share of the other five attributes, 17 + 9422 + 69429, so the generator
            // starts just where InitFromBirth will start it for this record.
            GameSrand(static_cast<std::uint32_t>(a0 + 78868));
            int leading = 0;
            // The run is counted no further than 13, which is past the limit of twelve draws and
            // keeps the search finite on a long run.
            while (leading < 13 && std::string(GetRandomCharacterName(kNorwegian, CCharacter::kMale)) == "robert") {
                ++leading;
            }
            if (leading == roberts || (atLeast != 0 && leading >= atLeast)) {
                // Whole numbers below a million are exact in a float, so the record gives back the
                // same seed.
                return static_cast<float>(a0);
            }
        }
        // Reports the failure and still returns a value, as an ASSERT cannot be used in a function
        // that returns one.
        ADD_FAILURE() << "no record draws " << roberts;
        return 0.0F;
    };
    const struct {
        float a0;
        const char* expected;
    } draws[] = {{recordDrawing(11, 0), "William"}, {recordDrawing(-1, 12), "robert"}};
    // With eleven roberts the twelfth draw gives William, so stopping a draw early would leave
    // robert. With twelve the limit is reached and robert is kept, although his brother has the
    // name.
    for (const auto& d : draws) {
        CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), CTQID{});
        birth.Set(CTQBirthEventData::value2, CCharacter::kMale);
        birth.Set(CTQBirthEventData::values, std::array<float, 6>{d.a0, 1.0F, 2.0F, 3.0F, 4.0F, 5.0F});
        CCharacter child;
        child.InitFromBirth(birth);
        EXPECT_STREQ(child.GetName(), d.expected) << "a0 " << d.a0;
    }
}

TEST_F(CharacterBirthTest, AChildsAttributesAreNeverBelowZeroAndAnyRecordMakesASeed)
{
    CCharacter* father = Adult(Ruler(1)->GetCountry(), CCharacter::kMale);
    CCharacter* mother = Adult(father->GetCountry(), CCharacter::kFemale);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30F;
    // Negative values, one that is not a number, and sums beyond what 32 bits hold. In C++
    // converting a float outside the integer's range is undefined, so the seed has to be brought
    // into range or set aside before the conversion. 3e9 is too big for a signed number but fits
    // an unsigned one.
    const std::array<float, 6> records[] = {
        {-0.5F, 2.0F, -3.0F, 4.0F, 0.0F, -1.0F},
        {nan, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F},
        {huge, huge, huge, huge, huge, huge},
        {-huge, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F},
        {3e9F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F},
    };
    for (const auto& values : records) {
        CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), CTQID{});
        birth.Set(CTQBirthEventData::values, values);
        birth.Set(CTQBirthEventData::value, 5000U); // no province of the table
        CCharacter child;
        child.InitFromBirth(birth);
        for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
            // Written as "not below zero" because each comparison with a NaN is false; a test for
            // zero or more would fail on the record that holds one.
            EXPECT_FALSE(child.GetBaseAttributes().GetAttribute(i) < 0.0F) << values[0];
        }
        // A province number outside the table becomes 0 and is not carried over into the child.
        EXPECT_EQ(child.GetHome(), 0);
    }
    CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), CTQID{});
    birth.Set(CTQBirthEventData::values, records[0]);
    CCharacter child;
    child.InitFromBirth(birth);
    // The first record with its negatives raised: -0.5, -3 and -1 become 0, while 2, 4 and 0 stay
    // as they are.
    const CAttributeTuple clamped(0.0F, 2.0F, 0.0F, 4.0F, 0.0F, 0.0F);
    for (int i = 0; i < CAttributeTuple::kAttributeCount; ++i) {
        EXPECT_EQ(child.GetBaseAttributes().GetAttribute(i), clamped.GetAttribute(i)) << i;
    }
}

TEST_F(CharacterBirthTest, TheNameAndThePortraitAreDrawnFromSeedsTheRecordsValuesMake)
{
    // The name's seed: a0 + 17 a1 + 4711 a2 + 23143 a3, truncated to 32 unsigned bits;
    // the portrait's: the sum of the six attributes once raised to 0.
    std::string names;
    // Forty different names make it unlikely that a wrong seed would happen to draw the right one.
    for (int n = 0; n < 40; ++n) {
        names += "norwegian;female;Name" + std::to_string(n) + "\r\n";
    }
    LoadNames(names);
    CCharacter* father = Adult(Ruler(1)->GetCountry(), CCharacter::kMale);
    CCharacter* mother = Adult(father->GetCountry(), CCharacter::kFemale);
    // The parents' strings differ at each place, so the expected portrait shows which parent each
    // gene was taken from.
    ASSERT_EQ(father->Read(Open("dna = \"11111111111111\" }")), 0);
    ASSERT_EQ(mother->Read(Open("dna = \"22222222222222\" }")), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two seeds take the attributes at different stages. The name's uses them as recorded,
    // negatives included: -0.5 + 34 - 14133 + 92572 = 78472.5, cut to 78472. The portrait's uses
    // them after they were raised to 0, which gives 6. A NaN makes both seeds 0.
    const struct {
        std::array<float, 6> values;
        std::uint32_t nameSeed;
        std::uint32_t portraitSeed;
    } cases[] = {
        {{3.0F, 4.0F, 5.0F, 6.0F, 7.0F, 8.0F}, 162484U, 33U},    // 3 + 68 + 23555 + 138858
        {{-0.5F, 2.0F, -3.0F, 4.0F, 0.0F, -1.0F}, 78472U, 6U},   // 78472.5; 0 + 2 + 0 + 4
        {{3e9F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F}, 3000000000U, 3000000000U}, // into the upper half
        {{nan, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F}, 0U, 0U},           // a record from a bad peer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nameSeed);
        // The expected name, genes and next draw are worked out first with the game's own
        // functions. The child must then repeat them from its record alone, so the generator's
        // state left here does not matter to it.
        GameSrand(c.nameSeed);
        const std::string name = GetRandomCharacterName(kNorwegian, CCharacter::kFemale);
        char genes[CCharacter::kDnaSize] = {};
        InheritPortrait(genes, father->GetDna(), mother->GetDna(), c.portraitSeed);
        // Read straight after the portrait was drawn. Had InitFromBirth drawn anything further, or
        // seeded the generator again, its next number would differ.
        const int nextDraw = GameRand();

        CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), CTQID{});
        birth.Set(CTQBirthEventData::values, c.values);
        CCharacter child;
        child.InitFromBirth(birth);
        EXPECT_EQ(child.GetName(), name);
        EXPECT_STREQ(child.GetDna(), genes);
        EXPECT_EQ(GameRand(), nextDraw); // the generator goes on from the portrait's seed
    }
}

TEST_F(CharacterBirthTest, InbornTraitsFollowTheDayAndTheChildsIdNumber)
{
    CDynasty one;
    one.SetId(CTQID{kDynastyKind, 1});
    CDynasty other;
    other.SetId(CTQID{kDynastyKind, 2});
    CCharacter* father = Adult(Ruler(1)->GetCountry(), CCharacter::kMale);
    CCharacter* mother = Adult(father->GetCountry(), CCharacter::kFemale);
    // The father keeps dynasty 1 throughout; the mother is given the same one or dynasty 2 for
    // each case, which decides whether the child can be inbred.
    father->SetDynastyId(one.GetId());
    // The third of the month gives the 3 in k. The record carries this day, so it has to be set
    // before BirthRecord is called.
    today_ = CDate(3, 5, 1100);
    // Trait 41 needs parents of one dynasty and a k that leaves 0 or 1 when divided by 6: 121 and
    // 6 do, 8 leaves 2 and gives nothing. The other four traits each come back at a second k, and
    // they do not ask about the dynasty.
    const struct {
        std::int32_t number; ///< k = 3 + number
        bool sameDynasty;
        std::set<int> traits;
    } cases[] = {
        {30, false, {36}},      // k 33: hunchback (33 mod 6 = 3)
        {94, false, {37}},      // k 97: clubfooted
        {118, false, {42}},     // k 121: harelip
        {118, true, {41, 42}},  // and inbred, 121 mod 6 = 1
        {62, false, {39}},      // k 65: lisp
        {1230, false, {36}},    // k 1233: each a whole period on, the same four
        {515, false, {37}},     // k 518
        {1096, false, {42}},    // k 1099 (1099 mod 6 = 1, two dynasties)
        {362, false, {39}},     // k 365
        {3, true, {41}},        // k 6: inbred
        {3, false, {}},         // k 6, but two dynasties
        {5, true, {}},          // k 8: nothing
    };
    for (const auto& c : cases) {
        mother->SetDynastyId(c.sameDynasty ? one.GetId() : other.GetId());
        CTQBirthEvent birth = BirthRecord(*mother, father->GetId(), CTQID{});
        CCharacter child;
        // Set before InitFromBirth, which reads the number from the child itself; the record's
        // child id is null here. For number 30 this makes k = 3 + 30 = 33.
        child.SetId(CTQID{kFirstDynamicKind, c.number});
        child.InitFromBirth(birth);
        std::set<int> traits;
        // Goes through the whole range of trait numbers, so a trait that was not expected fails
        // the case just as a missing one does.
        for (int trait = 0; trait < 72; ++trait) {
            if (child.HasTrait(trait)) {
                traits.insert(trait);
            }
        }
        EXPECT_EQ(traits, c.traits) << "id number " << c.number;
    }
}

} // namespace
