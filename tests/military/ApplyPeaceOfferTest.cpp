/** @file ApplyPeaceOfferTest.cpp Tests of carrying accepted peace terms out: claims, badboy, new realms, settlement, the wars that end and the realms that are annexed. */
#include "military/CPeaceOffer.h"

#include "core/CRef.h"
#include "countries/GlobalWarList.h"
#include "countries/CountryObjectList.h"
#include "events/SystemReceivers.h"
#include "events/TitleEvents.h"
#include "platform/sound/PlaySample.h"
#include "support/ProvinceOwner.h"
#include "world/ProvinceTable.h"

#include "PeaceWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

/// A country that counts how often the local player's view was asked to refresh.
class RefreshCountingCountry : public CTQCountry {
public:
    void RequestRefresh() override { ++refreshes; }
    int refreshes = 0;
};

// Extends PeaceWorld with what a peace leaves behind: realms founded during the peace, and claim
// events still in the queue. The tests build terms on an offer between O() and R(), apply it, then
// read the world back.
class ApplyPeaceOfferTest : public PeaceWorld {
protected:
    // The cleanup of this class comes before that of PeaceWorld, which takes down the world these
    // objects were made in.
    void TearDown() override
    {
        // The countries made in play belong to the country object list.
        DeleteCountryObjectList();
        ResetSystemReceivers();
        PeaceWorld::TearDown();
    }

    /// The characters of the claims posted to the character server, with their title.
    static std::vector<std::pair<CTQID, std::int32_t>> ClaimsPosted()
    {
        // The order of the queue is kept, so a test can compare the whole list: the old holder
        // first, then his liege. The check of the receiver inside the loop does not stop the loop;
        // a wrong address fails the calling test but still yields the claim.
        std::vector<std::pair<CTQID, std::int32_t>> claims;
        for (CTQEvent* event : QueuedOfType(CTQEVT_CREATECLAIM)) {
            const CTQCreateClaimEvent record(*event);
            EXPECT_EQ(event->GetReceiver(), (CTQID{2, 10}));
            claims.emplace_back(record.Get(CTQCreateClaimEventData::character),
                                record.Get(CTQCreateClaimEventData::title));
        }
        return claims;
    }
};

TEST_F(ApplyPeaceOfferTest, TheTermsChangeHandsThePartiesSettleAndTheWarEndsInATruce)
{
    // The local player sits in slot 3, outside the war, so the message and the refresh expected
    // below show what a bystander gets.
    auto& local = Place<RefreshCountingCountry>(3);
    SetCountryController(3, kLocalPlayerController);
    CTQCountry& liege = Place(4);
    // The receiver needs a liege here, because the loss of a county gives a claim to both of them.
    rulerTitles_.MakeVassal(R(), liege.GetRuler());
    CTitle& county = Title(5, &R());
    CClaim& claim = Claim(O(), county);
    CPeaceOffer offer = Offer();
    offer.AddOffererGains(claim);
    offer.SetMoney(CSimpleScore(1000.0F, 0.0F, 0.0F));
    // The text has to be taken before the peace is applied: it describes a claim that no longer
    // exists afterwards.
    const std::string terms = offer.DescribeForMessage();
    // This is a copy of the counters, raised by one under kPeace. Comparing the whole set
    // afterwards also shows that no other kind of ending was counted, whatever earlier tests left
    // in it.
    auto ended = GetWarsEnded();
    ++ended[static_cast<std::size_t>(WarEnd::kPeace)];

    offer.ApplyPeaceOffer();
    EXPECT_EQ(GetWarsEnded(), ended) << "one war ended by peace, and by nothing else";
    EXPECT_EQ(county.GetHolder(), &O());
    // Looked up by its id, because the reference to the claim must not be used once the claim is
    // gone.
    EXPECT_EQ(GetClaimById(CTQID{kClaimKind, 1}), nullptr) << "the claim enforced is used up";
    EXPECT_TRUE(O().GetClaims().IsEmpty());
    // The old holder and his liege keep a claim on what he lost.
    EXPECT_EQ(ClaimsPosted(), (std::vector<std::pair<CTQID, std::int32_t>>{{R().GetId(), 5}, {liege.GetRuler()->GetId(), 5}}));

    // The offerer claimed the receiver's land: the balance is the score 0 less the
    // value 2 (no worth for a county without its province, 1000 gold / 500).
    EXPECT_FLOAT_EQ(O().GetScore().GetGold(), 1000.0F);
    EXPECT_FLOAT_EQ(O().GetScore().GetPrestige(), -2.0F);
    // A positive sum goes from the receiver to the offerer, and an empty purse does not limit it:
    // 0 - 1000 leaves the receiver in debt. The prestige mirrors the offerer's in the same way, -2
    // against +2.
    EXPECT_FLOAT_EQ(R().GetScore().GetGold(), -1000.0F);
    EXPECT_FLOAT_EQ(R().GetScore().GetPrestige(), 2.0F);
    EXPECT_FLOAT_EQ(O().GetScore().GetPiety(), 0.0F) << "one faith";

    EXPECT_TRUE(wars_.IsEmpty());
    EXPECT_EQ(CRef<CWar>(CTQID{4712, 1}).Get(), nullptr) << "the ended war is deleted and its id free";
    EXPECT_FALSE(offering_->IsAtWarWith(kReceiving));
    EXPECT_FALSE(receiving_->IsAtWarWith(kOffering));
    EXPECT_TRUE(O().HasTruceWith(&R()));
    // Both realms stand: the receiver lost county 5 but still holds kReceivingCounty, so there is
    // nothing to annex.
    EXPECT_EQ(GetCountryAt(kOffering), offering_);
    EXPECT_EQ(GetCountryAt(kReceiving), receiving_);

    const std::vector<PostedMessage> expected{
        {6, 3, {"", R().GetFullName(), O().GetFullName(), terms}},
    };
    EXPECT_EQ(PostedMessages(), expected);
    EXPECT_EQ(MapRepaints(), 2);
    EXPECT_EQ(local.refreshes, 1);
    EXPECT_EQ(WarTableUpdates(), 1);
}

