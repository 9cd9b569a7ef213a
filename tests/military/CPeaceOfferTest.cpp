/** @file CPeaceOfferTest.cpp Tests of the peace terms: when they hold, what they are worth, how they read and how a request carries them. */
#include "military/CPeaceOffer.h"

#include "core/CTagEntry.h"
#include "core/TagTable.h"
#include "countries/CRequestQueue.h"
#include "countries/CSueForPeaceRequest.h"
#include "events/CTQPeaceRequestEvent.h"

#include "support/DemoTexts.h"

#include "PeaceWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using PeaceOfferTest = PeaceWorld;

TEST_F(PeaceOfferTest, TermsHoldOnlyBetweenTheTwoSidesOfAWarThatGoesOn)
{
    CCharacter& third = *Place(3).GetRuler();
    CCharacter& courtier = *Person(offering_);
    CCharacter& none = *Place(kNoneSlot).GetRuler();
    // A war of one country against itself is over.
    CWar over(O().GetId(), courtier.GetId());
    CWar withNone(O().GetId(), none.GetId());
    const struct {
        const char* what;
        // The offers are built inside the loop, not in the table, so the two local wars already
        // have the ids given to them below.
        std::function<CPeaceOffer()> offer;
        bool valid;
    } cases[] = {
        {"the attacker offers", [&] { return Offer(); }, true},
        {"the defender offers", [&] { return CPeaceOffer(war_, &R(), &O()); }, true},
        {"a third party offers", [&] { return CPeaceOffer(war_, &third, &R()); }, false},
        {"offered to a third party", [&] { return CPeaceOffer(war_, &O(), &third); }, false},
        {"no war", [&] { return CPeaceOffer(nullptr, &O(), &R()); }, false},
        {"an offerer who is gone", [&] { return CPeaceOffer(war_, nullptr, &R()); }, false},
        {"a war that is over", [&] { return CPeaceOffer(&over, &O(), &courtier); }, false},
        {"a side of the country NONE", [&] { return CPeaceOffer(&withNone, &O(), &none); }, false},
    };
    over.SetId(CTQID{4712, 60});
    withNone.SetId(CTQID{4712, 61});
    for (const auto& c : cases) {
        CPeaceOffer offer = c.offer();
        // 1000 gold is worth 2, which tells valid terms apart from invalid ones: those stay at 0
        // in spite of the gold.
        offer.SetMoney(CSimpleScore(1000.0F, 0.0F, 0.0F));
        EXPECT_EQ(offer.IsValid(), c.valid) << c.what;
        // Terms that do not hold are worth nothing.
        EXPECT_FLOAT_EQ(offer.GetPeaceOfferValue(), c.valid ? 2.0F : 0.0F) << c.what;
    }
}

TEST_F(PeaceOfferTest, EachListIsWorthItsClaimsOrTitlesByTheSidesDiplomacy)
{
    // An unheld duchy is worth 100, a dated claim on it half of that.
    CCharacter& courtier = *Person(offering_);
    const CTitle& duchy = Title(1005);
    {
        CPeaceOffer offer = Offer();
        // Before any diplomacy is set, the title and the gold count at their plain worth: 100, and
        // 1 for every 500 gold.
        offer.AddOffererGains(Claim(O(), duchy));
        offer.SetMoney(CSimpleScore(1000.0F, 0.0F, 0.0F));
        EXPECT_FLOAT_EQ(offer.GetPeaceOfferValue(), 102.0F) << "100 for the title, 2 for the gold";
    }
    {
        // A duchy held by a man with no other title is worth 25.
        const CTitle& held = Title(1006, &courtier);
        CPeaceOffer offer = Offer();
        // The last argument makes the claim a dated one, which halves the title's 25.
        offer.AddReceiverRenounces(Claim(R(), held, true));
        EXPECT_FLOAT_EQ(offer.GetPeaceOfferValue(), 12.5F);
    }

    // The offerer's diplomacy 10 makes its factor 1.0, the receiver's 0 keeps 0.5: the
    // offerer's gains and the receiver's renunciations count half, the others double.
    SetDiplomacy(O(), 10.0F);
    // Gaining counts the whole title even when the claim is dated, so it starts from 100;
    // renouncing counts the dated claim's 50. The factors then give 100 x 0.5 = 50 and 50 x 0.5 =
    // 25 for what favours the offerer, and -50 x 2 = -100 and -100 x 2 = -200 for what favours the
    // receiver.
    const struct {
        const char* list;
        // A plain function pointer is enough, as the lambdas capture nothing. The receiver's gains
        // are added by id, the other lists by claim.
        void (*add)(CPeaceOffer&, const CClaim&);
        float value;
    } cases[] = {
        {"offerer gains the title", [](CPeaceOffer& o, const CClaim& c) { o.AddOffererGains(c); }, 50.0F},
        {"offerer renounces the dated claim", [](CPeaceOffer& o, const CClaim& c) { o.AddOffererRenounces(c); },
         -100.0F},
        {"receiver gains the title", [](CPeaceOffer& o, const CClaim& c) { o.AddReceiverGains(c.GetId()); },
         -200.0F},
        {"receiver renounces the dated claim", [](CPeaceOffer& o, const CClaim& c) { o.AddReceiverRenounces(c); },
         25.0F},
    };
    const CClaim& dated = Claim(courtier, duchy, true);
    for (const auto& c : cases) {
        CPeaceOffer offer = Offer();
        c.add(offer, dated);
        EXPECT_FLOAT_EQ(offer.GetPeaceOfferValue(), c.value) << c.list;
    }

    CPeaceOffer gone = Offer();
    gone.AddReceiverGains(CTQID{kClaimKind, 99});
    EXPECT_FLOAT_EQ(gone.GetPeaceOfferValue(), 0.0F) << "an id that names no claim counts nothing";
}

