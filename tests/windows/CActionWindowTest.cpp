/** @file CActionWindowTest.cpp Tests of the action window: the actions it offers each kind of viewed country, the pending request, the seal and the current action, the list's picks and colours, and the parchment strip. */
#include "windows/CActionWindow.h"

#include "core/CountrySlots.h"
#include "countries/COfferVassalizationRequest.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"
#include "support/BitmapBytes.h"
#include "support/ButtonFixture.h"
#include "widgets/CTQBtn.h"
#include "windows/CAction.h"
#include "windows/CActionListBox.h"
#include "windows/CActionListBoxEntry.h"
#include "windows/CTQPlayer.h"

#include "windows/ActionWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The action names and the window's own texts, each a text of its own.
std::vector<std::pair<std::string, std::string>> WindowTexts()
{
    return {
        {"IW_MOBILIZE_HOST", "Mobilise host"},
        {"IW_GRAND_MOBILZATION", "Grand mobilisation"},
        {"IW_OFFER_VASSALIZATION", "Offer vassalization"},
        {"IW_PLEDGE_ALLEGIENCE", "Pledge allegiance"},
        {"IW_OFFER_MARRIAGE", "Offer marriage"},
        {"IW_SEND_ASSASSIN", "Send assassin"},
        {"IW_DECLARE_WAR", "Declare war"},
        {"IW_REVOKE_TITLE", "Revoke title"},
        {"IW_GRANT_TITLE", "Grant title"},
        {"IW_GRAB_TITLE", "Grab title"},
        {"IW_USURP_TITLE", "Usurp title"},
        {"IW_CREATE_BISHOPRY", "Create bishopric"},
        {"IW_CLAIM_TITLE", "Claim title"},
        {"IW_SEND_GIFT", "Send gift"},
        {"IW_OFFER_ALLIANCE", "Offer alliance"},
        {"IW_SUE_FOR_PEACE", "Sue for peace"},
        {"IW_EXCOMMUNICATE", "Excommunicate"},
        {"IW_REVOKE_EXCOMMUNICATION", "Lift excommunication"},
        {"ACTION_SEAL", "Seal the order"},
        {"ACTION_SEAL_DIS", "Not possible now"},
        {"PLEDGE_VASSAL_INFO", "Awaiting their answer"},
    };
}

/// The names of the action list's rows, top to bottom.
std::vector<std::string> Listed(const CActionWindow& window)
{
    std::vector<std::string> names;
    for (const CNewListBoxEntry* entry : window.GetActionList()) {
        names.emplace_back(static_cast<const CActionListBoxEntry*>(entry)->GetAction()->GetName());
    }
    return names;
}

std::unique_ptr<CTQInputEvent> Mouse(std::uint32_t type, std::int32_t x, std::int32_t y)
{
    auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
    event->Set(CTQInputEventData::x, x);
    event->Set(CTQInputEventData::y, y);
    return event;
}

/// The window at (0, 100): its origin is (0, 80).
constexpr std::int32_t kWindowY = 100;
constexpr std::int32_t kOriginY = 80;

/// An action that says what the window and the list ask of it; available and
/// performable as set.
class RecordingAction : public CAction {
public:
    RecordingAction(std::vector<std::string>& log, const char* name, bool available, bool performable = true)
        : CAction(name, "gfx\\interface\\none.bmp", "gfx\\interface\\none.bmp"), log_(log), available_(available),
          performable_(performable)
    {
    }
    void RebuildCandidates() override { log_.push_back(std::string("rebuild ") + GetName()); }
    void OnDeselect() override { log_.push_back(std::string("deselect ") + GetName()); }
    bool IsAvailable() override { return available_; }
    bool CanPerform() override { return performable_; }
    void Perform() override { log_.push_back(std::string("perform ") + GetName()); }
    int HandleInput(CTQEvent*) override
    {
        log_.push_back("input");
        return inputAnswer_;
    }
    const char* GetTooltip(std::int32_t, std::int32_t) override { return Keep(std::string("tip of ") + GetName()); }
    const char* GetCostText(std::int32_t, std::int32_t) override { return Keep(std::string("cost of ") + GetName()); }
    void SetPerformable(bool performable) { performable_ = performable; }
    void SetInputAnswer(int answer) { inputAnswer_ = answer; }

private:
    std::vector<std::string>& log_;
    bool available_;
    bool performable_;
    int inputAnswer_ = 0;
};

class ActionWindowTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override { return WindowTexts(); }

    void SetUp() override
    {
        ActionWorld::SetUp();
        Window().SetPosition(0, kWindowY);
    }

    /// A press and release of the left button at the point, each handed to the window.
    int Click(std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        Window().HandleEvent(Mouse(CTQEVT_MOUSELBDOWN, x, y).get());
        return Window().HandleEvent(Mouse(CTQEVT_MOUSELBUP, x, y).get());
    }

    /// The row's action made the current one, as a pick of an available row makes it.
    void MakeCurrent(std::size_t row)
    {
        CActionListBox& list = Window().GetActionList();
        auto node = list.GetHead();
        for (std::size_t i = 0; i < row; ++i) {
            node = node->next;
        }
        list.SetClickedEntry(node->data);
    }
};

TEST_F(ActionWindowTest, EachKindOfViewedCountryIsOfferedItsActionsInTheirOrder)
{
    const std::vector<std::string> own = {"Mobilise host", "Grand mobilisation", "Offer marriage", "Send assassin",
                                          "Grant title",   "Create bishopric",   "Claim title"};
    const struct {
        const char* what;
        std::function<CTQCountry*()> make; ///< the viewed country, in its relation to us
        std::vector<std::string> listed;
    } cases[] = {
        {"none viewed: our own", [] { return nullptr; }, own},
        {"our own", [this] { return player_.get(); }, own},
        {"a direct vassal at peace",
         [this] {
             CCharacter* vassal = Realm(30, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, ours_);
             return vassal->GetCountry();
         },
         {"Mobilise host", "Offer marriage", "Send assassin", "Declare war", "Send gift", "Grant title",
          "Revoke title"}},
        {"a direct vassal at war with us",
         [this] {
             CCharacter* vassal = Realm(31, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, ours_);
             AtWar(*player_, *vassal->GetCountry());
             return vassal->GetCountry();
         },
         {"Mobilise host", "Offer marriage", "Send assassin", "Declare war", "Sue for peace", "Send gift",
          "Grant title", "Revoke title"}},
        {"a Muslim realm at peace", [this] { return Realm(32, kReligionMuslim, GetKingdomTier())->GetCountry(); },
         {"Declare war", "Send assassin", "Offer alliance"}},
        {"a Muslim realm at war",
         [this] {
             CTQCountry* enemy = Realm(33, kReligionMuslim, GetCountyTier())->GetCountry();
             AtWar(*player_, *enemy);
             return enemy;
         },
         {"Sue for peace", "Send assassin"}},
        {"a Catholic realm at war",
         [this] {
             CTQCountry* enemy = Realm(34, kReligionCatholic, GetCountyTier())->GetCountry();
             AtWar(*player_, *enemy);
             return enemy;
         },
         {"Sue for peace", "Send assassin", "Usurp title", "Grab title"}},
        {"an Orthodox kingdom seen by our duchy: one faith, a higher tier",
         [this] { return Realm(35, kReligionOrthodox, GetKingdomTier())->GetCountry(); },
         {"Declare war", "Send assassin", "Offer alliance", "Offer marriage", "Pledge allegiance", "Send gift",
          "Grab title", "Usurp title"}},
        {"a county seen by our kingdom",
         [this] {
             player_->SetTier(GetKingdomTier());
             return Realm(36, kReligionCatholic, GetCountyTier())->GetCountry();
         },
         {"Declare war", "Send assassin", "Offer alliance", "Offer marriage", "Offer vassalization", "Send gift",
          "Grab title", "Usurp title"}},
        {"a duchy seen by our duchy",
         [this] { return Realm(37, kReligionCatholic, GetDuchyTier())->GetCountry(); },
         {"Declare war", "Send assassin", "Offer alliance", "Offer marriage", "Pledge allegiance", "Send gift",
          "Grab title", "Usurp title"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player_->SetTier(GetDuchyTier());
        CTQCountry* viewed = c.make();
        View(viewed);
        EXPECT_EQ(Listed(Window()), c.listed);
        CTQCountry* shown = viewed != nullptr ? viewed : player_.get();
        EXPECT_EQ(player_->GetViewedCountry(), shown);
        EXPECT_STREQ(player_->GetHeaderText(), shown->GetName());
        EXPECT_EQ(Window().GetCurrentAction(), nullptr);
    }
}

TEST_F(ActionWindowTest, AtTheNextInputEveryRowTakesItsActionsAvailabilityAndGreyedRowsCannotBePicked)
{
    // Two duchies of one faith: pledging needs a higher tier.
    View(Realm(37, kReligionCatholic, GetDuchyTier())->GetCountry());
    for (CNewListBoxEntry* entry : Window().GetActionList()) {
        entry->SetData(7);
    }
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 500, 500).get());
    for (CNewListBoxEntry* entry : Window().GetActionList()) {
        CAction* action = static_cast<CActionListBoxEntry*>(entry)->GetAction();
        EXPECT_EQ(entry->GetData(), action->IsAvailable() ? 1u : 0u) << action->GetName();
    }
    const auto* pledge = static_cast<CActionListBoxEntry*>(Window().GetActionList().GetHead()->next->next->next->next->data);
    ASSERT_STREQ(pledge->GetAction()->GetName(), "Pledge allegiance");
    EXPECT_EQ(pledge->GetData(), 0u);
    Click(12 + 30, kOriginY + 212 + 4 * kFontLineHeight + 5);
    EXPECT_EQ(Window().GetCurrentAction(), nullptr);
}

