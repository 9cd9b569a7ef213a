/** @file CWarScoreTest.cpp Tests of the war score, the terms each side asks for and the peace offers it sends. */
#include "military/CWar.h"

#include "core/CSimpleScore.h"
#include "events/CTQEvent.h"
#include "military/CPeaceOffer.h"
#include "military/WarWorld.h"
#include "realm/CAttributeTuple.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each test builds its wars, provinces and gold on the WarWorld fixture and adds claims here. The
// claims are owned by this class and not by WarWorld, so they need their own clean-up.
class WarScoreTest : public WarWorld {
protected:
    void TearDown() override
    {
        // Claims are detached first, then freed, and only then does the base fixture take its
        // world down. Registered claims must not outlive their detachment, and they refer to a
        // title and a character that belong to that world.
        for (const auto& claim : claims_) {
            claim->Detach();
        }
        claims_.clear();
        WarWorld::TearDown();
    }

    /// A claim of the character on the ruler's own title.
    CClaim& Claim(CCharacter& claimant, CCharacter& ruler)
    {
        // Ensure is called here, so a test can lay a claim without first setting up the ruler's
        // title.
        CTitle& title = rulerTitles_.Ensure(ruler);
        claims_.push_back(std::make_unique<CClaim>(title.GetIndex(), claimant.GetId()));
        CClaim& claim = *claims_.back();
        // The number is the list size after the push, so the first claim gets 1. Ids stay distinct
        // as long as claims are taken off the back only; a claim added after a pop_back gets the
        // removed one's number again.
        claim.SetId(CTQID{13, static_cast<std::int32_t>(claims_.size())});
        claim.Register();
        return claim;
    }

    // Adds to what the character already has; a negative amount takes gold away, which the tests
    // use to undo an earlier gift.
    static void GiveGold(CCharacter& character, float gold) { character.AddScore(CSimpleScore(gold, 0.0F, 0.0F)); }

    /// How many requests went out since the last call.
    static std::size_t RequestsSent() { return TakeQueued().size(); }

    // Held by pointer so that the references returned by Claim stay valid when the vector grows.
    std::vector<std::unique_ptr<CClaim>> claims_;
};

// A battle is worth the loser's losses divided by 500, positive when the war's aggressor won it.
// 200 fallen would give 0.4 and are raised to 1. The aggressor is the winner when attackerWon and
// aggressorIsAttacker agree, so false and false with 1000 fallen gives +2.
TEST_F(WarScoreTest, BattlesCountTheLosersLossesInPointsOfFiveHundredAtLeastOneEach)
{
    const struct {
        const char* what;
        bool attackerWon;
        bool aggressorIsAttacker;
        float loserLosses;
        float score;
    } cases[] = {
        {"no battle", true, true, -1.0F, 0.0F},
        {"the aggressor wins, 1500 fall", true, true, 1500.0F, 3.0F},
        {"the aggressor loses, 200 fall", false, true, 200.0F, -1.0F},
        {"the aggressor defends and wins, 1000 fall", false, false, 1000.0F, 2.0F},
        {"the aggressor defends and loses, 2500 fall", true, false, 2500.0F, -5.0F},
    };
    for (const auto& c : cases) {
        CWar& war = War(1, rulerA_, rulerB_);
        // Negative losses mark the row that fights no battle and must leave the score at 0.
        if (c.loserLosses >= 0.0F) {
            CBattleResult battle = Battle(1, c.attackerWon, c.loserLosses);
            // The winner is stated as the battle's attacker or defender, so this flag is what ties
            // the result to a side of the war. It has to be set before the battle is added.
            battle.aggressorIsAttacker = c.aggressorIsAttacker ? 1U : 0U;
            AddBattle(war, battle);
        }
        EXPECT_FLOAT_EQ(war.GetWarScore(), c.score) << c.what;
        // War 1 is created anew for each row, so no battle carries over into the next one's score.
        DeleteWars(wars_);
    }
}