TEST_F(PeaceOfferTest, TheBalanceIsTheValueUnlessEitherSideClaimsTheOthersLand)
{
    // The defender won the one battle, without losses: the war scores -1.
    AddBattle(*war_);
    // The three titles sit with the receiver, the offerer and a third country, which decides below
    // whether a claim counts as one side's on the other's land.
    const CTitle& theirs = Title(5, &R());
    const CTitle& ours = Title(7, &O());
    const CTitle& elsewhere = Title(6, Place(3).GetRuler());
    // With such a claim and a value above 0 the balance is the war score from the offerer's side
    // less the value: -1 - 2 = -3 for the attacker and 1 - 2 = -1 for the defender. When the value
    // is not above 0, as with -1000 gold, the value itself is the balance, -2.
    const struct {
        const char* what;
        bool offererAttacks;
        CCharacter* claimant;
        const CTitle* title;
        float gold;
        float balance;
    } cases[] = {
        {"no claims", true, nullptr, nullptr, 1000.0F, 2.0F},
        {"a claim on a third country's land", true, &O(), &elsewhere, 1000.0F, 2.0F},
        {"the offerer claims the receiver's land: the score less the value", true, &O(), &theirs, 1000.0F, -3.0F},
        {"the receiver claims the offerer's land", true, &R(), &ours, 1000.0F, -3.0F},
        {"the value not above 0", true, &O(), &theirs, -1000.0F, -2.0F},
        {"the defender offers: the score counts for him", false, &R(), &ours, 1000.0F, -1.0F},
    };
    for (const auto& c : cases) {
        // The claim exists for this case alone; one left over from an earlier case would switch
        // the next case to the other rule.
        CClaim* claim = c.claimant != nullptr ? &Claim(*c.claimant, *c.title) : nullptr;
        CPeaceOffer offer = c.offererAttacks ? Offer() : CPeaceOffer(war_, &R(), &O());
        offer.SetMoney(CSimpleScore(c.gold, 0.0F, 0.0F));
        EXPECT_FLOAT_EQ(offer.GetPeaceOfferBalance(), c.balance) << c.what;
        if (claim != nullptr) {
            // Detaching comes before the delete, so no list is left pointing at a freed claim.
            claim->Detach();
            delete claim;
        }
    }
    // Place(4) is no side of the war, so the terms are invalid and the balance is 0 despite the
    // gold.
    CPeaceOffer invalid(war_, &O(), Place(4).GetRuler());
    invalid.SetMoney(CSimpleScore(1000.0F, 0.0F, 0.0F));
    EXPECT_FLOAT_EQ(invalid.GetPeaceOfferBalance(), 0.0F);

    // Valid terms of a war of the two that the game's list no longer holds: the
    // offering country finds no war, so the balance is 0, not the value of 2.
    DeleteWars(wars_);
    // This war is not put into the game's list, so the offer can reach it through its pointer
    // while a search of the list finds nothing.
    CWar unlisted(O().GetId(), R().GetId());
    unlisted.SetId(CTQID{4712, 50});
    CPeaceOffer unfound(&unlisted, &O(), &R());
    unfound.SetMoney(CSimpleScore(1000.0F, 0.0F, 0.0F));
    ASSERT_TRUE(unfound.IsValid());
    EXPECT_FLOAT_EQ(unfound.GetPeaceOfferValue(), 2.0F);
    EXPECT_FLOAT_EQ(unfound.GetPeaceOfferBalance(), 0.0F);
}

