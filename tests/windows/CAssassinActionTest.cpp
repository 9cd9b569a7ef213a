/** @file CAssassinActionTest.cpp Tests of the assassination action: its candidates, when the seal may send the assassin, the price under the pointer and the order. */
#include "windows/CAssassinAction.h"

#include "core/CSimpleScore.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CharacterEvents.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"

#include "ActionWorld.h"
#include "RecordedOrders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The action is held by pointer so that its life lies inside that of the world it works on: built
// after the base SetUp, gone before the base TearDown. The helpers reach it through its candidate
// list, so a test rebuilds that list before it reads or clicks rows.
class AssassinActionTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        // ASS_COST takes the victim's name, then the price of a secret murder, then that of an
        // exposed one. Each price text ends in a space of its own, which is why the format has
        // none before the slash.
        return {{"ASS_COST", "%s: %s/ %s"},
                {"ASSASSINATE_EXPLAIN", "Murder"},
                {"SCOREGOLD", "gold"},
                {"PRESTIGE", "prestige"},
                {"PIETY", "piety"}};
    }

    void SetUp() override
    {
        ActionWorld::SetUp();
        action_ = std::make_unique<CAssassinAction>("Assassin");
    }

    void TearDown() override
    {
        action_.reset();
        ActionWorld::TearDown();
    }

    /// A character at the court of the country, named.
    CCharacter* Courtier(CTQCountry& court, const char* name)
    {
        CCharacter* courtier = Person(&court);
        courtier->SetName(name);
        return courtier;
    }

    /// The characters of the candidate rows, top to bottom.
    std::vector<CCharacter*> Candidates() const
    {
        std::vector<CCharacter*> candidates;
        for (const CNewListBoxEntry* entry : *action_->GetCandidates()) {
            // The cast is unchecked: it holds only as long as the action fills this list with
            // character rows and nothing else.
            candidates.push_back(static_cast<const CCharacterListBoxEntry*>(entry)->GetCharacter());
        }
        return candidates;
    }

    /// The row of the character becomes the clicked one.
    void Pick(const CCharacter* character)
    {
        // The row is looked up by its character, so a test needs no row numbers. A character
        // without a row leaves the clicked entry as it was.
        for (CNewListBoxEntry* entry : *action_->GetCandidates()) {
            if (static_cast<CCharacterListBoxEntry*>(entry)->GetCharacter() == character) {
                action_->GetCandidates()->SetClickedEntry(entry);
            }
        }
    }

    // AddScore adds, so the difference is passed to arrive at the amount: with 30 gold held and 50
    // wanted it adds 20. Prestige and piety stay as they are.
    void Gold(float amount) { ours_->AddScore(CSimpleScore(amount - ours_->GetScore().GetGold(), 0.0F, 0.0F)); }

    std::unique_ptr<CAssassinAction> action_;
};

TEST_F(AssassinActionTest, TheCourtiersAreCandidatesAndAbroadTheirRulerLast)
{
    CCharacter* ourCourtier = Courtier(*player_, "Odo");
    CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
    CCharacter* first = Courtier(*them->GetCountry(), "Aldo");
    CCharacter* second = Courtier(*them->GetCountry(), "Berno");

    player_->SetViewedCountry(player_.get());
    action_->RebuildCandidates();
    EXPECT_EQ(Candidates(), std::vector<CCharacter*>{ourCourtier});

    // The same action serves both countries; the rows follow the viewed country only once they are
    // rebuilt. At home our own ruler is not among them, abroad the foreign one closes the list.
    player_->SetViewedCountry(them->GetCountry());
    action_->RebuildCandidates();
    EXPECT_EQ(Candidates(), (std::vector<CCharacter*>{first, second, them}));
    EXPECT_TRUE(action_->IsAvailable());
    EXPECT_STREQ(action_->GetTooltip(0, 0), "Murder");
}