TEST_F(ApplyPeaceOfferTest, BadboyFallsForEachClaimGivenUpAndRisesForEachEnforcedTwiceForTheAttacker)
{
    // Each claim given up takes 1 off the badboy, each one enforced adds 1 for a defender and 2
    // for an attacker, and the result does not fall below 0. So two claims given up at 1.5 end at
    // 0 rather than -0.5, and two enforced by an attacker at 0.5 give 0.5 + 2 * 2 = 4.5.
    const struct {
        const char* what;
        bool offererAttacks;
        bool offerers; ///< the offering side's lists, else the receiving side's
        bool gains;
        int claims;
        float badboy;
        float expected;
    } cases[] = {
        {"the offerer gives up two claims", true, true, false, 2, 1.5F, 0.0F},
        {"the offerer gains as attacker", true, true, true, 1, 0.0F, 2.0F},
        {"the offerer gains as defender", false, true, true, 1, 0.0F, 1.0F},
        {"the receiver gains as defender", true, false, true, 1, 0.0F, 1.0F},
        {"the receiver gains as attacker", false, false, true, 2, 0.5F, 4.5F},
        {"the receiver gives up a claim", true, false, false, 1, 3.0F, 2.0F},
    };
    // Both numbers run on through the cases, so no title or war reuses the number of an earlier
    // one. The fixture's own war has number 1, hence the first one made here is 2.
    std::int32_t county = 30;
    std::int32_t n = 1;
    for (const auto& c : cases) {
        DeleteWars(wars_);
        // The attacker is the first party of the war, whichever side makes the offer.
        CWar* war = c.offererAttacks ? War(++n, &O(), &R()) : War(++n, &R(), &O());
        CCharacter& claimant = c.offerers ? O() : R();
        CCharacter& holder = c.offerers ? R() : O();
        CTQCountry& country = *claimant.GetCountry();
        country.SetBadboy(c.badboy);
        CPeaceOffer offer(war, &O(), &R());
        // The titles are remembered rather than the claims, since the claims are gone after the
        // peace, enforced or given up.
        std::vector<CTitle*> titles;
        for (int i = 0; i < c.claims; ++i) {
            CTitle& title = Title(county++, &holder);
            titles.push_back(&title);
            CClaim& claim = Claim(claimant, title);
            if (c.offerers) {
                c.gains ? offer.AddOffererGains(claim) : offer.AddOffererRenounces(claim);
            } else {
                // The receiver's gains are entered by the id of the claim; the other three lists
                // take the claim itself.
                c.gains ? offer.AddReceiverGains(claim.GetId()) : offer.AddReceiverRenounces(claim);
            }
        }
        offer.ApplyPeaceOffer();
        EXPECT_FLOAT_EQ(country.GetBadboy(), c.expected) << c.what;
        for (CTitle* title : titles) {
            EXPECT_EQ(title->GetHolder(), c.gains ? &claimant : &holder) << c.what;
            EXPECT_TRUE(title->GetClaims().IsEmpty()) << "no claim is left over: " << c.what;
        }
        EXPECT_TRUE(claimant.GetClaims().IsEmpty()) << c.what;
        // Both sides start again from 0, as the next case sets the badboy of its claimant's
        // country and leaves the other side alone.
        offering_->SetBadboy(0.0F);
        receiving_->SetBadboy(0.0F);
    }
}