/// Texts that show each key's arguments.
class PeaceTextTest : public PeaceWorld {
protected:
    void SetUp() override
    {
        PeaceWorld::SetUp();
        // The brackets mark where a text begins and ends, so a test sees which key was used and
        // with what arguments; title names follow behind the bracket.
        LoadTestTexts(folder_, {{"POPUP_PEACE_YIELD", "[%s yields %s claims on ]"},
                                {"POPUP_PEACE_GIVEN", "[%s is given ]"},
                                {"POPUP_PEACE_INDEMNITIES", "[%s pays %d]"},
                                {"POPUP_PEACE_WHITE", "[white]"},
                                {"POPUP_PEACE_WE_YIELD", "[we yield ]"},
                                {"POPUP_PEACE_WE_CLAIM", "[we are given ]"},
                                {"POPUP_PEACE_THEY_YIELD", "[they yield ]"},
                                {"POPUP_PEACE_THEY_CLAIM", "[they are given ]"},
                                {"POPUP_PEACE_WE_PAY", "[we pay %d]"},
                                {"POPUP_PEACE_THEY_PAY", "[they pay %d]"},
                                {"MALE_POSSESIVE_PRONOM", "his"},
                                {"AND", "and"},
                                {"PROV5", "Ashby"},
                                {"PROV6", "Brent"},
                                {"PROV7", "Corve"},
                                {"PROV8", "Dunning"}});
    }
    void TearDown() override
    {
        // A test writes a name straight into the tag table, so the tables are reset before the
        // base world goes.
        ResetTagTables();
        PeaceWorld::TearDown();
    }
};

TEST_F(PeaceTextTest, TheMoneyReadsByWhoPaysOrAsAWhitePeace)
{
    const std::string o = O().GetFullName();
    const std::string r = R().GetFullName();
    // Positive gold is paid by the receiver, negative by the offerer. The message cuts the amount,
    // 1000.7 to 1000 and 99.6 to 99, while the receiver's text rounds to 1001 and 100. At 0.05 the
    // terms read as a white peace, but 0.2 already names a payer although the amount shown is 0.
    const struct {
        float gold;
        std::string message;
        std::string receiver;
    } cases[] = {
        {0.05F, "[white] ", "[white]\n"},
        {0.2F, "[" + r + " pays 0] ", "[we pay 0]\n"},
        {-0.2F, "[" + o + " pays 0] ", "[they pay 0]\n"},
        {1000.7F, "[" + r + " pays 1000] ", "[we pay 1001]\n"},
        {-99.6F, "[" + o + " pays 99] ", "[they pay 100]\n"},
        // Rounded to the nearest whichever way the gold goes.
        {-100.0F, "[" + o + " pays 100] ", "[they pay 100]\n"},
    };
    for (const auto& c : cases) {
        CPeaceOffer offer = Offer();
        offer.SetMoney(CSimpleScore(c.gold, 0.0F, 0.0F));
        EXPECT_EQ(offer.DescribeForMessage(), c.message) << c.gold;
        EXPECT_EQ(offer.DescribeForReceiver(), c.receiver) << c.gold;
    }
}

