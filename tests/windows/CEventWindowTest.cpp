/** @file CEventWindowTest.cpp Tests of the event window: its width by the description, its info line, its option buttons and the choice, the pause, what input it takes. */
#include "windows/CEventWindow.h"

#include "widgets/ArmsPictures.h"
#include "widgets/MessageBoxFixture.h"

#include "core/ControllerTable.h"
#include "core/HandsOffSwitch.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "drawing/CVideo.h"
#include "support/StandInVideo.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/ScriptEvents.h"
#include "graphics/SpriteHandles.h"
#include "script/CTQGameEvent.h"
#include "support/QueuedEvents.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQGenericButton.h"

#include <string>
#include <vector>

namespace {

using namespace message_box_test;

// The slot of the country that the local player controls; its arms are shown and choices are made
// in its name.
constexpr std::int32_t kLocalSlot = 21;
// The second half of the event's CTQID, and also the 9 in the text keys EVENTACT9A and EVENTACT9B.
// Change them together.
constexpr std::int32_t kEventId = 9;

class CEventWindowTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        // The EVENTACT texts are the captions of the first two options as long as the event sets
        // none itself; the info text stands in where no effects are listed.
        Texts({{"EVENTBUTTON_INFO", "Choose well"}, {"EVENTACT9A", "Pay"}, {"EVENTACT9B", "Refuse"}});
        local_ = std::make_unique<CTQCountry>(kLocalSlot);
        // The table is handed a plain pointer, while local_ stays the owner.
        SetCountryAt(kLocalSlot, local_.get());
        ResetCountryControl();
        SetCountryController(kLocalSlot, 1);
        Multiplayer(false);
        event_.SetTitle("Omen");
        event_.SetDescription("A comet");
    }
    void TearDown() override
    {
        // The sprite maker and the hands-off switch are turned on by single tests only, but are
        // put back here after every test, as both outlive the fixture.
        SetSpriteMaker({});
        SetHandsOff(false);
        ResetCountryControl();
        // The table is emptied before the country is deleted, so it never holds a dangling
        // pointer.
        ClearCountryTable();
        local_.reset();
        ClearIdRegistries();
        MessageBoxFixture::TearDown();
    }
    /// The event with n commands "Effect 1" .. "Effect n" in option index.
    void Commands(int option, int n)
    {
        // The numbers start at 1, and n = 0 adds nothing, which the tests use to leave an option
        // empty.
        for (int i = 1; i <= n; ++i) {
            event_.AddCommand(option, CTQCommand("Effect " + std::to_string(i)));
        }
    }
    // Constructs the window and lays it out with Build, a separate step. The window gets a pointer
    // to event_, so the loops below let each window go before they replace the event.
    std::unique_ptr<CEventWindow> Open()
    {
        auto window = std::make_unique<CEventWindow>(&event_);
        window->Build();
        return window;
    }
    static std::vector<std::string> Lines(const CNewListBox& line)
    {
        std::vector<std::string> lines;
        for (CNewListBoxEntry* entry : line) {
            // The cast is unchecked: use this only on lists whose entries are all
            // CNewListBoxString.
            lines.push_back(static_cast<CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }

    std::unique_ptr<CTQCountry> local_;
    CTQGameEvent event_{CTQID{7, kEventId}};
};

TEST_F(CEventWindowTest, TheWindowWidensWithALongerDescription)
{
    // The width steps up past 1500 and past 2000 characters, with both limits still in the
    // narrower step. The frame is made of whole tiles: 564 / 16 gives 35 tiles, or 560, and 664
    // gives 41, or 656; 464 is exactly 29.
    const struct {
        std::size_t length;
        std::int32_t width;
        std::int32_t framed; ///< the width asked, rounded down to the frame's 16-pixel tiles
    } cases[] = {{0, 464, 464}, {1500, 464, 464}, {1501, 564, 560}, {2000, 564, 560}, {2001, 664, 656}, {4096, 664, 656}};
    for (const auto& c : cases) {
        event_.SetDescription(std::string(c.length, 'x'));
        auto window = Open();
        EXPECT_EQ(window->GetWidth(), c.framed) << c.length;
        for (std::int32_t i = 0; i < CNiceMsgBoxBase::kAreaCount; ++i) {
            // The lines go by the width asked, not by the framed one, less 32 on each side: at 564
            // they are 500 wide, though the frame has only 560.
            EXPECT_EQ(window->GetArea(i).GetWidth(), c.width - 64) << c.length << " line " << i;
        }
        EXPECT_EQ(window->GetArea(2).GetX(), 32) << c.length << ": centred on the width asked";
    }
}

TEST_F(CEventWindowTest, TheInfoLineListsTheEffectsOfAnOnlyOptionOfOneToFourCommandsElseAsksForAChoice)
{
    const struct {
        const char* what;
        int a;
        int b;
        std::vector<std::string> info;
    } cases[] = {
        {"one command", 1, 0, {"Effect 1"}},
        {"four commands", 4, 0, {"Effect 1", "Effect 2", "Effect 3", "Effect 4"}},
        {"five commands", 5, 0, {"Choose well"}},
        {"two options", 1, 1, {"Choose well"}},
        {"A and D", 1, -1, {"Choose well"}},
        {"no option", 0, 0, {"Choose well"}},
    };
    for (const auto& c : cases) {
        // A fresh event drops the commands of the case before, which would otherwise add up.
        event_ = CTQGameEvent(CTQID{7, kEventId});
        Commands(0, c.a);
        // A negative b puts one command into option 3 instead of option 1. That is the "A and D"
        // case: two options with a gap between them still count as a choice.
        Commands(c.b < 0 ? 3 : 1, c.b < 0 ? 1 : c.b);
        auto window = Open();
        EXPECT_EQ(Lines(window->GetArea(3)), c.info) << c.what;
    }
}

TEST_F(CEventWindowTest, TheLinesAndOptionButtonsStandCentredOneUnderTheOtherAndTheHeightIsRoundedToSixteen)
{
    Commands(0, 1);
    Commands(1, 1);
    // The event's own caption wins over the text "Refuse", while option 0 has none and falls back
    // on "Pay".
    event_.SetCaption(1, "Flee");
    auto window = Open();
    EXPECT_EQ(Lines(window->GetArea(1)), std::vector<std::string>{"Omen"});
    EXPECT_EQ(Lines(window->GetArea(2)), std::vector<std::string>{"A comet"});
    // Without a picture: the title at 32, then 20 + 28, 14 + 21 and 14 + 5 below each other.
    const std::int32_t tops[] = {32, 80, 115};
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(window->GetArea(i).GetY(), tops[i - 1]) << i;
        EXPECT_EQ(window->GetArea(i).GetX(), 32) << i;
    }
    const auto& parts = window->GetParts();
    ASSERT_EQ(parts.size(), 2U);
    const std::int32_t buttonTops[] = {134, 148};
    const char* captions[] = {"Pay", "Flee"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->GetId(), static_cast<std::int32_t>(i));
        EXPECT_STREQ(parts[i]->GetName(), captions[i]);
        EXPECT_EQ(parts[i]->GetY(), buttonTops[i]);
        // 232 is half of the 464 wide window.
        EXPECT_EQ(parts[i]->GetX() + parts[i]->GetFrameWidth() / 2, 232) << i;
        EXPECT_GE(parts[i]->GetFrameWidth(), 400) << i;
        EXPECT_EQ(parts[i]->GetHotkey(), 0) << "two options: no key chooses";
        EXPECT_EQ(parts[i]->GetSurface(), window->GetSurface());
    }
    // The last button ends at 162: rounded up to 176, and 16 more.
    EXPECT_EQ(static_cast<CWindow&>(*window).GetHeight(), 192);
    EXPECT_EQ(window->GetCountry(), kLocalSlot) << "the local player's arms";
}