TEST_F(ApplyPeaceOfferTest, ALandlessCourtierWinningACountyRulesANewRealmUnderTheOfferer)
{
    // Set on the offerer so that the new realm can be seen to take its government from there.
    offering_->SetGovernment(CTQCountry::kEcclesiastical);
    // With slot 1421 occupied, the search for a free slot has to go one further down, to 1420.
    Place(1421);
    CCharacter& courtier = *Person(offering_);
    CTitle& county = Title(5, &R());
    CPeaceOffer offer = Offer();
    offer.AddOffererGains(Claim(courtier, county));
    offer.ApplyPeaceOffer();

    // The highest free slot below the rebels'.
    CTQCountry* realm = GetCountryAt(1420);
    // An assertion that ends the test, because the lines after it dereference the realm.
    ASSERT_NE(realm, nullptr);
    EXPECT_EQ(realm->GetRuler(), &courtier);
    EXPECT_EQ(courtier.GetCountry(), realm);
    EXPECT_EQ(realm->GetGovernment(), CTQCountry::kEcclesiastical);
    EXPECT_EQ(county.GetHolder(), &courtier);
    // The offerer's kingdom stands above the county.
    EXPECT_EQ(county.GetLiegeTitle(), O().GetPrimaryTitle());
    EXPECT_EQ(courtier.GetLiege(), &O());
}

TEST_F(ApplyPeaceOfferTest, WithEverySlotTakenTheCourtierStillTakesTheCounty)
{
    // Fills just the gaps, leaving the countries the fixture placed where they are, until no slot
    // is left for a new realm.
    for (std::int32_t slot = 1; slot <= 1421; ++slot) {
        if (GetCountryAt(slot) == nullptr) {
            Country(slot);
        }
    }
    CCharacter& courtier = *Person(offering_);
    CTitle& county = Title(5, &R());
    CPeaceOffer offer = Offer();
    offer.AddOffererGains(Claim(courtier, county));
    offer.ApplyPeaceOffer();
    EXPECT_EQ(county.GetHolder(), &courtier);
    EXPECT_EQ(courtier.GetCountry(), offering_) << "no country is made over another";
    // No list at all means that no country was made in play.
    EXPECT_EQ(GetCountryObjectList(), nullptr);
}

TEST_F(ApplyPeaceOfferTest, EachSideLosesPietyForAPeaceWithAnotherFaith)
{
    const struct {
        std::int32_t offerer;
        std::int32_t receiver;
        float piety;
    } cases[] = {
        {0, 1, 0.0F},   // catholic and orthodox count as one faith
        {0, 2, -25.0F}, // catholic and muslim
        {4, 3, -25.0F}, // pagan and jewish
    };
    std::int32_t n = 1;
    for (const auto& c : cases) {
        // The scores carry over from case to case, so the change is measured and not the total:
        // the offerer stands at -25 after the second case and at -50 after the third.
        const float before = O().GetScore().GetPiety();
        const float receiverBefore = R().GetScore().GetPiety();
        O().SetReligion(c.offerer);
        R().SetReligion(c.receiver);
        DeleteWars(wars_);
        // An offer without any terms is enough: the piety is lost for the peace itself.
        CPeaceOffer(War(++n, &O(), &R()), &O(), &R()).ApplyPeaceOffer();
        EXPECT_FLOAT_EQ(O().GetScore().GetPiety() - before, c.piety) << c.offerer << " " << c.receiver;
        EXPECT_FLOAT_EQ(R().GetScore().GetPiety() - receiverBefore, c.piety) << c.offerer << " " << c.receiver;
    }
}

