/** @file CCourtWindowTest.cpp Tests of the court window: the courtiers listed and the one chosen, the position shown and APPOINT, the requests of an appointment, who may hold which position, the arms of a courtier and an empty court. */
#include "windows/CCourtWindow.h"

#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "support/QueuedEvents.h"
#include "widgets/CCharacterListBox.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CDropDown.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CharacterWindowWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

/// The player's court window at (0, 100) over a court of adults in office or not.
class CourtWindowTest : public CharacterWindowWorld {
protected:
    void SetUp() override
    {
        CharacterWindowWorld::SetUp();
        // The player owns the window. The cast gives null for a window of another class, which the
        // assertion catches before a test uses it.
        window_ = dynamic_cast<CCourtWindow*>(player_->GetWindow(CTQPlayer::kCourtWindow));
        ASSERT_NE(window_, nullptr);
    }

    // The position is set directly on the character rather than asked for by an event, so the
    // queue holds only the appointments that a test's own clicks request.
    CCharacter* Adult(const char* name, std::int32_t position, bool female = false)
    {
        CCharacter* character = Courtier(player_.get(), name, CDate(1, 0, 1070));
        character->SetCourtPosition(position);
        character->SetGender(female ? CCharacter::kFemale : CCharacter::kMale);
        return character;
    }

    /// The player turns to his court.
    void Open()
    {
        // The courtiers must exist before this call, as the list is filled on opening. The
        // position comes after showing and puts the window 100 pixels down, which is why the tests
        // add 100 to every y within it.
        player_->ShowWindow(CTQPlayer::kCourtWindow, 1);
        window_->SetPosition(0, 100);
        Frame();
    }

    // Draws the window once. Tests that change the drop-down call this before they read whether
    // APPOINT is disabled, since that state is brought up to date with the frame.
    void Frame()
    {
        ResetSpanTable();
        window_->Draw(0);
    }

    /// The characters of the list's lines, in order.
    std::vector<CCharacter*> Listed() const
    {
        std::vector<CCharacter*> listed;
        for (CNewListBoxEntry* line : static_cast<CList<CNewListBoxEntry*>&>(window_->GetCourtList())) {
            // A cast to a reference throws on a line of another kind, so such a line fails the
            // test instead of passing as a null entry.
            listed.push_back(dynamic_cast<CCharacterListBoxEntry&>(*line).GetCharacter());
        }
        return listed;
    }

    /// A click on the character's line, as the list tells its window.
    void Choose(const CCharacter* character)
    {
        for (CNewListBoxEntry* line : static_cast<CList<CNewListBoxEntry*>&>(window_->GetCourtList())) {
            if (dynamic_cast<CCharacterListBoxEntry&>(*line).GetCharacter() == character) {
                // Calling the handler spares the test from working out where the line is drawn.
                // The loop goes on after the call, so the handler must leave the list's lines in
                // place. A character who is not listed gets no click, just the new frame.
                window_->GetCourtList().OnEntryClicked(line);
            }
        }
        Frame();
    }

    void ClickAppoint()
    {
        // APPOINT at (148, 316) of the window.
        Click(*window_, 148 + 4, 100 + 316 + 4);
    }

    /// The appointments asked, as (character, position), in order; the queue is emptied.
    static std::vector<std::pair<CTQID, std::int32_t>> TakeAppointments()
    {
        std::vector<std::pair<CTQID, std::int32_t>> asked;
        // The queue owns the events, so the id and position are copied out before Clear drops
        // them. Clear empties the queue of other event types as well, and no request is ever
        // carried out.
        for (CTQEvent* event : QueuedOfType(CTQEVT_CHANGE_COURT_POS)) {
            const CTQChangeCourtPosEvent request(*event);
            asked.emplace_back(request.Get(CTQChangeCourtPosEventData::character),
                               request.Get(CTQChangeCourtPosEventData::position));
        }
        GetScheduler()->Clear();
        return asked;
    }

    CCourtWindow* window_ = nullptr;
};