TEST_F(WarScoreTest, AnOccupiedProvinceAddsItsValueForTheOccupier)
{
    Owned(1, &a_);
    Owned(2, &b_);
    Owned(3, &b_);
    CWar& war = War(1, rulerA_, rulerB_);
    AddBattle(war, Battle(1, true, 1500.0F)); // 3 points
    // Only control changes hands; the province is still owned by b's country. Now a controls 1 and
    // 3 and b controls 2, so neither side is without land.
    GetProvince(3)->LinkController(&a_);
    const float value = GetProvince(3)->GetValue();
    EXPECT_FLOAT_EQ(war.GetWarScore(), 3.0F + value) << "both sides keep land of their own";

    GetProvince(3)->LinkController(&b_);
    GetProvince(1)->LinkController(&b_);
    // At 500 gold a point this would shift the score by 2 if the money were counted.
    GiveGold(rulerB_, 1000.0F);
    EXPECT_FLOAT_EQ(war.GetWarScore(), 3.0F - GetProvince(1)->GetValue())
        << "an attacker without land and without claims loses nothing more: the money does not count";
}

// Without a battle the score consists of two parts only: the value of the occupied province and
// the worth of the attacker's claims.
TEST_F(WarScoreTest, AnAttackerLeftWithoutLandLosesTheWorthOfHisTotalVictory)
{
    Owned(1, &a_);
    Owned(2, &b_);
    CWar& war = War(1, rulerA_, rulerB_);
    const CClaim& claim = Claim(rulerA_, rulerB_);
    GiveGold(rulerB_, 1000.0F);
    GetProvince(1)->LinkController(&b_); // the defender occupies the attacker's only province

    // The expected worth is taken from an offer holding the claim and no money, so the defender's
    // 1000 gold must not show up in the score.
    CPeaceOffer total(&war, &rulerA_, &rulerB_);
    total.AddOffererGains(claim);
    const float worth = total.GetPeaceOfferValue();
    // A claim worth nothing would let the comparisons below pass without testing the extra term.
    ASSERT_GT(worth, 0.0F);
    EXPECT_FLOAT_EQ(war.GetWarScore(), -GetProvince(1)->GetValue() - worth);

    // Turned round: the defender without land while the attacker occupies.
    GetProvince(1)->LinkController(&a_);
    // Control of province 1 has gone back to a, and b now controls nothing. The same worth, that
    // of the attacker's claim, is added instead of subtracted.
    GetProvince(2)->LinkController(&a_);
    EXPECT_FLOAT_EQ(war.GetWarScore(), GetProvince(2)->GetValue() + worth);
}

// The share is the liege war's score times loyalty times 0.5: 3 points at loyalty 0.5 give 0.75.
// It is positive when vassal and liege stand on the same side of their wars, both attacking or
// both defending, and negative otherwise.
TEST_F(WarScoreTest, ALiegesWarAgainstTheSameEnemyCountsHalfAsLoyallyAsTheVassalServes)
{
    const struct {
        const char* what;
        bool vassalAttacks;
        bool liegeAttacks;
        float loyalty;
        float score; ///< for the attacker of the vassal's war
    } cases[] = {
        {"the vassal attacks, his liege attacks the enemy too, loyalty 1", true, true, 1.0F, 1.5F},
        {"the vassal attacks, his liege attacks the enemy too, loyalty 0.5", true, true, 0.5F, 0.75F},
        {"the vassal attacks, the enemy attacks his liege", true, false, 1.0F, -1.5F},
        {"the vassal defends, his liege attacks the enemy", false, true, 1.0F, -1.5F},
        {"the vassal defends, the enemy attacks his liege", false, false, 1.0F, 1.5F},
    };
    rulerTitles_.MakeVassal(rulerA_, &rulerC_);
    for (const auto& c : cases) {
        rulerA_.SetLoyalty(c.loyalty);
        CWar& own = c.vassalAttacks ? War(1, rulerA_, rulerB_) : War(1, rulerB_, rulerA_);
        CWar& liegeWar = c.liegeAttacks ? War(2, rulerC_, rulerB_) : War(2, rulerB_, rulerC_);
        AddBattle(liegeWar, Battle(1, true, 1500.0F)); // 3 points for the liege war's attacker
        // The vassal's own war has no battle, so the whole score comes from the liege's war.
        EXPECT_FLOAT_EQ(own.GetWarScore(), c.score) << c.what;
        DeleteWars(wars_);
    }
}