TEST_F(ApplyPeaceOfferTest, TheWarsWithTheReceiversRealmEndForTheOffererItsVassalsAndTheirs)
{
    CCharacter& vassal = *Place(3).GetRuler();
    CCharacter& subVassal = *Place(4).GetRuler();
    CCharacter& receiversVassal = *Place(5).GetRuler();
    CCharacter& third = *Place(6).GetRuler();
    rulerTitles_.MakeVassal(vassal, &O());
    rulerTitles_.MakeVassal(subVassal, &vassal);
    rulerTitles_.MakeVassal(receiversVassal, &R());
    // War 1 is the fixture's. Wars 2 to 4 have the offerer or someone below him on one side and
    // the receiver or his vassal on the other, in either order of attack, so they end. War 5 is
    // against an outsider and war 6 is an outsider's own, so both go on.
    War(2, &vassal, &R());
    War(3, &R(), &subVassal);
    War(4, &O(), &receiversVassal);
    CWar* elsewhere = War(5, &vassal, &third);
    CWar* notOurs = War(6, &third, &R());

    Offer().ApplyPeaceOffer();
    EXPECT_EQ(ListValues(wars_), (std::vector<CWar*>{elsewhere, notOurs}));
    // The ended wars are looked up by id, as pointers to them would no longer be valid.
    for (std::int32_t n = 1; n <= 4; ++n) {
        EXPECT_EQ(CRef<CWar>(CTQID{4712, n}).Get(), nullptr) << n;
    }
    // One pair for each of the four wars that ended.
    const std::pair<CCharacter*, CCharacter*> truces[] = {
        {&O(), &R()}, {&vassal, &R()}, {&subVassal, &R()}, {&O(), &receiversVassal}};
    for (const auto& [a, b] : truces) {
        EXPECT_TRUE(a->HasTruceWith(b)) << a->GetName() << " and " << b->GetName();
        EXPECT_FALSE(a->GetCountry()->IsAtWarWith(b->GetCountry()->GetId().number)) << a->GetName();
        EXPECT_FALSE(b->GetCountry()->IsAtWarWith(a->GetCountry()->GetId().number)) << b->GetName();
    }
    EXPECT_FALSE(vassal.HasTruceWith(&third));
    EXPECT_TRUE(GetCountryAt(3)->IsAtWarWith(6));
}

TEST_F(ApplyPeaceOfferTest, AnEmptiedRealmIsAnnexedAndTheOtherIsTestedOnlyWhileItsAnnexerStands)
{
    // Neither side holds land: the receiver annexes the offerer, which is then gone
    // and annexes nobody.
    for (CCharacter* ruler : {&O(), &R()}) {
        // The tie between a ruler and a title is held at both ends, so both are cut: the title's
        // holder and the ruler's own list.
        CTitle& county = *LookupTitle(ruler == &O() ? kOfferingCounty : kReceivingCounty);
        county.SetHolder(nullptr);
        ruler->RemoveTitle(county);
    }
    Offer().ApplyPeaceOffer();
    // Had the receiver been tested against an offerer already annexed, it would have vanished too,
    // since it holds no land either.
    EXPECT_EQ(GetCountryAt(kOffering), nullptr);
    EXPECT_EQ(GetCountryAt(kReceiving), receiving_);
}

TEST_F(ApplyPeaceOfferTest, AReceiverLeftWithNothingIsAnnexedByTheOfferer)
{
    CTitle& county = *LookupTitle(kReceivingCounty);
    county.SetHolder(nullptr);
    R().RemoveTitle(county);
    Offer().ApplyPeaceOffer();
    EXPECT_EQ(GetCountryAt(kReceiving), nullptr);
    EXPECT_EQ(GetCountryAt(kOffering), offering_);
}

