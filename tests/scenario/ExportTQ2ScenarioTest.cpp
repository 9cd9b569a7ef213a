/** @file ExportTQ2ScenarioTest.cpp The exported file of the second scenario format: a whole small game byte for byte, and each rule of its blocks. */
#include "scenario/ExportTQ2Scenario.h"

#include "TQ2ExportWorld.h"

#include "data/DebugLog.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// The seventeen lines of provinces every country knows.
constexpr const char* kKnown =
    "    knownprovinces = { \r\n"
    "    \t231 232 233 234 235 236 237 238 239 240 241 242 243 244 245 246 247 248 249 250 251 252 \r\n"
    "\t\t253 254 255 256 257 258 263 264 265 266 270 273 274 275 276 277 278 279 280 281 282 283\r\n"
    "\t\t284 285 286 287 288 289 290 291 292 293 294 295 296 297 298 299 300 301 302 303 304 305\r\n"
    "\t\t306 307 308 309 310 311 312 313 314 315 316 317 318 319 320 321 322 323 324 325 326 327\r\n"
    "\t\t328 329 330 331 332 333 334 335 336 337 338 339 340 341 342 343 344 345 346 347 348 349\r\n"
    "\t\t350 351 352 353 354 355 356 357 358 359 360 361 362 363 364 365 366 367 368 369 370 371\r\n"
    "\t\t372 373 374 375 376 377 378 379 380 381 382 383 384 385 386 387 388 389 390 391 392 393\r\n"
    "\t\t394 395 396 397 398 399 400 401 402 403 404 405 406 407 408 409 410 411 412 413 414 415\r\n"
    "\t\t416 417 418 419 420 421 422 423 424 425 426 427 428 429 430 431 432 433 434 435 436 437\r\n"
    "\t\t438 439 440 441 442 443 444 445 450 461 462 463 464 465 466 469 470 474 475 476 477 478\r\n"
    "\t\t479 480 481 482 483 484 485 486 490 491 492 493 494 732 733 734 735 736 737 738 739 740\r\n"
    "\t\t741 742 744 745 746 806 817 819 820 821 836 837 838 840 866 867 868 869 870 871 872 873\r\n"
    "\t\t874 875 876 877 878 879 880 881 882 915 916 917 918 919 920 921 922 923 924 925 926 927\r\n"
    "\t\t928 929 930 931 932 933 934 935 936 937 938 939 978 979 980 981 982 983 984 985 986 987\r\n"
    "\t\t988 989 990 991 992 993 994 995 996 997 998 999 1000 1001 1002 1003 1004 1005 1006 1007\r\n"
    "\t\t1008 1009 1010 1011 1012 1013 1014 1015 1016 1017 1057 1058 1331 1361 1362 1469 1466\r\n"
    "    \t1609 1610 1611 1612 1613\r\n"
    "\t} \r\n";

// The helper derives the province from the slot: slot 1000 owns province 1 and slot 1001 owns
// province 2. Countries in different slots thus never share a province, but a test that adds
// provinces by hand must pick ids the helper has not used.
class ExportTQ2ScenarioTest : public TQ2ExportWorld {
protected:
    /// A country of one province, second-format province q, under the tag.
    CTQCountry& CountryOfOneProvince(int slot, const std::string& tag, int q)
    {
        // The country is added first, since the province is then given to its slot.
        CTQCountry& country = AddCountry(slot, tag);
        Own(slot, slot - 999, q);
        return country;
    }
};

