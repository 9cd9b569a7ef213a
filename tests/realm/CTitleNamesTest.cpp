/** @file CTitleNamesTest.cpp Tests of the texts that name a title's holder and its realm. */
#include "realm/CTitle.h"

#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/DataPath.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// The index alone decides a title's tier: 5 is a county, 1005 a duchy, and the three below are all
// of kingdom tier.
constexpr std::int32_t kCounty = 5;
constexpr std::int32_t kDuchy = 1005;
constexpr std::int32_t kKingdom = 1300;
// The empire differs from kKingdom by its index only, so the naming code has to test for it before
// it looks at the tier.
constexpr std::int32_t kEmpire = 1271;
constexpr std::int32_t kPapalKingdom = 1323;

/// Every key of both naming tables and "TIER_OF".
const char* const kNameKeys[] = {
    "TIER_OF",
    "TIER_KING_EMPIRE", "TIER_COUNT_REPUBLIC", "TIER_DUKE_REPUBLIC", "TIER_KING_REPUBLIC",
    "TIER_COUNT_ECCLESTICAL", "TIER_DUKE_ECCLESTICAL", "TIER_KING_ECCLESTICAL", "TIER_GRANDMASTER",
    "TIER_COUNT_TURKISH", "TIER_DUKE_MUSLIM", "TIER_KING_TURKISH", "TIER_COUNT_MUSLIM", "TIER_KING",
    "TIER_COUNT", "TIER_COUNTESS", "TIER_DUKE_ORTHODOX", "TIER_DUCHESS_ORTHODOX", "TIER_QUEEN",
    "TIER_COUNT_PAGAN", "TIER_COUNTESS_PAGAN", "TIER_DUKE_PAGAN", "TIER_DUCHESS_PAGAN", "TIER_DUKE",
    "TIER_DUCHESS",
    "TIER_EMPIRE", "TIER_COUNTY_REPUBLIC", "TIER_DUCHY_REPUBLIC", "TIER_KINGDOM_REPUBLIC",
    "TIER_COUNTY_ECCLESTICAL", "TIER_DUCHY_ECCLESTICAL", "TIER_COUNTY_TURKISH", "TIER_DUCHY_MUSLIM",
    "TIER_KINGDOM_TURKISH", "TIER_COUNTY_MUSLIM", "TIER_KINGDOM", "TIER_COUNTY", "TIER_DUCHY_ORTHODOX",
    "TIER_COUNTY_PAGAN", "TIER_DUCHY_PAGAN", "TIER_KINGDOM_PAGAN", "TIER_DUCHY",
};

/// A data folder whose texts read as their keys in brackets, the county's province
/// named "Aldmoor" and the other titles named after their tier in the tag table.
class TitleNamesTest : public ::testing::Test {
protected:
    // The text file has to be written before LoadTextDatabase runs, and the tag names are copied
    // after ResetTagTables so that they go into freshly reset tables.
    void SetUp() override
    {
        std::string table;
        for (const char* key : kNameKeys) {
            // A line holds the key, then its text, as in "TIER_DUKE;[TIER_DUKE];". As the text
            // repeats the key, an expected string shows directly which key the code picked.
            table += std::string(key) + ";[" + key + "];;;;;;;;;;x\r\n";
        }
        // A county finds its name under "PROV" and its own index, here 5, while the duchy and the
        // kingdoms take theirs from the tag table entries filled below.
        table += "PROV5;Aldmoor;;;;;;;;;;x\r\n";
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
        ResetTagTables();
        CopyText(GetTagEntry(kDuchy)->name, "Brenn");
        CopyText(GetTagEntry(kKingdom)->name, "Carrow");
        CopyText(GetTagEntry(kEmpire)->name, "Dunmar");
        CopyText(GetTagEntry(kPapalKingdom)->name, "Eskel");
        // The table receives a pointer to a member of the fixture and does not get a copy of the
        // country.
        SetCountryAt(country_.GetId().number, &country_);
    }
    void TearDown() override
    {
        // The members are destroyed after TearDown, so the table has to let go of country_ here or
        // it would be left with a dangling pointer.
        ClearCountryTable();
        ResetTagTables();
        DeleteTextDatabase();
    }

    /// The title of the index, made on first use.
    CTitle& Title(std::int32_t index)
    {
        // Looking up a new index inserts an empty pointer, which is how first use is recognised.
        // The title lives on the heap, so references handed out earlier stay valid as the map
        // grows, until the fixture is destroyed.
        std::unique_ptr<CTitle>& title = titles_[index];
        if (title == nullptr) {
            title = std::make_unique<CTitle>(static_cast<std::uint32_t>(index));
        }
        return *title;
    }

    /// A holder of the religion, culture and sex at the court of a country of the government.
    CCharacter& Holder(std::int32_t government, std::int32_t religion, std::int32_t culture, bool female)
    {
        // Every call changes the same country and the same character. A reference from an earlier
        // call therefore describes the latest holder, and two holders cannot be compared side by
        // side.
        country_.SetGovernment(government);
        holder_.SetCountry(&country_);
        holder_.SetReligion(religion);
        holder_.SetCulture(culture);
        holder_.SetGender(female ? CCharacter::kFemale : CCharacter::kMale);
        return holder_;
    }

