/** @file CNewEventWindowTest.cpp Tests of the scripted event's window: its layout, its body and buttons by the options, the choice it sends and notes, the pause, the character's portrait and arms, and the game's generator left alone. */
#include "windows/CNewEventWindow.h"

#include "PopUpWorld.h"

#include "core/GameRandom.h"
#include "core/HandsOffSwitch.h"
#include "core/LocalPlayerState.h"
#include "core/FormatDate.h"
#include "data/CScriptReader.h"
#include "graphics/PortraitSheets.h"
#include "support/BitmapBytes.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CharacterWindowOpener.h"
#include "platform/sound/PlaySample.h"
#include "data/KeywordTable.h"
#include "data/ReadBlockStatement.h"
#include "events/ScriptEvents.h"
#include "script/CNewGameEvent.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CCharacterEventWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pop_up_test;

// The number is also written out in the event's statements and in the text keys such as
// EVT_31_NAME and ACTIONNAME31A, so they have to change together.
constexpr std::int32_t kEvent = 31;
/// 36 letters: one word a line at 480 pixels in the bold font (7 pixels a letter), where
/// the plain font (6) would take two.
const std::string kWord(36, 'x');

// The words are joined by single spaces, and zero gives an empty text. Two words with their space
// are 73 letters: 511 pixels in the bold font, over the 480, but 438 in the plain one. The number
// of words is thus the number of lines only when the bold font does the measuring.
std::string Words(int n)
{
    std::string words;
    for (int i = 0; i < n; ++i) {
        words += (i == 0 ? "" : " ") + kWord;
    }
    return words;
}