// England (ABYD, 1000) holds provinces 1 and 2 as second-format provinces 10 and 11,
// its vassal France (ADRI, 1001) province 3 as 12; the date lies before 1419.
TEST_F(ExportTQ2ScenarioTest, ASmallGameIsWrittenExactly)
{
    // The capital is England's second province, not its first. The capital line and the army must
    // therefore both appear at 11, which a writer that simply took the first province would get
    // wrong.
    AddCountry(1000, "ENG").SetCapitalId(2);
    AddCountry(1001, "FRA").SetCapitalId(3);
    MakeVassal(1001, 1000);
    // The first number of the score is the gold. 310 becomes a treasury of 310.00, 3.10 diplomats
    // and stability 3; France's -75 becomes -75.00, no diplomats and stability -2.
    Ruler(1000).AddScore(CSimpleScore(310.0F, 0.0F, 0.0F));
    Ruler(1000).SetCulture(9); // english
    Ruler(1001).AddScore(CSimpleScore(-75.0F, 0.0F, 0.0F));
    // Religion 1 is written as orthodox, and the technology group of France follows it.
    Ruler(1001).SetReligion(1);
    CProvince& fort = Own(1000, 1, 10);
    // A quarter of the levies marches: 1616 / 4 = 404 infantry, written under the capital although
    // the levies belong to the other province.
    Describe(fort, "culture = english religion = catholic maximum_regiment_size = { pikemen = 1616 }");
    // Only this province is improved, so only city 10 has a population of 8000, a fortress and a
    // bailiff; the plain cities have 1000.
    Improve(fort, {31, 43});
    CProvince& learned = Own(1000, 2, 11);
    Describe(learned, "culture = english religion = orthodox");
    Advance(learned, {0, 100});
    Describe(Own(1001, 3, 12), "culture = frankish religion = catholic");

    // The empty string at the front makes each plus a string addition; two bare character pointers
    // could not be added. Spaces at line ends, tabs and both characters of each line break are
    // part of the comparison.
    const std::string expected = std::string() +
        "#\r\n"
        "# Scenario Exported from Brannoch\r\n"
        "#\r\n"
        "header = {\r\n"
        "\tstartyear = 1419\r\n"
        "\tendyear = 1820\r\n"
        "\tselectable = { \r\n"
        "ENG FRA "
        "\r\n\t }\r\n"
        "\tENG = {\r\n\t}\r\n"
        "\tMIN = {\r\n\t}\r\n"
        "\tFRA = {\r\n\t}\r\n"
        "\tHAB = {\r\n\t}\r\n"
        "\tHOL = {\r\n\t}\r\n"
        "\tPOR = {\r\n\t}\r\n"
        "\tPRU = {\r\n\t}\r\n"
        "\tRUS = {\r\n\t}\r\n"
        "\r\n}\r\n\r\n"
        "\r\n"
        "globaldata = { \r\n"
        "    startdate = { \r\n"
        "        year = 1419\r\n"
        "        month = JANUARY\r\n"
        "        day = 0\r\n"
        "    }\r\n"
        "    enddate = { \r\n"
        "        year = 1820\r\n"
        "        month = december \r\n"
        "        day = 29 \r\n"
        "    }\r\n"
        "    alliance = { \r\n"
        "        id = { type = 6000 id = 1 }  \r\n"
        "        type = vassalization \r\n"
        "        expirydate = { year = 1821 }\r\n"
        "        participant = { ENG FRA } \r\n"
        "    } \r\n"
        "}\r\n"
        "\r\n\r\n\r\n\r\n"
        "cot = { \r\n"
        "    location = 10 \r\n"
        "\t\tmerchant = { TAG = ENG level = 3  }\r\n"
        "    } \r\n"
        "cot = { \r\n"
        "    location = 12 \r\n"
        "\t\tmerchant = { TAG = FRA level = 3  }\r\n"
        "    } \r\n"
        "cot = { \r\n"
        "    location = 0 \r\n"
        "\t\tmerchant = { TAG = MIN level = 3  }\r\n"
        "    } \r\n"
        "\r\n"
        "# trade of the rest of the world\r\n"
        "province = {\r\n"
        "\tid = 10\r\n"
        "\tmanpower = 4\r\n"
        "\tincome = 1\r\n"
        "}\r\n"
        "province = {\r\n"
        "\tid = 11\r\n"
        "\tmanpower = 1\r\n"
        "\tincome = 1\r\n"
        "    religion = orthodox\r\n"
        "}\r\n"
        "province = {\r\n"
        "\tid = 12\r\n"
        "\tmanpower = 1\r\n"
        "\tincome = 1\r\n"
        "    culture = french\r\n"
        "}\r\n"
        "\r\n\r\n\r\n"
        "\r\n\r\n"
        "country = { \r\n"
        "    tag = ENG\r\n"
        "    treasury = 310.00\r\n"
        "    diplomats = 3.10 \r\n"
        "    religion = { type = catholic }\r\n"
        "    culture = {\r\n"
        "                type = anglosaxon\r\n"
        "\t} \r\n" +
        kKnown +
        "    ownedprovinces = { \r\n"
        "10 11 \t}\r\n"
        "    controlledprovinces = { \r\n"
        "10 11 \t } \r\n"
        "    nationalprovinces = { \r\n"
        "10 11 \t } \r\n"
        "    technology = {\r\n"
        "\t\tstability = { level = 3 }\r\n"
        "        infra = { level = 0 }\r\n"
        "\t  \ttrade = { level = 0 }\r\n"
        "        land = { level = 0 } \r\n"
        "        naval = { level = 0 } \r\n"
        "        group = latin\r\n"
        "    } \r\n"
        "    policy = { \r\n"
        "        aristocracy = 7 \r\n"
        "        centralization = 4\r\n"
        "        innovative = 5\r\n"
        "        mercantilism = 5 \r\n"
        "        offensive = 2 \r\n"
        "        land = 8\r\n"
        "        quality = 2 \r\n"
        "        serfdom = 7 \r\n"
        "        }\r\n"
        "\tcity = {\r\n"
        "        location = 10 \r\n"
        "        population = 8000\r\n"
        "\t\t fortress = { level = 2 }  \r\n"
        "\t\t bailiff = yes\r\n"
        "        } \r\n"
        "\tcity = {\r\n"
        "        location = 11 \r\n"
        "        population = 1000\r\n"
        "        capital = yes \r\n"
        "        } \r\n"
        "\tlandunit = {  \r\n"
        "        id = { type = 5921 id = 1 } \r\n"
        "        name = \"Main Army\" \r\n"
        "        location = 11 \r\n"
        "        infantry = 404 \r\n"
        "        cavalry = 0  \r\n"
        "        artillery = 0 \r\n"
        "    } \r\n"
        "\r\n}\r\n\r\n"
        "\r\n\r\n"
        "country = { \r\n"
        "    tag = FRA\r\n"
        "    treasury = -75.00\r\n"
        "    diplomats = 0.00 \r\n"
        "    religion = { type = orthodox }\r\n"
        "    culture = {\r\n"
        "                type = french\r\n"
        "\t} \r\n" +
        kKnown +
        "    ownedprovinces = { \r\n"
        "12 \t}\r\n"
        "    controlledprovinces = { \r\n"
        "12 \t } \r\n"
        "    nationalprovinces = { \r\n"
        "12 \t } \r\n"
        "    technology = {\r\n"
        "\t\tstability = { level = -2 }\r\n"
        "        infra = { level = 0 }\r\n"
        "\t  \ttrade = { level = 0 }\r\n"
        "        land = { level = 0 } \r\n"
        "        naval = { level = 0 } \r\n"
        "        group = orthodox\r\n"
        "    } \r\n"
        "    policy = { \r\n"
        "        aristocracy = 7 \r\n"
        "        centralization = 3\r\n"
        "        innovative = 5\r\n"
        "        mercantilism = 5 \r\n"
        "        offensive = 5 \r\n"
        "        land = 8\r\n"
        "        quality = 2 \r\n"
        "        serfdom = 7 \r\n"
        "        }\r\n"
        "\tcity = {\r\n"
        "        location = 12 \r\n"
        "        population = 1000\r\n"
        "        capital = yes \r\n"
        "        } \r\n"
        "\r\n}\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "# the rest of the world\r\n"
        "include = \"db\\events.txt\"\r\n";
    // Each line gives the culture and religion that a second-format province has by default, and
    // the export writes only what differs. Province 10 agrees on both and gets neither line, 11
    // differs in religion and gets orthodox, and 12 differs in culture and gets french.
    EXPECT_EQ(Export({"10;english;catholic", "11;english;catholic", "12;german;catholic"}), expected);
}

