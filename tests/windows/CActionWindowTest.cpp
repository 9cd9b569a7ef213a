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

#include <cstdint>
#include <functional>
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
    // Two duchies of one faith: pledging needs a higher tier, and the stand-ins are
    // never available.
    View(Realm(37, kReligionCatholic, GetDuchyTier())->GetCountry());
    for (CNewListBoxEntry* entry : Window().GetActionList()) {
        entry->SetData(7);
    }
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 500, 500).get());
    for (const CNewListBoxEntry* entry : Window().GetActionList()) {
        EXPECT_EQ(entry->GetData(), 0u) << static_cast<const CActionListBoxEntry*>(entry)->GetAction()->GetName();
    }
    Click(12 + 30, kOriginY + 212 + 4 * kFontLineHeight + 5); // on the pledge row, the fifth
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
    Window().HandleEvent(Mouse(CTQEVT_MOUSEMOVE, 500, 500).get());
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

} // namespace