class NewEventWindowTest : public PopUpWorld {
protected:
    void SetUp() override
    {
        PopUpWorld::SetUp();
        // The keyword tree has to stand before a test reads an event's statements.
        BuildKeywordTree();
        SetTexts(Words(1));
        // The two pictures differ in both size and colour, so the layout and a sampled pixel each
        // tell which one was used.
        folder_.Write("gfx/interface/events/event_default.bmp", FlatBitmap(40, 20, {200, 40, 40}));
        folder_.Write("gfx/interface/events/comet.bmp", FlatBitmap(64, 30, {40, 200, 40}));
        // Hands off and the window pause are global states that would otherwise carry over from an
        // earlier test.
        SetHandsOff(false);
        SetWindowPause(false);
    }
    void TearDown() override
    {
        // The event goes first, while the keywords and the world it was read in still stand.
        event_.reset();
        SetHandsOff(false);
        FreeKeywordTree();
        PopUpWorld::TearDown();
    }
    /// The texts, a random effect describing itself as "<chance> <what>".
    void SetTexts(const std::string& what)
    {
        // The %d stays in the text for the effect to fill in its chance; only the wording after it
        // is chosen here.
        const std::string described = "%d " + what;
        Texts({{"EVENTBUTTON_INFO", "Choose"},
               {"EVENT_SIMPLE", "%s: %s"},
               {"EVENT_SELECTION", "%s: %s in %s"},
               {"OK", "Very well"},
               {"EVT_31_NAME", "Omen"},
               {"ACTIONNAME31A", "Pray"},
               {"ACTIONNAME31B", "Flee"},
               {"EE_RANDOM_CHARACTER", described.c_str()},
               {"EE_RANDOM_PROVINCE", described.c_str()}});
    }
    /// The event of the kind's keyword with the statements, read as the event files are.
    CNewGameEvent& Event(const std::string& statements, const char* keyword = "character_event")
    {
        // The earlier event is freed here, so a reference returned before is no longer good. Tests
        // that open several windows on one event call this once and keep the reference.
        event_.reset();
        folder_.Write("db/event.txt", std::string(keyword) + " = { id = 31 " + statements + " } ");
        CScriptReader reader;
        reader.Open("db\\event.txt", "r");
        // The first statement read is the keyword itself. The block after it has to be entered
        // before the event reads its own statements.
        reader.ReadStatement();
        RequireBlock(reader);
        // The kind comes from the keyword passed in, 0 for a character event and 1 for anything
        // else. It decides which class of window is created.
        event_ = std::make_unique<CNewGameEvent>(std::string(keyword) == "character_event" ? 0 : 1);
        event_->Read(reader);
        reader.Close();
        return *event_;
    }
    /// The window of the event for the player's ruler, built.
    CNewEventWindow& Open(CNewGameEvent& event, std::uint32_t seed = 77)
    {
        // The window ends up in the interface's list. An answer closes it; a test that wants it
        // gone without one removes it from the list and then deletes it, as removing does not free
        // it.
        CNewEventWindow* window = CreateEventWindow(&event, Scope(seed));
        window->Build();
        return *window;
    }
    // A firing on the player's ruler. Two scopes of the same seed compare equal, which lets the
    // tests check that the window and the choice carry exactly the scope of the firing.
    TQEventScope Scope(std::uint32_t seed) const
    {
        return TQEventScope{0, player_->GetRuler()->GetId(), CTQID{}, seed};
    }
    // The cast is unchecked: the areas read here have to hold text rows only.
    static std::vector<std::string> Lines(const CNewListBox& area)
    {
        std::vector<std::string> lines;
        for (const CNewListBoxEntry* entry : area) {
            lines.push_back(static_cast<const CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }
    // Looks at the queue without emptying it, so loops clear the scheduler before each case or
    // they would count the earlier choices again.
    static std::vector<CTQEvent*> Choices() { return QueuedOfType(CTQEVT_SELECT_EFFECT_EVENT); }

    std::unique_ptr<CNewGameEvent> event_;
};

/// A random effect that describes itself.
const std::string kRandom = "effect = { type = random chance = 24.5 }";

TEST_F(NewEventWindowTest, ThePictureTitleBodyAndButtonsStandOneUnderTheOtherIn352Pixels)
{
    // Forgets earlier sounds, so that the last one played can only come from opening this window.
    GetPlayedSamples() = PlayedSamples();
    CNewEventWindow& window = Open(Event("action_a = { } action_b = { }"));
    EXPECT_EQ(GetPlayedSamples().last, 15) << "the attention sound";
    // The default picture, 40 x 20, centred at y 16; the title 20 + 32 down, one line of
    // 20; the body 44 under it, one line of 14; the buttons 5 under that, 10 high, 4 apart.
    EXPECT_EQ(window.GetWidth(), 352);
    EXPECT_EQ(Lines(window.GetArea(1)), std::vector<std::string>{"Omen"});
    EXPECT_EQ(Lines(window.GetArea(3)), std::vector<std::string>{"Choose"});
    const struct {
        std::int32_t area;
        std::int32_t y;
    } areas[] = {{1, 52}, {3, 116}};
    for (const auto& a : areas) {
        EXPECT_EQ(window.GetArea(a.area).GetX(), 16) << a.area;
        EXPECT_EQ(window.GetArea(a.area).GetY(), a.y) << a.area;
        EXPECT_EQ(window.GetArea(a.area).GetWidth(), 320) << a.area;
    }
    const auto& parts = window.GetParts();
    ASSERT_EQ(parts.size(), 2U);
    // The title starts at 20 + 32 = 52 and the body at 52 + 20 + 44 = 116. The first button
    // follows at 116 + 14 + 5 = 135 and the second at 135 + 10 + 4 = 149.
    const std::int32_t tops[] = {135, 149};
    const char* captions[] = {"Pray", "Flee"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->GetId(), static_cast<std::int32_t>(i));
        EXPECT_STREQ(parts[i]->GetName(), captions[i]);
        EXPECT_EQ(parts[i]->GetX(), 16) << i;
        EXPECT_EQ(parts[i]->GetY(), tops[i]) << i;
        EXPECT_EQ(parts[i]->GetFrameWidth(), 320) << i;
        // Return would be ambiguous with two options, so a key is given only to a button that
        // stands alone.
        EXPECT_EQ(parts[i]->GetHotkey(), 0) << i << ": two buttons, no key";
        EXPECT_EQ(parts[i]->GetSurface(), window.GetSurface()) << i;
    }
    // The last button ends at 159 + 4: rounded up to 176, and 16 more.
    EXPECT_EQ(static_cast<CWindow&>(window).GetHeight(), 192);
    EXPECT_EQ(window.GetCountry(), kPlayerSlot);
    CImage& surface = *window.GetSurface();
    // Centred in 352 pixels, the picture 40 wide starts at (352 - 40) / 2 = 156 and ends at 195,
    // in rows 16 to 35. The two checks after these look just outside it.
    EXPECT_EQ(PixelAt(surface, 156, 16), CVideo::MakeColor(200, 40, 40));
    EXPECT_EQ(PixelAt(surface, 195, 35), CVideo::MakeColor(200, 40, 40));
    EXPECT_NE(PixelAt(surface, 154, 16), CVideo::MakeColor(200, 40, 40));
    EXPECT_NE(PixelAt(surface, 156, 15), CVideo::MakeColor(200, 40, 40));
    // The title's first letter in white, the body's in white too, each at its area's top left.
    EXPECT_EQ(PixelAt(surface, 17, 52 + 1), CVideo::MakeColor(255, 255, 255));
    EXPECT_EQ(PixelAt(surface, 17, 116 + 1), CVideo::MakeColor(255, 255, 255));
}

TEST_F(NewEventWindowTest, TheEventsOwnPictureLeadsTheLayout)
{
    CNewEventWindow& window = Open(Event("picture = comet action_a = { }"));
    // The title's place follows the picture's height: 30 + 32 = 62 here, against 52 with the
    // default picture.
    EXPECT_EQ(window.GetArea(1).GetY(), 30 + 32);
    // A picture 64 wide starts 32 left of the middle column 176.
    EXPECT_EQ(PixelAt(*window.GetSurface(), 176 - 32, 16), CVideo::MakeColor(40, 200, 40));
}

// The chance adds three letters to the first word, 39 letters or 273 pixels, so it still fills a
// line alone. Seven words make seven lines and eight make eight. Measured in the plain font, eight
// words would wrap into four lines and wrongly fit.
TEST_F(NewEventWindowTest, AnOnlyOptionsEffectsStandInTheBodyWhenTheyWrapIntoSevenLinesAt480)
{
    enum class Body { kEffects, kChoose, kEmpty };
    const struct {
        const char* what;
        int words;
        std::string actions;
        Body body;
    } cases[] = {
        {"one option of 7 lines", 7, "action_a = { " + kRandom + " }", Body::kEffects},
        {"one option of 8 lines", 8, "action_a = { " + kRandom + " }", Body::kChoose},
        {"two options", 1, "action_a = { " + kRandom + " } action_b = { }", Body::kChoose},
        // Option 0 of an event without options does nothing: no line of its own, nor a call to choose.
        {"no option line", 1, "", Body::kEmpty},
    };
    for (const auto& c : cases) {
        // Set before the window is built, since the description is made from these texts at that
        // time.
        SetTexts(Words(c.words));
        CNewEventWindow& window = Open(Event(c.actions));
        // An event without options counts as fitting too, which is why its body has no call to
        // choose.
        EXPECT_EQ(window.EffectsFitInline(), c.body != Body::kChoose) << c.what;
        const std::vector<std::string> body = Lines(window.GetArea(3));
        switch (c.body) {
        case Body::kEffects:
            // Stops the case before the first and last rows of an empty body are read.
            ASSERT_FALSE(body.empty()) << c.what;
            // The chance of 24.5 is told as the whole number 25.
            EXPECT_EQ(body.front().substr(0, 3), "25 ") << c.what;
            EXPECT_NE(body.back(), "Choose") << c.what;
            break;
        case Body::kChoose:
            ASSERT_FALSE(body.empty()) << c.what;
            EXPECT_EQ(body.back(), "Choose") << c.what;
            break;
        case Body::kEmpty:
            EXPECT_TRUE(body.empty()) << c.what;
            break;
        }
        // The window points to the event, which the next case frees, so it has to be gone by then.
        GetInterface()->RemoveWindow(&window);
        delete &window;
    }
}

TEST_F(NewEventWindowTest, TheBodyOpensWithWhatTheFiringAlreadyDid)
{
    // With two options neither one's effects go in the body. What stands before the call to choose
    // can only come from the immediate block.
    CNewEventWindow& window = Open(Event("immidiate = { " + kRandom + " } action_a = { } action_b = { }"));
    EXPECT_EQ(Lines(window.GetArea(3)), (std::vector<std::string>{"25 " + kWord, "Choose"}));
}

TEST_F(NewEventWindowTest, WithoutAnOptionLineOneButtonOfOption0sNameOrOKPostsOption0)
{
    const struct {
        const char* what;
        bool named;
        const char* caption;
    } cases[] = {{"named", true, "Pray"}, {"without a name", false, "Very well"}};
    for (const auto& c : cases) {
        if (c.named) {
            Texts({{"EVENTBUTTON_INFO", "Choose"}, {"OK", "Very well"}, {"EVT_31_NAME", "Omen"}, {"ACTIONNAME31A", "Pray"}});
        } else {
            // Without ACTIONNAME31A the option has no name, and the caption falls back to the text
            // of OK.
            Texts({{"EVENTBUTTON_INFO", "Choose"}, {"OK", "Very well"}, {"EVT_31_NAME", "Omen"}});
        }
        // Drops the choice of the case before, so that exactly one is counted below.
        GetScheduler()->Clear();
        CNewEventWindow& window = Open(Event(""));
        ASSERT_EQ(window.GetParts().size(), 1U) << c.what;
        EXPECT_STREQ(window.GetParts()[0]->GetName(), c.caption) << c.what;
        EXPECT_EQ(window.GetParts()[0]->GetHotkey(), 13) << c.what << ": the only button answers Return";
        // 3 is the answer for input the window took; input it leaves alone gives 0.
        EXPECT_EQ(Route(Key(13).get()), 3) << c.what;
        const std::vector<CTQEvent*> choices = Choices();
        ASSERT_EQ(choices.size(), 1U) << c.what;
        EXPECT_EQ(CTQSelectEffectEventEvent(*choices[0]).Get(CTQSelectEffectEventEventData::option), 0U) << c.what;
        // The answer takes the window out of the interface, so this test neither removes nor
        // deletes it.
        EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << c.what << ": closed";
    }
}

TEST_F(NewEventWindowTest, TheChoiceGoesToTheManagerWithItsIndexAndScopeAndTheHistoryNotesIt)
{
    const struct {
        const char* what;
        std::string actions;
        std::int32_t pressed;
        std::string line;
    } cases[] = {
        {"one option", "action_a = { }", 0, "11 June 1100: Omen"},
        {"two options", "action_a = { } action_b = { }", 1, "11 June 1100: Flee in Omen"},
        // A selection text that wants a number where the option's name goes is shown as it stands.
        {"a wrong selection text", "action_a = { } action_b = { } action_c = { }", 2, "%s: %d in %s"},
    };
    // The date pattern is global. The history lines below depend on it, and it is set back after
    // the loop for the other tests.
    SetDatePattern("D M Y");
    for (const auto& c : cases) {
        // This text asks for a number where a name is passed. Formatting it anyway would misread
        // the argument, so the window has to compare the text with its arguments first.
        const bool wrong = std::string(c.what) == "a wrong selection text";
        Texts({{"EVENTBUTTON_INFO", "Choose"}, {"EVENT_SIMPLE", "%s: %s"},
               {"EVENT_SELECTION", wrong ? "%s: %d in %s" : "%s: %s in %s"}, {"EVT_31_NAME", "Omen"},
               {"ACTIONNAME31A", "Pray"}, {"ACTIONNAME31B", "Flee"}, {"JUNE", "June"}});
        GetScheduler()->Clear();
        history_.lines.clear();
        // A seed other than the default, so that a scope filled in by chance or left at its
        // default would not match.
        CNewEventWindow& window = Open(Event(c.actions), 4242);
        window.Draw(0);
        const CTQBtn& button = *window.GetParts()[static_cast<std::size_t>(c.pressed)];
        // The click is at the middle of the 352 pixels and 2 rows into a button 10 rows high. The
        // button's place is relative to the window, so the window's own is added.
        EXPECT_EQ(Click(*GetInterface(), window.GetX() + 176, window.GetY() + button.GetY() + 2), 3) << c.what;
        const std::vector<CTQEvent*> choices = Choices();
        ASSERT_EQ(choices.size(), 1U) << c.what;
        const CTQSelectEffectEventEvent choice(*choices[0]);
        EXPECT_EQ(choices[0]->GetReceiver(), (CTQID{2, 11})) << c.what;
        EXPECT_EQ(choice.Get(CTQSelectEffectEventEventData::event), (CTQID{18, kEvent})) << c.what;
        EXPECT_EQ(choice.Get(CTQSelectEffectEventEventData::option), static_cast<std::uint32_t>(c.pressed)) << c.what;
        // Any change the window makes to the scope for describing effects must not reach the
        // choice, or the effects would run from another seed than was fired.
        EXPECT_EQ(choice.Get(CTQSelectEffectEventEventData::scope), Scope(4242)) << c.what << ": the scope unmarked";
        ASSERT_EQ(history_.lines.size(), 1U) << c.what;
        EXPECT_EQ(history_.lines[0].first, c.line) << c.what;
        EXPECT_EQ(history_.lines[0].second, -1) << c.what;
    }
    SetDatePattern("M D, Y");
}

TEST_F(NewEventWindowTest, AnOptionsTooltipIsWhatItDoesForThisFiring)
{
    CNewEventWindow& window = Open(Event("action_a = { } action_b = { " + kRandom + " }"));
    window.Draw(0);
    const CTQBtn& second = *window.GetParts()[1];
    EXPECT_STREQ(window.GetTooltip(CPoint{window.GetX() + 30, window.GetY() + second.GetY() + 2}),
                 ("25 " + kWord).c_str());
    // An option that does nothing gives an empty text and not null.
    EXPECT_STREQ(window.GetTooltip(CPoint{window.GetX() + 30, window.GetY() + window.GetParts()[0]->GetY() + 2}), "");
    EXPECT_FALSE(window.IsPartDisabled(0));
}

// Drawing from the game's generator while describing would make the later course of the game
// depend on whether a window was opened or a tooltip read.
TEST_F(NewEventWindowTest, TheDescriptionsLeaveTheGamesGeneratorWhereItWas)
{
    CNewGameEvent& event = Event("immidiate = { " + kRandom + " } action_a = { " + kRandom + " }");
    GameSrand(2024);
    const int first = GameRand();
    // The second draw after the seed is the one expected. Seeding again and drawing once puts the
    // generator just before it, so a single draw by the window would bring up the third instead.
    const int expected = GameRand();
    GameSrand(2024);
    GameRand();
    CNewEventWindow& window = Open(event);
    window.Draw(0);
    // The tooltip describes the effect anew, so it is asked for as well as the build and the draw.
    window.GetTooltip(CPoint{window.GetX() + 30, window.GetY() + window.GetParts()[0]->GetY() + 2});
    EXPECT_EQ(GameRand(), expected) << "after a build and a tooltip, first " << first;
}

TEST_F(NewEventWindowTest, AnOpenWindowHoldsASinglePlayerGameAndClosingAnyLetsItRun)
{
    const struct {
        const char* what;
        bool multiplayer;
        bool handsOff;
        bool paused;
    } cases[] = {{"single player", false, false, true}, {"multiplayer", true, false, false},
                 {"hands off", false, true, false}};
    for (const auto& c : cases) {
        // Cleared for each case, since a pause left by the single player case would look like one
        // set by the next.
        SetWindowPause(false);
        Multiplayer(c.multiplayer);
        SetHandsOff(c.handsOff);
        CNewEventWindow& window = Open(Event("action_a = { }"));
        EXPECT_EQ(IsWindowPauseSet(), c.paused) << c.what;
        GetInterface()->RemoveWindow(&window);
        delete &window;
    }
    // Two windows: answering the newer lets time run while the older stays open.
    Multiplayer(false);
    SetHandsOff(false);
    // Read once for both windows: reading it again would free the event the older one shows.
    CNewGameEvent& event = Event("action_a = { }");
    CNewEventWindow& older = Open(event);
    Open(event);
    EXPECT_TRUE(IsWindowPauseSet());
    // Both windows have a lone button that answers Return. The newer one takes the key, and the
    // older stays untouched.
    EXPECT_EQ(Route(Key(13).get()), 3);
    // The pause is a plain flag and not a count of open windows, so the first window to close
    // clears it.
    EXPECT_FALSE(IsWindowPauseSet());
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 1U);
    EXPECT_TRUE(GetInterface()->GetWindows().Contains(&older));
}