// The victory is worth the larger of two amounts: the liege's own terms, or the vassal's terms
// times loyalty times 0.5. The second is considered only at a loyalty above 0.4, and the row at
// exactly 0.4 holds that edge.
TEST_F(WarScoreTest, ALiegesVictoryIsWorthHisLoyalVassalsHalvedVictoryWhenThatIsMore)
{
    // c is a's liege; a holds a claim on b's title and both fight b. 500 gold make a point.
    enum class Worth { None, Own, VassalsHalf };
    const struct {
        const char* what;
        bool vassalAttacks;
        float loyalty;
        float opponentGold;
        bool minor;
        Worth worth;
    } cases[] = {
        {"loyalty 1: half the vassal's claim", true, 1.0F, 0.0F, false, Worth::VassalsHalf},
        {"loyalty 0.5: a quarter of it", true, 0.5F, 0.0F, false, Worth::VassalsHalf},
        {"loyalty 0.4 is not above 0.4: the liege's own nothing", true, 0.4F, 0.0F, false, Worth::None},
        {"the vassal defends against b", false, 1.0F, 0.0F, false, Worth::VassalsHalf},
        {"the minor victory alike", true, 1.0F, 0.0F, true, Worth::VassalsHalf},
        {"b's gold, worth more than the claim, makes the liege's own terms larger", true, 1.0F, 50000.0F, false,
         Worth::Own},
        {"a minor victory takes no gold", true, 1.0F, 50000.0F, true, Worth::VassalsHalf},
    };
    rulerTitles_.MakeVassal(rulerA_, &rulerC_);
    const CClaim& claim = Claim(rulerA_, rulerB_);
    GiveGold(rulerA_, 5000.0F); // b's to win from a, no part of c's worth
    for (const auto& c : cases) {
        rulerA_.SetLoyalty(c.loyalty);
        GiveGold(rulerB_, c.opponentGold);
        CWar& own = c.vassalAttacks ? War(1, rulerA_, rulerB_) : War(1, rulerB_, rulerA_);
        CWar& liegeWar = War(2, rulerC_, rulerB_);

        // Measures the claim alone, without money, as the base for the expected values.
        CPeaceOffer claimOnly(&own, &rulerA_, &rulerB_);
        claimOnly.AddOffererGains(claim);
        const float claimWorth = claimOnly.GetPeaceOfferValue();
        ASSERT_GT(claimWorth, 0.0F);
        const float goldWorth = c.minor ? 0.0F : c.opponentGold / 500.0F;
        // The liege has no claim of his own, so his terms are worth b's gold alone: 50000 / 500 =
        // 100. The vassal's terms hold the claim as well as the gold before they are scaled down.
        const float expected = c.worth == Worth::Own ? goldWorth
                               : c.worth == Worth::VassalsHalf ? (claimWorth + goldWorth) * c.loyalty * 0.5F
                                                               : 0.0F;
        if (c.worth == Worth::Own) {
            // At loyalty 1 the vassal's share is half of claim plus gold, which stays below the
            // gold only while the claim is worth less than the gold. Otherwise the row would no
            // longer show the liege's own terms winning.
            ASSERT_GT(goldWorth, claimWorth) << "the fixture's gold must outweigh the claim";
        }
        const float value = c.minor ? liegeWar.GetMinorVictoryValue(&rulerC_) : liegeWar.GetTotalVictoryValue(&rulerC_);
        EXPECT_FLOAT_EQ(value, expected) << c.what;
        // Takes the row's gold back, since GiveGold adds up and the characters outlive the loop's
        // wars.
        GiveGold(rulerB_, -c.opponentGold);
        DeleteWars(wars_);
    }
}

