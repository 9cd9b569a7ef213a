/** @file CPledgeAllegienceActionTest.cpp Tests of the pledge-allegiance action: when it may be done, the reasons its tooltip gives, its panel lines and the request it sends. */
#include "windows/CPledgeAllegienceAction.h"

#include "core/CSimpleScore.h"
#include "countries/COfferAllianceRequest.h"
#include "events/DiplomacyEvents.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/CharacterMessages.h"
#include "realm/TitleTable.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxAdaptableDivider.h"
#include "widgets/CNewListBoxString.h"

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

/// The character messages posted, by type.
std::vector<std::int32_t>& PostedTypes()
{
    // The poster set in SetUp captures nothing, so it reaches the list through this function. The
    // list outlives each test, which is why SetUp empties it.
    static std::vector<std::int32_t> types;
    return types;
}

// Fixture with a duke as our ruler, the action under test and the titles handed out on the way.
// The titles belong to titles_, while the title table and the holders refer to them, so TearDown
// has to undo those links before the titles are deleted.
class PledgeAllegienceActionTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        // Formats with %.0f print the price without decimals, so 25 reads "25"; the tier text
        // takes our tier first and the other ruler's second. Reasons that have no entry here add
        // no line to the tooltip.
        return {{"IW_PLEDGE_IRO_EXPLAIN", "They would take us"},
                {"IW_PLEDGE_IRO_TIER_MISMATCH", "A %s cannot serve a %s"},
                {"IW_PLEDGE_IRO_TO_LOYAL", "We are loyal"},
                {"IW_PLEDGE_IRO_CANNOT_AFFORD", "It takes %.0f prestige"},
                {"IW_PLEDGEALLEGIENCE_COST", "%.0f prestige to %s"},
                {"IW_PLEDGEALLEGIENCE_TREACHERY", "Treason to %s"},
                {"TIER_DUKE", "duke"},
                {"TIER_KING", "king"},
                {"TIER_OF", "of"}};
    }

    void SetUp() override
    {
        ActionWorld::SetUp();
        // Our ruler is a duke: his title of a kingdom's range gives way to a duchy.
        ours_->RemoveTitle(*ours_->GetPrimaryTitle());
        Hold(*ours_, 1005);
        PostedTypes().clear();
        // The poster is shared by the whole program and stays until TearDown sets it to null; it
        // keeps the type alone.
        SetCharacterMessagePoster(
            [](std::int32_t type, std::int32_t, const CharacterMessageTexts&) { PostedTypes().push_back(type); });
        action_ = std::make_unique<CPledgeAllegienceAction>("Pledge", "Serve them");
    }

    void TearDown() override
    {
        action_.reset();
        SetCharacterMessagePoster(nullptr);
        // Each title is taken from its holder and its table slot is emptied before titles_ is
        // cleared, or both would keep pointers to deleted titles. A title without a holder, such
        // as one a test has taken away, only leaves the table.
        for (const auto& title : titles_) {
            if (CCharacter* holder = title->GetHolder()) {
                holder->RemoveTitle(*title);
            }
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        titles_.clear();
        ActionWorld::TearDown();
    }

    /// The title of the index, held by the character as the link pass gives it.
    CTitle& Hold(CCharacter& holder, std::int32_t index)
    {
        // The vector holds pointers, so the reference returned stays good when later calls make
        // the vector grow.
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *titles_.back();
        // The title is unregistered first, then put in the slot of its index by hand.
        title.Unregister();
        SetTitleAt(index, &title);
        // The link is made from both sides: the title's holdings name the character, and AddTitle
        // lists the title with him.
        title.GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(title);
        return title;
    }

    /// Our ruler's prestige becomes the amount.
    void Prestige(float amount)
    {
        // AddScore adds to the score, so the difference is passed: going from 25 to 24 adds -1.
        // The two other parts get 0 and keep their values.
        ours_->AddScore(CSimpleScore(0.0F, amount - ours_->GetScore().GetPrestige(), 0.0F));
    }

    std::string Tooltip() const
    {
        // A null tooltip becomes "(none)", which keeps it apart from the empty text that a reason
        // without words gives; a std::string must not be made from null.
        const char* text = action_->GetTooltip(0, 0);
        return text != nullptr ? text : "(none)";
    }

    std::unique_ptr<CPledgeAllegienceAction> action_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

TEST_F(PledgeAllegienceActionTest, TheTooltipExplainsAPossiblePledgeOrListsTheReasonsThatHaveAText)
{
    // Each case changes the world through arrange, starting from an independent duke with 25
    // prestige facing a king. What it changes on our side must be undone at the end of the loop,
    // for the next case uses the same ruler and player.
    const struct {
        const char* what;
        std::function<void(CCharacter& king)> arrange;
        bool available;
        const char* tooltip;
    } cases[] = {
        {"an independent duke with 25 prestige", [](CCharacter&) {}, true, "They would take us"},
        {"24 prestige", [this](CCharacter&) { Prestige(24.0F); }, false, "It takes 25 prestige\n"},
        {"a loyal vassal",
         [this](CCharacter&) {
             // Slots 40 and 41 for the lieges keep clear of the kings, who take 21 to 28.
             CCharacter* liege = Realm(40, kReligionCatholic, GetKingdomTier());
             rulerTitles_.MakeVassal(*ours_, liege);
             // The loyalty is not put back after the case. The later cases show that it gives no
             // reason once the liege is gone.
             ours_->SetLoyalty(0.5F);
         },
         false, "We are loyal\n"},
        {"a loyal vassal king of 24 prestige before a duke",
         [this](CCharacter& king) {
             // The tiers are turned round: our ruler becomes a king and the other a duke, so that
             // three reasons with a text hold at once and their order shows: tier, loyalty, price.
             Hold(*ours_, 1300);
             CCharacter* liege = Realm(41, kReligionCatholic, GetKingdomTier());
             rulerTitles_.MakeVassal(*ours_, liege);
             ours_->SetLoyalty(0.5F);
             Prestige(24.0F);
             king.RemoveTitle(*king.GetPrimaryTitle());
             Hold(king, 1006);
             king.GetCountry()->SetTier(GetDuchyTier());
         },
         false, "A king cannot serve a duke\nWe are loyal\nIt takes 25 prestige\n"},
        // The reasons without a text of their own leave the tooltip empty.
        {"a request under way",
         [this](CCharacter& king) {
             // The list holds a bare pointer; the end of the loop deletes the request.
             player_->GetRequests().AddTail(new COfferAllianceRequest(kLocalSlot, king.GetCountry()->GetId().number));
         },
         false, ""},
        {"at war", [this](CCharacter& king) { AtWar(*player_, *king.GetCountry()); }, false, ""},
        {"a knight order", [this](CCharacter&) { player_->SetGovernment(CTQCountry::kKnightOrder); }, false, ""},
        {"before a knight order", [](CCharacter& king) { king.GetCountry()->SetGovernment(CTQCountry::kKnightOrder); },
         false, ""},
    };
    std::int32_t slot = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh realm for each case, the first in slot 21, so changes to a king's title, tier or
        // government do not reach the next case.
        CCharacter* king = Realm(++slot, kReligionCatholic, GetKingdomTier());
        // Set before arrange, so that a case can lower it and the 24 of an earlier case does not
        // carry over.
        Prestige(25.0F);
        c.arrange(*king);
        player_->SetViewedCountry(king->GetCountry());
        EXPECT_EQ(action_->IsAvailable(), c.available);
        EXPECT_EQ(action_->CanPerform(), c.available);
        EXPECT_EQ(Tooltip(), c.tooltip);
        rulerTitles_.MakeVassal(*ours_, nullptr);
        // The title 1300 is missing from the table until the fourth case makes it, and afterwards
        // it stays there without our ruler as holder; hence both checks.
        if (CTitle* kingdom = LookupTitle(1300); kingdom != nullptr && kingdom->GetHolder() == ours_) {
            ours_->RemoveTitle(*kingdom);
        }
        player_->SetGovernment(CTQCountry::kFeudal);
        player_->SetAtWarWith(slot, false);
        // The requests are deleted first and the list emptied after, so that no deleted request is
        // left in it.
        for (CRequest* request : player_->GetRequests()) {
            delete request;
        }
        player_->GetRequests().RemoveAll();
    }
    // With no country viewed there is no one to pledge to, and the tooltip is null, not empty.
    player_->SetViewedCountry(nullptr);
    EXPECT_EQ(Tooltip(), "(none)");
}

