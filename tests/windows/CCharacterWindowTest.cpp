/** @file CCharacterWindowTest.cpp Tests of the character sheet: the history and BACK, the rows of liege, vassals and court, the line under the name, the coat of arms, its place on the screen and a window with nobody to show. */
#include "windows/CCharacterWindow.h"

#include "core/WellKnownIds.h"
#include "game/GameHooks.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CharacterWindowOpener.h"
#include "windows/CharacterWindowWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class CharacterWindowTest : public CharacterWindowWorld {
protected:
    // The window is a single instance that outlives a test, so the ids it remembers from an
    // earlier one are cleared before it is handed out. With an empty history it falls back to the
    // local ruler.
    CCharacterWindow& Window()
    {
        CCharacterWindow::ClearIdList();
        return CCharacterWindow::GetInstance();
    }
};

TEST_F(CharacterWindowTest, ANewGameOpensOnTheLocalRulerAndBackWaitsForASecondCharacter)
{
    CCharacterWindow& window = Window();
    EXPECT_EQ(window.GetCurrentCharacter(), ruler_);
    // The button's state is read after a frame has been drawn, here and below, since changing the
    // character alone need not have updated it yet.
    DrawFrame(window);
    EXPECT_TRUE(window.GetBackButton().IsDisabled());

    // A portrait's click opens the window on his son, with the portrait's sound.
    CCharacter* son = Boy(player_.get(), "Osric");
    OpenCharacterWindow(*son);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(window.GetCurrentCharacter(), son);
    // The list of sounds grows over the test and is not emptied by reading: one 29 now, two after
    // the next opening.
    EXPECT_EQ(Sounds(), std::vector<int>{29});
    DrawFrame(window);
    EXPECT_FALSE(window.GetBackButton().IsDisabled());

    // Shown again: the history does not grow, the sound plays, BACK still leads to the ruler.
    OpenCharacterWindow(*son);
    // Two entries, the ruler and his son. Showing the character already on top adds none,
    // otherwise BACK would lead from the son to the son.
    EXPECT_EQ(window.GetHistory().GetCount(), 2U);
    EXPECT_EQ(Sounds(), (std::vector<int>{29, 29}));
    window.GoBack();
    EXPECT_EQ(window.GetCurrentCharacter(), ruler_);
    DrawFrame(window);
    EXPECT_TRUE(window.GetBackButton().IsDisabled());
    // With a single entry left there is nowhere to go back to: the call changes nothing and the
    // history never falls below that entry.
    window.GoBack();
    EXPECT_EQ(window.GetCurrentCharacter(), ruler_);
    EXPECT_EQ(window.GetHistory().GetCount(), 1U);

    // The two reserved characters are never shown.
    for (const CTQID reserved : {kDefaultCharacterId, kRebelLeaderId}) {
        // The id alone decides. This character lives on the stack for one round, so the window
        // must refuse him without keeping anything of him.
        CCharacter nobody;
        nobody.SetId(reserved);
        window.ShowCharacter(&nobody);
        EXPECT_EQ(window.GetCurrentCharacter(), ruler_);
    }

    // BACK and CLOSE, at (420, 108) and (420, 132) of the window.
    window.ShowCharacter(son);
    DrawFrame(window);
    // The window stands at (260, 60) and the extra 4 pixels reach inside the button, which puts
    // the click at (684, 172) on the screen.
    Click(window, 260 + 420 + 4, 60 + 108 + 4);
    EXPECT_EQ(window.GetCurrentCharacter(), ruler_);
    Click(window, 260 + 420 + 4, 60 + 132 + 4);
    EXPECT_FALSE(window.IsShown());

    // A new game empties the history: the next opening starts at the ruler again.
    window.ShowCharacter(son);
    // Goes through the hook and not through ClearIdList directly, so the test also covers that the
    // hook is connected to the window.
    GetGameHooks().clearCharacterWindowIds();
    EXPECT_EQ(window.GetCurrentCharacter(), ruler_);
    // Asking for the current character has already entered the ruler, hence one entry and not
    // none.
    EXPECT_EQ(window.GetHistory().GetCount(), 1U);
}