TEST_F(CEventWindowTest, ThePictureStartsTheLayoutAndStandsCentredWithTheArmsInBothTopCornersAndTheLinesDrawn)
{
    // The event names no picture, so the window takes this file. At 8 by 6 pixels it is drawn from
    // x (464 - 8) / 2 = 228 to 235 and from y 16 to 21, and pushes the title down by its height of
    // 6.
    folder_.Write("gfx/empty.bmp", FlatBitmap(8, 6, {200, 40, 40}));
    ArmsPictures pictures(folder_);
    pictures.WriteArms(kLocalSlot, 80);
    InstallSpriteMaker(); // the arms are composed of sprites
    // Comes after the pictures are written and the sprite maker is installed, and before the
    // window that shows the arms is opened.
    LoadCoatOfArmsImages();
    auto window = Open();
    EXPECT_EQ(window->GetPicture(), "gfx\\empty.bmp");
    EXPECT_EQ(window->GetArea(1).GetY(), 6 + 32) << "the title under the picture";
    CImage& surface = *window->GetSurface();
    // The picture centred at y 16 on the 464 asked: x 228.
    EXPECT_EQ(PixelAt(surface, 228, 16), CVideo::MakeColor(200, 40, 40));
    EXPECT_EQ(PixelAt(surface, 235, 21), CVideo::MakeColor(200, 40, 40));
    EXPECT_NE(PixelAt(surface, 227, 16), CVideo::MakeColor(200, 40, 40));
    // The arms at half size, 14 pixels in from each side, 12 down: the mask's band down
    // their left edge, the arms within.
    const std::uint16_t arms = ArmsPictures::Colour(ArmsPictures::kArmsMarker, 80);
    const std::uint16_t edge = ArmsPictures::Expected(80, ArmsLook::kCounty).mask;
    // At 64 pixels wide, the left arms cover x 14 to 77 and the right ones 386 to 449. The probes
    // take the first column of each, a point within, and the pixels just outside.
    EXPECT_EQ(PixelAt(surface, 14, 12 + 20), edge);
    EXPECT_NE(PixelAt(surface, 13, 12 + 20), edge);
    EXPECT_EQ(PixelAt(surface, 14 + 20, 12 + 20), arms);
    EXPECT_EQ(PixelAt(surface, 464 - 14 - 1, 12 + 63), arms);
    EXPECT_EQ(PixelAt(surface, 464 - 14 - 64, 12 + 20), edge);
    EXPECT_NE(PixelAt(surface, 464 - 14, 12 + 63), arms);
    // The title's first block in white, the description's in the text colour, each at its line's left.
    EXPECT_EQ(PixelAt(surface, 33, 38 + 1), CVideo::MakeColor(255, 255, 255));
    EXPECT_EQ(PixelAt(surface, 33, window->GetArea(2).GetY() + 1), CVideo::MakeColor(240, 220, 176));
}

