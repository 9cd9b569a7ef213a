/** @file CTQCountryTitlesTest.cpp Tests of the country's title handlers: grants, grabs, usurpations, claims pressed and bishoprics. */
#include "countries/CTQCountry.h"

#include "core/WellKnownIds.h"
#include "countries/CountryObjectList.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/ScriptedEventTrigger.h"

#include "HandlerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint16_t kTitleKind = 11;

class CountryTitlesTest : public HandlerWorld {
protected:
    void TearDown() override
    {
        for (CTitle* title : titles_) {
            if (CCharacter* holder = title->GetHolder()) {
                holder->RemoveTitle(*title);
            }
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
            delete title;
        }
        DeleteCountryObjectList();
        HandlerWorld::TearDown();
    }

    /// A title of the index in the table, held by the character (null: unheld).
    CTitle& Title(std::int32_t index, CCharacter* holder = nullptr)
    {
        auto* title = new CTitle(static_cast<std::uint32_t>(index));
        title->Unregister();
        titles_.push_back(title);
        SetTitleAt(index, title);
        if (holder != nullptr) {
            title->GetHoldings().Insert(new CTitleHolding(holder));
            holder->AddTitle(*title);
        }
        return *title;
    }

    /// The title command of the type from the country about the character and the title.
    static int Command(std::uint32_t type, CTQCountry& country, const CCharacter& character, const CTitle& title)
    {
        CTQCountryTwoIdEvent event;
        event.SetType(type);
        event.SetReceiver(country.GetId());
        event.Set(CTQCountryTwoIdEventData::country, country.GetId().number);
        event.Set(CTQCountryTwoIdEventData::first, character.GetId());
        event.Set(CTQCountryTwoIdEventData::second, CTQID{kTitleKind, static_cast<std::int32_t>(title.GetIndex())});
        return country.HandleEvent(&event);
    }

    std::vector<CTitle*> titles_;
};

TEST_F(CountryTitlesTest, AGrantRaisesTheVassalsLoyaltyByTheTitlesTierAndCostsNoBadboyBelowZero)
{
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(1));
    Country(1).RebuildVassals();
    const struct {
        const char* what;
        std::int32_t index;
        float loyalty;
    } cases[] = {
        {"duchy", 1000, 0.8F},
        {"county", 15, 0.5F},
        {"kingdom", 1300, 0.3F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ruler(2).SetLoyalty(0.3F);
        Country(1).SetBadboy(0.3F);
        CTitle& title = Title(c.index);
        EXPECT_EQ(Command(CTQEVT_GRANTTITLE, Country(1), Ruler(2), title), 3);
        EXPECT_EQ(title.GetHolder(), &Ruler(2));
        EXPECT_FLOAT_EQ(Ruler(2).GetLoyalty(), c.loyalty);
        EXPECT_FLOAT_EQ(Country(1).GetBadboy(), 0.0F) << "0.3 less the grant's 0.5, floored";
        EXPECT_EQ(GetCountryAt(c.index), nullptr) << "he lives at another court: no new realm";
    }
}

TEST_F(CountryTitlesTest, AGrantedTitleAnswersToTheGrantersPrimaryTitleOrWhenThatIsNoHigherToItsLiegeTitle)
{
    // Courtiers of court 2 without titles receive them, so nothing of their own sets the
    // grant's liege. Ruler 1 holds kingdom 1300; ruler 3 holds duchy 1000 under kingdom
    // 1301, which nobody holds.
    CTitle& kingdom = Title(1300, &Ruler(1));
    CTitle& duchy = Title(1000, &Ruler(3));
    CTitle& upper = Title(1301);
    duchy.SetLiege(&upper);

    CTitle& county = Title(15);
    Command(CTQEVT_GRANTTITLE, Country(1), Person(Country(2)), county);
    EXPECT_EQ(county.GetLiegeTitle(), &kingdom) << "a county under the king's kingdom";

    CTitle& other = Title(1001);
    Command(CTQEVT_GRANTTITLE, Country(3), Person(Country(2)), other);
    EXPECT_EQ(other.GetLiegeTitle(), &upper) << "a duchy beside the duke's, under the kingdom above his";
}

