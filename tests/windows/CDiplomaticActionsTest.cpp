/** @file CDiplomaticActionsTest.cpp Tests of the actions without candidates: offering an alliance or vassalization, sending a gift, mobilising one host or all of them. */
#include "windows/CGrandMobilizationAction.h"
#include "windows/CMobilizeHostAction.h"
#include "windows/COfferAllianceAction.h"
#include "windows/CSendGiftAction.h"
#include "windows/CVassalizeAction.h"

#include "core/CSimpleScore.h"
#include "drawing/CVideo.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "support/QueuedEvents.h"
#include "widgets/CSlider.h"

#include "ActionRecords.h"
#include "ActionWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The height at which the gift's panel is drawn. The row of pixels tested later is counted from
// it, so both must use the same value.
constexpr std::int32_t kOriginY = 80;

// Shared ground for actions that are reached through the real action window. A test arranges the
// realms, calls View on a country, fetches the action with Get, and then reads its texts or
// performs it and looks for the events.
class DiplomaticActionsTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {
            {"NOALLY_NONINDE", "Not free"},
            {"NOALLY_WAR", "At war"},
            {"NOALLY_ALREADY", "Allied"},
            {"NOALLY_TOOMANY", "Too many"},
            {"NOALLY_LIEGE", "Our liege"},
            {"NOALLY_NOTVASSAL", "Our vassal"},
            {"ALLY_INFO_IRO", "Ally"},
            {"IW_VASSAL_IRO_EXPLAIN", "Vassalize"},
            {"IW_VASSALIZE_IRO_TIER_MISMATCH", "A %s over a %s"},
            {"IW_VASSALIZE_IRO_TO_LOYAL", "Loyal"},
            {"MHA_IRO_0", "Mobilise"},
            {"MHA_IRO_1", "No host"},
            {"GMA_IRO_0", "Mobilise all"},
            {"GMA_IRO_1", "No hosts"},
            {"IW_GIVE_GOLD_TEXT", "%d"},
        };
    }

    template <class Action>
    Action& Get(CActionWindow::ActionIndex index)
    {
        // The cast is to a reference, so an index that leads to another kind of action throws
        // std::bad_cast and the test fails at once.
        return dynamic_cast<Action&>(Window().GetAction(index));
    }

    static void SetGold(CCharacter& ruler, float gold)
    {
        // A score can only be added to here, so the difference is added: going from 50 to -20 adds
        // -70. The two zeros leave the other parts of the score alone.
        ruler.AddScore(CSimpleScore(gold - ruler.GetScore().GetGold(), 0.0F, 0.0F));
    }

    /// What the rank of the ruler's primary title calls him.
    static std::string RankWord(const CCharacter& ruler) { return ruler.GetPrimaryTitle()->GetHolderRankText(ruler); }
};

