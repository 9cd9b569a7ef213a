/** @file CCharacterTextsTest.cpp Tests of the texts that show a character: display name, name with dynasty, pronoun, title sentences and tooltip. */
#include "realm/CCharacter.h"

#include "core/CSimpleScore.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/DataPath.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "support/BlockFileTest.h"
#include "support/RulerTitles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The index decides the rank: 5 and 6 give a count's title, 1005 to 1007 a duke's and 1300 a
// king's. The names of counties come from the texts PROV5 and PROV6, those of the higher titles
// from the tag table.
constexpr std::int32_t kCountyA = 5;
constexpr std::int32_t kCountyB = 6;
constexpr std::int32_t kDuchyA = 1005;
constexpr std::int32_t kDuchyB = 1006;
constexpr std::int32_t kDuchyC = 1007;
constexpr std::int32_t kKingdom = 1300;

/// The keys whose texts read as the key in brackets.
const char* const kBracketKeys[] = {
    "TIER_OF", "TIER_COUNT", "TIER_COUNTESS", "TIER_DUKE", "TIER_KING", "AND", "NO_TITLE", "CHANCELLOR",
    "MARSHAL", "COURTIER", "NOTATCOURT", "ANONYMOUS_SOLDIER_DESC", "MALE_POSSESIVE_PRONOM",
    "FEMALE_POSSESIVE_PRONOM", "PIETY", "PRESTIGE", "SCOREGOLD", "MARTIAL", "DIPLOMACY", "INTRIGUE",
    "STEWARDSHIP", "TRAIT_NAME_LAZY", "TRAIT_NAME_SCEPTICAL",
};

/// Texts that read as their keys in brackets; the counties named "Aldmoor" and "Bexley",
/// the duchies "Brenn", "Corve" and "Dunmere", the kingdom "Carrow"; today is 1 January 1100.
class CharacterTextsTest : public BlockFileTest {
protected:
    // The tag tables are reset before the names are copied in, so the names stand on fresh
    // entries. The clock takes the address of today_, which TearDown has to withdraw.
    void SetUp() override
    {
        BlockFileTest::SetUp();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        LoadTexts({{"AGE_ALIVE", "born %d, aged %d"}, {"AGE_DEAD", "%d-%d"}, {"TRAITS", "Traits: "}});
        ResetTagTables();
        CopyText(GetTagEntry(kDuchyA)->name, "Brenn");
        CopyText(GetTagEntry(kDuchyB)->name, "Corve");
        CopyText(GetTagEntry(kDuchyC)->name, "Dunmere");
        CopyText(GetTagEntry(kKingdom)->name, "Carrow");
    }
    // Titles go before characters, because each title's holding points to its holder. Both go
    // before the registries are cleared, so no character is destroyed after the ids are gone.
    void TearDown() override
    {
        titles_.clear();
        characters_.clear();
        ResetTagTables();
        DeleteTextDatabase();
        SetClockDate(nullptr);
        ClearIdRegistries();
        BlockFileTest::TearDown();
    }