    TempDataFolder folder_;
    CTQCountry country_{7};
    CCharacter holder_;
    std::map<std::int32_t, std::unique_ptr<CTitle>> titles_;
};

// The checks narrow in a fixed order: the empire's index first, then government 1, 2 or 3, and
// only for government 0 religion, culture and sex. Sex changes the key only there, and not for
// religion 2.
TEST_F(TitleNamesTest, TheHoldersRankByTitleGovernmentFaithCultureAndSex)
{
    struct Case {
        std::int32_t title;
        std::int32_t government;
        std::int32_t religion;
        std::int32_t culture;
        bool female;
        const char* key;
    };
    // For example, a female holder of kDuchy with government 0 and religion 1 gets
    // "TIER_DUCHESS_ORTHODOX", yet with kCounty she gets the plain "TIER_COUNTESS", because that
    // religion has keys of its own for duchies only. Likewise religion 4 has none for kingdoms,
    // and religion 2 without culture 33 falls back to "TIER_KING", even for a woman.
    const Case cases[] = {
        // The emperor's title whatever its tier, government or faith.
        {kEmpire, 2, 2, 33, true, "TIER_KING_EMPIRE"},
        {kEmpire, 0, 0, 0, false, "TIER_KING_EMPIRE"},
        {kCounty, 1, 0, 0, false, "TIER_COUNT_REPUBLIC"},
        {kDuchy, 1, 4, 0, true, "TIER_DUKE_REPUBLIC"},
        {kKingdom, 1, 0, 0, false, "TIER_KING_REPUBLIC"},
        {kCounty, 2, 0, 0, false, "TIER_COUNT_ECCLESTICAL"},
        {kDuchy, 2, 0, 0, false, "TIER_DUKE_ECCLESTICAL"},
        {kPapalKingdom, 2, 0, 0, false, "TIER_KING_ECCLESTICAL"},
        // Any other ecclesiastical kingdom has a duke.
        {kKingdom, 2, 0, 0, false, "TIER_DUKE_ECCLESTICAL"},
        {kCounty, 3, 0, 0, false, "TIER_GRANDMASTER"},
        {kKingdom, 3, 2, 33, true, "TIER_GRANDMASTER"},
        // Moslem feudal holders: male keys for either sex.
        {kCounty, 0, 2, 33, true, "TIER_COUNT_TURKISH"},
        {kDuchy, 0, 2, 33, false, "TIER_DUKE_MUSLIM"},
        {kKingdom, 0, 2, 33, false, "TIER_KING_TURKISH"},
        {kCounty, 0, 2, 10, false, "TIER_COUNT_MUSLIM"},
        {kDuchy, 0, 2, 10, true, "TIER_DUKE_MUSLIM"},
        {kKingdom, 0, 2, 10, true, "TIER_KING"},
        {kCounty, 0, 1, 0, true, "TIER_COUNTESS"},
        {kDuchy, 0, 1, 0, false, "TIER_DUKE_ORTHODOX"},
        {kDuchy, 0, 1, 0, true, "TIER_DUCHESS_ORTHODOX"},
        {kKingdom, 0, 1, 0, true, "TIER_QUEEN"},
        {kCounty, 0, 4, 0, false, "TIER_COUNT_PAGAN"},
        {kCounty, 0, 4, 0, true, "TIER_COUNTESS_PAGAN"},
        {kDuchy, 0, 4, 0, false, "TIER_DUKE_PAGAN"},
        {kDuchy, 0, 4, 0, true, "TIER_DUCHESS_PAGAN"},
        {kKingdom, 0, 4, 0, true, "TIER_QUEEN"},
        {kKingdom, 0, 4, 0, false, "TIER_KING"},
        {kCounty, 0, 0, 0, true, "TIER_COUNTESS"},
        {kCounty, 0, 0, 33, false, "TIER_COUNT"}, // Turkish culture counts only for moslems
        {kDuchy, 0, 3, 0, false, "TIER_DUKE"},
        {kDuchy, 0, 5, 0, true, "TIER_DUCHESS"},
        {kKingdom, 0, 0, 0, false, "TIER_KING"},
    };
    for (const Case& c : cases) {
        const CCharacter& holder = Holder(c.government, c.religion, c.culture, c.female);
        // The text is copied into a std::string so that contents are compared and not pointers.
        EXPECT_EQ(std::string(Title(c.title).GetHolderRankText(holder)), std::string("[") + c.key + "]")
            << c.title << " government " << c.government << " religion " << c.religion << " culture "
            << c.culture << (c.female ? " female" : " male");
    }
}

