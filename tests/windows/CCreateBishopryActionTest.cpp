/** @file CCreateBishopryActionTest.cpp Tests of the bishopric action: what it needs, the bishops and counties offered, the county's worth under the pointer, and the order and message it sends. */
#include "windows/CCreateBishopryAction.h"

#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/TitleEvents.h"
#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CNewListBox.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CTitleEntry.h"

#include "ActionWorld.h"
#include "HeldTitles.h"
#include "RecordedOrders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The trait of a detached priest's education, a clerical one.
constexpr int kDetachedPriest = 49;

// Shared ground for the tests: a priest and a layman, both Catholics of the player's country, and
// counties 5 and 6 held by our ruler. SetUp gives neither man the clerical trait. A test therefore
// sets it on priest_ first and then calls RebuildCandidates, which fills the two lists from the
// world as it stands at that moment.
class CreateBishopryActionTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {{"BISHOPRY_EXPLANATION", "Found a see"},
                {"IW_NEED_2_COUNTIES", "Two counties first"},
                {"IW_NEED_ECCLESTICAL_COURMEMBER", "A cleric first"},
                {"IW_CREATE_BISHOPRY_GIVE", "%s gives %.1f"},
                {"BISHOPRYCREATED_LOG", "%s is bishop of %s"}};
    }

    void SetUp() override
    {
        ActionWorld::SetUp();
        // The action is offered only while the player looks at his own country, so that view is
        // the starting point of each test.
        player_->SetViewedCountry(player_.get());
        priest_ = Person(player_.get());
        priest_->SetReligion(kReligionCatholic);
        layman_ = Person(player_.get());
        layman_->SetReligion(kReligionCatholic);
        // His own counties: the kingdom's title he holds besides is none.
        for (const std::int32_t id : {5, 6}) {
            // The two names tell the counties apart in texts: the cost test expects "Fenn" for 6,
            // the log test "Esk" for 5.
            GetProvince(id)->SetName(id == 5 ? "Esk" : "Fenn");
            titles_->Hold(*ours_, id);
        }
        action_ = std::make_unique<CCreateBishopryAction>("Bishopric");
    }

    void TearDown() override
    {
        // Taken down in reverse order: the action first, then the held titles, and the world they
        // refer to last.
        action_.reset();
        titles_.reset();
        ActionWorld::TearDown();
    }

    /// The row of the county among the county list's rows; null when not there.
    CTitleEntry* CountyRow(std::int32_t index) const
    {
        for (CNewListBoxEntry* entry : *action_->GetCounties()) {
            // The cast is unchecked, so it relies on the county list holding title rows and
            // nothing else.
            auto* row = static_cast<CTitleEntry*>(entry);
            // Only the number of the title's id is compared, not its kind; that suffices because
            // the list offers counties alone.
            if (row->GetTitleId().number == index) {
                return row;
            }
        }
        return nullptr;
    }

    // Built together with the fixture. It is optional so that TearDown can end it before the
    // base's world goes; as a plain member it would live on until after TearDown.
    std::optional<HeldTitles> titles_{std::in_place};
    std::unique_ptr<CCreateBishopryAction> action_;
    CCharacter* priest_ = nullptr;
    CCharacter* layman_ = nullptr;
};

