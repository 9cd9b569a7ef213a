/** @file CClaimTitleActionTest.cpp Tests of the claim-title action: the vacant titles listed, the share told under the pointer, when the seal may claim, and the message and order it sends. */
#include "windows/CClaimTitleAction.h"

#include "core/CSimpleScore.h"
#include "drawing/CVideo.h"
#include "events/TitleEvents.h"
#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/MessageTypeTable.h"
#include "widgets/CNewListBox.h"
#include "windows/CTitleEntry.h"

#include "ActionWorld.h"
#include "RecordedOrders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the action under test and owns the titles and claims made for it. The shared title table
// and the ruler's claim list refer to these objects without owning them, so each must be unhooked
// before it is destroyed.
class ClaimTitleActionTest : public ActionWorld {
protected:
    // Short texts that let a test spell out a whole tip. The placeholders are filled in order:
    // CLAIM_IRO1 takes the percentage needed, the provinces ruled and the total, CLAIM_IRO2 just
    // the last two. YES is put in brackets after a province of ours.
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {{"CLAIM_IRO1", "Needs %d%%: %d of %d. "},
                {"CLAIM_IRO2", "%d of %d. "},
                {"YES", "ours"},
                {"IW_CLAIM_GAIN", "%.0f gold for %.0f prestige"},
                {"IW_CLAIM_TITLES_POSSIBLE", "Titles to claim"},
                {"IW_CLAIM_TITLES_NO_TITLES", "Nothing to claim"},
                {"WETITLECLAIMED_LOG", "%s claims %s"}};
    }

    void SetUp() override
    {
        ActionWorld::SetUp();
        player_->SetViewedCountry(player_.get());
        action_ = std::make_unique<CClaimTitleAction>("Claim");
    }

    void TearDown() override
    {
        // The action goes first, while the titles and claims its rows were built from still exist.
        // The base world is torn down last, since the claims refer to its ruler.
        action_.reset();
        for (const auto& claim : claims_) {
            claim->Detach();
        }
        claims_.clear();
        for (const auto& title : titles_) {
            // The table holds the plain pointer set by VacantOverThree, so the slot is emptied
            // before the title is destroyed and no later test finds a dangling one.
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        titles_.clear();
        ActionWorld::TearDown();
    }

    /// A vacant title of the index over three provinces from the first id, named by
    /// their letters; ours are the first `ruled` of them.
    CTitle& VacantOverThree(std::int32_t index, std::int32_t first, std::int32_t ruled)
    {
        // Growing the vector moves the owning pointers, not the titles, so the reference returned
        // and the pointer in the table stay valid when more titles are added.
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        SetTitleAt(index, titles_.back().get());
        for (std::int32_t id = first; id < first + 3; ++id) {
            // Id 1 becomes "A", 4 becomes "D" and 15 becomes "O", so the ids used must stay within
            // 1 to 26 to give letters.
            GetProvince(id)->SetName(std::string(1, static_cast<char>('A' + id - 1)).c_str());
            const bool kingdom = index >= 1263;
            // The index goes into one of the two group ids and the other is 0: 1010 is below 1263
            // and gives (1010, 0).
            GetProvince(id)->SetGroupIds(kingdom ? 0 : index, kingdom ? index : 0);
            if (id < first + ruled) {
                Owned(id, player_.get());
            }
        }
        return *titles_.back();
    }

    // Lays our ruler's claim on the title. It gets its id before it is registered, and claims_
    // owns it until TearDown detaches it.
    void Claim(const CTitle& title)
    {
        claims_.push_back(std::make_unique<CClaim>(title.GetIndex(), ours_->GetId()));
        claims_.back()->SetId(NewDynamicId());
        claims_.back()->Register();
    }

    /// The row of the title, drawn where the list puts it; null when not listed.
    CTitleEntry* RowOf(const CTitle& title) const
    {
        for (CNewListBoxEntry* entry : *action_->GetCandidates()) {
            // The unchecked cast relies on the candidate list holding title rows only.
            auto* row = static_cast<CTitleEntry*>(entry);
            if (row->GetTitleId() == title.GetId()) {
                return row;
            }
        }
        return nullptr;
    }

    std::unique_ptr<CClaimTitleAction> action_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    std::vector<std::unique_ptr<CClaim>> claims_;
};