    /// The bracketed keys and the texts given as (key, text) pairs.
    void LoadTexts(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        // The file is written anew on each call and holds only the two counties, the bracketed
        // keys and the texts passed in. A test that calls this again therefore has to give every
        // other text it needs, such as AGE_ALIVE.
        std::string table = "PROV5;Aldmoor;;;;;;;;;;x\r\nPROV6;Bexley;;;;;;;;;;x\r\n";
        for (const char* key : kBracketKeys) {
            table += std::string(key) + ";[" + key + "];;;;;;;;;;x\r\n";
        }
        for (const auto& [key, text] : texts) {
            table += std::string(key) + ";" + text + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    /// A title of the index that the character holds.
    CTitle& Give(CCharacter& holder, std::int32_t index)
    {
        // The link is made in both directions: the holding tells the title who holds it, and
        // AddTitle puts the title in the holder's own list. The texts use both, so a title linked
        // on one side only would be named wrongly or not at all.
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *titles_.back();
        title.Unregister();
        title.GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(title);
        return title;
    }

    /// A new character of the name, kept until the test ends.
    CCharacter& Named(const char* name)
    {
        characters_.push_back(std::make_unique<CCharacter>());
        characters_.back()->SetName(name);
        return *characters_.back();
    }

    // Day and month count from zero, so this is the first of January.
    CDate today_{0, 0, 1100};
    // The characters are held by pointer, so the references that Named hands out stay valid when
    // the vector grows. The same goes for the titles.
    std::vector<std::unique_ptr<CCharacter>> characters_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

TEST_F(CharacterTextsTest, TheFullNameIsTitledOrByOfficeOrTheNameAlone)
{
    CCharacter& count = Named("Osric");
    Give(count, kCountyA);
    // A title takes the place of any office, and the rank words stand between the name and the
    // place.
    EXPECT_EQ(count.GetFullName(), "Osric [TIER_COUNT] [TIER_OF] Aldmoor");

    const struct {
        // Without a title only an office such as chancellor or marshal is put before the name. A
        // courtier and a man away from court are shown by name alone, although texts exist for
        // both positions.
        std::int32_t position;
        const char* name;
    } untitled[] = {
        {CCharacter::kChancellor, "[CHANCELLOR] Wulf"},
        {CCharacter::kMarshal, "[MARSHAL] Wulf"},
        {CCharacter::kCourtier, "Wulf"},
        {CCharacter::kNotAtCourt, "Wulf"},
    };
    for (const auto& c : untitled) {
        CCharacter& character = Named("Wulf");
        character.SetCourtPosition(c.position);
        EXPECT_EQ(character.GetFullName(), c.name) << c.position;
    }

    // A name of any length from a save or another machine comes back whole.
    const std::string longName(5000, 'x');
    CCharacter& lengthy = Named(longName.c_str());
    Give(lengthy, kCountyB);
    EXPECT_EQ(lengthy.GetFullName(), longName + " [TIER_COUNT] [TIER_OF] Bexley");
}

TEST_F(CharacterTextsTest, TheNameWithDynastyAndThePronoun)
{
    CDynasty dynasty;
    // Reading the block registers the dynasty under (12, 40), which lets the character find its
    // name by id.
    ASSERT_EQ(dynasty.Read(Open("id = { type = 12 id = 40 } name = \"Ulfing\" }")), 0);
    CCharacter& man = Named("Osric");
    EXPECT_EQ(man.GetNameWithDynasty(), "Osric");
    man.SetDynastyId(CTQID{12, 40});
    EXPECT_EQ(man.GetNameWithDynasty(), "Osric Ulfing");
    // An id that resolves to nothing counts as no dynasty: the name stands alone, without a
    // trailing space.
    man.SetDynastyId(CTQID{12, 41}); // no such dynasty
    EXPECT_EQ(man.GetNameWithDynasty(), "Osric");

    EXPECT_STREQ(man.GetPossessivePronoun(), "[MALE_POSSESIVE_PRONOM]");
    man.SetGender(CCharacter::kFemale);
    EXPECT_STREQ(man.GetPossessivePronoun(), "[FEMALE_POSSESIVE_PRONOM]");
}

TEST_F(CharacterTextsTest, TitlesOfOneRankShareASentence)
{
    const std::string duke = "[TIER_DUKE] [TIER_OF] ";
    const std::string count = "[TIER_COUNT] [TIER_OF] ";
    // Titles of one rank share the rank words, with commas between the names and the AND text
    // before the last: three duchies read "Brenn, Corve [AND] Dunmere. ". Each sentence ends with
    // a full stop and a space, so the next rank can follow directly.
    const struct {
        std::vector<std::int32_t> titles;
        std::string text;
    } cases[] = {
        {{kCountyA}, count + "Aldmoor. "},
        {{kDuchyA, kDuchyB, kCountyA}, duke + "Brenn [AND] Corve. " + count + "Aldmoor. "},
        {{kDuchyA, kDuchyB, kDuchyC, kCountyA}, duke + "Brenn, Corve [AND] Dunmere. " + count + "Aldmoor. "},
        {{kKingdom, kCountyA, kCountyB}, "[TIER_KING] [TIER_OF] Carrow. " + count + "Aldmoor [AND] Bexley. "},
    };
    for (const auto& c : cases) {
        CCharacter& holder = Named("Osric");
        for (const std::int32_t title : c.titles) {
            Give(holder, title);
        }
        // The holder's text is the list of sentences with a line break added; the static function
        // gives the sentences alone.
        EXPECT_EQ(holder.GetTitlesText(), c.text + "\n") << c.text;
        EXPECT_EQ(CCharacter::GetTitleNamesText(holder.GetTitles()), c.text);
        // The next case creates titles with the same indexes, so those of this case are released
        // first.
        titles_.clear();
    }
    // The two functions differ for an empty list: the holder's text says that there is no title,
    // while the static one gives an empty text.
    EXPECT_EQ(Named("Wulf").GetTitlesText(), "[NO_TITLE]\n");
    EXPECT_EQ(CCharacter::GetTitleNamesText(CList<CTitle*>()), "");
}

TEST_F(CharacterTextsTest, EachTitleIsNamedForItsOwnHolder)
{
    // A count and a countess: one rank text each, so two sentences.
    CCharacter& count = Named("Osric");
    CCharacter& countess = Named("Hild");
    countess.SetGender(CCharacter::kFemale);
    CList<CTitle*> titles;
    // Both titles are counties, but sentences are grouped by the rank text and not by the rank.
    // The static function takes that text from each title's own holder, which splits them here.
    titles.AddTail(&Give(count, kCountyA));
    titles.AddTail(&Give(countess, kCountyB));
    EXPECT_EQ(CCharacter::GetTitleNamesText(titles),
              "[TIER_COUNT] [TIER_OF] Aldmoor. [TIER_COUNTESS] [TIER_OF] Bexley. ");
    // The titles asked of one holder take his rank words.
    EXPECT_EQ(count.GetTitlesText(), "[TIER_COUNT] [TIER_OF] Aldmoor. \n");
}

TEST_F(CharacterTextsTest, TheTooltipOfALivingVassal)
{
    RulerTitles rulerTitles;
    CDynasty dynasty;
    ASSERT_EQ(dynasty.Read(Open("id = { type = 12 id = 40 } name = \"Ulfing\" }")), 0);
    CCharacter& liege = Named("Aethel");
    CCharacter& vassal = Named("Osric");
    vassal.SetId(CTQID{10, 7});
    vassal.SetDynastyId(CTQID{12, 40});
    vassal.SetBirthDate(CDate(0, 0, 1070));
    vassal.SetLoyalty(0.75F);
    // The values are gold, prestige and piety, while the tooltip lists them the other way round.
    // They are rounded to the nearest whole number, so 12.4 shows as 12 and 30.6 as 31.
    vassal.AddScore(CSimpleScore(12.4F, 30.6F, 7.0F));
    // The first four values are martial, diplomacy, intrigue and stewardship; the last two do not
    // appear in the tooltip.
    vassal.SetBaseAttributes(CAttributeTuple(9.0F, 4.0F, 3.0F, 12.0F, 5.0F, 5.0F));
    // The higher trait is set first to show that the tooltip lists traits by index, 3 before 17,
    // and not in the order they were gained.
    vassal.SetTrait(17, true);
    vassal.SetTrait(3, true);
    Give(vassal, kCountyA);
    rulerTitles.MakeVassal(vassal, &liege);
    vassal.SetCourtPosition(CCharacter::kMarshal);

    const std::string text = vassal.GetTooltipText();
    // The titles are taken from the function the tests above check, so the comparison does not
    // depend on what else MakeVassal may have given him.
    const std::string titles = CCharacter::GetTitleNamesText(vassal.GetTitles());
    EXPECT_EQ(text, "Osric Ulfing\n"
                    "[MARSHAL]\n"
                    "born 1070, aged 30\n" +
                        std::string(GetLoyaltyText(vassal)) + " (75.0)\n"
                        "[PIETY]: 7\n[PRESTIGE]: 31\n[SCOREGOLD]: 12\n\n"
                        "[MARTIAL]: 9, [DIPLOMACY]: 4, [INTRIGUE]: 3, [STEWARDSHIP]: 12\n\n" +
                        titles + "\n"
                        "Traits: [TRAIT_NAME_LAZY], [TRAIT_NAME_SCEPTICAL]\n");
    // The titles text above comes from the code under test, so this check pins down its beginning.
    // An rfind limited to position 0 is a test for a prefix.
    EXPECT_EQ(titles.rfind("[TIER_COUNT] [TIER_OF] Aldmoor. ", 0), 0U) << titles;
}

TEST_F(CharacterTextsTest, TheTooltipOfTheDeadTheUntitledAndTheReserved)
{
    CCharacter& dead = Named("Wulf");
    dead.SetBirthDate(CDate(0, 0, 1040));
    dead.SetDeathDate(CDate(0, 0, 1090));
    // For the dead the years of birth and death replace the age, and the lines for office and
    // loyalty are missing. Without traits the label is left out too, but its line break stays,
    // which gives the empty last line.
    EXPECT_EQ(dead.GetTooltipText(), "Wulf\n"
                                     "1040-1090\n"
                                     "[PIETY]: 0\n[PRESTIGE]: 0\n[SCOREGOLD]: 0\n\n"
                                     "[MARTIAL]: 0, [DIPLOMACY]: 0, [INTRIGUE]: 0, [STEWARDSHIP]: 0\n\n"
                                     "[NO_TITLE]\n"
                                     "\n");

    // For these ids one fixed text replaces the whole tooltip, so the name "Anon" must not show up
    // anywhere in it.
    for (const CTQID reserved : {CTQID{10, -2}, CTQID{10, -3}}) {
        CCharacter& character = Named("Anon");
        character.SetId(reserved);
        EXPECT_EQ(character.GetTooltipText(), "[ANONYMOUS_SOLDIER_DESC]") << reserved.number;
    }
}

TEST_F(CharacterTextsTest, DatabaseFormatsThatDoNotFitShowAsTheyStand)
{
    // A translation that asks for a text where a year goes, or for more numbers than
    // the tooltip has, is shown as written and never reads a stray argument.
    LoadTexts({{"AGE_ALIVE", "born %s"}, {"AGE_DEAD", "%d %d %d"}, {"TRAITS", "Traits %d: "}});
    CCharacter& living = Named("Wulf");
    // A trait is needed here because the label of the traits is shown only when there is at least
    // one. The label takes no numbers, so its %d has to come out unchanged.
    living.SetTrait(3, true);
    const std::string tooltip = living.GetTooltipText();
    EXPECT_NE(tooltip.find("\nborn %s\n"), std::string::npos) << tooltip;
    EXPECT_NE(tooltip.find("\nTraits %d: [TRAIT_NAME_LAZY]\n"), std::string::npos) << tooltip;

    CCharacter& dead = Named("Wulf");
    // The line for the dead has two years to offer and the text asks for three numbers, so the
    // whole text is shown raw and not filled in part.
    dead.SetDeathDate(CDate(0, 0, 1090));
    EXPECT_NE(dead.GetTooltipText().find("\n%d %d %d\n"), std::string::npos);
}

TEST(CharacterTextsDemoDataTest, TheDemoTextsHoldEveryKeyWithItsConversions)
{
    // The keys of the character texts and the conversions each is used with.
    const struct {
        const char* key;
        const char* conversions;
    } keys[] = {
        {"MALE_POSSESIVE_PRONOM", ""}, {"FEMALE_POSSESIVE_PRONOM", ""}, {"NOTATCOURT", ""},
        {"COURTIER", ""}, {"CHANCELLOR", ""}, {"STEWARD", ""}, {"MARSHAL", ""}, {"SPYMASTER", ""},
        {"CHAPLAIN", ""}, {"TIER_OF", ""}, {"AND", ""}, {"NO_TITLE", ""}, {"ANONYMOUS_SOLDIER_DESC", ""},
        {"AGE_ALIVE", "dd"}, {"AGE_DEAD", "dd"}, {"PIETY", ""}, {"PRESTIGE", ""}, {"SCOREGOLD", ""},
        {"MARTIAL", ""}, {"DIPLOMACY", ""}, {"INTRIGUE", ""}, {"STEWARDSHIP", ""}, {"TRAITS", ""},
    };
    // This test has no fixture: it reads the demo folder itself and has to delete the text
    // database at its end.
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    for (const auto& k : keys) {
        const std::string text = GetTextDatabase()->GetText(k.key);
        // The database answers a missing key with this fixed text, so a key lacking in the demo
        // data is found here.
        EXPECT_NE(text, CNewText::kUnknownString) << k.key;
        std::string conversions;
        // The character after each '%' is collected, so "born %d, aged %d" yields "dd". Stepping
        // on by two passes over that character, so the second sign of "%%" does not start a new
        // conversion. A '%' at the very end is noted as '?', which matches no row.
        for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
            conversions += at + 1 < text.size() ? text[at + 1] : '?';
        }
        // Number, kind and order of the conversions all have to agree with the row; a width, as in
        // "%2d", would be recorded as '2' and fail too.
        EXPECT_EQ(conversions, k.conversions) << k.key << ": " << text;
    }
    DeleteTextDatabase();
}

} // namespace