TEST_F(ExportTQ2ScenarioTest, TheStartDateIsTodayButNeverBefore1419)
{
    CountryOfOneProvince(1000, "ENG", 10);
    struct Case {
        CDate today;
        const char* written;
    };
    // Months count from 0, so month 2 is written as MARCH. The second date falls in the last month
    // before 1419 and is moved up to the start of that year; the third is that start itself and
    // stays.
    const Case cases[] = {
        {CDate(14, 2, 1420), "\tstartyear = 1420\r\n"},
        {CDate(29, 11, 1418), "\tstartyear = 1419\r\n"},
        {CDate(0, 0, 1419), "\tstartyear = 1419\r\n"},
    };
    // These texts pair with the cases by index, so both arrays must keep the same order and
    // length.
    const char* dates[] = {
        "        year = 1420\r\n        month = MARCH\r\n        day = 14\r\n",
        "        year = 1419\r\n        month = JANUARY\r\n        day = 0\r\n",
        "        year = 1419\r\n        month = JANUARY\r\n        day = 0\r\n",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        today_ = cases[i].today;
        const std::string file = Export();
        EXPECT_THAT(file, HasSubstr(cases[i].written)) << i;
        // The match starts at the startdate heading because the end date has year, month and day
        // lines too.
        EXPECT_THAT(file, HasSubstr(std::string("    startdate = { \r\n") + dates[i])) << i;
    }
}