// With no battles and no claims the offset alone sets the sum: 10 points at 500 gold make 5000.
// The payer's gold caps it, so 1200 gold pays 1200, and a debt pays 0. A negative amount means
// that the offerer pays.
TEST_F(WarScoreTest, BalancedTermsMakeTheSideThatGainsTooMuchPayNoMoreThanItHas)
{
    const struct {
        const char* what;
        float offset;
        float partyGold;
        float opponentGold;
        float money; ///< what the receiver pays the offerer
    } cases[] = {
        {"admitting loss, rich", -10.0F, 8000.0F, 0.0F, -5000.0F},
        {"admitting loss, 1200 gold", -10.0F, 1200.0F, 0.0F, -1200.0F},
        {"admitting loss, no gold", -10.0F, 0.0F, 0.0F, 0.0F},
        {"claiming more, the opponent rich", 10.0F, 0.0F, 8000.0F, 5000.0F},
        {"claiming more, the opponent with 700", 10.0F, 0.0F, 700.0F, 700.0F},
        {"claiming more, the opponent in debt", 10.0F, 0.0F, -300.0F, 0.0F},
    };
    for (const auto& c : cases) {
        // Adds the difference to the present gold, which sets it to the row's figure. After the
        // row with 8000, the one with 1200 adds -6800.
        rulerA_.AddScore(CSimpleScore(c.partyGold - rulerA_.GetScore().GetGold(), 0.0F, 0.0F));
        rulerB_.AddScore(CSimpleScore(c.opponentGold - rulerB_.GetScore().GetGold(), 0.0F, 0.0F));
        CWar& war = War(1, rulerA_, rulerB_);
        const CPeaceOffer terms = war.BuildBalancedTerms(&rulerA_, c.offset);
        EXPECT_FLOAT_EQ(terms.GetMoney().GetGold(), c.money) << c.what;
        EXPECT_TRUE(terms.GetOffererGains().IsEmpty()) << c.what;
        DeleteWars(wars_);
    }
}

TEST_F(WarScoreTest, BalancedTermsWeighEachClaimByTheRatioOfTheSidesDiplomacy)
{
    // Diplomacy 10 gives a factor of 1.0, diplomacy 0 one of 0.5. Each claim is on the
    // other ruler's only title, worth 25, and undated, so also worth 25. With no battle
    // the war score is 0 and the target is the offset. A gain is taken when
    // (dO / dP) x 25 falls below the target; a claim is given up when the target lies
    // below -(dP / dO) x 25.
    enum List { kNone, kOffererGains, kOffererRenounces, kReceiverRenounces, kReceiverGains };
    // The offset of 20 lies between 12.5 and 50, so the ratio decides each row. Unweighted, the
    // claim's 25 would exceed 20 and no claim would ever move.
    const struct {
        const char* what;
        float partyDiplomacy;
        float opponentDiplomacy;
        float offset;
        bool partysClaim; ///< the claim is the party's on the opponent's title, else the reverse
        List expected;
    } cases[] = {
        {"own claim, the opponent weaker: 12.5 < 20", 10.0F, 0.0F, 20.0F, true, kOffererGains},
        {"own claim, the opponent stronger: 50 > 20", 0.0F, 10.0F, 20.0F, true, kNone},
        {"own claim kept, the party stronger: -20 > -50", 10.0F, 0.0F, -20.0F, true, kNone},
        {"own claim given up, the party weaker: -20 < -12.5", 0.0F, 10.0F, -20.0F, true, kOffererRenounces},
        {"their claim ended, the opponent weaker: 12.5 < 20", 10.0F, 0.0F, 20.0F, false, kReceiverRenounces},
        {"their claim stands, the opponent stronger: 50 > 20", 0.0F, 10.0F, 20.0F, false, kNone},
        {"their claim not granted, the party stronger: -20 > -50", 10.0F, 0.0F, -20.0F, false, kNone},
        {"their claim granted, the party weaker: -20 < -12.5", 0.0F, 10.0F, -20.0F, false, kReceiverGains},
    };
    // Both rulers get their title before the loop, because Claim ensures only the title it is laid
    // on and the rows should start from the same holdings.
    rulerTitles_.Ensure(rulerA_);
    rulerTitles_.Ensure(rulerB_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rulerA_.SetBaseAttributes(CAttributeTuple(0.0F, c.partyDiplomacy, 0.0F, 0.0F, 0.0F, 0.0F));
        rulerB_.SetBaseAttributes(CAttributeTuple(0.0F, c.opponentDiplomacy, 0.0F, 0.0F, 0.0F, 0.0F));
        CWar& war = War(1, rulerA_, rulerB_);
        const CClaim& claim = c.partysClaim ? Claim(rulerA_, rulerB_) : Claim(rulerB_, rulerA_);
        const CPeaceOffer terms = war.BuildBalancedTerms(&rulerA_, c.offset);
        const std::vector<CTQID> none;
        const std::vector<CTQID> one{claim.GetId()};
        // All four lists are compared in every row, so a claim that lands in the wrong list, or in
        // two, fails as well.
        EXPECT_EQ(ListValues(terms.GetOffererGains()), c.expected == kOffererGains ? one : none);
        EXPECT_EQ(ListValues(terms.GetOffererRenounces()), c.expected == kOffererRenounces ? one : none);
        EXPECT_EQ(ListValues(terms.GetReceiverRenounces()), c.expected == kReceiverRenounces ? one : none);
        EXPECT_EQ(ListValues(terms.GetReceiverGains()), c.expected == kReceiverGains ? one : none);
        // The next row must find just its own claim. The reference claim dangles after the pop, so
        // the comparisons have to come before it.
        claims_.back()->Detach();
        claims_.pop_back();
        DeleteWars(wars_);
    }
}