TEST_F(DiplomaticActionsTest, TheAllianceTooltipGivesTheFirstReasonAgainstTheOffer)
{
    // Each case builds its realm in the slot it is given and puts any liege or ally it needs 100
    // slots higher, so the two never meet: slot 41 has its liege in 141.
    const struct {
        const char* what;
        std::function<CTQCountry*(std::int32_t slot)> make; ///< the viewed country in the slot
        const char* tooltip;
        bool offered;
    } cases[] = {
        {"a free realm",
         [this](std::int32_t slot) { return Realm(slot, kReligionCatholic, GetDuchyTier())->GetCountry(); }, "Ally",
         true},
        {"a loyal vassal of another",
         [this](std::int32_t slot) {
             CCharacter* vassal = Realm(slot, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, Realm(slot + 100, kReligionCatholic, GetDuchyTier()));
             vassal->SetLoyalty(0.8F);
             return vassal->GetCountry();
         },
         "Not free", false},
        {"our vassal at war with us",
         [this](std::int32_t slot) {
             CCharacter* vassal = Realm(slot, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, ours_);
             player_->RebuildVassals();
             // This vassal differs from the one in the next case only by the war, and the war is
             // the reason given. It therefore comes before the reason that he is our vassal.
             AtWar(*player_, *vassal->GetCountry());
             return vassal->GetCountry();
         },
         "At war", false},
        {"our vassal at peace",
         [this](std::int32_t slot) {
             CCharacter* vassal = Realm(slot, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, ours_);
             player_->RebuildVassals();
             return vassal->GetCountry();
         },
         "Our vassal", false},
        {"an ally already",
         [this](std::int32_t slot) {
             CTQCountry* ally = Realm(slot, kReligionCatholic, GetDuchyTier())->GetCountry();
             // Sets the alliance on the player's country for this one slot, not in our ruler's
             // list of allies, so it does not touch the cases after it.
             player_->SetAlliedWith(slot);
             return ally;
         },
         "Allied", false},
        {"one ally too many",
         [this](std::int32_t slot) {
             // The ally is a third ruler, not the one viewed. One ally is already enough for our
             // ruler to be refused another.
             ours_->GetAllies().AddTail(Realm(slot + 100, kReligionCatholic, GetDuchyTier()));
             return Realm(slot, kReligionCatholic, GetDuchyTier())->GetCountry();
         },
         "Too many", false},
        {"our liege's realm, ourselves disloyal",
         [this](std::int32_t slot) {
             CCharacter* liege = Realm(slot, kReligionCatholic, GetKingdomTier());
             rulerTitles_.MakeVassal(*ours_, liege);
             ours_->SetLoyalty(0.2F);
             return liege->GetCountry();
         },
         "Our liege", false},
    };
    std::int32_t slot = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot moves on after use, so the realms viewed stand in 40 to 46.
        View(c.make(slot++));
        auto& alliance = Get<COfferAllianceAction>(CActionWindow::kOfferAlliance);
        EXPECT_STREQ(alliance.GetTooltip(0, 0), c.tooltip);
        EXPECT_EQ(alliance.IsAvailable(), c.offered);
        // For an alliance, sealing is possible exactly when the offer is available, unlike the
        // declaration of war, whose seal stays enabled.
        EXPECT_EQ(alliance.CanPerform(), c.offered);
        // Each case's ties are undone for the next.
        ours_->GetAllies().RemoveAll();
        // Needed after the case that puts us under a liege; otherwise a later case would judge us
        // as a vassal.
        ours_->SetLiege(nullptr);
    }
}

TEST_F(DiplomaticActionsTest, ASealedAllianceOfferGoesOutAsARequest)
{
    View(Realm(40, kReligionCatholic, GetDuchyTier())->GetCountry());
    Get<COfferAllianceAction>(CActionWindow::kOfferAlliance).Perform();
    // Sealing queues one request and does not itself make the alliance.
    EXPECT_EQ(QueuedOfType(CTQEVT_REQUEST_OFFER_ALLIANCE).size(), 1u);
}

TEST_F(DiplomaticActionsTest, TheVassalizationTooltipNamesTheTiersAndTheRulersLoyalty)
{
    const struct {
        const char* what;
        const CTier* tier;
        float loyalty; ///< to a liege of his own; none below 0
        bool tierLine;
        bool loyalLine;
    } cases[] = {
        {"a free county", GetCountyTier(), -1.0F, false, false},
        {"a free kingdom", GetKingdomTier(), -1.0F, true, false},
        {"a county loyal to its liege", GetCountyTier(), 0.5F, false, true},
        {"a kingdom loyal to its liege", GetKingdomTier(), 0.9F, true, true},
    };
    std::int32_t slot = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCharacter* them = Realm(slot, kReligionCatholic, c.tier);
        // A negative loyalty means that the ruler is free: he gets no liege and his loyalty is not
        // touched.
        if (c.loyalty >= 0.0F) {
            rulerTitles_.MakeVassal(*them, Realm(slot + 100, kReligionCatholic, GetKingdomTier()));
            them->SetLoyalty(c.loyalty);
        }
        // Moved on only after the liege's slot was worked out from the same number.
        ++slot;
        View(them->GetCountry());
        auto& vassalize = Get<CVassalizeAction>(CActionWindow::kVassalize);
        // Built up in the order the tooltip uses: the tiers first, then the loyalty, each on a
        // line of its own. The last case has both. The plain text appears only when neither
        // objection applies.
        std::string expected;
        if (!c.tierLine && !c.loyalLine) {
            expected = "Vassalize";
        }
        if (c.tierLine) {
            // The words for the ranks are asked of the titles, so the test does not depend on what
            // a rank is called.
            expected += "A " + RankWord(*ours_) + " over a " + RankWord(*them) + "\n";
        }
        if (c.loyalLine) {
            expected += "Loyal\n";
        }
        EXPECT_EQ(vassalize.GetTooltip(0, 0), expected);
        EXPECT_EQ(vassalize.IsAvailable(), !c.tierLine && !c.loyalLine);
    }
    // A new free county, because the realm viewed last, a loyal kingdom, cannot be vassalized.
    View(Realm(60, kReligionCatholic, GetCountyTier())->GetCountry());
    Get<CVassalizeAction>(CActionWindow::kVassalize).Perform();
    EXPECT_EQ(QueuedOfType(CTQEVT_REQUEST_OFFER_VASSALIZATION).size(), 1u);
}