TEST_F(ExportTQ2ScenarioTest, SelectableCountriesStandEightToALine)
{
    // Nine tags are listed, but the first export uses eight, exactly one full line.
    const char* tags[] = {"ENG", "FRA", "HAB", "HOL", "POR", "PRU", "RUS", "SPA", "SWE"};
    for (int i = 0; i < 8; ++i) {
        CountryOfOneProvince(1000 + i, tags[i], 10 + i);
    }
    // The break follows the eighth tag at once, not the arrival of a ninth. With the break that
    // always precedes the closing brace, a full line leaves an empty one after it.
    EXPECT_THAT(Export(), HasSubstr("\tselectable = { \r\nENG FRA HAB HOL POR PRU RUS SPA \r\n\r\n\t }\r\n"));
    CountryOfOneProvince(1008, tags[8], 18);
    // The ninth tag opens the second line, and the closing break then ends that line, so no empty
    // line is left.
    EXPECT_THAT(Export(), HasSubstr("\tselectable = { \r\nENG FRA HAB HOL POR PRU RUS SPA \r\nSWE \r\n\t }\r\n"));
}

TEST_F(ExportTQ2ScenarioTest, ProvinceListsBreakTheLineAfterEveryTwentiethNumber)
{
    AddCountry(1000, "ENG");
    std::string twenty;
    for (int i = 0; i < 20; ++i) {
        // Provinces 1 to 20 become numbers 100 to 119, and the expected line is built in the same
        // order.
        Own(1000, i + 1, 100 + i);
        twenty += std::to_string(100 + i) + " ";
    }
    std::string file = Export();
    // As with the tags, the break comes right after the twentieth number, even when the list ends
    // there.
    EXPECT_THAT(file, HasSubstr("    ownedprovinces = { \r\n" + twenty + "\r\n\t}\r\n"));
    EXPECT_THAT(file, HasSubstr("    controlledprovinces = { \r\n" + twenty + "\r\n\t } \r\n"));
    Own(1000, 21, 120);
    file = Export();
    // The twenty-first number starts a new line and is followed directly by the closing tab and
    // brace. The owned list closes without a space before the brace, unlike the other two lists.
    EXPECT_THAT(file, HasSubstr("    ownedprovinces = { \r\n" + twenty + "\r\n120 \t}\r\n"));
    EXPECT_THAT(file, HasSubstr("    nationalprovinces = { \r\n" + twenty + "\r\n120 \t } \r\n"));
}