TEST_F(CEventWindowTest, AnOptionsTextListsItsCommandsEachOnALineAndTheTooltipShowsIt)
{
    Commands(0, 1);
    Commands(2, 2);
    auto window = Open();
    // Every command ends with a line break, the last one too.
    EXPECT_STREQ(window->GetOptionText(2), "Effect 1\nEffect 2\n");
    // An option without commands and an index outside the options, above or below, all give an
    // empty text and not null.
    EXPECT_STREQ(window->GetOptionText(1), "");
    EXPECT_STREQ(window->GetOptionText(4), "");
    EXPECT_STREQ(window->GetOptionText(-1), "");
    EXPECT_FALSE(window->IsPartDisabled(0));
    window->Draw(0);
    // Buttons exist only for options that have commands, so the second button here belongs to
    // option 2. The index of a part is not the index of its option.
    const CTQBtn& c = *window->GetParts()[1];
    EXPECT_STREQ(window->GetTooltip(CPoint{window->GetX() + c.GetX() + 2, window->GetY() + c.GetY() + 2}),
                 "Effect 1\nEffect 2\n");
}

TEST_F(CEventWindowTest, AClickedOptionIsChosenByTheLocalCountryAndClosesTheWindow)
{
    Commands(0, 1);
    Commands(1, 1);
    auto window = Open();
    window->Draw(0);
    const CTQBtn& refuse = *window->GetParts()[1];
    EXPECT_EQ(Click(*window, window->GetX() + refuse.GetX() + 2, window->GetY() + refuse.GetY() + 2), 1);
    const std::vector<CTQEvent*> posted = QueuedOfType(124);
    // Stops the test when nothing was queued, since posted[0] is read next.
    ASSERT_EQ(posted.size(), 1U);
    const auto& selection = static_cast<const CTQGameEventEvent&>(*posted[0]);
    // The queued event carries everything needed to carry out the choice: the event, the country
    // that chose and the option's index. The window also notes the country in the event itself.
    EXPECT_EQ(selection.Get(CTQGameEventEventData::event), (CTQID{7, kEventId}));
    EXPECT_EQ(selection.Get(CTQGameEventEventData::country), (CTQID{kCountryKind, kLocalSlot}));
    EXPECT_EQ(selection.Get(CTQGameEventEventData::option), 1U);
    EXPECT_EQ(event_.GetChoosingCountry(), (CTQID{kCountryKind, kLocalSlot}));
    EXPECT_EQ(window->OnButton(4), 0) << "no such option";
    // The index without an option queued nothing: the one choice from the click is still alone.
    EXPECT_EQ(QueuedOfType(124).size(), 1U);
}