/// Our pope's own country and the countries he looks at.
class PopeActionWindowTest : public ActionWindowTest {
protected:
    std::int32_t LocalSlot() const override { return kPapalSlot; }
};

TEST_F(PopeActionWindowTest, ThePopeAddsTheChurchsTwoActionsUnlessTheRulersFaithsDiffer)
{
    const struct {
        const char* what;
        std::function<CTQCountry*()> make;
        std::vector<std::string> listed;
    } cases[] = {
        {"his own",
         [this] { return player_.get(); },
         {"Mobilise host", "Grand mobilisation", "Offer marriage", "Send assassin", "Grant title", "Create bishopric",
          "Claim title", "Excommunicate", "Lift excommunication"}},
        {"an Orthodox realm at war",
         [this] {
             CTQCountry* enemy = Realm(40, kReligionOrthodox, GetCountyTier())->GetCountry();
             AtWar(*player_, *enemy);
             return enemy;
         },
         {"Sue for peace", "Send assassin", "Usurp title", "Grab title", "Excommunicate", "Lift excommunication"}},
        {"a Muslim realm", [this] { return Realm(41, kReligionMuslim, GetCountyTier())->GetCountry(); },
         {"Declare war", "Send assassin", "Offer alliance"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        View(c.make());
        EXPECT_EQ(Listed(Window()), c.listed);
    }
}

TEST_F(ActionWindowTest, APendingRequestShowsItsStateInsteadOfTheListAndDropsTheCurrentAction)
{
    CTQCountry* other = Realm(37, kReligionCatholic, GetDuchyTier())->GetCountry();
    View(other);
    MakeCurrent(0);
    ASSERT_NE(Window().GetCurrentAction(), nullptr);
    player_->GetRequests().AddTail(new COfferVassalizationRequest(kLocalSlot, 37));
    // The current action stays until the next input.
    EXPECT_NE(Window().GetCurrentAction(), nullptr);
    // Nothing takes a move far off: the base's answer, 0.
    EXPECT_EQ(Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 500, 500).get()), 0);
    EXPECT_EQ(Window().GetCurrentAction(), nullptr);
    // No row answers the pointer, none can be picked.
    const std::int32_t rowY = kOriginY + 212 + 5;
    EXPECT_EQ(Window().GetTooltip(12 + 30, rowY), nullptr);
    Window().GetActionList().GetHead()->data->SetData(1);
    Click(12 + 30, rowY);
    EXPECT_EQ(Window().GetCurrentAction(), nullptr);
    // The state text in white where the rows would stand grey.
    CVideo::GetDrawingImage()->Fill(0);
    Window().Draw(0);
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 12, kOriginY + 212 + 1), CVideo::MakeColor(255, 255, 255));
    for (CRequest* request : player_->GetRequests()) {
        delete request;
    }
    player_->GetRequests().RemoveAll();
    // Without it the rows are back, greyed from the next input on.
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 500, 500).get());
    CVideo::GetDrawingImage()->Fill(0);
    Window().Draw(0);
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 12 + 16, kOriginY + 212 + 1), CVideo::MakeColor(127, 127, 127));
}