TEST_F(TitleNamesTest, TheRankOfTextAndTheFullNameFollowTheRank)
{
    // The rank comes from the title asked, not from the person: the same holder is a duchess for
    // kDuchy and a countess for kCounty. The full name is the rank, the "TIER_OF" text and the
    // title's name, joined by single blanks.
    const CCharacter& duchess = Holder(0, 0, 0, true);
    EXPECT_STREQ(Title(kDuchy).GetHolderRankOfText(duchess), "[TIER_DUCHESS] [TIER_OF]");
    EXPECT_STREQ(Title(kDuchy).GetFullName(duchess), "[TIER_DUCHESS] [TIER_OF] Brenn");
    // A county is named after its province.
    EXPECT_STREQ(Title(kCounty).GetFullName(duchess), "[TIER_COUNTESS] [TIER_OF] Aldmoor");

    // A holder at no court is named as the holder of a feudal realm.
    CCharacter courtless;
    // SetCountry is never called, so there is no government to ask. Religion 1 on a duchy has a
    // key of its own, which proves that the faith is still looked at and that the result is not
    // just a general default.
    courtless.SetReligion(1);
    EXPECT_STREQ(Title(kDuchy).GetHolderRankText(courtless), "[TIER_DUKE_ORTHODOX]");
}

// The realm's name depends on three plain numbers, so no holder or country is set up, and sex
// plays no part. The kind's text, a blank and the title's name are joined even if the kind is
// empty, which leaves the leading blank in " Carrow".
TEST_F(TitleNamesTest, TheRealmsKindByTitleGovernmentFaithAndCulture)
{
    struct Case {
        std::int32_t title;
        std::int32_t government;
        std::int32_t religion;
        std::int32_t culture;
        const char* name;
    };
    // These rows do not mirror the holders' table. Religion 4 has a kingdom key here although its
    // king has none, and with government 2 kPapalKingdom is treated like any other kingdom. The
    // first row shows that the empire goes before government 3, which would otherwise give "
    // Dunmar".
    const Case cases[] = {
        {kEmpire, 3, 2, 33, "[TIER_EMPIRE] Dunmar"},
        {kCounty, 1, 0, 0, "[TIER_COUNTY_REPUBLIC] Aldmoor"},
        {kDuchy, 1, 0, 0, "[TIER_DUCHY_REPUBLIC] Brenn"},
        {kKingdom, 1, 0, 0, "[TIER_KINGDOM_REPUBLIC] Carrow"},
        {kCounty, 2, 0, 0, "[TIER_COUNTY_ECCLESTICAL] Aldmoor"},
        {kDuchy, 2, 0, 0, "[TIER_DUCHY_ECCLESTICAL] Brenn"},
        // An ecclesiastical kingdom, the papal one too, is named by its name alone.
        {kKingdom, 2, 0, 0, " Carrow"},
        {kPapalKingdom, 2, 0, 0, " Eskel"},
        {kCounty, 0, 2, 33, "[TIER_COUNTY_TURKISH] Aldmoor"},
        {kDuchy, 0, 2, 33, "[TIER_DUCHY_MUSLIM] Brenn"},
        {kKingdom, 0, 2, 33, "[TIER_KINGDOM_TURKISH] Carrow"},
        {kCounty, 0, 2, 0, "[TIER_COUNTY_MUSLIM] Aldmoor"},
        {kDuchy, 0, 2, 0, "[TIER_DUCHY_MUSLIM] Brenn"},
        {kKingdom, 0, 2, 0, "[TIER_KINGDOM] Carrow"},
        {kCounty, 0, 1, 0, "[TIER_COUNTY] Aldmoor"},
        {kDuchy, 0, 1, 0, "[TIER_DUCHY_ORTHODOX] Brenn"},
        {kKingdom, 0, 1, 0, "[TIER_KINGDOM] Carrow"},
        {kCounty, 0, 4, 0, "[TIER_COUNTY_PAGAN] Aldmoor"},
        {kDuchy, 0, 4, 0, "[TIER_DUCHY_PAGAN] Brenn"},
        {kKingdom, 0, 4, 0, "[TIER_KINGDOM_PAGAN] Carrow"},
        {kCounty, 0, 0, 33, "[TIER_COUNTY] Aldmoor"},
        {kDuchy, 0, 3, 0, "[TIER_DUCHY] Brenn"},
        {kKingdom, 0, 5, 0, "[TIER_KINGDOM] Carrow"},
        // A knight order's realm: a blank and the name.
        {kDuchy, 3, 0, 0, " Brenn"},
        {kKingdom, 3, 2, 33, " Carrow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(Title(c.title).GetRealmName(c.government, c.religion, c.culture)), c.name)
            << c.title << " government " << c.government << " religion " << c.religion << " culture " << c.culture;
    }
}

// This is a plain TEST, without the fixture, because the fixture writes a text for every key
// itself and the check would then prove nothing about the demo data.
TEST(TitleNamesDemoDataTest, TheDemoTextsHoldEveryKey)
{
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    for (const char* key : kNameKeys) {
        // GetText answers a missing key with kUnknownString instead of failing, so a forgotten
        // text would otherwise show up only as a wrong name on screen.
        EXPECT_STRNE(GetTextDatabase()->GetText(key), CNewText::kUnknownString) << key;
    }
    DeleteTextDatabase();
}

} // namespace