TEST_F(CreateBishopryActionTest, TheTooltipSaysWhatIsMissingCountiesFirstThenACleric)
{
    const struct {
        const char* what;
        std::int32_t controlled;
        bool cleric;
        bool available;
        const char* tooltip;
    } cases[] = {
        {"one province, no cleric", 1, false, false, "Two counties first\nA cleric first\n"},
        {"one province", 1, true, false, "Two counties first\n"},
        {"no cleric", 2, false, false, "A cleric first\n"},
        {"two provinces and a cleric", 2, true, true, "Found a see"},
    };
    // The cases run on one world, so both conditions are set anew each time: the provinces are
    // emptied and refilled, and the trait is written even when it is false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player_->GetControlledProvinces().RemoveAll();
        // Fills ids from 5 upwards: a count of 1 gives province 5, a count of 2 gives 5 and 6.
        for (std::int32_t id = 5; id < 5 + c.controlled; ++id) {
            player_->GetControlledProvinces().AddTail(id);
        }
        priest_->SetTrait(kDetachedPriest, c.cleric);
        EXPECT_EQ(action_->IsAvailable(), c.available);
        // Checked for null first, because building a std::string from a null pointer is undefined.
        ASSERT_NE(action_->GetTooltip(0, 0), nullptr);
        EXPECT_EQ(std::string(action_->GetTooltip(0, 0)), c.tooltip);
    }
    // Another country's window never offers it.
    CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
    // The last case left two provinces and a cleric in place, so the refusal below can come from
    // the view alone.
    player_->SetViewedCountry(them->GetCountry());
    EXPECT_FALSE(action_->IsAvailable());
}

TEST_F(CreateBishopryActionTest, ClericsAndOurCountiesAreOfferedAndBothMustBeChosen)
{
    priest_->SetTrait(kDetachedPriest, true);
    // The woman and the Orthodox man both have the clerical trait and each differ from the priest
    // in one respect, while the layman shares his faith but was not given the trait. A check that
    // went missing would show up as an extra name in the list.
    CCharacter* woman = Person(player_.get());
    woman->SetReligion(kReligionCatholic);
    woman->SetGender(CCharacter::kFemale);
    woman->SetTrait(kDetachedPriest, true);
    CCharacter* orthodox = Person(player_.get());
    orthodox->SetReligion(kReligionOrthodox);
    orthodox->SetTrait(kDetachedPriest, true);
    action_->RebuildCandidates();
    std::vector<CCharacter*> bishops;
    for (const CNewListBoxEntry* entry : *action_->GetBishops()) {
        bishops.push_back(static_cast<const CCharacterListBoxEntry*>(entry)->GetCharacter());
    }
    EXPECT_EQ(bishops, std::vector<CCharacter*>{priest_});
    // Two rows, although our ruler holds three titles: the kingdom is left out.
    ASSERT_EQ(action_->GetCounties()->GetCount(), 2U);
    EXPECT_NE(CountyRow(5), nullptr);
    EXPECT_NE(CountyRow(6), nullptr);

    const struct {
        const char* what;
        bool bishop;
        bool county;
    } picks[] = {{"neither", false, false}, {"a bishop", true, false}, {"a county", false, true}, {"both", true, true}};
    for (const auto& p : picks) {
        SCOPED_TRACE(p.what);
        // A null entry clears the choice left by the pick before. Without it the case "a county"
        // would still have the bishop of the case "a bishop" and could be performed.
        action_->GetBishops()->SetClickedEntry(p.bishop ? action_->GetBishops()->GetHead()->data : nullptr);
        action_->GetCounties()->SetClickedEntry(p.county ? CountyRow(6) : nullptr);
        EXPECT_EQ(action_->CanPerform(), p.bishop && p.county);
    }
}

TEST_F(CreateBishopryActionTest, AClickPicksTheRowUnderItInWhicheverListItLies)
{
    priest_->SetTrait(kDetachedPriest, true);
    action_->RebuildCandidates();
    // The clicks are aimed at the positions the rows report, so the window is drawn at 0, 0 before
    // they are read.
    action_->Draw(0, 0, CVideo::GetDrawingImage());
    // Sends a button release one pixel inside the row's corner and returns the action's answer,
    // which is not 0 when the click was taken.
    const auto click = [this](const CNewListBoxEntry& row) {
        const auto up = MakeEvent<CTQInputEvent>(CTQEVT_MOUSELBUP, kSystemId);
        up->Set(CTQInputEventData::x, row.GetX() + 1);
        up->Set(CTQInputEventData::y, row.GetY() + 1);
        return action_->HandleInput(up.get());
    };
    EXPECT_NE(click(*CountyRow(6)), 0);
    EXPECT_EQ(action_->GetSelectedCounty(), LookupTitle(6));
    // The click on a county must leave the bishops' list without a choice.
    EXPECT_EQ(action_->GetSelectedBishop(), nullptr);
    EXPECT_NE(click(*action_->GetBishops()->GetHead()->data), 0);
    EXPECT_EQ(action_->GetSelectedBishop(), priest_);
}