TEST_F(AssassinActionTest, TheSealWaitsForALivingVictimWhoseMurderWeCanPayFor)
{
    CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
    CCharacter* victim = Courtier(*them->GetCountry(), "Aldo");
    // The limit is asked of the victim instead of being written down, so the cases stay at the
    // edge, one gold below it and exactly on it, if the cost formula changes.
    const float price = victim->GetAssassinationCost(false).GetGold();
    player_->SetViewedCountry(them->GetCountry());
    const struct {
        const char* what;
        bool pick;
        float gold;
        bool dead;
        bool performable;
    } cases[] = {
        {"nobody picked", false, price, false, false},
        {"a gold short", true, price - 1.0F, false, false},
        {"paid for", true, price, false, true},
        {"dead since his pick", true, price, true, false},
    };
    // All cases share one victim and a death is not undone, so the case that kills him has to stay
    // last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        action_->RebuildCandidates();
        if (c.pick) {
            Pick(victim);
        }
        Gold(c.gold);
        if (c.dead) {
            // He dies after the rebuild and the pick, with the price in hand. The refusal can then
            // come only from looking at the clicked character again, not from a missing row or too
            // little gold.
            victim->SetDeathDate(today_);
        }
        EXPECT_EQ(action_->CanPerform(), c.performable);
    }
}

TEST_F(AssassinActionTest, ThePriceAndTheDescriptionAreThoseOfTheCandidateUnderThePointer)
{
    CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
    CCharacter* victim = Courtier(*them->GetCountry(), "Aldo");
    player_->SetViewedCountry(them->GetCountry());
    action_->RebuildCandidates();
    action_->Draw(0, 0, CVideo::GetDrawingImage());
    // The list stands at (0, 328); its first row holds the point just inside it.
    const CSimpleScore cost = victim->GetAssassinationCost(false);
    const std::string plain = FormatLiteral("%.2f gold ", static_cast<double>(cost.GetGold()));
    // Exposure costs 100 prestige and 100 piety on top. For a cost of 50 gold and nothing else the
    // whole line reads "Aldo: 50.00 gold / 50.00 gold 100.00 prestige 100.00 piety ".
    const std::string exposed = FormatLiteral("%.2f gold %.2f prestige %.2f piety ", static_cast<double>(cost.GetGold()),
                                              static_cast<double>(cost.GetPrestige() + 100.0F),
                                              static_cast<double>(cost.GetPiety() + 100.0F));
    // The null check must be a fatal one, since the next line builds a string from the pointer.
    ASSERT_NE(action_->GetCostText(5, 333), nullptr);
    EXPECT_EQ(std::string(action_->GetCostText(5, 333)), "Aldo: " + plain + "/ " + exposed);
    ASSERT_NE(action_->GetDropDownText(5, 333), nullptr);
    EXPECT_EQ(std::string(action_->GetDropDownText(5, 333)), victim->GetTooltipText());
    // Below the rows, nobody.
    EXPECT_EQ(action_->GetCostText(5, 500), nullptr);
    EXPECT_EQ(action_->GetDropDownText(5, 500), nullptr);
}

TEST_F(AssassinActionTest, SealingSendsTheAssassinToTheCharacterServer)
{
    RecordedOrders orders;
    CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
    player_->SetViewedCountry(them->GetCountry());
    action_->RebuildCandidates();
    // With no row clicked, sealing must queue nothing at all, not an order without a target.
    action_->Perform();
    EXPECT_TRUE(RecordedOrders::TakeQueued().empty());

    // The foreign ruler is picked here, so the order is also shown to work for the last row, which
    // is no courtier.
    Pick(them);
    action_->Perform();
    const std::vector<std::unique_ptr<CTQEvent>> queued = RecordedOrders::TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), 440U);
    EXPECT_EQ(queued[0]->GetDate(), CDate(0, 0, 0));
    EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{2, 10}));
    // The queue holds plain events; the typed one is built from the queued event so that its
    // fields can be read by name.
    const CTQAssassinateEvent order(*queued[0]);
    EXPECT_EQ(order.Get(CTQAssassinateEventData::actor), ours_->GetId());
    EXPECT_EQ(order.Get(CTQAssassinateEventData::target), them->GetId());
    EXPECT_TRUE(order.Get(CTQAssassinateEventData::flag1));
    EXPECT_FALSE(order.Get(CTQAssassinateEventData::flag2));
}

} // namespace