TEST_F(ActionWindowTest, APickDeselectsTheOldActionBeforeTheNewOneRebuildsAndAGreyedPickChangesNothing)
{
    std::vector<std::string> log;
    RecordingAction first(log, "first", true);
    RecordingAction greyed(log, "greyed", false);
    RecordingAction second(log, "second", true);
    CActionListBox list;
    std::vector<CActionListBoxEntry*> rows;
    for (CAction* action : std::initializer_list<CAction*>{&first, &greyed, &second}) {
        rows.push_back(new CActionListBoxEntry(action));
        rows.back()->SetData(action->IsAvailable() ? 1 : 0);
        list.AddEntry(rows.back());
    }
    list.OnEntryClicked(rows[0]);
    EXPECT_EQ(log, (std::vector<std::string>{"rebuild first"}));
    list.OnEntryClicked(rows[1]);
    EXPECT_EQ(list.GetCurrentAction(), &first);
    EXPECT_TRUE(rows[0]->IsCurrent());
    EXPECT_FALSE(rows[1]->IsCurrent());
    list.OnEntryClicked(rows[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"rebuild first", "deselect first", "rebuild second"}));
    EXPECT_EQ(list.GetCurrentAction(), &second);
    EXPECT_FALSE(rows[0]->IsCurrent());
    EXPECT_TRUE(rows[2]->IsCurrent());
    // Sealed: no current action, the row keeps its mark until another row is taken,
    // and nothing is left to deselect.
    list.SetClickedEntry(nullptr);
    EXPECT_TRUE(rows[2]->IsCurrent());
    log.clear();
    list.OnEntryClicked(rows[0]);
    EXPECT_EQ(log, (std::vector<std::string>{"rebuild first"}));
    EXPECT_FALSE(rows[2]->IsCurrent());
    EXPECT_TRUE(rows[0]->IsCurrent());
    // The release does not clear the pick.
    list.SetPosition(0, 0);
    list.HandleEvent(Mouse(CTQEVT_MOUSELBUP, 500, 500).get());
    EXPECT_EQ(list.GetCurrentAction(), &first);
}

TEST_F(ActionWindowTest, RowsAreGreyWhenUnavailableSandUnderThePointerWhiteWhenCurrentAndLightGreyElse)
{
    std::vector<std::string> log;
    RecordingAction action(log, "Row", true);
    const struct {
        const char* what;
        std::uint32_t available;
        bool hovered;
        bool current;
        TestColour colour;
    } cases[] = {
        {"unavailable", 0, true, true, {127, 127, 127}},
        {"hovered", 1, true, true, {240, 220, 176}},
        {"current", 1, false, true, {255, 255, 255}},
        {"else", 1, false, false, {208, 208, 208}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CActionListBoxEntry row(&action);
        row.SetData(c.available);
        if (c.hovered) {
            row.Select(CActionListBox::kWidth);
        }
        row.SetCurrent(c.current);
        row.SetPosition(40, 50);
        CVideo::GetDrawingImage()->Fill(0);
        row.Draw(0);
        // The name starts 16 to the right of the row.
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 56, 50),
                  CVideo::MakeColor(c.colour.red, c.colour.green, c.colour.blue));
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 55, 50), 0);
    }
}