TEST_F(CountryTitlesTest, ANewDukeTakesTheCountVassalsWhoseLandLiesInHisDuchy)
{
    // Counts 3 and 4 hold counties 11 and 12 of duchy 1000; count 5 holds county 13 elsewhere.
    const struct {
        std::int32_t slot;
        std::int32_t county;
        std::int32_t duchy;
    } counts[] = {{3, 11, 1000}, {4, 12, 1000}, {5, 13, 1001}};
    for (const auto& count : counts) {
        Title(count.county, &Ruler(count.slot));
        P(count.county).SetGroupIds(count.duchy, 0);
        rulerTitles_.MakeVassal(Ruler(count.slot), &Ruler(1));
    }
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(1));
    Country(1).RebuildVassals();
    Country(1).SetBadboy(2.0F);

    Command(CTQEVT_GRANTTITLE, Country(1), Ruler(2), Title(1000));
    EXPECT_EQ(Ruler(3).GetLiege(), &Ruler(2));
    EXPECT_EQ(Ruler(4).GetLiege(), &Ruler(2));
    EXPECT_EQ(Ruler(5).GetLiege(), &Ruler(1));
    // 0.5 for the grant, 0.3 for each of the two counts moved.
    EXPECT_FLOAT_EQ(Country(1).GetBadboy(), 0.9F);
}

TEST_F(CountryTitlesTest, ACountWhoseCountyAnswersToTheDuchyFromOutsideItsLandStaysWithTheGrantingRuler)
{
    // The ruler of 1 holds duchy 1000 under his primary title. Count 3's county 11 lies
    // in the duchy; count 6's county 14 lies in duchy 1001 but answers to 1000. The grant
    // takes count 3 under the new duke; count 6 answers to the granting ruler again and
    // is no vassal moved.
    CTitle& primary = rulerTitles_.Ensure(Ruler(1));
    CTitle& duchy = Title(1000, &Ruler(1));
    duchy.SetLiege(&primary);
    Title(11, &Ruler(3));
    P(11).SetGroupIds(1000, 0);
    rulerTitles_.MakeVassal(Ruler(3), &Ruler(1));
    Title(14, &Ruler(6)).SetLiege(&duchy);
    P(14).SetGroupIds(1001, 0);
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(1));
    ASSERT_EQ(Ruler(6).GetLiege(), &Ruler(1));
    Country(1).RebuildVassals();
    Country(1).SetBadboy(2.0F);

    Command(CTQEVT_GRANTTITLE, Country(1), Ruler(2), duchy);
    EXPECT_EQ(duchy.GetHolder(), &Ruler(2));
    EXPECT_EQ(Ruler(3).GetLiege(), &Ruler(2));
    EXPECT_EQ(Ruler(6).GetLiege(), &Ruler(1));
    // 0.5 for the grant, 0.3 for count 3 alone.
    EXPECT_FLOAT_EQ(Country(1).GetBadboy(), 1.2F);
}

TEST_F(CountryTitlesTest, ANewKingTakesTheVassalsWhoseCapitalLiesInHisKingdomWithTheirOwnVassals)
{
    // Vassal 3 has his capital in kingdom 1300 and vassals 5 and 6 of his own; vassal 4
    // has his elsewhere.
    P(11).SetGroupIds(1000, 1300);
    P(12).SetGroupIds(1001, 1301);
    Country(3).SetCapitalId(11);
    Country(4).SetCapitalId(12);
    for (const std::int32_t slot : {2, 3, 4}) {
        rulerTitles_.MakeVassal(Ruler(slot), &Ruler(1));
    }
    rulerTitles_.MakeVassal(Ruler(5), &Ruler(3));
    rulerTitles_.MakeVassal(Ruler(6), &Ruler(3));
    Country(3).RebuildVassals();
    Country(1).RebuildVassals();
    Country(1).SetBadboy(3.0F);

    Command(CTQEVT_GRANTTITLE, Country(1), Ruler(2), Title(1300));
    EXPECT_EQ(Ruler(3).GetLiege(), &Ruler(2));
    EXPECT_EQ(Ruler(4).GetLiege(), &Ruler(1));
    // 0.5 for the grant, 0.3 for the vassal moved and for each of his two.
    EXPECT_FLOAT_EQ(Country(1).GetBadboy(), 3.0F - 0.5F - 0.9F);
}

