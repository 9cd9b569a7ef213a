/** @file CTQAITitlesTest.cpp Tests of a computer country's titles and vassals: grants, bishoprics, revocations, usurpations, claims and pledges. */
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CSimpleScore.h"
#include "events/DiplomacyEvents.h"
#include "realm/CAttributeTuple.h"
#include "realm/CTier.h"

#include "CTQAITitlesWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

/// (character or title id number, title index) as the title commands name them.
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

/// The trait of a clerical education.
constexpr int kTraitDetachedPriest = 49;

class TitlesTest : public TitlesWorld {
protected:
    void TearDown() override
    {
        for (const auto& country : vassals_) {
            SetCountryAt(country->GetId().number, nullptr);
        }
        TitlesWorld::TearDown();
    }

    /// The provinces are counties the computer's ruler holds, his demesne, and his
    /// country controls.
    void Demesne(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            Hold(&ruler_, id);
            GetProvince(id)->LinkController(&ai_);
        }
    }
    /// A character at the court, registered under (6, number).
    CCharacter& Person(std::int32_t number, CTQCountry* court)
    {
        people_.push_back(std::make_unique<CCharacter>());
        CCharacter& person = *people_.back();
        person.SetId(CTQID{kCharacterKind, number});
        person.SetCountry(court);
        person.SetBirthDate(CDate(0, 0, 1070));
        return person;
    }
    /// An adult son of the computer's ruler at its court.
    CCharacter& Son(std::int32_t number)
    {
        CCharacter& son = Person(number, &ai_);
        son.SetParentIds(ruler_.GetId(), CTQID{});
        ruler_.AddChild(&son);
        return son;
    }
    /// A county-tier country of the slot, the computer's or a person's, whose ruler holds
    /// the county of its capital province.
    CCharacter& Realm(std::int32_t slot, std::int32_t capital, bool computer = true)
    {
        if (computer) {
            vassals_.push_back(std::make_unique<CTQAI>());
        } else {
            vassals_.push_back(std::make_unique<CTQCountry>(slot));
        }
        CTQCountry& country = *vassals_.back();
        country.SetId(CTQID{CTQCountry::kIdKind, slot});
        country.SetTier(GetCountyTier());
        CCharacter& ruler = Person(100 + slot, &country);
        SetCountryAt(slot, &country);
        country.SetRuler(&ruler);
        Hold(&ruler, capital);
        country.SetCapitalId(capital);
        ruler.SetLoyalty(1.0F);
        return ruler;
    }
    /// Such a realm under the computer's ruler, who holds a duchy of his own unless he
    /// holds a title already.
    CCharacter& Vassal(std::int32_t slot, std::int32_t capital, bool computer = true)
    {
        if (ruler_.GetPrimaryTitle() == nullptr) {
            Hold(&ruler_, 1262);
        }
        CCharacter& ruler = Realm(slot, capital, computer);
        ruler.SetLiege(&ruler_);
        ai_.RebuildVassals();
        return ruler;
    }
    static void Steward(CCharacter& character, float stewardship, float loyalty)
    {
        character.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, stewardship, 0.0F, 0.0F));
        character.SetLoyalty(loyalty);
    }
    /// The (sender, title index) of each revocation asked; the queue is emptied.
    static Pairs Revocations()
    {
        Pairs asked;
        for (CTQEvent* event : QueuedOfType(CTQEVT_REQUEST_REVOKE_TITLE)) {
            const CTQOneIdRequestEvent request(*event);
            asked.emplace_back(request.Get(CTQOneIdRequestEventData::receiver),
                               request.Get(CTQOneIdRequestEventData::target).number);
        }
        GetScheduler()->Clear();
        return asked;
    }

    std::vector<std::unique_ptr<CCharacter>> people_;
    std::vector<std::unique_ptr<CTQCountry>> vassals_;
};