TEST_F(DiplomaticActionsTest, TheGiftsSliderEndsAtOurRulersGoldAndStartsWithinIt)
{
    View(Realm(40, kReligionCatholic, GetDuchyTier())->GetCountry());
    auto& gift = Get<CSendGiftAction>(CActionWindow::kSendGift);
    const struct {
        float gold;
        float spanEnd; ///< of the slider's range, 0 to 1000
        float firstOffer;
    } cases[] = {
        {50.0F, 0.05F, 50.0F}, {-20.0F, 0.0F, 0.0F}, {500.0F, 0.5F, 100.0F}, {2000.0F, 1.0F, 100.0F},
    };
    // The end of the span is the gold as a share of 1000, held between 0 and 1: 50 gives 0.05,
    // 2000 gives 1 and -20 gives 0. The first offer is 100 or all the gold if that is less, and
    // never below 0.
    for (const auto& c : cases) {
        SetGold(*ours_, c.gold);
        // The slider takes its range and first offer from the ruler's gold at this call, so it
        // must follow the change of gold.
        gift.RebuildCandidates();
        EXPECT_FLOAT_EQ(gift.GetSlider().GetSpanStart(), 0.0F) << c.gold;
        EXPECT_FLOAT_EQ(gift.GetSlider().GetSpanEnd(), c.spanEnd) << c.gold;
        EXPECT_FLOAT_EQ(gift.GetSlider().GetValue(), c.firstOffer) << c.gold;
    }
    // A realm without a ruler has no gold to give.
    player_->SetRuler(nullptr);
    gift.RebuildCandidates();
    EXPECT_FLOAT_EQ(gift.GetSlider().GetSpanEnd(), 0.0F);
    EXPECT_FLOAT_EQ(gift.GetSlider().GetValue(), 0.0F);
    // The ruler is put back before the remaining checks.
    player_->SetRuler(ours_);
    // A gift needs no condition here, and it has neither a tooltip nor a cost text: both answers
    // are null.
    EXPECT_TRUE(gift.IsAvailable());
    EXPECT_TRUE(gift.CanPerform());
    EXPECT_EQ(gift.GetTooltip(0, 0), nullptr);
    EXPECT_EQ(gift.GetCostText(0, 0), nullptr);
}

TEST_F(DiplomaticActionsTest, TheSumIsShownInWholeGoldCutTowardsZero)
{
    View(Realm(40, kReligionCatholic, GetDuchyTier())->GetCountry());
    auto& gift = Get<CSendGiftAction>(CActionWindow::kSendGift);
    // Rounding would turn 99.6 into "100", one glyph more, which is how the pixels below can tell
    // rounding from cutting.
    gift.GetSlider().SetValue(99.6F);
    CImage& screen = *CVideo::GetDrawingImage();
    // Blanks the shared image, so that white left from an earlier drawing cannot pass for a glyph.
    screen.Fill(0);
    gift.Draw(0, kOriginY, &screen);
    // "99", two glyphs 4 wide, centred on 112; "100" would reach 106 and 117.
    const std::int32_t y = kOriginY + 508 + 1;
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    // Two glyphs of 4 fill the eight columns 108 to 115. The outermost two must be white and their
    // neighbours, 107 and 116, must not, which fixes both the width and the place of the text.
    EXPECT_EQ(PixelAt(screen, 108, y), white);
    EXPECT_EQ(PixelAt(screen, 115, y), white);
    EXPECT_NE(PixelAt(screen, 107, y), white);
    EXPECT_NE(PixelAt(screen, 116, y), white);
}