TEST_F(PeaceTextTest, EachListNamesItsTitlesHighestTierFirstInItsOwnPlace)
{
    std::strcpy(GetTagEntry(1005)->name, "Eastmarch");
    CPeaceOffer offer = Offer();
    offer.AddOffererRenounces(Claim(O(), Title(5)));
    // The province is added before the duchy, so the duchy coming first in the text shows the
    // sorting by tier.
    offer.AddOffererGains(Claim(O(), Title(6)));
    offer.AddOffererGains(Claim(O(), Title(1005)));
    offer.AddReceiverRenounces(Claim(R(), Title(7)));
    offer.AddReceiverGains(CTQID{kClaimKind, 99}); // names no claim
    offer.AddReceiverGains(Claim(R(), Title(8)).GetId());
    const std::string o = O().GetFullName();
    const std::string r = R().GetFullName();
    // The receiver's losses and gains come before the offerer's, although the offerer's were added
    // first. The unknown id leaves no trace, and two titles are joined by the AND text.
    EXPECT_EQ(offer.DescribeForMessage(), "[" + r + " yields his claims on ]Corve. [" + r + " is given ]Dunning. [" + o +
                                              " yields his claims on ]Ashby. [" + o +
                                              " is given ]Eastmarch and Brent. ");
    EXPECT_EQ(offer.DescribeForReceiver(),
              "[we yield ]Corve.\n[we are given ]Dunning.\n[they yield ]Ashby.\n[they are given ]Eastmarch and Brent.\n");

    offer.SetMoney(CSimpleScore(0.05F, 0.0F, 0.0F));
    EXPECT_EQ(offer.DescribeForReceiver().find("[white]"), std::string::npos) << "terms with claims are no white peace";
}

TEST_F(PeaceOfferTest, ARequestCarriesTheIdsListAfterListAndReadsThemBack)
{
    CPeaceOffer offer = Offer();
    // Claims are numbered as they are made. The renounced one is added after the two gains, yet
    // its id comes first in the bytes, so the order of the lists is fixed and not that of the
    // calls.
    const CClaim& renounced = Claim(O(), Title(1005));  // (4790, 1)
    const CClaim& first = Claim(O(), Title(5));         // (4790, 2)
    const CClaim& second = Claim(O(), Title(6));        // (4790, 3)
    offer.AddOffererGains(first);
    offer.AddOffererGains(second);
    offer.AddOffererRenounces(renounced);
    // No claim has this number, so the id travels unresolved. Its two different bytes, 01 and 02,
    // show the byte order.
    offer.AddReceiverGains(CTQID{kClaimKind, 0x0102});
    offer.SetMoney(CSimpleScore(250.0F, 3.0F, 0.0F));
    EXPECT_EQ(offer.GetPackedSize(), 32U);

    const std::unique_ptr<CTQEvent> event =
        offer.MakeRequestEvent(474, CTQID{2, 9}, CTQID{4713, 4}, kOffering, kReceiving, CDate(1, 2, 1100));
    // Offerer renounces, offerer gains, receiver renounces (none), receiver gains; each
    // id its 16-bit type, two empty bytes and its 32-bit number, low byte first.
    const std::vector<std::uint8_t> ids{
        0xB6, 0x12, 0, 0, 1, 0, 0, 0, //
        0xB6, 0x12, 0, 0, 2, 0, 0, 0, //
        0xB6, 0x12, 0, 0, 3, 0, 0, 0, //
        0xB6, 0x12, 0, 0, 2, 1, 0, 0, //
    };
    // The ids begin at byte 88 of the event; the size is checked first so that the slice below
    // stays inside the data.
    ASSERT_GE(event->GetSize(), 88U + 32U);
    EXPECT_EQ(std::vector<std::uint8_t>(event->GetData() + 88, event->GetData() + 120), ids);

    // Reading turns the country slots back into their rulers and finds the war again, while the
    // claims stay plain ids.
    const CPeaceOffer read = CPeaceOffer::CPeaceOfferFromEvent(*event);
    EXPECT_EQ(read.GetPeaceOfferWar(), war_);
    EXPECT_EQ(read.GetOfferer(), &O());
    EXPECT_EQ(read.GetReceiver(), &R());
    EXPECT_EQ(ListValues(read.GetOffererRenounces()), (std::vector<CTQID>{{kClaimKind, 1}}));
    EXPECT_EQ(ListValues(read.GetOffererGains()), (std::vector<CTQID>{{kClaimKind, 2}, {kClaimKind, 3}}));
    EXPECT_TRUE(read.GetReceiverRenounces().IsEmpty());
    EXPECT_EQ(ListValues(read.GetReceiverGains()), (std::vector<CTQID>{{kClaimKind, 0x0102}}));
    EXPECT_FLOAT_EQ(read.GetMoney().GetGold(), 250.0F);
    EXPECT_FLOAT_EQ(read.GetMoney().GetPrestige(), 3.0F);

    // Without a country in the receiving slot neither party is known.
    const std::unique_ptr<CTQEvent> toNobody =
        offer.MakeRequestEvent(474, CTQID{2, 9}, CTQID{4713, 4}, kOffering, 5, CDate(1, 2, 1100));
    const CPeaceOffer orphan = CPeaceOffer::CPeaceOfferFromEvent(*toNobody);
    EXPECT_EQ(orphan.GetOfferer(), nullptr);
    EXPECT_EQ(orphan.GetReceiver(), nullptr);
    // The claim lists are still read when the parties are not known.
    EXPECT_EQ(orphan.GetOffererGains().GetCount(), 2U);
}