TEST_F(TitlesTest, AKingGrantsHisFirstDuchyToTheBestCountyVassalInsideItASonCountingFiveFold)
{
    ai_.SetTier(GetKingdomTier());
    Hold(&ruler_, 1300);
    Hold(&ruler_, 1000);
    for (const std::int32_t id : {10, 11, 12}) {
        GetProvince(id)->SetGroupIds(1000, 1300);
    }
    CCharacter& son = Vassal(7, 10);
    son.SetParentIds(ruler_.GetId(), CTQID{});
    CCharacter& stranger = Vassal(8, 11);
    CCharacter& outsider = Vassal(9, 13); // his capital lies outside the duchy
    Steward(son, 10.0F, 0.8F);
    Steward(outsider, 100.0F, 1.0F);
    struct Case {
        float strangerStewardship;
        std::int32_t strangerFaith;
        const CCharacter* recipient;
    };
    // The son scores 10 x 0.8 x 5 = 40; a tie stays with the earlier vassal.
    const Case cases[] = {{45.0F, kReligionCatholic, &son},
                          {55.0F, kReligionCatholic, &stranger},
                          {50.0F, kReligionCatholic, &son},
                          {55.0F, kReligionOrthodox, &son}};
    for (const Case& c : cases) {
        Steward(stranger, c.strangerStewardship, 0.8F);
        stranger.SetReligion(c.strangerFaith);
        ai_.DecideGrants();
        EXPECT_EQ(Commands(CTQEVT_GRANTTITLE), (Pairs{{c.recipient->GetId().number, 1000}}))
            << c.strangerStewardship << " " << c.strangerFaith;
    }
    EXPECT_EQ(GetAIStats().titlesGranted, 4U);
    // Any score above 0 deserves the duchy; none does not.
    son.SetLoyalty(0.0F);
    Steward(stranger, 1.0F, 0.5F);
    stranger.SetReligion(kReligionCatholic);
    ai_.DecideGrants();
    EXPECT_EQ(Commands(CTQEVT_GRANTTITLE), (Pairs{{stranger.GetId().number, 1000}}));
    stranger.SetLoyalty(0.0F);
    ai_.DecideGrants();
    EXPECT_TRUE(Commands(CTQEVT_GRANTTITLE).empty());

    // His first duchy is his primary title once the kingdom is gone: nothing is granted.
    ruler_.RemoveTitle(*LookupTitle(1300));
    ai_.DecideGrants();
    EXPECT_TRUE(Commands(CTQEVT_GRANTTITLE).empty());
}

TEST_F(TitlesTest, TooMuchDemesneOrASonWaitingForLandWantsABishopric)
{
    struct Case {
        std::int32_t demesne;
        bool son;
        bool wants;
    };
    // The limit is one province: two are efficient, three are not.
    const Case cases[] = {{1, true, false}, {2, false, false}, {2, true, true}, {3, false, true}};
    std::int32_t number = 20;
    for (const Case& c : cases) {
        ruler_.GetDemesne().RemoveAll();
        for (std::int32_t id = 1; id <= c.demesne; ++id) {
            ruler_.GetDemesne().AddTail(id);
        }
        if (c.son) {
            Son(++number);
        }
        EXPECT_EQ(ai_.WantsBishopric(), c.wants) << c.demesne << " " << c.son;
        // The sons stay in the child list but leave the court.
        for (const auto& person : people_) {
            person->SetCountry(nullptr);
        }
    }
    ASSERT_NEAR(ai_.GetDemesneFactor(0.0F), 0.8F, 1e-6F);
}

TEST_F(TitlesTest, ThePoorestCountButTheCapitalsGoesToASonOrTheBestCourtierAsABishopricToACleric)
{
    Demesne({1, 5, 6});
    GetProvince(1)->SetEconomy(0.0F); // the poorest, but the capital
    GetProvince(5)->SetEconomy(2.0F);
    GetProvince(6)->SetEconomy(1.0F);
    CCharacter& son = Son(20);
    CCharacter& landless = Person(21, &ai_);
    CCharacter& titled = Person(22, &ai_);
    ai_.AddCharacter(&landless);
    ai_.AddCharacter(&titled);
    Hold(&titled, 15);
    Steward(landless, 1.0F, 0.5F);
    struct Case {
        const char* what;
        bool sonCleric;
        std::int32_t sonFaith;
        float titledStewardship; ///< over ten for his one title, against the landless 1 x 0.5 x 10
        std::uint32_t event;
        const CCharacter* recipient;
    };
    const Case cases[] = {
        {"a clerical son", true, kReligionCatholic, 60.0F, CTQEVT_CREATEBISHOPRY, &son},
        {"a lay son", false, kReligionCatholic, 60.0F, CTQEVT_GRANTTITLE, &son},
        {"the titled courtier", false, kReligionOrthodox, 60.0F, CTQEVT_GRANTTITLE, &titled},
        {"the landless courtier", false, kReligionOrthodox, 40.0F, CTQEVT_GRANTTITLE, &landless},
    };
    for (const Case& c : cases) {
        son.SetTrait(kTraitDetachedPriest, c.sonCleric);
        son.SetReligion(c.sonFaith);
        Steward(titled, c.titledStewardship, 1.0F);
        ai_.DecideBishoprics();
        const std::int32_t recipient = c.recipient->GetId().number;
        // The bishopric names the title first.
        const Pairs expected = c.event == CTQEVT_CREATEBISHOPRY ? Pairs{{6, recipient}} : Pairs{{recipient, 6}};
        EXPECT_EQ(Commands(c.event), expected) << c.what;
    }
    // Any courtier's score above 0 earns the county; without one nobody gets it.
    Steward(landless, 0.05F, 0.5F);
    Steward(titled, 0.0F, 1.0F);
    ai_.DecideBishoprics();
    EXPECT_EQ(Commands(CTQEVT_GRANTTITLE), (Pairs{{landless.GetId().number, 6}}));
    landless.SetLoyalty(0.0F);
    ai_.DecideBishoprics();
    EXPECT_TRUE(Commands(CTQEVT_GRANTTITLE).empty());
}