TEST_F(NewEventWindowTest, InputElsewhereIsLeftAlone)
{
    CNewEventWindow& window = Open(Event("action_a = { }"));
    EXPECT_EQ(window.HandleEvent(Input(CTQEVT_MOUSEMOVE, 1000, 700).get()), 0);
    // The window is still there with its button, so the input neither answered nor closed it.
    EXPECT_EQ(window.GetParts().size(), 1U);
}

TEST_F(NewEventWindowTest, ACharacterEventShowsThePortraitAndHalfSizeArmsAtRow128AndTheOthersNeither)
{
    CNewEventWindow& character = Open(Event("action_a = { }"));
    auto* window = dynamic_cast<CCharacterEventWindow*>(&character);
    ASSERT_NE(window, nullptr);
    // Drawing puts the portrait and the arms at places relative to the window; the input further
    // down moves them to screen places. The checks between the two depend on this order.
    window->Draw(0);
    ASSERT_NE(window->GetPortrait(), nullptr);
    // The portrait covers 64 x 64 pixels, columns 14 to 77 and rows 128 to 191, and the next line
    // checks the pixels just left of it and above it.
    EXPECT_TRUE(window->GetPortrait()->IsInside(14, 128) && window->GetPortrait()->IsInside(14 + 63, 128 + 63));
    EXPECT_FALSE(window->GetPortrait()->IsInside(13, 128) || window->GetPortrait()->IsInside(14, 127));
    const CCoatOfArms& arms = *window->GetCharacterArms();
    EXPECT_EQ(arms.GetWidth(), 64) << "half size";
    // The arms end at 274 + 64 = 338, which leaves 14 pixels to the right edge of 352, the same as
    // the portrait has on the left.
    EXPECT_EQ(arms.GetX(), 274);
    EXPECT_EQ(arms.GetY(), 128);
    // Input reaches them at their places on the screen.
    window->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(arms.GetX(), window->GetX() + 274);
    EXPECT_EQ(arms.GetY(), window->GetY() + 128);

    // The same statements under another keyword, so only the event's kind can make the difference.
    CNewEventWindow& province = Open(Event("action_a = { }", "province_event"));
    EXPECT_EQ(dynamic_cast<CCharacterEventWindow*>(&province), nullptr);
}