TEST_F(DiplomaticActionsTest, ASealedGiftIsCarriedOutAtOnceAndAStartingOfferNeverPutsUsInDebt)
{
    // His gold is not reset between the cases, so it adds up: 100 after the first gift, 150 after
    // the second, and still 150 after the third. Ours is set anew each time.
    CCharacter* them = Realm(40, kReligionCatholic, GetDuchyTier());
    View(them->GetCountry());
    auto& gift = Get<CSendGiftAction>(CActionWindow::kSendGift);
    const struct {
        float gold;
        float oursAfter;
        float theirsAfter;
    } cases[] = {
        {500.0F, 400.0F, 100.0F}, // the first offer of 100
        {50.0F, 0.0F, 150.0F},    // all of his 50, not 100
        {-20.0F, -20.0F, 150.0F}, // nothing from a ruler in debt
    };
    for (const auto& c : cases) {
        SetGold(*ours_, c.gold);
        // Brings the slider back to the first offer for the new gold; without it the second case
        // would still offer 100 against a purse of 50.
        gift.RebuildCandidates();
        gift.Perform();
        EXPECT_FLOAT_EQ(ours_->GetScore().GetGold(), c.oursAfter) << c.gold;
        EXPECT_FLOAT_EQ(them->GetScore().GetGold(), c.theirsAfter) << c.gold;
    }
    // Processed here and now, never waiting in the queue.
    EXPECT_TRUE(QueuedOfType(CTQEVT_SENDGIFT).empty());
}

TEST_F(DiplomaticActionsTest, MobilisingOurselvesQueuesOurHostOfKindOneAndTheGrandMobilisationKindThree)
{
    auto& host = Get<CMobilizeHostAction>(CActionWindow::kMobilizeHost);
    auto& all = Get<CGrandMobilizationAction>(CActionWindow::kGrandMobilization);
    View(player_.get());
    // Nothing has been added to the demesne yet, so both actions refuse, each with its own text.
    EXPECT_FALSE(host.IsAvailable());
    EXPECT_STREQ(host.GetTooltip(0, 0), "No host");
    EXPECT_FALSE(all.IsAvailable());
    EXPECT_STREQ(all.GetTooltip(0, 0), "No hosts");

    // A province of his demesne that we control, free of divisions.
    ours_->GetDemesne().AddTail(4);
    // The province must be in the ruler's demesne and also belong to the player's country; the
    // line above does the first, this one the second.
    Owned(4, player_.get());
    // The same two actions now answer differently without the window being viewed again, so they
    // look at the world when asked.
    EXPECT_TRUE(host.IsAvailable());
    EXPECT_TRUE(host.CanPerform());
    EXPECT_STREQ(host.GetTooltip(0, 0), "Mobilise");
    EXPECT_TRUE(all.IsAvailable());
    EXPECT_STREQ(all.GetTooltip(0, 0), "Mobilise all");

    // Both actions send the same type of event and differ only in the kind it carries.
    const struct {
        CAction* action;
        std::int32_t kind;
    } cases[] = {{&host, 1}, {&all, 3}};
    for (const auto& c : cases) {
        c.action->Perform();
        // No request goes out: the mobilisation itself is queued, addressed to the player's own
        // id.
        EXPECT_TRUE(QueuedOfType(CTQEVT_REQUEST_MOBILIZE_HOST).empty()) << c.kind;
        // These pointers still belong to the scheduler's queue, so they may be read only until the
        // loop below deletes the events.
        const std::vector<CTQEvent*> queued = QueuedOfType(CTQEVT_MOBILIZE_HOST);
        ASSERT_EQ(queued.size(), 1u) << c.kind;
        const CTQCountryIntEvent event(*queued[0]);
        EXPECT_EQ(event.GetReceiver(), player_->GetId()) << c.kind;
        EXPECT_EQ(event.Get(CTQCountryIntEventData::country), kLocalSlot) << c.kind;
        EXPECT_EQ(event.Get(CTQCountryIntEventData::value), c.kind);
        // Empties the queue so that the second case finds just its own event. A popped event
        // belongs to the caller, hence the delete.
        while (CTQEvent* done = GetScheduler()->Pop()) {
            delete done;
        }
    }
}

} // namespace