/// A Muslim realm's three rows and a recording action's row below them, the fourth.
class SealTest : public ActionWindowTest {
protected:
    static constexpr std::int32_t kSealX = 84 + 10;
    static constexpr std::int32_t kSealY = kOriginY + 560 + 10;
    static constexpr std::int32_t kRowX = 12 + 30;
    static constexpr std::int32_t kRowY = kOriginY + 212 + 3 * kFontLineHeight + 5;

    void Offer(bool performable)
    {
        View(Realm(32, kReligionMuslim, GetKingdomTier())->GetCountry());
        action_ = std::make_unique<RecordingAction>(log_, "recorded", true, performable);
        Window().GetActionList().AddEntry(new CActionListBoxEntry(action_.get()));
    }
    void TearDown() override
    {
        // The rows go before the action they name.
        Window().GetActionList().DeleteEntries();
        ActionWindowTest::TearDown();
    }

    std::vector<std::string> log_;
    std::unique_ptr<RecordingAction> action_;
};

TEST_F(SealTest, WithoutACurrentActionTheSealIsNeitherExplainedNorClicked)
{
    Offer(true);
    Click(kRowX, kRowY);
    ASSERT_EQ(Window().GetCurrentAction(), action_.get());
    Window().Draw(0);
    EXPECT_STREQ(Window().GetTooltip(kSealX, kSealY), "Seal the order");
    Window().GetActionList().SetClickedEntry(nullptr);
    EXPECT_EQ(Window().GetTooltip(kSealX, kSealY), nullptr);
    EXPECT_EQ(Window().GetDropDownText(kSealX, kSealY), nullptr);
    GetInputState().current = CPoint{kSealX, kSealY};
    Window().HandleEvent(Mouse(CTQEVT_MOUSELBDOWN, kSealX, kSealY).get());
    EXPECT_FALSE(Window().GetSeal().IsDown());
    Window().HandleEvent(Mouse(CTQEVT_MOUSELBUP, kSealX, kSealY).get());
    EXPECT_EQ(log_, (std::vector<std::string>{"rebuild recorded"}));
}

TEST_F(SealTest, TheSealPerformsTheCurrentActionOnceAndAnOldReleaseSealsNoLaterPick)
{
    Offer(true);
    Click(kRowX, kRowY);
    Click(kSealX, kSealY);
    EXPECT_EQ(log_, (std::vector<std::string>{"rebuild recorded", "perform recorded"}));
    EXPECT_EQ(Window().GetCurrentAction(), nullptr);
    // The next pick: its press comes with no current action and its release goes to
    // the list, so the seal sees neither; its release of before is no click of this pick.
    log_.clear();
    Click(kRowX, kRowY);
    EXPECT_EQ(log_, (std::vector<std::string>{"rebuild recorded"}));
    EXPECT_EQ(Window().GetCurrentAction(), action_.get());
}

TEST_F(SealTest, AnActionThatCannotBePerformedDisablesTheSealAndSaysSo)
{
    Offer(false);
    Click(kRowX, kRowY);
    EXPECT_TRUE(Window().GetSeal().IsDisabled());
    EXPECT_STREQ(Window().GetTooltip(kSealX, kSealY), "Not possible now");
    Click(kSealX, kSealY);
    EXPECT_EQ(log_, (std::vector<std::string>{"rebuild recorded"}));
    EXPECT_EQ(Window().GetCurrentAction(), action_.get());
}