TEST_F(PeaceOfferTest, TheHostQueuesOnlyTermsOfOneSidesClaimsOnTheOthersTitles)
{
    CTQCountry& vassal = Place(3);
    // The vassal's ruler stands under the offerer, so his claims and his land count as the
    // offering side's.
    rulerTitles_.MakeVassal(*vassal.GetRuler(), &O());
    CTQCountry& third = Place(4);
    CCharacter& courtier = *Person(offering_);
    const CTitle& theirs = Title(5, &R());
    const CTitle& ours = Title(6, &O());
    const CTitle& vassals = Title(7, vassal.GetRuler());
    const CTitle& foreign = Title(8, third.GetRuler());
    const CTitle& unheld = Title(9);
    // A claim must belong to someone of the side whose list it is in, and its title must be held
    // by the other side; vassals and courtiers count with their side. One claim failing either
    // test keeps the request from being queued, while an id that names no claim passes.
    const struct {
        const char* what;
        std::function<void(CPeaceOffer&)> terms;
        bool queued;
    } cases[] = {
        {"a courtier's claim on the receiver's land",
         [&](CPeaceOffer& o) { o.AddOffererGains(Claim(courtier, theirs)); }, true},
        {"the offerer gives up a vassal's claim", [&](CPeaceOffer& o) { o.AddOffererRenounces(Claim(*vassal.GetRuler(), theirs)); },
         true},
        {"the receiver gains a claim on a vassal's land",
         [&](CPeaceOffer& o) { o.AddReceiverGains(Claim(R(), vassals).GetId()); }, true},
        {"ids that name no claim", [&](CPeaceOffer& o) { o.AddReceiverGains(CTQID{kClaimKind, 99}); }, true},
        {"the offerer gains a claim of the receiver's",
         [&](CPeaceOffer& o) { o.AddOffererGains(Claim(R(), ours)); }, false},
        {"a third country's claim", [&](CPeaceOffer& o) { o.AddReceiverRenounces(Claim(*third.GetRuler(), ours)); },
         false},
        {"a title of a third country", [&](CPeaceOffer& o) { o.AddOffererGains(Claim(O(), foreign)); }, false},
        {"a title nobody holds", [&](CPeaceOffer& o) { o.AddOffererGains(Claim(O(), unheld)); }, false},
        {"the receiver renounces a claim on its own land",
         [&](CPeaceOffer& o) { o.AddReceiverRenounces(Claim(R(), theirs)); }, false},
    };
    for (const auto& c : cases) {
        CPeaceOffer offer = Offer();
        c.terms(offer);
        const CSueForPeaceRequest sent(kOffering, kReceiving, offer);
        // Posting puts the request on the scheduler as an event, which is taken from there to play
        // the part of one received.
        sent.PostRequestEvent();
        const std::vector<CTQEvent*> posted = QueuedOfType(CTQEVT_REQUEST_SUE_FOR_PEACE);
        ASSERT_EQ(posted.size(), 1U) << c.what;
        // As it arrives from the offering side's machine.
        const std::unique_ptr<CTQEvent> arrived(CreateEventFromNet(posted.front()));
        // The arrived event is created before this, as clearing drops the posted one. With the
        // scheduler empty, the count below sees only what handling the request adds.
        GetScheduler()->Clear();

        CRequestQueue queue;
        RequestQueueHandleEvent(queue, arrived.get());
        EXPECT_EQ(queue.GetCount(), c.queued ? 1U : 0U) << c.what;
        EXPECT_EQ(QueuedOfType(CTQEVT_REQUEST_SUE_FOR_PEACE).size(), c.queued ? 1U : 0U) << "shown to the receiver: " << c.what;
        DeleteRequestQueue(queue);
        GetScheduler()->Clear();
    }
}