TEST_F(ApplyPeaceOfferTest, EachSideHandsBackTheOthersLandThatItHolds)
{
    // The table has to outlast the ProvinceOwner objects, which are built on its provinces; the
    // inner block ends them before the table is deleted.
    CreateProvinceTable();
    {
        // The receiver holds the offerer's province 11, the offerer the receiver's 12;
        // neither is under siege.
        std::list<ProvinceOwner> owners;
        // Each tuple names the province, its owner and the other side that controls it when the
        // peace is made.
        for (auto [id, owner, holder] : {std::tuple{11, offering_, receiving_}, std::tuple{12, receiving_, offering_}}) {
            GetProvince(id)->SetProvinceId(id);
            owners.emplace_back(*GetProvince(id), id, owner);
            GetProvince(id)->LinkController(holder);
        }
        Offer().ApplyPeaceOffer();
        EXPECT_EQ(GetProvince(11)->GetController(), offering_);
        EXPECT_EQ(GetProvince(12)->GetController(), receiving_);
    }
    DeleteProvinceTable();
}

TEST_F(ApplyPeaceOfferTest, ThePeaceSoundsOnlyWhenTheLocalPlayerMadeIt)
{
    const struct {
        const char* what;
        std::int32_t local; ///< the local player's slot
        int sounds;
    } cases[] = {
        {"the offering side", kOffering, 1},
        {"the receiving side", kReceiving, 1},
        {"a third country", 3, 0},
    };
    Place(3);
    std::int32_t n = 1;
    for (const auto& c : cases) {
        DeleteWars(wars_);
        CWar* war = War(++n, &O(), &R());
        SetCountryController(c.local, kLocalPlayerController);
        // An empty record for each case: with nothing played, its last sample reads -1.
        GetPlayedSamples() = PlayedSamples{};
        CPeaceOffer(war, &O(), &R()).ApplyPeaceOffer();
        EXPECT_EQ(GetPlayedSamples().count, c.sounds) << c.what;
        EXPECT_EQ(GetPlayedSamples().last, c.sounds > 0 ? 22 : -1) << c.what;
        // Handed back to the computer, so that the next case has a single local player.
        SetCountryController(c.local, kComputerController);
    }
}

TEST_F(ApplyPeaceOfferTest, TermsThatDoNotHoldOrAWarNoLongerListedChangeNothing)
{
    CCharacter& third = *Place(3).GetRuler();
    // A war between the right two countries that was never put in the game's list; its id 50 is
    // apart from that of the listed war.
    CWar unlisted(O().GetId(), R().GetId());
    unlisted.SetId(CTQID{4712, 50});
    const struct {
        const char* what;
        CCharacter* offerer;
        bool listed; ///< the game's war list still holds the war of the two countries
    } cases[] = {
        {"a party who is not at war", &third, true},
        {"a war of the two that the game no longer lists", &O(), false},
    };
    std::int32_t county = 5;
    for (const auto& c : cases) {
        if (!c.listed) {
            // The fixture's war is deleted here, so the case that still uses it has to come first.
            DeleteWars(wars_);
        }
        CTitle& title = Title(county++, &R());
        CClaim& claim = Claim(*c.offerer, title);
        // In the first case the offer names a ruler who is no party to the war it is meant to end.
        CPeaceOffer offer(c.listed ? war_ : &unlisted, c.offerer, &R());
        offer.AddOffererGains(claim);
        // If the money were paid after all, the receiver would show -500 gold.
        offer.SetMoney(CSimpleScore(500.0F, 0.0F, 0.0F));
        offer.ApplyPeaceOffer();
        EXPECT_EQ(title.GetHolder(), &R()) << c.what;
        EXPECT_EQ(GetClaimById(claim.GetId()), &claim) << c.what;
        EXPECT_FLOAT_EQ(R().GetScore().GetGold(), 0.0F) << c.what;
        EXPECT_TRUE(PostedMessages().empty()) << c.what;
        EXPECT_EQ(WarTableUpdates(), 0) << c.what;
    }
}

TEST_F(ApplyPeaceOfferTest, OnAClientTheLosersClaimsAreLeftToTheHost)
{
    // The county still changes hands on a client; just the event that would give the old holder
    // his claim is not posted.
    BeClient();
    CTitle& county = Title(5, &R());
    CPeaceOffer offer = Offer();
    offer.AddOffererGains(Claim(O(), county));
    offer.ApplyPeaceOffer();
    EXPECT_EQ(county.GetHolder(), &O());
    EXPECT_TRUE(ClaimsPosted().empty());
}

} // namespace