// Four characters belong to the court, but the boy and the dead man are left out. The marshal's
// line is chosen while the drop-down still reads "Courtier": opening the window does not bring the
// two into step, as a click does.
TEST_F(CourtWindowTest, AfterARefreshTheFirstAdultCourtierIsChosenWhileTheDropDownKeepsItsEntry)
{
    CCharacter* boy = Boy(player_.get(), "Osric");
    CCharacter* dead = Adult("Edwin", CCharacter::kCourtier);
    dead->SetDeathDate(CDate(1, 0, 1099));
    CCharacter* marshal = Adult("Wace", CCharacter::kMarshal);
    CCharacter* courtier = Adult("Alda", CCharacter::kCourtier, true);
    Open();
    EXPECT_EQ(Listed(), (std::vector<CCharacter*>{marshal, courtier})) << boy->GetName() << " is 10";
    EXPECT_EQ(dynamic_cast<CCharacterListBoxEntry*>(window_->GetCourtList().GetClickedEntry())->GetCharacter(), marshal);
    EXPECT_STREQ(window_->GetPositions().GetSelectedText(), "Courtier");
    // No line clicked yet: no position shown, so APPOINT offers the drop-down's.
    EXPECT_EQ(window_->GetShownPosition(), 0);
    EXPECT_FALSE(window_->GetAppointButton().IsDisabled());
}

TEST_F(CourtWindowTest, AMarshalShowsMarshalAndADisabledAppointUntilAnotherPositionIsChosen)
{
    Adult("Alda", CCharacter::kCourtier);
    CCharacter* marshal = Adult("Wace", CCharacter::kMarshal);
    Open();
    // The click moves the drop-down to the marshal's own office. Appointing him to it would change
    // nothing, hence the disabled button, until another position is selected and a frame drawn.
    Choose(marshal);
    EXPECT_STREQ(window_->GetPositions().GetSelectedText(), "Marshal");
    EXPECT_TRUE(window_->GetAppointButton().IsDisabled());
    window_->GetPositions().SelectByValue(CCharacter::kSteward);
    Frame();
    EXPECT_FALSE(window_->GetAppointButton().IsDisabled());
}

// An office has one holder, so the old one must step down first. With Edwin as chancellor the
// queue is (Edwin, courtier), (Wace, chancellor); with Edwin as steward it is Wace's request
// alone. The comparison covers the order too.
TEST_F(CourtWindowTest, ANewChancellorIsAskedForAfterTheOldOneIsMadeACourtier)
{
    CCharacter* chosen = Adult("Wace", CCharacter::kCourtier);
    for (const bool inOffice : {true, false}) {
        SCOPED_TRACE(inOffice ? "a chancellor in office" : "none in office");
        CCharacter* old = Adult("Edwin", inOffice ? CCharacter::kChancellor : CCharacter::kSteward);
        Open();
        Choose(chosen);
        window_->GetPositions().SelectByValue(CCharacter::kChancellor);
        Frame();
        ClickAppoint();
        std::vector<std::pair<CTQID, std::int32_t>> asked;
        if (inOffice) {
            asked.emplace_back(old->GetId(), CCharacter::kCourtier);
        }
        asked.emplace_back(chosen->GetId(), CCharacter::kChancellor);
        // The requests are taken from the queue without being carried out, so Wace is still a
        // courtier when the second pass begins.
        EXPECT_EQ(TakeAppointments(), asked);
        EXPECT_EQ(window_->GetShownPosition(), CCharacter::kChancellor);
        // Takes this pass's Edwin out of the court. Otherwise the first one would still be
        // chancellor in the pass that needs the office vacant.
        old->SetCountry(nullptr);
    }
}