TEST_F(ExportTQ2ScenarioTest, ACapitalOutsideTheOwnedProvincesFallsBackToTheFirst)
{
    AddCountry(1000, "ENG").SetCapitalId(3);
    AddCountry(1001, "FRA");
    // Province 1 becomes 30 and province 2 becomes 20. The fallback to 20 shows that the first
    // province is picked by its second-format number, not by the game's own id or the order of
    // adding.
    Own(1000, 1, 30);
    // 404 / 4 = 101 horsemen, just enough for an army to be written, so its location can be
    // checked as well.
    Describe(Own(1000, 2, 20), "maximum_regiment_size = { heavy_cav = 404 }");
    Own(1001, 3, 50); // England's capital, held by France
    const std::string file = Export();
    EXPECT_THAT(file, HasSubstr("\tcity = {\r\n        location = 20 \r\n        population = 1000\r\n"
                                "        capital = yes \r\n        } \r\n"));
    EXPECT_THAT(file, HasSubstr("        location = 20 \r\n        infantry = 0 \r\n        cavalry = 101  \r\n"));
    // The brace comes straight after the population, so city 30 has no capital line.
    EXPECT_THAT(file, HasSubstr("\tcity = {\r\n        location = 30 \r\n        population = 1000\r\n        } \r\n"));
}

// An independent ruler's claims add national provinces: a claimed county's own
// province, every province of a claimed duchy (one without a second-format number as
// 0), each once and after the owned ones; a claim that has gone is passed over.
TEST_F(ExportTQ2ScenarioTest, AnIndependentRulersClaimsBecomeNationalProvinces)
{
    AddCountry(1000, "ENG");
    AddCountry(1001, "FRA");
    AddCountry(1002, "HAB");
    // With this tie France stays independent and HAB does not, so the claim given to HAB below
    // must have no effect.
    MakeVassal(1002, 1001);
    Own(1000, 1, 10);
    Own(1001, 2, 11);
    Own(1001, 3, 12);
    Own(1002, 4, 13);
    // The duchy 1005 is made of provinces 3, 4 and 5. The first two have the numbers 12 and 13;
    // province 5 is never given one and so is written as 0.
    for (const int id : {3, 4, 5}) {
        GetProvince(id)->SetGroupIds(1005, 1270);
    }
    CTitle duchy(1005);
    duchy.Unregister();
    SetTitleAt(1005, &duchy);
    // The rulers' lists hold only ids, while the claims themselves belong to this vector, so it
    // has to live until the export is done.
    std::vector<std::unique_ptr<CClaim>> claims;
    const auto claim = [&](CCharacter& claimant, std::uint32_t title, std::int32_t number) {
        claims.push_back(std::make_unique<CClaim>(title));
        claims.back()->SetId(CTQID{14, number});
        claimant.GetClaims().AddTail(CTQID{14, number});
    };
    // A county's title has the number of its province, so title 2 adds province 2, written as 11.
    claim(Ruler(1000), 2, 1);
    claim(Ruler(1000), 1005, 2);
    Ruler(1000).GetClaims().AddTail(CTQID{14, 99}); // no such claim
    // England already owns province 1, so this claim must not write 10 a second time.
    claim(Ruler(1000), 1, 3);
    claim(Ruler(1002), 1, 4); // a vassal's claims count for nothing
    const std::string file = Export();
    EXPECT_THAT(file, HasSubstr("    tag = ENG\r\n"));
    // 10 is owned, 11 comes from the county claim, and 12, 13 and 0 come from the duchy. The other
    // rulers' lists below hold just their own provinces.
    EXPECT_THAT(file, HasSubstr("    nationalprovinces = { \r\n10 11 12 13 0 \t } \r\n"));
    EXPECT_THAT(file, HasSubstr("    nationalprovinces = { \r\n11 12 \t } \r\n"));
    EXPECT_THAT(file, HasSubstr("    nationalprovinces = { \r\n13 \t } \r\n"));
    // The title lives on the stack, so the table must let go of it before the test returns. The
    // checks above are EXPECTs, which carry on after a failure; an ASSERT there could leave the
    // test before this line.
    SetTitleAt(1005, nullptr);
}