TEST_F(SealTest, InputNoPartTakesGoesToTheCurrentActionAndAnswersWhatTheTakerAnswered)
{
    Offer(true);
    // Nothing of the window takes a move far off: the base's answer, 0.
    EXPECT_EQ(Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 900, 700).get()), 0);
    Click(kRowX, kRowY);
    log_.clear();
    action_->SetInputAnswer(5);
    EXPECT_EQ(Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 900, 700).get()), 5);
    EXPECT_EQ(log_, (std::vector<std::string>{"input"}));
    // A release on a row is the list's, not the action's.
    log_.clear();
    EXPECT_NE(Window().HandleEvent(Mouse(CTQEVT_MOUSELBUP, kRowX, kRowY).get()), 0);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "input"), 0);
}

TEST_F(SealTest, TheSealHeldDownPopsUpAndGreysOnceTheActionCannotBePerformedAndComesBackAfter)
{
    Offer(true);
    Click(kRowX, kRowY);
    GetInputState().current = CPoint{kSealX, kSealY};
    Window().HandleEvent(Mouse(CTQEVT_MOUSELBDOWN, kSealX, kSealY).get());
    ASSERT_TRUE(Window().GetSeal().IsDown());
    action_->SetPerformable(false);
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, kSealX, kSealY).get());
    EXPECT_FALSE(Window().GetSeal().IsDown());
    EXPECT_TRUE(Window().GetSeal().IsDisabled());
    action_->SetPerformable(true);
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, kSealX, kSealY).get());
    EXPECT_FALSE(Window().GetSeal().IsDisabled());
    EXPECT_STREQ(Window().GetTooltip(kSealX, kSealY), "Seal the order");
}

TEST_F(SealTest, ARowExplainsItsActionACurrentActionItsPanelAndAPendingRequestNothing)
{
    Offer(true);
    // The list places its rows as it takes input.
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 900, 700).get());
    EXPECT_STREQ(Window().GetTooltip(kRowX, kRowY), "tip of recorded");
    // Off the rows and the seal: the current action's cost text, none without one.
    EXPECT_EQ(Window().GetTooltip(kRowX, kOriginY + 420), nullptr);
    Click(kRowX, kRowY);
    EXPECT_STREQ(Window().GetTooltip(kRowX, kOriginY + 420), "cost of recorded");
    player_->GetRequests().AddTail(new COfferVassalizationRequest(kLocalSlot, 32));
    EXPECT_EQ(Window().GetTooltip(kRowX, kRowY), nullptr);
    for (CRequest* request : player_->GetRequests()) {
        delete request;
    }
    player_->GetRequests().RemoveAll();
}

TEST_F(SealTest, RowsBelowTheListsEndAreNotAskedWhereTheyWereNeverPlaced)
{
    Offer(true);
    // Rows enough to pass the list's 88 rows: those below its end are never placed and
    // keep the screen's corner as their place.
    std::vector<std::unique_ptr<RecordingAction>> more;
    for (int i = 0; i < 8; ++i) {
        more.push_back(std::make_unique<RecordingAction>(log_, "hidden", true));
        Window().GetActionList().AddEntry(new CActionListBoxEntry(more.back().get()));
    }
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 900, 700).get());
    EXPECT_EQ(Window().GetTooltip(5, 5), nullptr);
    Window().GetActionList().DeleteEntries();
}

/// The strip's pieces, there before the window is built: a top 10 high in red, a middle
/// 30 high whose first row is blue and the rest green (the pure green is the colour key), a bottom 10 high in yellow, each
/// 8 wide.
class ParchmentTest : public ActionWindowTest {
protected:
    static constexpr TestColour kTop = {248, 0, 0};
    static constexpr TestColour kFirstRow = {0, 0, 248};
    static constexpr TestColour kMiddle = {40, 160, 40};
    static constexpr TestColour kBottom = {248, 248, 0};

    void SetUp() override
    {
        folder_.Write("gfx/interface/parchment_top.bmp", FlatBitmap(8, 10, kTop));
        folder_.Write("gfx/interface/parchment_bottom.bmp", FlatBitmap(8, 10, kBottom));
        BitmapBytes file;
        file.width = 8;
        file.height = 30;
        file.bits = 24;
        // Rows as stored: the bottom row first.
        for (std::int32_t row = 29; row >= 0; --row) {
            const TestColour c = row == 0 ? kFirstRow : kMiddle;
            for (std::int32_t x = 0; x < 8; ++x) {
                file.pixels += {static_cast<char>(c.blue), static_cast<char>(c.green), static_cast<char>(c.red)};
            }
        }
        folder_.Write("gfx/interface/parchment_middle.bmp", file.Encode());
        ActionWindowTest::SetUp();
    }
};