TEST_F(PledgeAllegienceActionTest, ThePanelGivesThePriceAndForAVassalTheTreason)
{
    CCharacter* king = Realm(21, kReligionCatholic, GetKingdomTier());
    player_->SetViewedCountry(king->GetCountry());
    const auto lines = [this] {
        // A new box for each call, so the lines of one call do not add to those of the next.
        CNewListBox box(216, 140, 0, 0);
        action_->AddDetailLines(box);
        std::vector<std::string> texts;
        for (const CNewListBoxEntry* entry : box) {
            const auto* line = dynamic_cast<const CNewListBoxString*>(entry);
            // An entry that is neither a text nor a divider becomes "?", which makes the
            // comparison fail instead of passing unnoticed.
            texts.push_back(line != nullptr ? line->GetFullText()
                            : dynamic_cast<const CNewListBoxAdaptableDivider*>(entry) != nullptr ? "----"
                                                                                                  : "?");
            if (line == nullptr) {
                EXPECT_EQ(entry->GetHeight(), 16);
            }
        }
        return texts;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"----", "25 prestige to " + king->GetFullName()}));

    CCharacter* liege = Realm(22, kReligionCatholic, GetKingdomTier());
    rulerTitles_.MakeVassal(*ours_, liege);
    // The second divider and the treason line come only with a liege, and they name him, not the
    // king who would receive the pledge.
    EXPECT_EQ(lines(), (std::vector<std::string>{"----", "25 prestige to " + king->GetFullName(), "----",
                                                 "Treason to " + liege->GetFullName()}));
}

TEST_F(PledgeAllegienceActionTest, SealingSendsThePledgeToTheHostAndTellsThePlayer)
{
    RecordedOrders orders;
    CCharacter* king = Realm(21, kReligionCatholic, GetKingdomTier());
    player_->SetViewedCountry(king->GetCountry());
    action_->Perform();
    const std::vector<std::unique_ptr<CTQEvent>> queued = RecordedOrders::TakeQueued();
    // An assertion that ends the test, since the lines below read the first event.
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), 472U);
    EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{2, 9}));
    const CTQSimpleRequestEvent request(*queued[0]);
    // The request goes from the local player's slot to that of the viewed king, 21.
    EXPECT_EQ(request.Get(CTQSimpleRequestEventData::sender), kLocalSlot);
    EXPECT_EQ(request.Get(CTQSimpleRequestEventData::receiver), 21);
    EXPECT_EQ(PostedTypes(), std::vector<std::int32_t>{88});
}

} // namespace
