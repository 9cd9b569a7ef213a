/** @file CTitleTest.cpp The titles: tiers, holders, lieges and vassals, claims, the "title" block and the link pass. */
#include "realm/CTitle.h"

#include "TitleWorldTest.h"
#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "events/EventTypes.h"
#include "events/TitleEvents.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CModifier.h"
#include "realm/CTier.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The titles and characters of the base, with claims.
class TitleTest : public TitleWorldTest {
protected:
    static std::vector<std::uint32_t> Indexes(CList<CTitle*>& titles)
    {
        std::vector<std::uint32_t> indexes;
        for (const CTitle* title : titles) {
            indexes.push_back(title->GetIndex());
        }
        return indexes;
    }
    static std::vector<std::int32_t> Numbers(CList<CTQID>& ids)
    {
        std::vector<std::int32_t> numbers;
        for (const CTQID& id : ids) {
            numbers.push_back(id.number);
        }
        return numbers;
    }
    /// A character at the country's court.
    CCharacter& Member(std::int32_t number, CTQCountry& country)
    {
        CCharacter& member = Character(number);
        member.SetCountry(&country);
        return member;
    }
    /// A registered claim on the title by the claimant.
    static CClaim* Claim(std::uint32_t title, const CCharacter& claimant, std::int32_t number)
    {
        auto* claim = new CClaim(title, claimant.GetId());
        claim->SetId(CTQID{14, number});
        claim->Register();
        return claim;
    }
};