TEST_F(PeaceOfferTest, TheHostRefusesAmountsThatAreNoNumbersOrMoreGoldThanThePayerHas)
{
    // A not-a-number value makes every ordered comparison false, so a plain check for too much
    // gold could let it through. Infinite gold is tried with both signs because the sign says who
    // pays.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The receiving party pays positive gold, the offering party negative gold; each at
    // most what it has, and nothing when it is in debt.
    const struct {
        const char* what;
        float offererGold;
        float receiverGold;
        CSimpleScore money;
        // This tells whether the terms are valid at all, the next field whether the host takes
        // them. They differ when the numbers are finite but the payer has too little gold.
        bool finite;
        bool queued;
    } cases[] = {
        {"the receiver pays all it has", 100.0F, 300.0F, {300.0F, 0.0F, 0.0F}, true, true},
        {"the receiver pays more than it has", 100.0F, 300.0F, {300.5F, 0.0F, 0.0F}, true, false},
        {"the offerer pays all it has", 100.0F, 300.0F, {-100.0F, 0.0F, 0.0F}, true, true},
        {"the offerer pays more than it has", 100.0F, 300.0F, {-100.5F, 0.0F, 0.0F}, true, false},
        {"a receiver in debt pays nothing", 100.0F, -50.0F, {1.0F, 0.0F, 0.0F}, true, false},
        {"an offerer in debt pays nothing", -50.0F, 300.0F, {-1.0F, 0.0F, 0.0F}, true, false},
        {"a white peace between debtors", -50.0F, -50.0F, {0.0F, 0.0F, 0.0F}, true, true},
        {"prestige and piety beside the gold", 100.0F, 300.0F, {10.0F, 5.0F, -5.0F}, true, true},
        {"gold that is no number", 100.0F, 300.0F, {nan, 0.0F, 0.0F}, false, false},
        {"endless gold", 100.0F, 300.0F, {inf, 0.0F, 0.0F}, false, false},
        {"endless gold the other way", 100.0F, 300.0F, {-inf, 0.0F, 0.0F}, false, false},
        {"prestige that is no number", 100.0F, 300.0F, {0.0F, nan, 0.0F}, false, false},
        {"endless piety", 100.0F, 300.0F, {0.0F, 0.0F, -inf}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // AddScore adds, so the difference to the wanted amount is passed: from 300 to -50 that is
        // -350.
        O().AddScore(CSimpleScore(c.offererGold - O().GetScore().GetGold(), 0.0F, 0.0F));
        R().AddScore(CSimpleScore(c.receiverGold - R().GetScore().GetGold(), 0.0F, 0.0F));
        CPeaceOffer offer = Offer();
        offer.SetMoney(c.money);
        const CSueForPeaceRequest sent(kOffering, kReceiving, offer);
        sent.PostRequestEvent();
        const std::vector<CTQEvent*> posted = QueuedOfType(CTQEVT_REQUEST_SUE_FOR_PEACE);
        ASSERT_EQ(posted.size(), 1U);
        const std::unique_ptr<CTQEvent> arrived(CreateEventFromNet(posted.front()));
        GetScheduler()->Clear();

        EXPECT_EQ(CPeaceOffer::CPeaceOfferFromEvent(*arrived).IsValid(), c.finite);
        CRequestQueue queue;
        RequestQueueHandleEvent(queue, arrived.get());
        EXPECT_EQ(queue.GetCount(), c.queued ? 1U : 0U);
        DeleteRequestQueue(queue);
        GetScheduler()->Clear();
    }
}

TEST(PeaceDemoDataTest, TheDemoTextsHoldTheTermsKeysWithTheirArguments)
{
    using A = TextArgument;
    // Each key lists the arguments its text must take, in order: kText for a %s and kInt for a %d,
    // as in the test texts above. A demo text with other placeholders would not fit the values the
    // terms pass in.
    const DemoTextKey keys[] = {
        {"POPUP_PEACE_YIELD", {A::kText, A::kText}}, {"POPUP_PEACE_GIVEN", {A::kText}},
        {"POPUP_PEACE_INDEMNITIES", {A::kText, A::kInt}}, {"POPUP_PEACE_WHITE", {}},
        {"POPUP_PEACE_WE_YIELD", {}}, {"POPUP_PEACE_WE_CLAIM", {}},
        {"POPUP_PEACE_THEY_YIELD", {}}, {"POPUP_PEACE_THEY_CLAIM", {}},
        {"POPUP_PEACE_WE_PAY", {A::kInt}}, {"POPUP_PEACE_THEY_PAY", {A::kInt}},
    };
    ExpectDemoTexts(keys);
}

} // namespace