TEST_F(ExportTQ2ScenarioTest, TheRulersGoldGivesTreasuryDiplomatsAndStability)
{
    AddCountry(1000, "ENG");
    Own(1000, 1, 10);
    struct Case {
        float gold;
        const char* treasury;
        const char* diplomats;
        int stability;
    };
    // The treasury stops at 2000 but may go below 0. Diplomats are the gold divided by 100, held
    // between 0 and 6: 310 gives 3.10 and 700 gives 6.00. Stability reaches 3 at the top, while
    // debts of 50, 100 and 150 give -1, -2 and -3, and -75 already gives -2.
    const Case cases[] = {
        {2500.0F, "2000.00", "6.00", 3}, {-50.0F, "-50.00", "0.00", -1}, {-75.0F, "-75.00", "0.00", -2},
        {-150.0F, "-150.00", "0.00", -3}, {310.0F, "310.00", "3.10", 3}, {400.0F, "400.00", "4.00", 3},
        {700.0F, "700.00", "6.00", 3},    {0.0F, "0.00", "0.00", 0},     {-100.0F, "-100.00", "0.00", -2},
    };
    for (const Case& c : cases) {
        // AddScore adds to what the ruler has, so the difference is passed: going from 2500 to -50
        // adds -2550.
        Ruler(1000).AddScore(CSimpleScore(c.gold - Ruler(1000).GetScore().GetGold(), 0.0F, 0.0F));
        const std::string file = Export();
        EXPECT_THAT(file, HasSubstr(std::string("    treasury = ") + c.treasury + "\r\n" + "    diplomats = " +
                                    c.diplomats + " \r\n"))
            << c.gold;
        EXPECT_THAT(file, HasSubstr("\t\tstability = { level = " + std::to_string(c.stability) + " }\r\n")) << c.gold;
    }
}

TEST_F(ExportTQ2ScenarioTest, TheChurchsCountriesAreCatholicWhoeverRulesThem)
{
    CountryOfOneProvince(1000, "PAP", 10);
    CountryOfOneProvince(1001, "SWE", 11);
    // Religion 1 is written as orthodox for an ordinary country, so catholic for PAP can't come
    // from its ruler. SWE is the contrast, where the ruler's religion 4 decides and gives pagan.
    Ruler(1000).SetReligion(1);
    Ruler(1001).SetReligion(4);
    const std::string file = Export();
    EXPECT_THAT(file, HasSubstr("    tag = PAP\r\n    treasury = 0.00\r\n    diplomats = 0.00 \r\n"
                                "    religion = { type = catholic }\r\n"));
    EXPECT_THAT(file, HasSubstr("    tag = SWE\r\n    treasury = 0.00\r\n    diplomats = 0.00 \r\n"
                                "    religion = { type = pagan }\r\n"));
    // The group follows the religion that is written: latin can only be PAP's here, as SWE gets
    // exotic.
    EXPECT_THAT(file, HasSubstr("        group = latin\r\n"));
    EXPECT_THAT(file, HasSubstr("        group = exotic\r\n"));
}

// The merged vassals' term is taken from the provinces' average: each vassal merged
// into its liege's number lowers it by 3, and so raises the centralization by 3.
TEST_F(ExportTQ2ScenarioTest, EachVassalMergedIntoItsLiegeRaisesTheCentralizationByThree)
{
    AddCountry(1000, "ENG");
    Own(1000, 1, 10); // a province's centralization of 3
    EXPECT_THAT(Export(), HasSubstr("        centralization = 3\r\n"));
    for (const int vassal : {1001, 1002}) {
        // The vassals carry their liege's tag, which merges them into its country. They own no
        // provinces, so the provinces' average stays as it was and only the merged vassals' term
        // moves.
        AddCountry(vassal, "ENG", false);
        MakeVassal(vassal, 1000);
    }
    // Two merged vassals: 3 + 2 x 3 = 9.
    EXPECT_THAT(Export(), HasSubstr("        centralization = 9\r\n"));
}

TEST_F(ExportTQ2ScenarioTest, AnArmyIsWrittenOnlyAboveAHundredOfAQuarterOfTheLevies)
{
    AddCountry(1000, "ENG");
    CProvince& province = Own(1000, 1, 10);
    Describe(province, "maximum_regiment_size = { militia = 404 }");
    // 404 / 4 = 101, one above the limit, and militia counts as infantry.
    EXPECT_THAT(Export(), HasSubstr("        infantry = 101 \r\n        cavalry = 0  \r\n        artillery = 0 \r\n"));
    Describe(province, "maximum_regiment_size = { militia = 400 }");
    // 400 / 4 = 100 is not above a hundred, so no army is written. The new size replaces the old
    // one; had it been added, 804 / 4 = 201 would still have given an army.
    EXPECT_THAT(Export(), Not(HasSubstr("landunit")));
}