TEST_F(TitleTest, EveryIndexHasItsTierAndLookupsOutsideTheTableGiveNull)
{
    const struct {
        std::int32_t index;
        std::int32_t rank;
    } cases[] = {{0, 1}, {999, 1}, {1000, 10}, {1262, 10}, {1263, 100}, {1422, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(T(c.index).GetTierRank(), c.rank) << c.index;
        EXPECT_EQ(T(c.index).GetId(), (CTQID{11, c.index})) << c.index;
    }
    EXPECT_EQ(LookupTitle(-1), nullptr);
    EXPECT_EQ(LookupTitle(1423), nullptr);
    EXPECT_EQ(GetTitleById(CTQID{11, 5000}), nullptr);
    EXPECT_FLOAT_EQ(T(1300).GetValue(), 250.0F);
    EXPECT_FLOAT_EQ(T(1100).GetValue(), 100.0F);

    // The church's realms are these four kingdoms and no title beside them.
    for (const std::int32_t index : {1323, 1349, 1365, 1400}) {
        EXPECT_TRUE(T(index).IsChurchRealm()) << index;
    }
    for (const std::int32_t index : {0, 1322, 1324, 1348, 1350, 1364, 1366, 1399, 1401, 1422}) {
        EXPECT_FALSE(T(index).IsChurchRealm()) << index;
    }
}

TEST_F(TitleTest, AHigherTitleBecomesPrimaryAndALowerOneGoesAfterItsEquals)
{
    CCharacter& count = Character(1);
    T(5).SetHolder(&count);
    T(1001).SetHolder(&count);
    EXPECT_EQ(Indexes(count.GetTitles()), (std::vector<std::uint32_t>{1001, 5}));
    T(6).SetHolder(&count);
    EXPECT_EQ(Indexes(count.GetTitles()), (std::vector<std::uint32_t>{1001, 5, 6}));
    T(1002).SetHolder(&count); // a second duchy leaves the first one primary
    EXPECT_EQ(count.GetPrimaryTitle(), &T(1001));
}

TEST_F(TitleTest, AnEndedTenureLeavesNoHolderAndTitleZeroAsLiege)
{
    CCharacter& duke = Character(1);
    CCharacter& king = Character(2);
    T(1300).SetHolder(&king);
    T(1001).SetHolder(&duke);
    T(1001).SetLiege(&T(1300));
    EXPECT_EQ(T(1001).GetLiegeTitle(), &T(1300));
    // A lesser title of his answers to his primary title's liege, whatever its own says.
    T(5).SetHolder(&duke);
    T(5).SetLiege(nullptr);
    EXPECT_EQ(T(5).GetLiegeTitle(), &T(1300));
    T(1001).SetHolder(nullptr);
    EXPECT_EQ(T(1001).GetHolder(), nullptr);
    EXPECT_EQ(T(1001).GetLiegeTitle(), &T(0));

    CCharacter& count = Character(3);
    T(8).SetHolder(&count);
    T(8).SetLiege(&T(1300));
    T(8).SetHolder(nullptr);
    EXPECT_EQ(T(8).GetLiegeIndex(), 0U) << "a county left unheld answers to no one";
}

TEST_F(TitleTest, LeavingAHeldDuchyUnheldEndsTheTenureFreesItsVassalsAndDeletesItsClaims)
{
    CCharacter& duke = Character(1);
    CCharacter& count = Character(2);
    CCharacter& pretender = Character(3);
    T(1001).SetHolder(&duke);
    T(7).SetHolder(&count);
    T(7).SetLiege(&T(1001));
    Claim(1001, pretender, 1);
    ASSERT_EQ(Numbers(pretender.GetClaims()), std::vector<std::int32_t>{1});

    T(1001).SetHolder(nullptr);
    EXPECT_EQ(T(1001).GetLastHolding()->end, today_);
    EXPECT_EQ(T(7).GetLiegeIndex(), 0U);
    EXPECT_TRUE(T(1001).GetVassals().IsEmpty());
    EXPECT_TRUE(T(1001).GetClaims().IsEmpty());
    EXPECT_TRUE(pretender.GetClaims().IsEmpty());
    EXPECT_EQ(GetClaimById(CTQID{14, 1}), nullptr);
}

TEST_F(TitleTest, ATitleGivenToItsLiegesHolderLeavesTheLiegeOrPassesItsVassalsUp)
{
    CCharacter& king = Character(1);
    CCharacter& duke = Character(2);
    CCharacter& count = Character(3);
    T(1300).SetHolder(&king);
    T(1001).SetHolder(&duke);
    T(1001).SetLiege(&T(1300));
    T(8).SetHolder(&count);
    T(8).SetLiege(&T(1001));
    CCharacter& newcomer = Character(4);
    T(8).SetHolder(&newcomer); // not the liege's holder: the county keeps its liege
    EXPECT_EQ(T(8).GetLiegeIndex(), 1001U);

    T(1001).SetHolder(&king); // the duchy's vassal county now answers to the kingdom
    EXPECT_EQ(T(8).GetLiegeIndex(), 1300U);
    EXPECT_EQ(Numbers(T(1300).GetVassals()), (std::vector<std::int32_t>{1001, 8}));

    T(9).SetHolder(&count);
    T(9).SetLiege(&T(1300));
    CTitle& county = T(9);
    county.SetHolder(&king); // a county only drops its liege index
    EXPECT_EQ(county.GetLiegeIndex(), 0U);

    // A duchy whose own liege index is 0 passes nothing up, though its holder's primary
    // title answers to the new holder.
    CCharacter& secondDuke = Character(5);
    T(1003).SetHolder(&secondDuke);
    T(1003).SetLiege(&T(1300));
    T(1002).SetHolder(&secondDuke);
    T(1002).SetLiege(nullptr);
    T(12).SetHolder(&newcomer);
    T(12).SetLiege(&T(1002));
    T(1002).SetHolder(&king);
    EXPECT_EQ(T(12).GetLiegeIndex(), 1002U);
}

TEST_F(TitleTest, AGainedDuchyGoesUnderTheKingdomAboveTheHoldersPrimaryTitleOnly)
{
    CCharacter& king = Character(1);
    CCharacter& duke = Character(2);
    CCharacter& count = Character(3);
    T(1300).SetHolder(&king);
    T(1001).SetHolder(&duke);
    T(1001).SetLiege(&T(1300));
    T(1002).SetHolder(&duke);
    EXPECT_EQ(T(1002).GetLiegeIndex(), 1300U);

    T(10).SetHolder(&count); // his county answers to title 0
    T(1003).SetHolder(&count);
    EXPECT_EQ(T(1003).GetLiegeIndex(), 0U);
    CCharacter& vassal = Character(4);
    T(11).SetHolder(&vassal);
    T(11).SetLiege(&T(12)); // a county-tier liege
    T(1004).SetHolder(&vassal);
    EXPECT_EQ(T(1004).GetLiegeIndex(), 0U);

    // A count whose county answers to a duchy gains a duchy: it answers to no one, not
    // to a duchy of its own rank.
    CCharacter& dukesCount = Character(5);
    T(13).SetHolder(&dukesCount);
    T(13).SetLiege(&T(1001));
    T(1005).SetHolder(&dukesCount);
    EXPECT_EQ(T(1005).GetLiegeIndex(), 0U);
}

TEST_F(TitleTest, AHeldDuchyIsWorthTwentyFiveForEachTitleOfItsHolderAndOfHisVassalRulers)
{
    CTQCountry duchy(1001);
    CTQCountry county(10);
    SetCountryAt(1001, &duchy);
    SetCountryAt(10, &county);
    CCharacter& duke = Member(1, duchy);
    CCharacter& count = Member(2, county);
    duchy.SetRuler(&duke);
    county.SetRuler(&count);
    T(1001).SetHolder(&duke);
    T(10).SetHolder(&count);
    T(11).SetHolder(&count);
    EXPECT_FLOAT_EQ(T(1001).GetValue(), 25.0F) << "his one title";
    EXPECT_EQ(county.GetTopLiege(), &county);
    T(10).SetLiege(&T(1001));
    EXPECT_EQ(county.GetTopLiege(), &duchy) << "the answer kept before the change is not given again";
    ASSERT_EQ(duchy.GetVassals().GetCount(), 1);
    EXPECT_FLOAT_EQ(T(1001).GetValue(), 75.0F) << "his one and his vassal's two";

    // The realms' vassal lists follow each change of liege and of holder.
    T(10).SetLiege(nullptr);
    EXPECT_FLOAT_EQ(T(1001).GetValue(), 25.0F) << "the count answers to no one";
    T(10).SetLiege(&T(1001));
    T(10).SetHolder(&duke);
    EXPECT_FLOAT_EQ(T(1001).GetValue(), 50.0F) << "the duke's two; the count, left with a county of no liege, is no vassal";
    ClearCountryTable();
}

TEST_F(TitleTest, AClaimIsWorthMoreToAHumanOnHarderSettingsAndToAComputerTheLessAggressiveItIs)
{
    CCharacter& king = Character(1);
    T(1300).SetHolder(&king); // a held kingdom of one title: 25
    CCharacter& ruler = Character(2);
    CTQCountry country(7);
    country.SetRuler(&ruler);
    CreateConfig();
    const struct {
        std::uint32_t controller;
        std::int32_t setting; ///< difficulty for a human, aggressiveness for a computer
        float multiplier;
    } cases[] = {
        {1, 0, 1.0F}, {2, 1, 3.0F}, {1, 2, 5.0F}, {1, 3, 10.0F}, {2, 4, 20.0F},
        {0, 0, 40.0F}, {0, 1, 20.0F}, {0, 2, 10.0F}, {0, 3, 5.0F}, {0, 4, 3.0F},
    };
    for (const auto& c : cases) {
        SetCountryController(7, c.controller);
        // Each player's own setting: the other kind of player's stays at the neutral level.
        GetConfig()->GetBlock().SetDifficulty(c.controller != 0 ? c.setting : 2);
        GetConfig()->GetBlock().SetAiAggressiveness(c.controller == 0 ? c.setting : 1);
        EXPECT_FLOAT_EQ(T(1300).GetClaimValue(country), 25.0F * c.multiplier) << c.controller << " " << c.setting;
    }
    // Losing a title costs its whole value, an unheld one's too.
    EXPECT_FLOAT_EQ(T(1300).GetLossValue(), -25.0F);
    EXPECT_FLOAT_EQ(T(1301).GetLossValue(), -250.0F);
    // An excommunicated holder's title is worth a tenth to a catholic ruler.
    SetCountryController(7, 0);
    GetConfig()->GetBlock().SetAiAggressiveness(2);
    king.SetTrait(70, true);
    EXPECT_FLOAT_EQ(T(1300).GetClaimValue(country), 25.0F);
    EXPECT_FLOAT_EQ(T(1300).GetLossValue(), -2.5F);
    DeleteConfig();
    ResetCountryControl();
}

TEST_F(TitleTest, TheLeastClaimValueTakesACountysProvinceAtThirtyAndIsNeverAboveTheClaimValue)
{
    // A computer of aggressiveness 2 values a claim at 10 x the title's value.
    CCharacter& holder = Character(1);
    CCharacter& ruler = Character(2);
    CTQCountry country(7);
    country.SetRuler(&ruler);
    CreateConfig();
    GetConfig()->GetBlock().SetAiAggressiveness(2);
    CreateProvinceTable();
    CProvince& province = *GetProvince(40);
    province.SetProvinceId(40);
    province.SetEconomy(0.0F);
    T(40).SetHolder(&holder);
    T(1300).SetHolder(&holder); // a kingdom held with one county: 2 titles, 50
    const struct {
        const char* gold;
        bool excommunicated;
        float county, leastCounty, kingdom;
    } cases[] = {
        {"0", false, 300.0F, 300.0F, 500.0F},    // under 1 gold: 30, the least there is
        {"1", false, 300.0F, 300.0F, 500.0F},    // 25 + 5 x 1
        {"4", false, 450.0F, 300.0F, 500.0F},    // 25 + 5 x 4
        {"25", false, 1250.0F, 300.0F, 500.0F},  // above 20 gold: 125
        {"25", true, 125.0F, 30.0F, 50.0F},      // a tenth against the excommunicated
    };
    for (const auto& c : cases) {
        folder_.Write("db/modifier.txt", std::string("periodic_score = { gold = ") + c.gold + " } } ");
        CScriptReader reader;
        reader.Open("db\\modifier.txt", "r");
        CModifier modifier;
        modifier.Read(reader);
        reader.Close();
        province.SetModifier(modifier);
        holder.SetTrait(CCharacter::kTraitExcommunicated, c.excommunicated);
        EXPECT_FLOAT_EQ(T(40).GetClaimValue(country), c.county) << c.gold << " " << c.excommunicated;
        EXPECT_FLOAT_EQ(T(40).GetLeastClaimValue(country), c.leastCounty) << c.gold << " " << c.excommunicated;
        EXPECT_FLOAT_EQ(T(1300).GetLeastClaimValue(country), c.kingdom) << "a kingdom's value is its own";
        EXPECT_FLOAT_EQ(T(1300).GetClaimValue(country), c.kingdom);
    }
    // Without its province a county is worth nothing, and may cost nothing.
    DeleteProvinceTable();
    EXPECT_FLOAT_EQ(T(40).GetLeastClaimValue(country), 0.0F);
    EXPECT_FLOAT_EQ(T(40).GetClaimValue(country), 0.0F);
    DeleteConfig();
}

TEST_F(TitleTest, ACountysProvinceFollowsItsHolderFromTheRealmThatControlledIt)
{
    CreateProvinceTable();
    CTQCountry a(1);
    CTQCountry b(2);
    CTQCountry c(3);
    for (CTQCountry* country : {&a, &b, &c}) {
        SetCountryAt(country->GetId().number, country);
    }
    CProvince& province = *GetProvince(40);
    province.SetProvinceId(40);
    province.SetTerrain(kTerrainPlains);
    CCharacter& first = Member(1, a);
    CCharacter& second = Member(2, b);
    CCharacter& third = Member(3, a);
    province.LinkController(&a);
    T(40).SetHolder(&first);
    province.SetOccupied(0.5F);
    T(40).SetHolder(&second);
    EXPECT_EQ(province.GetController(), &b);
    EXPECT_FLOAT_EQ(province.GetOccupied(), 0.5F);
    province.LinkController(&c); // an occupier keeps it
    T(40).SetHolder(&third);
    EXPECT_EQ(province.GetController(), &c);
    province.LinkController(&a);
    T(40).SetHolder(nullptr);
    EXPECT_EQ(province.GetController(), &a) << "a county left unheld stays with its realm";
    DeleteProvinceTable();
    ClearCountryTable();
}

TEST_F(TitleTest, AnHeirsTitlesArrangeUnderTheirListedDuchiesAndKingdomsOrTheLead)
{
    CreateProvinceTable();
    // Provinces 1..4 lie in duchy 1001 of kingdom 1300, 5 in duchy 1002 of kingdom 1301,
    // 6 in no duchy ("NONE") of kingdom 1300, 7 in none of either.
    const std::int32_t groups[][2] = {{0, 0}, {1001, 1300}, {1001, 1300}, {1001, 1300}, {1001, 1300},
                                      {1002, 1301}, {1401, 1300}, {0, 1401}};
    for (std::int32_t id = 1; id <= 7; ++id) {
        GetProvince(id)->SetGroupIds(groups[id][0], groups[id][1]);
    }
    const auto arrange = [](std::int32_t lead, std::initializer_list<std::int32_t> indexes) {
        CList<CTitle*> titles;
        for (const std::int32_t index : indexes) {
            titles.AddTail(&T(index));
        }
        CTitle::ArrangeVassalTitles(T(lead), titles);
    };
    // Under a kingdom lead: county 1 under its listed duchy, 5 under its listed
    // kingdom, 6 under its kingdom, 7 under the lead.
    arrange(1301, {1301, 1300, 1001, 1, 5, 6, 7});
    EXPECT_EQ(T(1).GetLiegeIndex(), 1001U);
    EXPECT_EQ(T(5).GetLiegeIndex(), 1301U);
    EXPECT_EQ(T(6).GetLiegeIndex(), 1300U);
    EXPECT_EQ(T(7).GetLiegeIndex(), 1301U);
    // The "NONE" entry is no kingdom even in the list: county 7 of "NONE" goes to the lead.
    arrange(1300, {1300, 1401, 7});
    EXPECT_EQ(T(7).GetLiegeIndex(), 1300U);
    // Under a duchy lead every county without its listed duchy goes to the lead.
    arrange(1002, {1002, 1300, 6});
    EXPECT_EQ(T(6).GetLiegeIndex(), 1002U);

    // A duchy goes under the listed kingdom holding most of its vassals, the earlier on
    // a tie, else under a kingdom lead; otherwise it keeps its liege.
    for (std::int32_t county : {2, 3}) {
        T(county).SetLiege(&T(1003));
    }
    arrange(1301, {1301, 1300, 1003});
    EXPECT_EQ(T(1003).GetLiegeIndex(), 1300U);
    T(4).SetLiege(&T(1006));
    T(5).SetLiege(&T(1006));
    arrange(1302, {1302, 1301, 1300, 1006}); // one each: the earlier listed
    EXPECT_EQ(T(1006).GetLiegeIndex(), 1301U);
    arrange(1300, {1300, 1301, 1006}); // the lead listed first wins the tie
    EXPECT_EQ(T(1006).GetLiegeIndex(), 1300U);
    arrange(1302, {1302, 1004});
    EXPECT_EQ(T(1004).GetLiegeIndex(), 1302U);
    T(1005).SetLiege(&T(1310));
    arrange(1001, {1001, 1310, 1005});
    EXPECT_EQ(T(1005).GetLiegeIndex(), 1310U);
    arrange(1001, {1001, 1311, 1005}); // none of its vassals in 1311: it keeps 1310
    EXPECT_EQ(T(1005).GetLiegeIndex(), 1310U);
    DeleteProvinceTable();
}

TEST_F(TitleTest, TwoTenuresOfOneDayKeepTheirOrder)
{
    CCharacter& first = Character(1);
    CCharacter& second = Character(2);
    T(20).SetHolder(&first);
    T(20).SetHolder(&second);
    ASSERT_EQ(T(20).GetHoldings().GetCount(), 2);
    EXPECT_EQ(T(20).GetHoldings().GetHead()->data->holder, &first);
    EXPECT_EQ(T(20).GetHoldings().GetHead()->data->end, today_) << "the first tenure ends as the second begins";
    EXPECT_EQ(T(20).GetHolder(), &second);
    EXPECT_TRUE(first.GetTitles().IsEmpty());
}

TEST_F(TitleTest, ClaimsAreWorthTheTitleUndatedAndHalfDatedAndPassBackToTheSameClaimant)
{
    CCharacter& pretender = Character(1);
    CClaim* undated = Claim(1300, pretender, 1);
    CClaim* dated = Claim(1100, pretender, 2);
    dated->SetDate(CDate(0, 0, 1090));
    EXPECT_FLOAT_EQ(undated->GetValue(), 250.0F);
    EXPECT_FLOAT_EQ(dated->GetValue(), 50.0F);
    EXPECT_EQ(Written(kw_claim, undated->Write()).find("date"), std::string::npos);
    EXPECT_NE(Written(kw_claim, dated->Write()).find("date"), std::string::npos);

    undated->SetClaimant(&pretender);
    EXPECT_EQ(Numbers(pretender.GetClaims()), (std::vector<std::int32_t>{2, 1}));
}

TEST_F(TitleTest, AClaimOnAHeldOrClaimedTitleIsNotListedWithTheCharacter)
{
    CCharacter& duke = Character(1);
    T(1001).SetHolder(&duke);
    Claim(1001, duke, 1);
    const CClaim* second = Claim(1002, duke, 2);
    CClaim* third = Claim(1002, duke, 3);
    EXPECT_EQ(Numbers(duke.GetClaims()), std::vector<std::int32_t>{2});
    EXPECT_EQ(T(1002).GetClaims().GetCount(), 2);

    // A claim taken back leaves the title's list; the other one stays.
    third->Detach();
    delete third;
    ASSERT_EQ(T(1002).GetClaims().GetCount(), 1);
    EXPECT_EQ(T(1002).GetClaims().GetHead()->data, second);
}

TEST_F(TitleTest, AClaimEventCreatesOneClaimPerTitleAndIgnoresAnIndexOutsideTheTable)
{
    CCharacter& pretender = Character(1);
    const auto post = [&](std::int32_t index, std::int32_t number) {
        CTQCreateClaimEvent event;
        event.SetType(CTQEVT_CREATECLAIM);
        event.Set(CTQCreateClaimEventData::title, index);
        event.Set(CTQCreateClaimEventData::claim, CTQID{14, number});
        return pretender.HandleEvent(&event);
    };
    EXPECT_EQ(post(1423, 1), 0);
    EXPECT_EQ(post(-1, 2), 0);
    EXPECT_EQ(post(1100, 3), 0);
    EXPECT_EQ(post(1100, 4), 0); // he claims it already
    EXPECT_EQ(post(1101, 3), 0); // the id is taken: refused, not fatal
    EXPECT_EQ(Numbers(pretender.GetClaims()), std::vector<std::int32_t>{3});
    EXPECT_EQ(T(1100).GetClaims().GetCount(), 1);
    EXPECT_EQ(GetClaimById(CTQID{14, 1}), nullptr);
    EXPECT_EQ(GetClaimById(CTQID{14, 4}), nullptr);
}

TEST_F(TitleTest, TheBlockReadsItsKeysAndWritesTheLastTenureAndTheLiegeAsATag)
{
    CCharacter& duke = Character(40);
    CTitle& title = T(1005);
    title.Read(Open("tier = duchy "
                    "holder = { character = { type = 6 id = 41 } startdate = { year = 1080 } "
                    "enddate = { year = 1090 } } "
                    "holder = { character = { type = 6 id = 40 } startdate = { year = 1090 } } "
                    "claim = { id = { type = 14 id = 7 } character = { type = 6 id = 40 } } } after = 1"));
    EXPECT_EQ(NextKey(), "after");
    ASSERT_EQ(title.GetHoldings().GetCount(), 2);
    EXPECT_EQ(title.GetHoldings().GetHead()->data->holder, nullptr); // id 41 names nobody
    EXPECT_EQ(title.GetHolder(), &duke);                             // no "enddate": open
    EXPECT_EQ(title.GetLiegeTitle(), &T(0)) << "he holds no title before the link pass: the title's own liege";
    EXPECT_EQ(title.GetClaims().GetCount(), 1);

    const std::string written = Written(kw_title, title.Write());
    EXPECT_NE(written.find("tier = duchy"), std::string::npos) << written;
    EXPECT_NE(written.find("liege = "), std::string::npos) << written; // a tag, not an id block
    EXPECT_EQ(written.find("liege = {"), std::string::npos) << written;
    EXPECT_EQ(written.find("41"), std::string::npos) << written; // the earlier tenure is not saved
    EXPECT_EQ(written.find("enddate"), std::string::npos) << written;
    EXPECT_NE(written.find("claim"), std::string::npos) << written;

    // An open tenure of someone the save does not know ends when the title is given.
    CTitle& orphaned = T(1006);
    orphaned.Read(Open("holder = { character = { type = 6 id = 99 } startdate = { year = 1090 } } }"));
    orphaned.SetHolder(&duke);
    EXPECT_EQ(orphaned.GetHolder(), &duke);
    EXPECT_EQ(orphaned.GetHoldings().GetHead()->data->end, today_);
}

TEST_F(TitleTest, UnknownKeysAndTiersAreScriptErrors)
{
    const struct {
        const char* block;
        const char* message;
    } cases[] = {
        {"name = x }", "unknown lhs in scenario file (title)"},
        {"tier = barony }", "unknown tier in scenario file (title)"},
        {"holder = { since = 3 } }", "unknown lhs in scenario file (titleholder)"},
        {"claim = { title = 3 } }", "unknown lhs in scenario file (claim)"},
    };
    for (const auto& c : cases) {
        const std::string error = FailureOf(c.block, [](CScriptReader& reader) { T(30).Read(reader); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.block << ": " << error;
    }
    EXPECT_EQ(T(30).GetTierRank(), 1);
}

TEST_F(TitleTest, TheLinkPassRunsOncePerReaderAndDropsClaimsOfMissingClaimants)
{
    CCharacter& count = Character(40);
    CCharacter& pretender = Character(42);
    CTitle& county = T(50);
    county.Read(Open("holder = { character = { type = 6 id = 40 } } "
                     "claim = { id = { type = 14 id = 1 } character = { type = 6 id = 42 } } "
                     "claim = { id = { type = 14 id = 2 } character = { type = 6 id = 99 } } }"));
    reader_.LinkTitles();
    reader_.LinkTitles();
    EXPECT_EQ(Indexes(count.GetTitles()), std::vector<std::uint32_t>{50});
    EXPECT_EQ(Numbers(pretender.GetClaims()), std::vector<std::int32_t>{1});
    EXPECT_EQ(county.GetClaims().GetCount(), 1);
    EXPECT_EQ(GetClaimById(CTQID{14, 2}), nullptr);
    const auto listed = [] {
        int n = 0;
        for (const CTQID& id : T(0).GetVassals()) {
            n += id.number == 50 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(listed(), 1);
    Open("");
    count.GetTitles().RemoveAll();
    reader_.LinkTitles();
    EXPECT_EQ(listed(), 2);
}

TEST_F(TitleTest, AClaimPassedOnOrTakenBackLeavesItsClaimantsListAndTheTitleKeepsItTillItIsTakenBack)
{
    CCharacter& pretender = Character(1);
    CCharacter& heir = Character(2);
    CClaim* claim = Claim(1300, pretender, 1);
    claim->SetClaimant(&heir);
    EXPECT_TRUE(pretender.GetClaims().IsEmpty());
    EXPECT_EQ(Numbers(heir.GetClaims()), std::vector<std::int32_t>{1});
    EXPECT_EQ(claim->GetClaimant(), &heir);
    // To nobody: no list of a character holds it, the title's still does.
    claim->SetClaimant(nullptr);
    EXPECT_TRUE(heir.GetClaims().IsEmpty());
    EXPECT_EQ(claim->GetClaimant(), nullptr);
    EXPECT_EQ(T(1300).GetClaims().GetCount(), 1);

    // Taken back, a claim leaves its claimant's list as well as its title's.
    CClaim* other = Claim(1100, pretender, 2);
    ASSERT_EQ(Numbers(pretender.GetClaims()), std::vector<std::int32_t>{2});
    other->Detach();
    delete other;
    EXPECT_TRUE(pretender.GetClaims().IsEmpty());
    EXPECT_TRUE(T(1100).GetClaims().IsEmpty());
}

} // namespace