std::uint16_t ScreenAt(std::int32_t x, std::int32_t y)
{
    return PixelAt(*CVideo::GetDrawingImage(), x, y);
}

TEST_F(ParchmentTest, TheStripEndsWithAWholeMiddlePieceAndItsBottomPiece)
{
    CVideo::GetDrawingImage()->Fill(0);
    // As an action draws it: through the local player's window.
    DrawActionParchment(516, 610);
    const auto at = [](std::int32_t y) { return ScreenAt(3, y); };
    EXPECT_EQ(at(515), 0);
    EXPECT_EQ(at(516), kTop.Packed());
    EXPECT_EQ(at(525), kTop.Packed());
    for (const std::int32_t y : {526, 556, 586}) {
        EXPECT_EQ(at(y), kFirstRow.Packed()) << y;
        EXPECT_EQ(at(y + 1), kMiddle.Packed()) << y;
    }
    EXPECT_EQ(at(615), kMiddle.Packed());
    EXPECT_EQ(at(616), kBottom.Packed());
    EXPECT_EQ(at(625), kBottom.Packed());
    EXPECT_EQ(at(626), 0);
    // At the screen's left edge, whatever the window's place.
    EXPECT_EQ(ScreenAt(0, 516), kTop.Packed());
}

TEST_F(ActionWindowTest, AParchmentWithoutItsMiddlePictureEndsAtOnce)
{
    // No piece has a picture here: a middle piece of no height would never fill the room.
    CVideo::GetDrawingImage()->Fill(0);
    DrawActionParchment(516, 610);
    EXPECT_EQ(ScreenAt(3, 526), 0);
}

/// The window's background, there before the window is built: 8 x 4 in a brown of its own.
class WindowDrawTest : public ActionWindowTest {
protected:
    static constexpr TestColour kBackground = {120, 80, 40};

    void SetUp() override
    {
        folder_.Write("gfx/interface/action_bground.bmp", FlatBitmap(8, 4, kBackground));
        ActionWindowTest::SetUp();
    }
};

TEST_F(WindowDrawTest, TheBackgroundTheListAndTheSummaryOrTheCurrentActionStandAtTheirPlacesFromTheOrigin)
{
    View(Realm(37, kReligionCatholic, GetDuchyTier())->GetCountry());
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 500, 500).get());
    CVideo::GetDrawingImage()->Fill(0);
    Window().Draw(0);
    // The background at (X, Y + 180), the list's first row's name at (X + 12 + 16, Y + 212),
    // the summary's first line at (X + 16, Y + 350).
    EXPECT_EQ(ScreenAt(0, kOriginY + 180), kBackground.Packed());
    EXPECT_EQ(ScreenAt(0, kOriginY + 179), 0);
    EXPECT_EQ(ScreenAt(12 + 16, kOriginY + 212 + 1), CVideo::MakeColor(127, 127, 127));
    // The summary's colour is 0xFFFF, white in both formats, as it stands.
    EXPECT_EQ(ScreenAt(16, kOriginY + 350 + 1), 0xFFFF);
    EXPECT_EQ(ScreenAt(15, kOriginY + 350 + 1), 0);
    // With a current action its panel replaces the summary; the list stays.
    MakeCurrent(0);
    CVideo::GetDrawingImage()->Fill(0);
    Window().Draw(0);
    EXPECT_EQ(ScreenAt(0, kOriginY + 180), kBackground.Packed());
    EXPECT_EQ(ScreenAt(16, kOriginY + 350 + 1), 0);
    EXPECT_EQ(ScreenAt(12 + 16, kOriginY + 212 + 1), CVideo::MakeColor(127, 127, 127));
}

} // namespace