TEST_F(CourtWindowTest, ATitledCourtierMayOnlyBeACourtierAndAWomanNeverMarshal)
{
    CCharacter* titled = Adult("Wace", CCharacter::kCourtier);
    GiveTitle(*titled);
    CCharacter* woman = Adult("Alda", CCharacter::kCourtier, true);
    const struct {
        const char* what;
        CCharacter* character;
        std::int32_t position;
        bool fit;
    } cases[] = {
        {"a titled courtier as chancellor", titled, CCharacter::kChancellor, false},
        {"a titled courtier as courtier", titled, CCharacter::kCourtier, true},
        {"a woman as marshal", woman, CCharacter::kMarshal, false},
        {"a woman as spymaster", woman, CCharacter::kSpymaster, true},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(c.character);
        window_->GetPositions().SelectByValue(c.position);
        Frame();
        // Moves the pointer to (10, 110), far from APPOINT, so that hovering over the button plays
        // no part in the state read next.
        Send(*window_, CTQEVT_MOUSEMOVE, 10, 110);
        EXPECT_EQ(window_->GetAppointButton().IsDisabled(), !c.fit);
        // Clicked in the unfit cases too: a disabled button must queue nothing.
        ClickAppoint();
        // Only a change of position is asked for.
        using Asked = std::vector<std::pair<CTQID, std::int32_t>>;
        // The titled courtier as courtier is fit and his button is enabled, yet he holds that
        // position already, so nothing is asked. The woman as spymaster is fit and a courtier so
        // far, so one request is expected.
        const bool change = c.fit && c.position != c.character->GetCourtPosition();
        const Asked asked = change ? Asked{{c.character->GetId(), c.position}} : Asked{};
        EXPECT_EQ(TakeAppointments(), asked);
    }
}

TEST_F(CourtWindowTest, TheTooltipsNameTheScoreAndWhatAppointWouldDo)
{
    LoadTestTexts(folder_, {{"PRESTIGE", "Prestige"}, {"PRESTIGE_DRO", "Prestige, at length"},
                            {"SCOREGOLD", "Gold"}, {"GOLD_DRO", "Gold, at length"},
                            {"APP_MARS", "Make him marshal"}, {"APP_CHAP", "Make him chaplain"}});
    Adult("Wace", CCharacter::kCourtier);
    Open();
    // A std::string must not be built from a null pointer, so a missing text becomes "(none)",
    // which can be compared and reads well in a failure.
    const auto text = [](const char* shown) { return std::string(shown != nullptr ? shown : "(none)"); };
    // The score icons at (52, 164) and (156, 164) of the window.
    EXPECT_EQ(text(window_->GetTooltip(52 + 4, 100 + 164 + 4)), "Prestige");
    EXPECT_EQ(text(window_->GetDropDownText(52 + 4, 100 + 164 + 4)), "Prestige, at length");
    EXPECT_EQ(text(window_->GetTooltip(156 + 4, 100 + 164 + 4)), "Gold");
    EXPECT_EQ(text(window_->GetDropDownText(156 + 4, 100 + 164 + 4)), "Gold, at length");
    // APPOINT tells what the drop-down's position would make him.
    for (const auto& [position, said] : {std::pair{CCharacter::kMarshal, "Make him marshal"},
                                         std::pair{CCharacter::kChaplain, "Make him chaplain"}}) {
        // No frame is drawn after the selection: the tooltip must follow the drop-down at once.
        window_->GetPositions().SelectByValue(position);
        EXPECT_EQ(text(window_->GetTooltip(148 + 4, 100 + 316 + 4)), said);
        EXPECT_EQ(text(window_->GetDropDownText(148 + 4, 100 + 316 + 4)), "(none)");
    }
}

TEST_F(CourtWindowTest, TheArmsOfAnOwnCourtierOpenTheCountryWindow)
{
    LoadDemoArms();
    Adult("Wace", CCharacter::kCourtier);
    player_->ShowWindow(CTQPlayer::kProvinceWindow, 1);
    Open();
    // The arms at (124, 92) of the window, half size.
    Click(*window_, 124 + 32, 100 + 92 + 32);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kCountryWindow);
    // The country window shows the viewed country, so reaching the window is not enough; the view
    // must also be on the player's own realm.
    EXPECT_EQ(player_->GetViewedCountry(), player_.get());
}

TEST_F(CourtWindowTest, AnEmptyCourtShowsItsBackgroundAndTakesNoInputOfItsOwn)
{
    // The court has a member, but he is under age, so the list stays empty and there is no one to
    // choose.
    Boy(player_.get(), "Osric");
    Open();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 100, 100 + 24 + 50), kCourtBackground.Packed());
    // The result 0 means the window did not take the click, although the point is where APPOINT
    // stands when there are courtiers.
    EXPECT_EQ(Click(*window_, 148 + 4, 100 + 316 + 4), 0);
    EXPECT_TRUE(TakeAppointments().empty());
    EXPECT_EQ(window_->GetTooltip(148 + 4, 100 + 316 + 4), nullptr);
}

} // namespace