TEST_F(CEventWindowTest, ReturnChoosesAnOnlyOptionButNotOneOfTwo)
{
    for (const int options : {1, 2}) {
        // The round with one option leaves its choice in the queue, which would spoil the count of
        // the next round.
        GetScheduler()->Clear();
        event_ = CTQGameEvent(CTQID{7, kEventId});
        Commands(0, 1);
        Commands(1, options - 1);
        auto window = Open();
        const int answer = window->HandleEvent(Key(13).get());
        // With one option, Return chooses it and the answer 1 closes the window. With two it is
        // swallowed with 3 and nothing is chosen, so the player cannot decide by accident.
        EXPECT_EQ(answer, options == 1 ? 1 : 3) << options;
        EXPECT_EQ(QueuedOfType(124).size(), options == 1 ? 1U : 0U) << options;
    }
}

TEST_F(CEventWindowTest, WithOptionsClicksAndKeysAnywhereAreSwallowedAndTheRestPassesOn)
{
    Commands(0, 1);
    Commands(1, 1);
    auto window = Open();
    const struct {
        std::uint32_t type;
        int answer;
    } cases[] = {
        {14, 3}, {17, 3}, {20, 3}, {21, 3}, // left release, press, double click, key release
        {12, 0}, {13, 0}, {15, 0}, {16, 0}, {18, 0}, {19, 0}, // wheel, move, right and middle, held left
        {25, 0},                                              // the frame tick
    };
    for (const auto& c : cases) {
        // Far outside the window.
        EXPECT_EQ(window->HandleEvent(Input(c.type, 1000, 700, 'q').get()), c.answer) << c.type;
    }
    EXPECT_TRUE(QueuedOfType(124).empty());
}

TEST_F(CEventWindowTest, WithoutOptionsTheFirstEventClosesTheWindow)
{
    // With nothing to choose, even a mouse move or the frame tick is answered with 1. With options
    // the same two types pass on with 0.
    for (const std::uint32_t type : {13U, 25U}) {
        auto window = Open();
        EXPECT_TRUE(window->GetParts().empty());
        EXPECT_EQ(window->HandleEvent(Input(type, 1000, 700).get()), 1) << type;
    }
}

TEST_F(CEventWindowTest, ASinglePlayerGameStandsWhileItIsOpenUnlessHandsOffAndClosingLetsItRun)
{
    const struct {
        const char* what;
        bool multiplayer;
        bool handsOff;
        bool paused;
    } cases[] = {
        {"single player", false, false, true},
        {"multiplayer", true, false, false},
        {"hands off", false, true, false},
    };
    for (const auto& c : cases) {
        // Every case starts without the pause, so that a pause found afterwards comes from this
        // window.
        SetWindowPause(false);
        Multiplayer(c.multiplayer);
        SetHandsOff(c.handsOff);
        // Build is left out on purpose of the check: setting the pause is the constructor's work.
        auto window = std::make_unique<CEventWindow>(&event_);
        EXPECT_EQ(IsWindowPauseSet(), c.paused) << c.what;
        // Set by hand, because in two of the cases the constructor did not set it. Without this,
        // the check that closing clears it would pass there for nothing.
        SetWindowPause(true);
        window.reset();
        EXPECT_FALSE(IsWindowPauseSet()) << c.what << ": cleared in every game";
    }
}

} // namespace