TEST_F(CreateBishopryActionTest, ACountyUnderThePointerIsWorthFiveTimesItsValueAndABishopNothing)
{
    priest_->SetTrait(kDetachedPriest, true);
    action_->RebuildCandidates();
    action_->Draw(0, 0, CVideo::GetDrawingImage());
    const CTitleEntry* row = CountyRow(6);
    ASSERT_NE(row, nullptr);
    // Worked out from the title's own value, so the test holds whatever the county is worth: a
    // value of 2 would read "Fenn gives 10.0".
    const double worth = 5.0 * LookupTitle(6)->GetValue();
    ASSERT_NE(action_->GetCostText(row->GetX() + 1, row->GetY() + 1), nullptr);
    EXPECT_EQ(std::string(action_->GetCostText(row->GetX() + 1, row->GetY() + 1)),
              FormatLiteral("Fenn gives %.1f", worth));
    const CNewListBoxEntry* bishop = action_->GetBishops()->GetHead()->data;
    EXPECT_EQ(action_->GetCostText(bishop->GetX() + 1, bishop->GetY() + 1), nullptr);
}

TEST_F(CreateBishopryActionTest, SealingSendsTheBishopricToTheHostThenTellsThePlayer)
{
    RecordedOrders orders;
    ClearHistoryLog();
    InstallMessageHistory();
    GetGameHooks().resetMessageHistory();
    // Directs this message type to the log, so that its line can be read from the message history
    // below.
    ApplyMessageChoice(MessageTypeTable()[82], MessageChoice::DisplayInLog);
    priest_->SetTrait(kDetachedPriest, true);
    action_->RebuildCandidates();
    action_->GetCounties()->SetClickedEntry(CountyRow(5));
    // With a county but no bishop, Perform must neither send an order nor write a message.
    action_->Perform();
    EXPECT_TRUE(RecordedOrders::TakeQueued().empty()); // no bishop yet
    EXPECT_TRUE(GetMessageHistory()->IsEmpty());

    // The county chosen above is still chosen, so this completes the pair.
    action_->GetBishops()->SetClickedEntry(action_->GetBishops()->GetHead()->data);
    action_->Perform();
    // The earlier TakeQueued found nothing, so the one event here comes from the second Perform.
    // The vector owns it, and it must outlive the checks below.
    const std::vector<std::unique_ptr<CTQEvent>> queued = RecordedOrders::TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), 488U);
    EXPECT_EQ(queued[0]->GetDate(), CDate(0, 0, 0));
    EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{2, 9}));
    const CTQCountryTwoIdEvent order(*queued[0]);
    EXPECT_EQ(order.Get(CTQCountryTwoIdEventData::country), kLocalSlot);
    // The bishopric's order names the county before the bishop.
    EXPECT_EQ(order.Get(CTQCountryTwoIdEventData::first), (CTQID{11, 5}));
    EXPECT_EQ(order.Get(CTQCountryTwoIdEventData::second), priest_->GetId());
    ASSERT_EQ(GetMessageHistory()->GetCount(), 1U);
    const std::string line = GetMessageHistory()->GetHead()->data->text;
    // The line has a prefix that ends in " : "; adding 3 skips those three characters and leaves
    // the message itself.
    EXPECT_EQ(line.substr(line.find(" : ") + 3), priest_->GetFullName() + " is bishop of Esk");
    // Message choices, history and log are shared beyond this fixture, so they are put back for
    // the tests that follow.
    ResetMessageTypes();
    RemoveMessageHistory();
    ClearHistoryLog();
}

} // namespace