// The liege comes from the titles first. A courtier whose titles name no liege falls back to the
// ruler of his court, and without a court the row stays empty.
TEST_F(CharacterWindowTest, TheLiegeRowShowsHisLiegeOrTheRulerOfACourtierWithoutOne)
{
    CCharacter* vassal = Ruler(7);
    rulerTitles_.MakeVassal(*vassal, ruler_);
    CCharacter* courtier = Courtier(player_.get(), "Wace", CDate(1, 0, 1070));
    // He has no country, so there is no ruler to fall back to.
    CCharacter* wanderer = Courtier(nullptr, "Hereward", CDate(1, 0, 1070));
    const struct {
        const char* who;
        CCharacter* shown;
        // The ids the row must hold, in order; an empty list means that it shows nobody. An
        // independent ruler is not shown as his own liege.
        std::vector<CTQID> liege;
    } cases[] = {
        {"an independent ruler", ruler_, {}},
        {"a vassal ruler", vassal, {ruler_->GetId()}},
        {"a courtier without a liege title", courtier, {ruler_->GetId()}},
        {"one of no court", wanderer, {}},
    };
    CCharacterWindow& window = Window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        window.ShowCharacter(c.shown);
        EXPECT_EQ(Row(window.GetBox(CCharacterWindow::kLiege)), c.liege);
        EXPECT_EQ(Row(window.GetBox(CCharacterWindow::kPortrait)), std::vector<CTQID>{c.shown->GetId()});
    }
}

TEST_F(CharacterWindowTest, VassalsShowTheMostLoyalFirstAndOfEqualLoyaltyTheLaterInTheList)
{
    CCharacter* first = Ruler(7);
    CCharacter* second = Ruler(8);
    CCharacter* third = Ruler(9);
    // Two equal loyalties around a higher one test both rules at once. The list is first, second,
    // third with 0.5, 0.8, 0.5; the row must read second, third, first.
    first->SetLoyalty(0.5F);
    second->SetLoyalty(0.8F);
    third->SetLoyalty(0.5F);
    for (CCharacter* vassal : {first, second, third}) {
        rulerTitles_.MakeVassal(*vassal, ruler_);
    }
    // The order matters: the titles change first, then the country's list of vassals is rebuilt
    // from them, then the window reads that list.
    player_->RebuildVassals();
    CCharacterWindow& window = Window();
    window.Rebuild();
    EXPECT_EQ(Row(window.GetBox(CCharacterWindow::kVassals)),
              (std::vector<CTQID>{second->GetId(), third->GetId(), first->GetId()}));
}

TEST_F(CharacterWindowTest, ATitledCharactersCourtRowAndTheLineUnderTheNameOfTheLandless)
{
    CCharacter* living = Courtier(player_.get(), "Wace", CDate(1, 0, 1070));
    CCharacter* dead = Courtier(player_.get(), "Edwin", CDate(1, 0, 1060));
    // The dead courtier stays attached to the court, so it is his death date that must keep him
    // out of the row.
    dead->SetDeathDate(CDate(1, 0, 1099));
    CCharacter* son = Boy(player_.get(), "Osric");
    // His father is the ruler and his mother is nobody. He belongs to the court like the other
    // two, and only his parentage excludes him from the row.
    son->SetParentIds(ruler_->GetId(), CTQID{});
    CCharacterWindow& window = Window();
    // The ruler holds a title: his living courtiers but his own children.
    EXPECT_EQ(Row(window.GetBox(CCharacterWindow::kCourt)), std::vector<CTQID>{living->GetId()});

    // The line ends with the name of the courtier's country, not with that of its ruler.
    const std::string court = std::string("Courtier at the court of ") + player_->GetName();
    const struct {
        const char* who;
        CCharacter* shown;
        std::string line;
    } cases[] = {
        {"a living landless courtier", living, court},
        {"a dead landless courtier", dead, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        window.ShowCharacter(c.shown);
        EXPECT_TRUE(Row(window.GetBox(CCharacterWindow::kCourt)).empty()) << "the landless have no court row";
        EXPECT_EQ(CCharacterWindow::GetTitleLine(*c.shown), c.line);
    }
    // A titled one's line is his titles, one sentence.
    const std::string titles = CCharacterWindow::GetTitleLine(*ruler_);
    EXPECT_FALSE(titles.empty());
    EXPECT_EQ(titles.find("court"), std::string::npos);
}

TEST_F(CharacterWindowTest, TheCoatOfArmsLeadsToARealCountryAndNeverToTheRebelsOrToNoCountry)
{
    // The arms need their pictures loaded before the window shows a character, or there would be
    // nothing to click on.
    LoadDemoArms();
    CTQCountry* foreign = Country(7);
    const struct {
        const char* whose;
        CTQCountry* country;
        std::uint32_t window;
        // The country the player must be viewing after the click; null means that the click led
        // nowhere.
        CTQCountry* viewed;
    } cases[] = {
        {"the rebels", Country(1422), CTQPlayer::kBudgetWindow, nullptr},
        {"no country", Country(1401), CTQPlayer::kBudgetWindow, nullptr},
        {"his own", player_.get(), CTQPlayer::kCountryWindow, player_.get()},
        {"another's", foreign, CTQPlayer::kActionWindow, foreign},
    };
    CCharacterWindow& window = Window();
    window.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whose);
        // Puts the player back on the budget window with no country viewed. If the click is
        // ignored, both stay as set here, which is what the first two cases expect.
        player_->ShowWindow(CTQPlayer::kBudgetWindow, 1);
        player_->SetViewedCountry(nullptr);
        // A new courtier of the case's country each time, since the arms belong to the country of
        // the character shown. His own country opens the country window, another's the action
        // window.
        window.ShowCharacter(Courtier(c.country, "Wace", CDate(1, 0, 1070)));
        DrawFrame(window);
        // The arms at (20, 28) of the window, full size.
        Click(window, 260 + 20 + 64, 60 + 28 + 64);
        EXPECT_EQ(player_->GetCurrentWindow(), c.window);
        EXPECT_EQ(player_->GetViewedCountry(), c.viewed);
    }
}