TEST_F(TitlesTest, RevokingIsWantedWithoutDemesneAlwaysElseInPeaceWithLoyalVassalsAndASonOrATraitor)
{
    CCharacter& son = Son(20);
    struct Case {
        const char* what;
        std::int32_t demesne;
        bool atWar;
        bool son;
        float traitorLoyalty; ///< of the first of five vassals, the others loyal
        bool wants;
    };
    const Case cases[] = {
        {"no demesne at war", 0, true, false, 1.0F, true},
        {"at war", 1, true, true, 1.0F, false},
        {"one province and a son", 1, false, true, 1.0F, true},
        {"one province without a son", 1, false, false, 1.0F, false},
        {"a traitor among loyal vassals", 1, false, false, 0.09F, true},
        {"a wavering vassal", 1, false, false, 0.1F, false},
        {"vassals restless on average", 1, false, true, 0.0F, false}, // (3.99 + 0) / 5 < 0.8
    };
    std::vector<CCharacter*> vassals;
    for (std::int32_t slot = 7; slot <= 11; ++slot) {
        vassals.push_back(&Vassal(slot, slot + 3));
    }
    vassals[1]->SetLoyalty(0.99F);
    for (const Case& c : cases) {
        ruler_.GetDemesne().RemoveAll();
        if (c.demesne > 0) {
            ruler_.GetDemesne().AddTail(1);
        }
        ai_.SetAtWar(c.atWar);
        son.SetCountry(c.son ? &ai_ : nullptr);
        vassals[0]->SetLoyalty(c.traitorLoyalty);
        EXPECT_EQ(ai_.WantsToRevoke(), c.wants) << c.what;
    }
}

TEST_F(TitlesTest, TheRevokedVassalIsNeverAChildNorAPersonAmongSeveralAndLosesHisLowestTitle)
{
    CCharacter& child = Vassal(7, 10);
    child.SetParentIds(ruler_.GetId(), CTQID{});
    CCharacter& stranger = Vassal(8, 11);
    CCharacter& player = Vassal(9, 12, false);
    // The stranger holds a duchy over his one demesne county: the county may not go.
    Hold(&stranger, 1005);
    stranger.SetLiege(&ruler_);
    ai_.RebuildVassals();
    ASSERT_EQ(stranger.GetDemesne().GetCount(), 1U);
    child.SetLoyalty(0.0F);
    player.SetLoyalty(0.0F);
    stranger.SetLoyalty(0.5F);
    ai_.DecideRevocations();
    EXPECT_EQ(Revocations(), (Pairs{{8, 1005}})) << "the child and the person are spared";
    EXPECT_EQ(GetAIStats().sent[CAIStats::kRevoke], 1U);

    // Alone, the person's vassal is chosen, and his one title is revoked.
    for (const std::int32_t slot : {7, 8}) {
        GetCountryAt(slot)->GetRuler()->SetLiege(nullptr);
    }
    ai_.RebuildVassals();
    ai_.DecideRevocations();
    EXPECT_EQ(Revocations(), (Pairs{{9, 12}}));
}