TEST_F(ExportTQ2ScenarioTest, AtMostFifteenCentresOfTradeOnePerCountry)
{
    const char* tags[] = {"ENG", "FRA", "HAB", "HOL", "POR", "PRU", "RUS", "SPA",
                          "SWE", "TUR", "VEN", "xzx", "POL", "ADE", "ALD", "ARA"};
    for (int i = 0; i < 16; ++i) {
        // The sixteen countries get provinces 1 to 16 with the same second-format numbers, one
        // country more than there are centres.
        CountryOfOneProvince(1000 + i, tags[i], 1 + i);
    }
    Own(1000, 20, 30); // England's second province ranks first, but England gets one centre
    Improve(*GetProvince(20), {31});
    const std::string file = Export();
    std::size_t centres = 0;
    // Each search starts one character past the last match, so no centre is counted twice, and the
    // loop ends when none is left.
    for (std::size_t at = file.find("cot = {"); at != std::string::npos; at = file.find("cot = {", at + 1)) {
        ++centres;
    }
    EXPECT_EQ(centres, 15U);
    EXPECT_THAT(file, HasSubstr("cot = { \r\n    location = 30 \r\n\t\tmerchant = { TAG = ENG level = 3  }\r\n"));
    // The space after the 1 matters: without it the text would also match locations 10 to 15.
    EXPECT_THAT(file, Not(HasSubstr("cot = { \r\n    location = 1 \r\n")));
    // ENG was checked above by its location, so the loop starts at 1. It stops before ARA, the
    // last of the sixteen, which gets no centre.
    for (int i = 1; i < 15; ++i) {
        EXPECT_THAT(file, HasSubstr("merchant = { TAG = " + std::string(tags[i]) + " level = 3  }")) << tags[i];
    }
    EXPECT_THAT(file, Not(HasSubstr("TAG = ARA")));
}

TEST_F(ExportTQ2ScenarioTest, AMissingConversionEntryAbandonsTheExportBeforeItsFile)
{
    CountryOfOneProvince(1000, "ENG", 10);
    WriteConversionFiles();
    // This must come after the complete set is written, as it replaces the country table with one
    // that lacks slot 1263. That slot has no country in this game, yet its missing entry still
    // stops the export.
    WriteCountryConversion(folder_, {}, 1263); // ALEP, a kingdom, has no entry
    // An older export is put in place so that a file emptied or replaced before the failure would
    // be noticed.
    folder_.Write("export.tqg", "the last export");
    EXPECT_FALSE(ExportTQ2Scenario("export.tqg"));
    EXPECT_EQ(folder_.Read("export.tqg"), "the last export");
    // The log is closed before it is read, so that its text is sure to be in the file.
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), "ALEP is missing conversion entry.\n");
}

TEST_F(ExportTQ2ScenarioTest, TheFileGoesWhereItsNameSaysInsideTheDataFolderOnly)
{
    CountryOfOneProvince(1000, "ENG", 10);
    WriteConversionFiles();
    std::filesystem::create_directories(folder_.Root() / "scenarios");
    // The folder on disk is in lower case and the name uses a capital and a backslash, so the
    // export must match names without regard to case and accept that separator.
    EXPECT_TRUE(ExportTQ2Scenario("Scenarios\\exported.tqg"));
    EXPECT_THAT(folder_.Read("scenarios/exported.tqg"), HasSubstr("    tag = ENG\r\n"));
    // A folder that does not exist makes the export fail, and so does a name that climbs out of
    // the data folder. For the latter the test also looks in the parent folder, since a false
    // result alone would not show that nothing was written.
    EXPECT_FALSE(ExportTQ2Scenario("nowhere\\exported.tqg"));
    EXPECT_FALSE(ExportTQ2Scenario("..\\exported.tqg"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Root().parent_path() / "exported.tqg"));
}

} // namespace