TEST_F(CharacterWindowTest, TheWindowIs512By704AndEveryFrameBringsItBackTo260By60)
{
    CCharacterWindow& window = Window();
    EXPECT_EQ(window.GetWidth(), 512);
    EXPECT_EQ(window.GetHeight(), 704);
    window.Show();
    DrawFrame(window);
    // Dragged by a press inside and a held button.
    GetInputState().leftButtonDown = true;
    Send(window, CTQEVT_MOUSELBDOWN, 500, 400);
    // The pointer goes from (500, 400) to (460, 380), which is 40 left and 20 up, and takes the
    // window from (260, 60) to (220, 40).
    Send(window, CTQEVT_MOUSELBHELD, 460, 380);
    EXPECT_EQ(window.GetX(), 220);
    EXPECT_EQ(window.GetY(), 40);
    // The button is up before the next frame, so the return to (260, 60) is the drawing's doing
    // and not a further drag.
    GetInputState().leftButtonDown = false;
    DrawFrame(window);
    EXPECT_EQ(window.GetX(), 260);
    EXPECT_EQ(window.GetY(), 60);
    // Its background inside the frame, from (260, 60) on; the map's screen beside it.
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t background = kCharacterBackground.Packed();
    EXPECT_EQ(PixelAt(screen, 260 + 100, 60 + 260), background);
    EXPECT_EQ(PixelAt(screen, 260 + 500, 60 + 690), background);
    // The window covers columns 260 to 771. Column 259 is the last one before it, and 260 + 512 =
    // 772 the first one after it.
    EXPECT_NE(PixelAt(screen, 259, 60 + 260), background);
    EXPECT_NE(PixelAt(screen, 260 + 512, 60 + 260), background);
}

TEST_F(CharacterWindowTest, TheTooltipsNameTheLiegeAndExplainTheAttributesButNotTheButtons)
{
    LoadTestTexts(folder_, {{"EXPLAIN_ATTR_MART", "Martial"},
                            {"EXPLAIN_ATTR_DIPL", "Diplomacy"},
                            {"EXPLAIN_ATTR_INTR", "Intrigue"},
                            {"EXPLAIN_ATTR_STEW", "Stewardship"}});
    // The liege has no court and another name than the vassal, so a tooltip naming the character
    // shown instead of his liege would fail.
    CCharacter* liege = Boy(nullptr, "Osric");
    CCharacter* vassal = Ruler(7);
    vassal->SetName("Wace");
    rulerTitles_.MakeVassal(*vassal, liege);
    CCharacterWindow& window = Window();
    window.ShowCharacter(vassal);
    DrawFrame(window);
    const struct {
        const char* what;
        // Counted from the window's corner; the loop adds the window's place, 260 and 60. The
        // attribute points use x 284 + 8 = 292, beyond the portrait's box, and their rows lie 16
        // apart.
        CPoint at;
        const char* tooltip;
    } cases[] = {
        {"the liege's portrait at (36, 312)", {36 + 10, 312 + 10}, "Osric"},
        // The rows' areas from x 284, right of the portrait's box, which ends at 288.
        {"the martial row at (284, 88)", {284 + 8, 88 + 2}, "Martial"},
        {"the diplomacy row", {284 + 8, 104 + 2}, "Diplomacy"},
        {"the intrigue row", {284 + 8, 120 + 2}, "Intrigue"},
        {"the stewardship row", {284 + 8, 136 + 2}, "Stewardship"},
        {"BACK", {420 + 2, 108 + 2}, nullptr},
        {"the window's empty corner", {500, 690}, nullptr},
    };
    for (const auto& c : cases) {
        const char* text = window.GetTooltip(CPoint{260 + c.at.x, 60 + c.at.y});
        // A null tooltip becomes "(none)" on both sides, because a std::string must not be built
        // from a null pointer and the two kinds of answer can then be compared as text.
        EXPECT_EQ(text != nullptr ? std::string(text) : "(none)", c.tooltip != nullptr ? c.tooltip : "(none)") << c.what;
    }
}