TEST_F(TitlesTest, OneTitleOverTheDemesneIsUsurpedARealmsKingdomBeforeItsDuchyAndNotFromTheStrong)
{
    ruler_.AddScore(CSimpleScore(1000.0F, 0.0F, 0.0F));
    Demesne({5, 6, 7});
    // 5 lies in a kingdom that a realm's country stands for, 6 and 7 in a duchy whose
    // kingdom has none: a's ruler holds both titles.
    GetProvince(5)->SetGroupIds(1001, 1300);
    GetProvince(6)->SetGroupIds(1002, 1301);
    GetProvince(7)->SetGroupIds(1002, 1301);
    Hold(&rulerA_, 1300);
    Hold(&rulerA_, 1301);
    Hold(&rulerA_, 1002);
    KillRecordingCountry kingdom{1300};
    KillRecordingCountry duchy{1002};
    SetCountryAt(1300, &kingdom);
    SetCountryAt(1002, &duchy);
    ai_.DecideUsurpations();
    EXPECT_EQ(Commands(CTQEVT_USURPTITLE), (Pairs{{4, 1300}})) << "one a run";
    EXPECT_EQ(GetAIStats().titlesUsurped, 1U);

    struct Case {
        const char* what;
        bool claimOnKingdom;
        float levy; ///< of the holder's country, against the realm's 1
        Pairs usurped;
    };
    const Case cases[] = {
        {"a claim is pressed, not usurped", true, 1.0F, {{4, 1002}}},
        {"a holder half as strong again keeps both", true, 1.5F, {}},
        {"a little weaker he loses one", true, 1.49F, {{4, 1002}}},
    };
    for (const Case& c : cases) {
        if (c.claimOnKingdom && claims_.empty()) {
            ClaimOn(ruler_, 1300);
        }
        a_.SetLevyTotal(c.levy);
        ai_.SetRealmLevyTotal(1.0F);
        ai_.DecideUsurpations();
        EXPECT_EQ(Commands(CTQEVT_USURPTITLE), c.usurped) << c.what;
    }
    // A vassal's titles are his liege's already; a pagan usurps nothing.
    a_.SetLevyTotal(1.0F);
    rulerA_.SetLiege(&ruler_);
    ai_.DecideUsurpations();
    EXPECT_TRUE(Commands(CTQEVT_USURPTITLE).empty());
    rulerA_.SetLiege(nullptr);
    ruler_.SetReligion(kReligionPagan);
    ai_.DecideUsurpations();
    EXPECT_TRUE(Commands(CTQEVT_USURPTITLE).empty());
    SetCountryAt(1300, nullptr);
    SetCountryAt(1002, nullptr);
}

TEST_F(TitlesTest, TheFirstUnheldDuchyOrKingdomOfAnOwnedDemesneProvinceIsClaimed)
{
    ruler_.AddScore(CSimpleScore(1000.0F, 0.0F, 0.0F));
    Demesne({5, 6});
    GetProvince(5)->SetGroupIds(kNoneSlot, 1300);
    GetProvince(6)->SetGroupIds(1001, 1300);
    Hold(nullptr, kNoneSlot);
    Hold(nullptr, 1300);
    Hold(nullptr, 1001);
    // "NONE" is never claimed; of the rest, one a run: 5's kingdom before 6's duchy.
    ai_.DecideClaims();
    EXPECT_EQ(Commands(CTQEVT_CLAIMTITLE), (Pairs{{4, 1300}}));
    EXPECT_EQ(GetAIStats().titlesClaimed, 1U);
    // A held title is not claimed.
    LookupTitle(1300)->GetHoldings().Insert(new CTitleHolding(&rulerB_));
    ai_.DecideClaims();
    EXPECT_EQ(Commands(CTQEVT_CLAIMTITLE), (Pairs{{4, 1001}}));
    ruler_.SetReligion(kReligionMuslim);
    ai_.DecideClaims();
    EXPECT_TRUE(Commands(CTQEVT_CLAIMTITLE).empty());
}