TEST_F(NewEventWindowTest, TheCharactersPortraitIsDrawnOnTheWindowAndAClickOnItOpensHisSheet)
{
    // A boy of ten: the generic boy's picture, opaque all over; a tall event picture keeps
    // the texts and the buttons below his row.
    folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
    folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
    folder_.Write("gfx/interface/events/tall.bmp", FlatBitmap(40, 200, {40, 40, 200}));
    // Loaded after the palette and the boy's picture are written, since the sheets are read from
    // those files.
    LoadPortraitSheets();
    CCharacter boy;
    boy.SetId(CTQID{10, 601});
    // His age picks the picture: born in 1090 he is a boy in 1100, and the generic boy's file is
    // the one prepared.
    boy.SetBirthDate(CDate(10, 5, 1090));
    boy.SetCountry(player_.get());
    std::vector<CTQID> opened;
    // The opener keeps a reference to the local list, so it is replaced by an empty one before the
    // test ends.
    SetCharacterWindowOpener([&opened](CCharacter& character) { opened.push_back(character.GetId()); });
    CNewGameEvent& event = Event("picture = tall action_a = { }");
    // Created by hand because Open uses the ruler's scope, while this firing is on the boy.
    auto* window = dynamic_cast<CCharacterEventWindow*>(CreateEventWindow(&event, TQEventScope{0, boy.GetId(), CTQID{}, 5}));
    ASSERT_NE(window, nullptr);
    window->Build();
    ASSERT_EQ(window->GetPortrait()->GetDisplayOrder().size(), 1U);
    EXPECT_EQ(dynamic_cast<const CCharacterBoxEntry&>(*window->GetPortrait()->GetDisplayOrder().front()).GetCharacterId(),
              boy.GetId());
    EXPECT_EQ(window->GetCharacterArms()->GetSurface(), window->GetSurface());
    // Taken after the build and before the draw, 20 pixels inside the portrait, to show that the
    // portrait appears with Draw and not with the build.
    const std::uint16_t before = PixelAt(*window->GetSurface(), 14 + 20, 128 + 20);
    window->Draw(0);
    EXPECT_NE(PixelAt(*window->GetSurface(), 14 + 20, 128 + 20), before) << "the portrait drawn on the window";
    EXPECT_EQ(Click(*GetInterface(), window->GetX() + 14 + 20, window->GetY() + 128 + 20), 3);
    EXPECT_EQ(opened, std::vector<CTQID>{boy.GetId()});
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 1U) << "the window stays";
    // A click on the portrait is no answer, so the window stays open and has to be removed and
    // deleted here, before the boy it shows goes out of scope.
    GetInterface()->RemoveWindow(window);
    delete window;
    SetCharacterWindowOpener({});
    FreePortraitSheets();
}

TEST_F(NewEventWindowTest, TheLocalPlayerChoosesInTheWindowWhereTheComputerWouldDraw)
{
    CNewGameEvent& event = Event("action_a = { } action_b = { }");
    // The first draw from seed 5 is noted and the seed set again. If the call below drew for an
    // option, the next draw would be the second.
    GameSrand(5);
    const int next = GameRand();
    GameSrand(5);
    EXPECT_EQ(player_->SelectGameEventOption(event, Scope(9)), 0);
    EXPECT_TRUE(Choices().empty()) << "nothing chosen for him";
    EXPECT_EQ(GameRand(), next) << "no draw";
    // The condition accepts everything, so this finds the last window in the list, the one just
    // opened.
    const auto* window =
        dynamic_cast<const CNewEventWindow*>(GetInterface()->GetWindows().FindLast([](CDrawable&) { return true; }));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetEvent(), &event);
    EXPECT_EQ(window->GetScope(), Scope(9));
    // The player's call also builds the window, which the fixture does itself when it opens one.
    EXPECT_EQ(window->GetParts().size(), 2U) << "built";
}

} // namespace