TEST_F(WarScoreTest, TotalAndMinorVictoryTermsTakeTheClaimsOfBothSides)
{
    CWar& war = War(1, rulerA_, rulerB_);
    rulerTitles_.Ensure(rulerB_);
    const CClaim& ours = Claim(rulerA_, rulerB_);
    const CClaim& theirs = Claim(rulerB_, rulerA_);
    GiveGold(rulerB_, 900.0F);

    // A total victory takes the offerer's claim, ends the opponent's claim and collects all of his
    // 900 gold.
    const CPeaceOffer total = war.BuildTotalVictoryTerms(&rulerA_);
    EXPECT_EQ(ListValues(total.GetOffererGains()), (std::vector<CTQID>{ours.GetId()}));
    EXPECT_EQ(ListValues(total.GetReceiverRenounces()), (std::vector<CTQID>{theirs.GetId()}));
    EXPECT_FLOAT_EQ(total.GetMoney().GetGold(), 900.0F);

    // The same situation under a minor victory yields only the gain: the opponent's claim stands
    // and no gold is paid.
    const CPeaceOffer minor = war.BuildMinorVictoryTerms(&rulerA_);
    EXPECT_EQ(ListValues(minor.GetOffererGains()), (std::vector<CTQID>{ours.GetId()}));
    EXPECT_TRUE(minor.GetReceiverRenounces().IsEmpty());
    EXPECT_FLOAT_EQ(minor.GetMoney().GetGold(), 0.0F);

    // Gains are listed from the offerer's point of view, so asking for b's terms puts b's claim
    // there.
    const CPeaceOffer theirMinor = war.BuildMinorVictoryTerms(&rulerB_);
    EXPECT_EQ(ListValues(theirMinor.GetOffererGains()), (std::vector<CTQID>{theirs.GetId()}));

    // Without a claim of his own, a minor victory makes the other renounce one of his.
    CWar& second = War(2, rulerA_, rulerC_);
    // The ruler's claim on b's title still exists but is no use against c, so his gains in this
    // war stay empty.
    const CClaim& third = Claim(rulerC_, rulerA_);
    const CPeaceOffer renounced = second.BuildMinorVictoryTerms(&rulerA_);
    EXPECT_TRUE(renounced.GetOffererGains().IsEmpty());
    EXPECT_EQ(ListValues(renounced.GetReceiverRenounces()), (std::vector<CTQID>{third.GetId()}));

    // 900 - 2000 leaves b at -1100 gold.
    rulerB_.AddScore(CSimpleScore(-2000.0F, 0.0F, 0.0F));
    EXPECT_FLOAT_EQ(war.BuildTotalVictoryTerms(&rulerA_).GetMoney().GetGold(), 0.0F) << "a debt is no payment";
}