TEST_F(CountryTitlesTest, TheEldestLivingSonsFirstGreatTitleTriggersItsEventOnTheHost)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> triggered;
    SetScriptedEventTrigger([&triggered](std::int32_t event, CTQID character) {
        triggered.emplace_back(event, character.number);
    });
    // The duke of 1001 grants duchies, which his own does not outrank, to his sons at
    // another court: the elder born in 1080, the younger in 1085, and a dead eldest.
    Title(1001, &Ruler(1));
    CCharacter& dead = Person(Country(3));
    CCharacter& elder = Person(Country(3));
    CCharacter& younger = Person(Country(3));
    const struct {
        CCharacter* son;
        int year;
    } sons[] = {{&dead, 1075}, {&elder, 1080}, {&younger, 1085}};
    for (const auto& s : sons) {
        s.son->SetParentIds(Ruler(1).GetId(), CTQID{});
        s.son->SetBirthDate(CDate(0, 0, s.year));
        Ruler(1).AddChild(s.son);
    }
    dead.SetDeathDate(CDate(0, 0, 1099));

    Command(CTQEVT_GRANTTITLE, Country(1), younger, Title(1002));
    EXPECT_TRUE(triggered.empty()) << "not the eldest";
    BecomeClient();
    Command(CTQEVT_GRANTTITLE, Country(1), elder, Title(1003));
    EXPECT_TRUE(triggered.empty()) << "the host triggers it";
    SetSessionConnectedQuery(nullptr);
    Command(CTQEVT_GRANTTITLE, Country(1), elder, Title(1004));
    EXPECT_TRUE(triggered.empty()) << "not his first title";
    elder.RemoveTitle(*LookupTitle(1003));
    LookupTitle(1003)->SetHolder(nullptr);
    elder.RemoveTitle(*LookupTitle(1004));
    LookupTitle(1004)->SetHolder(nullptr);
    Command(CTQEVT_GRANTTITLE, Country(1), elder, Title(1005));
    using Triggered = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(triggered, (Triggered{{1095, 1}}));
    SetScriptedEventTrigger(nullptr);
}

TEST_F(CountryTitlesTest, PressingAClaimCostsTheTitlesValueInGoldForAsMuchPrestige)
{
    // A duchy whose holder holds nothing else is worth 25.
    CTitle& duchy = Title(1001, &Ruler(4));
    Ruler(3).AddScore(CSimpleScore(100.0F, 0.0F, 0.0F));

    EXPECT_EQ(Command(CTQEVT_CLAIMTITLE, Country(3), Ruler(3), duchy), 3);
    EXPECT_EQ(duchy.GetHolder(), &Ruler(3));
    EXPECT_FLOAT_EQ(Ruler(3).GetScore().GetGold(), 75.0F);
    EXPECT_FLOAT_EQ(Ruler(3).GetScore().GetPrestige(), 25.0F);
    ASSERT_EQ(RecordedMessages().size(), 1U);
    EXPECT_EQ(RecordedMessages()[0].type, 80); // "TITLECLAIMEDBO": no player is concerned
}