TEST_F(CharacterWindowTest, APortraitClickedInARowShowsHisCharacterOnceTheRowHasDoneWithTheClick)
{
    CCharacter* son = Boy(player_.get(), "Osric");
    // The tie is set from both ends: the son's parent ids serve his father's row, the ruler's list
    // of children serves the row that is clicked.
    son->SetParentIds(ruler_->GetId(), CTQID{});
    ruler_->AddChild(son);
    CCharacterWindow& window = Window();
    window.Show();
    DrawFrame(window);
    // Fatal, because without the son's portrait in the row the click below would hit nothing.
    ASSERT_EQ(Row(window.GetBox(CCharacterWindow::kChildren)), std::vector<CTQID>{son->GetId()});
    // The children's row at (280, 420), half size.
    EXPECT_NE(Click(window, 260 + 280 + 10, 60 + 420 + 10), 0);
    // Showing the son replaces the rows, the clicked one among them: it held him a moment ago and
    // is empty now, as he has no children. The change must therefore wait until the row has
    // finished handling the click.
    EXPECT_EQ(window.GetCurrentCharacter(), son);
    EXPECT_EQ(Row(window.GetBox(CCharacterWindow::kFather)), std::vector<CTQID>{ruler_->GetId()});
    EXPECT_TRUE(Row(window.GetBox(CCharacterWindow::kChildren)).empty());
}

TEST_F(CharacterWindowTest, WithNobodyToShowTheWindowShowsItsBackgroundFrameAndButtonsOnly)
{
    CCharacter* courtier = Courtier(player_.get(), "Wace", CDate(1, 0, 1070));
    const struct {
        const char* why;
        // The steps build on one another and keep their order: the second needs the player whom
        // the third removes, and nothing is restored in between.
        std::function<void()> make;
    } cases[] = {
        {"the character shown is gone",
         [&] {
             CCharacterWindow::GetInstance().ShowCharacter(courtier);
             // The courtier was made last, so the last entry is his. The pointer to him must not
             // be used after this.
             characters_.pop_back();
         }},
        {"his country has no ruler", [&] { player_->SetRuler(nullptr); }},
        {"no local player", [&] { player_.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CCharacterWindow& window = Window();
        // Runs after Window() has emptied the history, so what is missing is missing when the
        // window is rebuilt.
        c.make();
        window.Rebuild();
        // In the first case the ruler still exists, yet the window does not fall back to him when
        // the character it remembers is gone.
        EXPECT_EQ(window.GetCurrentCharacter(), nullptr);
        window.Show();
        DrawFrame(window);
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 260 + 100, 60 + 260), kCharacterBackground.Packed());
        // Goes over all the boxes by number, so a box added to the enumeration is checked here
        // without a change to the test.
        for (int box = 0; box < CCharacterWindow::kBoxCount; ++box) {
            EXPECT_EQ(window.GetBox(static_cast<CCharacterWindow::Box>(box)), nullptr) << "box " << box;
        }
        EXPECT_EQ(window.GetCoatOfArms(), nullptr);
        // This point lies on the martial row when a character is shown.
        EXPECT_EQ(window.GetTooltip(CPoint{260 + 300, 60 + 90}), nullptr);
        // The same point as the middle of the arms in the test above. With no arms there the
        // window still takes the click, so it does not reach what lies beneath.
        EXPECT_EQ(Click(window, 260 + 20 + 64, 60 + 28 + 64), kTaken) << "a click is the window's and no more";
        // Hidden again, so the next case opens it afresh.
        window.Hide();
    }
}

} // namespace