// The cases share one world and their titles stay vacant, so each takes its own index and its own
// three provinces. One of three is 33 percent, short of the 66 needed unless a claim helps; two of
// three is enough. The last two cases meet the share or hold a claim, yet are refused for
// government or religion, which the tip does not mention.
TEST_F(ClaimTitleActionTest, AVacantTitleOfOurProvincesIsListedWithItsShareAndClaimedByTwoThirdsOrAClaim)
{
    ours_->AddScore(CSimpleScore(100.0F, 0.0F, 0.0F)); // a vacant duchy's value
    const struct {
        const char* what;
        std::int32_t index;
        std::int32_t ruled;
        bool claim;
        std::int32_t government;
        std::int32_t religion;
        const char* tip;
        bool performable;
    } cases[] = {
        {"one of three", 1010, 1, false, CTQCountry::kFeudal, kReligionCatholic,
         "Needs 66%: 1 of 3. A (ours), B, C, \n100 gold for 100 prestige", false},
        {"one of three with a claim", 1011, 1, true, CTQCountry::kFeudal, kReligionCatholic,
         "1 of 3. D (ours), E, F, \n100 gold for 100 prestige", true},
        {"two of three", 1012, 2, false, CTQCountry::kFeudal, kReligionCatholic,
         "2 of 3. G (ours), H (ours), I, \n100 gold for 100 prestige", true},
        {"a republic with a claim", 1013, 1, true, CTQCountry::kRepublic, kReligionCatholic,
         "1 of 3. J (ours), K, L, \n100 gold for 100 prestige", false},
        {"an Islamic ruler of all three", 1014, 3, false, CTQCountry::kFeudal, kReligionMuslim,
         "3 of 3. M (ours), N (ours), O (ours), \n100 gold for 100 prestige", false},
    };
    std::int32_t first = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CTitle& title = VacantOverThree(c.index, first, c.ruled);
        // The next title starts after this one's provinces: 1 to 3 are A to C, 4 to 6 are D to F,
        // and the fifth title has 13 to 15, M to O.
        first += 3;
        if (c.claim) {
            Claim(title);
        }
        player_->SetGovernment(c.government);
        ours_->SetReligion(c.religion);
        action_->RebuildCandidates();
        // Drawn before the row's place is read, so that the tip is asked for one pixel inside the
        // row as the list has just laid it out.
        action_->Draw(0, 0, CVideo::GetDrawingImage());
        CTitleEntry* row = RowOf(title);
        ASSERT_NE(row, nullptr);
        const char* tip = action_->GetCostText(row->GetX() + 1, row->GetY() + 1);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(std::string(tip), c.tip);
        EXPECT_FALSE(action_->CanPerform()); // nothing picked yet
        action_->GetCandidates()->SetClickedEntry(row);
        EXPECT_EQ(action_->CanPerform(), c.performable);
        // Undoes what the case set. The claim leaves the ruler's list but lives on in claims_.
        // After the last case this also makes him a feudal Catholic again for the checks that
        // follow the loop.
        ours_->GetClaims().RemoveAll();
        player_->SetGovernment(CTQCountry::kFeudal);
        ours_->SetReligion(kReligionCatholic);
    }
    EXPECT_TRUE(action_->IsAvailable());
    EXPECT_STREQ(action_->GetTooltip(0, 0), "Titles to claim");
}

TEST_F(ClaimTitleActionTest, AChurchRealmIsListedButNeverClaimedAndWithoutAVacantTitleTheActionIsGreyed)
{
    // Ample score, so that a lack of it cannot be what refuses the claim below.
    ours_->AddScore(CSimpleScore(1000.0F, 0.0F, 0.0F));
    EXPECT_FALSE(action_->IsAvailable());
    EXPECT_STREQ(action_->GetTooltip(0, 0), "Nothing to claim");
    action_->RebuildCandidates();
    EXPECT_TRUE(action_->GetCandidates()->IsEmpty());

    const CTitle& papal = VacantOverThree(kPapalSlot, 1, 3);
    // Asked before the candidates are rebuilt: the answer must follow the titles themselves, not
    // the list, which is still empty here.
    EXPECT_TRUE(action_->IsAvailable());
    action_->RebuildCandidates();
    CTitleEntry* row = RowOf(papal);
    ASSERT_NE(row, nullptr);
    action_->GetCandidates()->SetClickedEntry(row);
    EXPECT_FALSE(action_->CanPerform());
}

TEST_F(ClaimTitleActionTest, SealingTellsThePlayerOfTheClaimAndSendsItToTheHost)
{
    RecordedOrders orders;
    ClearHistoryLog();
    InstallMessageHistory();
    GetGameHooks().resetMessageHistory();
    // The message is read from the log below, so its type is switched to show there. The table of
    // types is shared, hence the reset at the end of the test.
    ApplyMessageChoice(MessageTypeTable()[81], MessageChoice::DisplayInLog);
    const CTitle& title = VacantOverThree(1010, 1, 2);
    action_->RebuildCandidates();
    // Without a picked row Perform must do nothing at all, neither send an order nor write a
    // message.
    action_->Perform();
    EXPECT_TRUE(RecordedOrders::TakeQueued().empty()); // nothing picked, nothing sent
    EXPECT_TRUE(GetMessageHistory()->IsEmpty());

    action_->GetCandidates()->SetClickedEntry(RowOf(title));
    action_->Perform();
    ASSERT_EQ(GetMessageHistory()->GetCount(), 1U);
    const std::string line = GetMessageHistory()->GetHead()->data->text;
    // Cuts off whatever precedes the message, up to and including the three characters of " : ".
    // If they were missing, npos + 3 would wrap round to 2 and the cut would fall there.
    EXPECT_EQ(line.substr(line.find(" : ") + 3),
              std::string(title.GetFullName(*ours_)) + " claims " + ours_->GetFullName());
    const std::vector<std::unique_ptr<CTQEvent>> queued = RecordedOrders::TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), 487U);
    EXPECT_EQ(queued[0]->GetDate(), CDate(0, 0, 0));
    EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{2, 9}));
    // Reads the plain event as one of a country and two ids. Claimant and title travel as ids, not
    // as pointers.
    const CTQCountryTwoIdEvent order(*queued[0]);
    EXPECT_EQ(order.Get(CTQCountryTwoIdEventData::country), kLocalSlot);
    EXPECT_EQ(order.Get(CTQCountryTwoIdEventData::first), ours_->GetId());
    EXPECT_EQ(order.Get(CTQCountryTwoIdEventData::second), title.GetId());
    ResetMessageTypes();
    RemoveMessageHistory();
    ClearHistoryLog();
}

} // namespace