TEST_F(CountryTitlesTest, AClaimPressedToTheRankOfTheLiegesTitleGoesUnderTheTitleAboveItElseStandsFree)
{
    // A count's county answers to a duke's duchy, which answers to a king's kingdom.
    const struct {
        const char* what;
        std::int32_t king; ///< the slots of the three rulers
        std::int32_t duke;
        std::int32_t count;
        std::int32_t kingdom; ///< the indexes of their titles
        std::int32_t duchy;
        std::int32_t county;
        std::int32_t claimed;
        bool underTheKing;
    } cases[] = {
        {"a duchy, as great as his liege's", 1, 2, 3, 1300, 1000, 11, 1001, true},
        {"a kingdom, greater", 4, 5, 6, 1302, 1002, 12, 1301, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTitle& kingdom = Title(c.kingdom, &Ruler(c.king));
        CTitle& duchy = Title(c.duchy, &Ruler(c.duke));
        CTitle& county = Title(c.county, &Ruler(c.count));
        duchy.SetLiege(&kingdom);
        county.SetLiege(&duchy);
        CTitle& claimed = Title(c.claimed);
        Country(c.duke).RebuildVassals();
        Country(c.king).RebuildVassals();
        ASSERT_TRUE(Country(c.duke).GetVassals().Contains(c.count));

        EXPECT_EQ(Command(CTQEVT_CLAIMTITLE, Country(c.count), Ruler(c.count), claimed), 3);
        EXPECT_EQ(claimed.GetHolder(), &Ruler(c.count));
        const std::uint32_t liege = c.underTheKing ? kingdom.GetIndex() : 0U;
        EXPECT_EQ(claimed.GetLiegeIndex(), liege);
        EXPECT_EQ(county.GetLiegeIndex(), liege) << "his county follows";
        EXPECT_EQ(Ruler(c.count).GetLiege(), c.underTheKing ? &Ruler(c.king) : nullptr);
        EXPECT_FALSE(Country(c.duke).GetVassals().Contains(c.count));
        EXPECT_EQ(Country(c.king).GetVassals().Contains(c.count), c.underTheKing);
    }
}

TEST_F(CountryTitlesTest, AGrabOrUsurpationLeavesTheHolderAndBringsAClaimFromTheHostOnly)
{
    const struct {
        const char* what;
        std::uint32_t type;
        bool host;
        float badboy;
        std::int32_t message;
    } cases[] = {
        {"grab", CTQEVT_GRABTITLE, true, 1.0F, 74},
        {"usurpation", CTQEVT_USURPTITLE, true, 0.0F, 77},
        {"grab on a client", CTQEVT_GRABTITLE, false, 1.0F, 74},
    };
    CTitle& duchy = Title(1001, &Ruler(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.host) {
            BecomeClient();
        }
        GetScheduler()->Clear();
        RecordedMessages().clear();
        Country(3).SetBadboy(0.0F);
        const float prestige = Ruler(3).GetScore().GetPrestige();

        EXPECT_EQ(Command(c.type, Country(3), Ruler(3), duchy), 3);
        EXPECT_EQ(duchy.GetHolder(), &Ruler(4));
        EXPECT_FLOAT_EQ(Country(3).GetBadboy(), c.badboy);
        using Claims = std::vector<std::pair<std::int32_t, std::int32_t>>;
        EXPECT_EQ(PostedClaims(), c.host ? (Claims{{3, 1001}}) : Claims{});
        ASSERT_EQ(RecordedMessages().size(), 1U);
        EXPECT_EQ(RecordedMessages()[0].type, c.message);
        if (c.type == CTQEVT_USURPTITLE) {
            EXPECT_FLOAT_EQ(Ruler(3).GetScore().GetPrestige() - prestige, -25.0F) << "the title's value";
        }
    }

    // An unheld title cannot be grabbed.
    CTitle& unheld = Title(1002);
    Country(3).SetBadboy(0.0F);
    Command(CTQEVT_GRABTITLE, Country(3), Ruler(3), unheld);
    EXPECT_FLOAT_EQ(Country(3).GetBadboy(), 0.0F);
}

TEST_F(CountryTitlesTest, ABishopOfTheCourtGetsANewChurchRealmForHisBishopric)
{
    rulerTitles_.Ensure(Ruler(1));
    CCharacter& bishop = Person(Country(1));
    const CTitle& bishopric = Title(1002);

    CTQCountryTwoIdEvent event;
    event.SetType(CTQEVT_CREATEBISHOPRY);
    event.Set(CTQCountryTwoIdEventData::country, 1);
    event.Set(CTQCountryTwoIdEventData::first, CTQID{kTitleKind, 1002});
    event.Set(CTQCountryTwoIdEventData::second, bishop.GetId());
    EXPECT_EQ(Country(1).HandleEvent(&event), 3);

    CTQCountry* church = GetCountryAt(1002);
    ASSERT_NE(church, nullptr);
    EXPECT_EQ(church->GetGovernment(), CTQCountry::kEcclesiastical);
    EXPECT_EQ(church->GetRuler(), &bishop);
    EXPECT_EQ(bishop.GetCountry(), church);
    EXPECT_EQ(bishopric.GetHolder(), &bishop);
    // Held by a bishop who holds nothing else, the duchy is worth 25: five times that
    // in piety for the founder, the value in prestige for the bishop.
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPiety(), 125.0F);
    EXPECT_FLOAT_EQ(bishop.GetScore().GetPrestige(), 25.0F);

    // Without a bishop nothing is founded, and the event is taken all the same.
    const CTitle& unfounded = Title(1003);
    event.Set(CTQCountryTwoIdEventData::first, CTQID{kTitleKind, 1003});
    event.Set(CTQCountryTwoIdEventData::second, kNullId);
    EXPECT_EQ(Country(1).HandleEvent(&event), 3);
    EXPECT_EQ(GetCountryAt(1003), nullptr);
    EXPECT_EQ(unfounded.GetHolder(), nullptr);
}

} // namespace