// An offer is held back when it is worth the same as the last one and no battle has been fought
// since. The comparison is by worth and not by kind of offer, so a different kind of offer can be
// held back too.
TEST_F(WarScoreTest, TheSameOfferIsNotSentAgainUntilABattleIsFought)
{
    Owned(1, &a_);
    Owned(2, &b_);
    CWar& war = War(1, rulerA_, rulerB_);
    // Each offer tells whether it went out.
    EXPECT_TRUE(war.OfferPeaceMinorVictory(&rulerA_));
    EXPECT_FALSE(war.OfferPeaceMinorVictory(&rulerA_));
    // Reading the count also empties the queue, so each later count covers only the offers made
    // after the previous check.
    EXPECT_EQ(RequestsSent(), 1U);
    AddBattle(war, Battle(1));
    EXPECT_TRUE(war.OfferPeaceMinorVictory(&rulerA_));
    EXPECT_EQ(RequestsSent(), 1U) << "a battle since the last offer";
    EXPECT_FALSE(war.OfferPeaceAdmittingLoss(&rulerA_));
    EXPECT_EQ(RequestsSent(), 0U) << "no gold to pay: the same worth as the last offer";
    GiveGold(rulerA_, 8000.0F);
    EXPECT_TRUE(war.OfferPeaceAdmittingLoss(&rulerA_));
    EXPECT_EQ(RequestsSent(), 1U) << "the gold he offers changes the worth";
    EXPECT_FALSE(war.OfferPeaceAdmittingLoss(&rulerA_));
    EXPECT_EQ(RequestsSent(), 0U);

    EXPECT_TRUE(war.OfferPeaceDraw(&rulerA_));
    EXPECT_TRUE(war.OfferPeaceDraw(&rulerA_));
    EXPECT_EQ(RequestsSent(), 2U) << "a draw is offered every time";

    // Against a party of no country nothing goes out.
    CCharacter courtier;
    courtier.SetId(CTQID{kCharacterKind, 41});
    CWar& stateless = War(2, rulerA_, courtier);
    // Checked for three kinds of offer, including the draw, which is otherwise sent on every call.
    EXPECT_FALSE(stateless.OfferPeaceDraw(&rulerA_));
    EXPECT_FALSE(stateless.OfferPeaceMinorVictory(&rulerA_));
    EXPECT_FALSE(stateless.OfferPeaceTotalVictory(&rulerA_));
    EXPECT_EQ(RequestsSent(), 0U);
}

// The rule against repeating an offer has an exception: a total victory goes out on every call
// once the opponent controls no province.
TEST_F(WarScoreTest, AnUnchangedTotalVictoryIsPressedOnAnOpponentWithoutProvinces)
{
    Owned(1, &a_);
    Owned(2, &b_);
    CWar& war = War(1, rulerA_, rulerB_);
    war.OfferPeaceTotalVictory(&rulerA_);
    war.OfferPeaceTotalVictory(&rulerA_);
    EXPECT_EQ(RequestsSent(), 1U);

    // b's country still owns province 2 and has lost only its control, which is enough for the
    // exception.
    GetProvince(2)->LinkController(&a_);
    war.OfferPeaceTotalVictory(&rulerA_);
    war.OfferPeaceTotalVictory(&rulerA_);
    war.OfferPeaceTotalVictory(&rulerA_);
    EXPECT_EQ(RequestsSent(), 3U) << "the opponent controls nothing";
}

} // namespace