TEST_F(TitlesTest, AHolderIsWorthAPledgeAtPeaceOfOneFaithAndGreaterPrestigeTwiceSoOfAnotherCulture)
{
    // The kingdom is held by the ruler of a computer's country (7) or of a person's (b).
    CCharacter& lord = Realm(7, 10);
    CTitle& kingdom = Hold(&lord, 1300);
    ruler_.AddScore(CSimpleScore(0.0F, 10.0F, 0.0F));
    struct Case {
        const char* what;
        bool person;
        float prestige;
        std::int32_t culture; ///< ours is 0
        std::int32_t faith;
        bool truce;
        bool atWar;
        bool claim;
        float badboy;
        bool worth;
    };
    const Case cases[] = {
        {"greater", false, 10.5F, 0, kReligionCatholic, false, false, false, 9.0F, true},
        {"equal", false, 10.0F, 0, kReligionCatholic, false, false, false, 0.0F, false},
        {"of another culture, twice", false, 20.0F, 1, kReligionCatholic, false, false, false, 0.0F, false},
        {"of another culture, more than twice", false, 20.5F, 1, kReligionCatholic, false, false, false, 0.0F, true},
        {"orthodox", false, 50.0F, 0, kReligionOrthodox, false, false, false, 0.0F, false},
        {"under truce", false, 50.0F, 0, kReligionCatholic, true, false, false, 0.0F, false},
        {"at war", false, 50.0F, 0, kReligionCatholic, false, true, false, 0.0F, false},
        {"a person of badboy 2.5", true, 50.0F, 0, kReligionCatholic, false, false, false, 2.5F, true},
        {"a person of badboy 2.6", true, 50.0F, 0, kReligionCatholic, false, false, false, 2.6F, false},
        {"claimed", false, 50.0F, 0, kReligionCatholic, false, false, true, 0.0F, false},
    };
    for (const Case& c : cases) {
        CCharacter& holder = c.person ? rulerB_ : lord;
        const std::int32_t slot = holder.GetCountry()->GetId().number;
        holder.AddScore(CSimpleScore(0.0F, c.prestige - holder.GetScore().GetPrestige(), 0.0F));
        holder.SetCulture(c.culture);
        holder.SetReligion(c.faith);
        holder.GetCountry()->SetBadboy(c.badboy);
        ai_.ClearTruceAndAllianceMarks();
        if (c.truce) {
            ai_.SetTruceWith(slot);
        }
        ai_.SetAtWarWith(slot, c.atWar);
        if (c.claim) {
            ClaimOn(ruler_, 1300);
        }
        EXPECT_EQ(ai_.IsWorthPledgingTo(holder, kingdom), c.worth) << c.what;
    }
    // A holder without a country has nobody to pledge to.
    CCharacter& exile = Person(60, nullptr);
    exile.AddScore(CSimpleScore(0.0F, 50.0F, 0.0F));
    EXPECT_FALSE(ai_.IsWorthPledgingTo(exile, kingdom));
}

TEST_F(TitlesTest, ACountyLooksToItsDuchyThenItsKingdomADuchyOnlyToItsKingdomAndAKingdomNever)
{
    ruler_.AddScore(CSimpleScore(0.0F, 10.0F, 0.0F));
    GetProvince(1)->SetGroupIds(1001, 1300);
    CCharacter& duke = Realm(7, 10);
    CCharacter& king = Realm(8, 11);
    Hold(&duke, 1001);
    Hold(&king, 1300);
    king.AddScore(CSimpleScore(0.0F, 50.0F, 0.0F));
    struct Case {
        const CTier* tier;
        float dukePrestige;
        std::vector<std::int32_t> pledgedTo;
    };
    const Case cases[] = {
        {GetCountyTier(), 50.0F, {7}},
        {GetCountyTier(), 5.0F, {8}}, // the duke is not worth it
        {GetDuchyTier(), 50.0F, {8}},
        {GetKingdomTier(), 50.0F, {}},
    };
    for (const Case& c : cases) {
        ai_.SetTier(c.tier);
        duke.AddScore(CSimpleScore(0.0F, c.dukePrestige - duke.GetScore().GetPrestige(), 0.0F));
        ai_.DecidePledge();
        std::vector<std::int32_t> pledgedTo;
        for (CTQEvent* event : QueuedOfType(CTQEVT_REQUEST_PLEDGE_ALLEGIENCE)) {
            pledgedTo.push_back(CTQSimpleRequestEvent(*event).Get(CTQSimpleRequestEventData::receiver));
        }
        GetScheduler()->Clear();
        EXPECT_EQ(pledgedTo, c.pledgedTo) << c.dukePrestige;
    }
    EXPECT_EQ(GetAIStats().sent[CAIStats::kPledge], 3U);
}

} // namespace
