/** @file CFrontEndClientTest.cpp Tests of the client page: the check of the announced file, the host's answer to a country choice, the host's settings told once, the ban, and the START that never works. */
#include "frontend/CFrontEndClient.h"

#include "core/CConfig.h"
#include "core/CParseOption.h"
#include "drawing/CImage.h"
#include "events/CTQOptionsEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CFrontendOptions.h"
#include "frontend/CFrontendScenario.h"
#include "frontend/COptionEntry.h"
#include "frontend/CNewFrontEnd.h"
#include "SessionPageFixture.h"
#include "support/StandInVideo.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the client's page with hand-built events and checks the answer code, the session's player
// slots, the settings block, the widgets and single pixels of the drawn screen. A test first opens
// its session, then takes a page that is past its start-up events, then feeds it the host's
// messages or clicks. The event builders serve two ends: some results are handed to the page as
// input, others are only patterns that are compared with what the page has sent. The session, the
// configuration and the data folder are shared between test and page, so a test sees the page's
// effects there directly.
class FrontEndClientTest : public SessionPageFixture {
protected:
    // The start-up events are passed here, so the first event a test sends is already acted on.
    // The session must be open by the time a test calls this.
    std::unique_ptr<CFrontEndClient> Page()
    {
        auto page = std::make_unique<CFrontEndClient>("GFX\\interface\\frontend\\bg_frontend.bmp", nullptr);
        PassStartUp(*page);
        return page;
    }
    /// The announcement of the file with the size and byte sum (every byte a signed
    /// 8-bit value) of the copy in the data folder, give or take what the test adds.
    std::unique_ptr<CTQSetScenarioEvent> Announcement(const char* name, const std::string& file,
                                                      std::uint32_t sizeChange = 0)
    {
        // The announced name and the measured file are separate arguments, so a test can announce
        // one name with the size and sum of another file.
        const std::string bytes = folder_.Read(file);
        std::uint32_t sum = 0;
        // The cast to signed char fixes the sign, which plain char leaves to the platform. Each
        // byte is then sign-extended and added modulo 2^32: the bytes 0x01 and 0xFF add 1 and
        // 0xFFFFFFFF, which leaves 0.
        for (const char byte : bytes) {
            sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
        }
        // The 77 is the seed that the first test expects to find in the front end. A sizeChange of
        // 1 announces one byte more than the file has and leaves the sum right.
        auto event = std::make_unique<CTQSetScenarioEvent>(77u, name, static_cast<std::uint32_t>(bytes.size()) +
                                                                           sizeChange, sum);
        event->SetReceiver(kSystemId);
        return event;
    }
    // Never handed to the page: it is the pattern of the client's own request, which carries the
    // slot index of the player who needs the file.
    static std::unique_ptr<CTQIntEvent> Wanted(std::int32_t slot)
    {
        auto wanted = MakeEvent<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO, kSystemId);
        wanted->Set(CTQIntData::value, slot);
        return wanted;
    }
    // The same message runs both ways. With fromHost false it is a player's wish, with true the
    // host's decision, and a country of -1 means none. The player is an id and not a slot index:
    // id 1 stands in slot 0, id 2 in slot 1.
    static std::unique_ptr<CTQSetCountryEvent> Answer(std::uint32_t player, std::int32_t country, bool fromHost)
    {
        auto answer = MakeEvent<CTQSetCountryEvent>(APPMSG_COUNTRY, kSystemId);
        answer->Set(CTQSetCountryEventData::player, player);
        answer->Set(CTQSetCountryEventData::country, country);
        answer->Set(CTQSetCountryEventData::fromHost, fromHost);
        return answer;
    }
    // The three values travel by position, so their order here must match the order in which the
    // page reads them: aggressiveness, difficulty, speed.
    static std::unique_ptr<CTQSetOptionsEvent> Settings(std::uint32_t aggressiveness, std::uint32_t difficulty,
                                                        std::uint32_t speed)
    {
        auto settings = MakeEvent<CTQSetOptionsEvent>(APPSET_OPTIONS, kSystemId);
        settings->Set(CTQSetOptionsEventData::settings.At(0), aggressiveness);
        settings->Set(CTQSetOptionsEventData::settings.At(1), difficulty);
        settings->Set(CTQSetOptionsEventData::settings.At(2), speed);
        return settings;
    }
    // The cast of each row is unchecked, so this may be used only on lists whose entries are all
    // CNewListBoxString. The lines come back from the head of the list on, oldest first in the
    // chat list.
    static std::vector<std::string> Lines(const CNewListBox& list)
    {
        std::vector<std::string> lines;
        for (const CNewListBox::EntryNode* node = list.GetHead(); node != nullptr; node = node->next) {
            lines.push_back(static_cast<const CNewListBoxString*>(node->data)->GetFullText());
        }
        return lines;
    }
};

// A copy counts as the announced file only when name, size and byte sum all agree. On a match the
// page builds the country selection; otherwise it sends the host one request with its own slot.
TEST_F(FrontEndClientTest, AMatchingCopyOffersItsCountriesAnyOtherAsksTheHostForTheFile)
{
    struct Case {
        const char* announced;
        std::string measured; // the copy whose size and sum are announced
        std::uint32_t sizeChange;
        bool matches;
    };
    // Each failing case breaks one condition. The third has the right sum but a size one byte too
    // large, the fourth the measures of another file, and the fifth right measures but no file of
    // that name.
    const Case cases[] = {
        {"scenarios\\small", "scenarios/small.tqg", 0, true},
        {"SCENARIOS\\Small", "scenarios/small.tqg", 0, true}, // the folder finds names in any case
        {"scenarios\\small", "scenarios/small.tqg", 1, false},
        {"scenarios\\small", "scenarios/other.tqg", 0, false}, // another file's size and sum
        {"scenarios\\missing", "scenarios/small.tqg", 0, false},
    };
    for (const Case& c : cases) {
        // Bea starts with a country, so that the -1 expected below proves that the announcement
        // cleared it and not that it was never set.
        CDirectPlay& session = Session({{"Host", -1}, {"Bea", kDuchy}}, 1, false);
        std::unique_ptr<CFrontEndClient> page = Page();
        EXPECT_EQ(page->HandleEvent(Announcement(c.announced, c.measured, c.sizeChange).get()), 3);
        EXPECT_EQ(page->GetCountrySelection() != nullptr, c.matches) << c.announced << " " << c.measured;
        EXPECT_EQ(TimesSent(*Wanted(1)), c.matches ? 0u : 1u) << "asked by its slot, 1";
        // The result name keeps the host's spelling: the second case gives back "SCENARIOS\Small",
        // although the file in the folder is written in lower case.
        EXPECT_STREQ(page->GetResultName(), c.matches ? c.announced : "");
        EXPECT_EQ(session.GetPlayerSlot(1)->country, -1) << "a new file: no country yet";
        EXPECT_EQ(GetFrontEnd().GetGameSeed(), 77u) << "the host's seed";
        // Each case opens a session of its own, so the requests are counted from zero again.
        // Without this the 1 expected in the last three cases would grow from case to case.
        DeleteDirectPlay();
    }
}

// A repeated announcement must not rebuild the selection, since that would throw away a choice
// already made. A file the client lacks is different: nothing is held for it, so every
// announcement sends a new request.
TEST_F(FrontEndClientTest, TheSameFileAnnouncedAgainChangesNothingWhileAMissingOneIsAskedForEachTime)
{
    Session({{"Host", -1}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    page->HandleEvent(Announcement("scenarios\\small", "scenarios/small.tqg").get());
    const CFrontendScenario* selection = page->GetCountrySelection();
    // Stops the test here if there is no selection; otherwise the comparison below could pass with
    // two null pointers.
    ASSERT_NE(selection, nullptr);
    page->HandleEvent(Announcement("scenarios\\small", "scenarios/small.tqg").get());
    EXPECT_EQ(page->GetCountrySelection(), selection) << "the same selection";
    page->HandleEvent(Announcement("scenarios\\missing", "scenarios/small.tqg").get());
    page->HandleEvent(Announcement("scenarios\\missing", "scenarios/small.tqg").get());
    EXPECT_EQ(TimesSent(*Wanted(1)), 2u);
    // The announcement of the missing file also dropped the selection built for the earlier one.
    EXPECT_EQ(page->GetCountrySelection(), nullptr);
}

// A click stores the country in the player's own slot at once and sends it as a wish. Only a
// message marked as the host's may then change it, and a refusal arrives as the country -1.
TEST_F(FrontEndClientTest, TheHostsAnswerMovesTheChoiceAndARefusalSnapsItBack)
{
    CDirectPlay& session = Session({{"Host", kDuchy}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    page->HandleEvent(Announcement("scenarios\\small", "scenarios/small.tqg").get());
    ASSERT_NE(page->GetCountrySelection(), nullptr);
    // The point lies five pixels down in the first row of the country list, which holds
    // kOtherKingdom here.
    EXPECT_NE(Click(*page, 300, 120 + 5), 0);
    EXPECT_EQ(page->GetChosenCountry(), kOtherKingdom);
    EXPECT_EQ(session.GetPlayerSlot(1)->country, kOtherKingdom) << "asked for";
    EXPECT_EQ(TimesSent(*Answer(2, kOtherKingdom, false)), 1u) << "the wish, to the host";

    // The event names this player and another country, but it is a wish and no decision. The page
    // takes it, hence the 3, and leaves the choice alone.
    EXPECT_EQ(page->HandleEvent(Answer(2, kKingdom, false).get()), 3);
    EXPECT_EQ(page->GetCountrySelection()->GetChosenCountry(), kOtherKingdom) << "only the host decides";
    EXPECT_EQ(page->HandleEvent(Answer(2, -1, true).get()), 3);
    EXPECT_EQ(session.GetPlayerSlot(1)->country, -1);
    EXPECT_EQ(page->GetChosenCountry(), -1) << "refused: back to none";
    // The info panel belongs to the chosen country, so it goes when the choice falls back to none.
    EXPECT_EQ(page->GetInfoPanel(), nullptr);
    EXPECT_EQ(page->HandleEvent(Answer(1, kKingdom, true).get()), 3);
    EXPECT_EQ(session.GetPlayerSlot(0)->country, kKingdom) << "the host's own choice, stored";
    EXPECT_EQ(page->GetChosenCountry(), -1) << "another player's: the choice stays";
    EXPECT_EQ(TimesSent(*Answer(2, kOtherKingdom, false)), 1u) << "answers are not asked for again";
    // Resetting the selection after a refusal must not count as a new choice. If it did, the
    // client would answer each refusal with a wish of its own for -1.
    EXPECT_EQ(TimesSent(*Answer(2, -1, false)), 0u);
    EXPECT_NE(Click(*page, 300, 120 + 5), 0);
    EXPECT_EQ(session.GetPlayerSlot(1)->country, kOtherKingdom) << "the refused country asked for again";
    EXPECT_EQ(TimesSent(*Answer(2, kOtherKingdom, false)), 2u);
}

// The page compares the host's values with those held in the settings block and writes a chat line
// for a value that differs. It also stores the new value, so a repeat of the same message adds
// nothing.
TEST_F(FrontEndClientTest, TheHostsSettingsAddALineOnlyWhenTheyChange)
{
    // The first template takes the setting's name and the second its value, and both make one
    // line: "Difficulty is " and "Very hard" become "Difficulty is Very hard".
    LoadTestTexts(folder_, {{"FECLI_HOSTSET1", "%s is "}, {"FECLI_HOSTSET2", "%s"}, {"FEOPT_DIFFICULTY", "Difficulty"},
                            {"FE_DIFFI1", "Very hard"}, {"FE_DIFFI3", "Fair"}});
    ConfigBlock& block = GetConfig()->GetBlock();
    // The block starts with 1, 2 and 3, the very values of the first case, which therefore adds no
    // line. Aggressiveness and speed stay the same throughout, so the lines can only come from the
    // difficulty.
    block.SetAiAggressiveness(1);
    block.SetDifficulty(2);
    block.SetGameSpeed(3);
    Session({{"Host", -1}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    struct Case {
        std::uint32_t difficulty;
        std::vector<std::string> lines;
    };
    // Difficulty 4 is "FE_DIFFI1", 2 is "FE_DIFFI3".
    const Case cases[] = {
        {2, {}},
        {4, {"Difficulty is Very hard"}},
        {4, {"Difficulty is Very hard"}},
        {2, {"Difficulty is Very hard", "Difficulty is Fair"}},
    };
    // The cases build on each other: page, chat list and block live on, so each list of lines
    // holds the earlier ones too.
    for (const Case& c : cases) {
        EXPECT_EQ(page->HandleEvent(Settings(1, c.difficulty, 3).get()), 0) << "the settings go on to others";
        EXPECT_EQ(Lines(page->GetChatList()), c.lines) << c.difficulty;
        EXPECT_EQ(block.GetDifficulty(), static_cast<std::int32_t>(c.difficulty)) << "kept as the host's";
    }
}

TEST_F(FrontEndClientTest, TheHostsThreeSettingsBecomeOursEachWithinItsRange)
{
    ConfigBlock& block = GetConfig()->GetBlock();
    block.SetAiAggressiveness(1);
    block.SetDifficulty(2);
    block.SetGameSpeed(2);
    Session({{"Host", -1}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    // The values are sent unsigned and kept signed. 0xFFFFFFFF therefore counts as -1, below the
    // range, and is kept as 0 and not as 4, while 9 becomes 4 and 99 becomes 7.
    struct Case {
        std::uint32_t aggressiveness, difficulty, speed; // as the host sends them
        std::int32_t keptAggressiveness, keptDifficulty, keptSpeed;
    };
    // Aggressiveness and difficulty run 0..4, the speed index 0..7: what lies past
    // either end of a range is kept at that end.
    const Case cases[] = {
        {3, 0, 6, 3, 0, 6},
        {0, 4, 2, 0, 4, 2},
        {9, 0xFFFFFFFFU, 99, 4, 0, 7},
    };
    for (const Case& c : cases) {
        page->HandleEvent(Settings(c.aggressiveness, c.difficulty, c.speed).get());
        EXPECT_EQ(block.GetAiAggressiveness(), c.keptAggressiveness) << c.aggressiveness;
        EXPECT_EQ(block.GetDifficulty(), c.keptDifficulty) << c.difficulty;
        EXPECT_EQ(block.GetGameSpeed(), c.keptSpeed) << c.speed;
        // The options box, read-only here, shows the values now held.
        const COptionEntry* aggressiveness = page->GetOptionsBox().FindRow(CFrontendOptions::kAggressivenessRow);
        const COptionEntry* difficulty = page->GetOptionsBox().FindRow(CFrontendOptions::kDifficultyRow);
        // Both rows are dereferenced right after this, so a missing one has to end the test.
        ASSERT_TRUE(aggressiveness != nullptr && difficulty != nullptr) << "the box has its rows";
        EXPECT_EQ(aggressiveness->GetValue(), c.keptAggressiveness);
        EXPECT_EQ(difficulty->GetValue(), c.keptDifficulty);
    }
}

TEST_F(FrontEndClientTest, ABanOfThisPlayerSendsThePageBackAndOneOfAnotherIsLeftToOthers)
{
    Session({{"Host", -1}, {"Bea", -1}, {"Cy", -1}}, 1, false);
    // The event carries a slot index: 2 is Cy, 1 is this player. For Cy the page answers 0 and
    // stays. For slot 1 it answers 1, which ends the page, and IsForward turns false, which makes
    // the end a step back.
    for (const std::int32_t banned : {2, 1}) {
        std::unique_ptr<CFrontEndClient> page = Page();
        auto kick = MakeEvent<CTQIntEvent>(CTQEVT_KICKOUT_PLAYER, kSystemId);
        kick->Set(CTQIntData::value, banned);
        EXPECT_EQ(page->HandleEvent(kick.get()), banned == 1 ? 1 : 0) << banned;
        EXPECT_EQ(page->IsForward(), banned != 1) << banned;
    }
}

TEST_F(FrontEndClientTest, TheTransfersProgressShowsOnlyWhileItRunsAndThePlayerHasNoCountry)
{
    CImage& screen = *CVideo::GetDrawingImage();
    // Any colour but white will do, since white at the probed pixel is what counts as the figure's
    // ink.
    const std::uint16_t ground = CVideo::MakeColor(16, 32, 48);
    Session({{"Host", kDuchy}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    // "<n>/100", centred on (132, 436): its middle column is drawn whatever n is.
    const auto shown = [&] {
        // The screen is painted over before each drawing, so that ink from an earlier figure can't
        // be taken for a new one.
        screen.Fill(ground);
        page->Draw(0);
        return PixelAt(screen, 132, 436 + 2) == 0xFFFF;
    };
    EXPECT_FALSE(shown()) << "before any transfer";
    page->HandleEvent(Announcement("scenarios\\missing", "scenarios/small.tqg").get());
    auto init = MakeEvent<CTQInitPacketEvent>(CTQEVT_INIT_PACKET, kSystemId);
    init->Set(CTQInitPacketData::slot, 1u);
    // The file is two full packets long, so each chunk below is worth 50 of the 100.
    init->Set(CTQInitPacketData::fileSize, 2 * kPacketBytes);
    EXPECT_EQ(page->HandleEvent(init.get()), 3);
    auto chunk = MakeEvent<CTQPacketEvent>(CTQEVT_PACKET, kSystemId);
    chunk->Set(CTQPacketData::slot, 1u);
    chunk->Set(CTQPacketData::used, kPacketBytes);
    EXPECT_TRUE(shown()) << "0/100";
    EXPECT_EQ(page->HandleEvent(chunk.get()), 3);
    EXPECT_TRUE(shown()) << "50/100";
    // The slot is changed directly, without an event, which shows that the page looks at the
    // country each time it draws.
    GetDirectPlay()->GetPlayerSlot(1)->country = kKingdom;
    EXPECT_FALSE(shown()) << "a country of his own: no figure";
    GetDirectPlay()->GetPlayerSlot(1)->country = -1;
    EXPECT_TRUE(shown());
    // The same event serves as the second chunk. It brings the bytes received to 2 * kPacketBytes,
    // the announced size, and the figure goes.
    EXPECT_EQ(page->HandleEvent(chunk.get()), 3);
    EXPECT_FALSE(shown()) << "every byte is here";
}

// The two lists are matched by position and not by tag: the host's options here carry no tag at
// all. The shorter list sets the number of values copied, so 0, 1, 1 becomes 1, 0, 1.
TEST_F(FrontEndClientTest, TheHostsOptionListSetsAsManyOfOursAsBothHave)
{
    Session({{"Host", -1}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    CConfig& config = *GetConfig();
    for (const char* tag : {"plague", "storms", "famine"}) {
        auto* option = new CParseOption;
        option->SetTag(tag);
        config.AddParseOption(option);
    }
    // Ours stand off, on, on; the host knows two options: on, off. The third, which
    // the host does not know, keeps its own value.
    const std::vector<std::uint32_t> ours = {0, 1, 1};
    std::size_t k = 0;
    // The index k is not checked against the vector, so the configuration must hold just the three
    // options added above.
    for (CParseOption* option : config.GetParseOptions()) {
        option->status = ours[k++];
    }
    CList<CParseOption*> hosts;
    CParseOption on;
    on.status = 1;
    CParseOption off;
    off.status = 0;
    hosts.AddTail(&on);
    hosts.AddTail(&off);
    const CTQOptionsEvent options(kSystemId, hosts);
    // HandleEvent takes a pointer to a non-const event, hence the cast.
    EXPECT_EQ(page->HandleEvent(const_cast<CTQOptionsEvent*>(&options)), 3);
    std::vector<std::uint32_t> statuses;
    for (const CParseOption* option : config.GetParseOptions()) {
        statuses.push_back(option->status);
    }
    EXPECT_EQ(statuses, (std::vector<std::uint32_t>{1, 0, 1}));
}

TEST_F(FrontEndClientTest, WhileTheOptionsBoxIsOpenOptionsStaysDownAndThePanelIsNotDrawnAndOkClosesIt)
{
    folder_.Write("gfx/settings/btn_radio.bmp", FlatBitmap(4 * 16, 16, kButtonColour));
    // The size gives the box's extent used below: from (544, 60), 208 by 232 pixels end at x 751
    // and y 291.
    folder_.Write("gfx/interface/frontend/box_options.bmp", FlatBitmap(208, 232, kButtonColour));
    GetConfig()->GetBlock().SetDifficulty(2);
    CDirectPlay& session = Session({{"Host", kDuchy}, {"Bea", -1}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    page->HandleEvent(Announcement("scenarios\\small", "scenarios/small.tqg").get());
    ASSERT_NE(Click(*page, 300, 120 + 5), 0);
    ASSERT_NE(page->GetInfoPanel(), nullptr);

    // The panel's map frame reaches (959, 255) from (576, 32); the box's picture stands
    // from (544, 60) to (751, 291): (950, 40) is the frame's alone.
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t ground = CVideo::MakeColor(1, 2, 3);
    // One pixel that only the frame covers is set to the ground colour before drawing; if it has
    // changed afterwards, the frame was drawn.
    const auto frameShown = [&] {
        SetPixelAt(screen, 950, 40, ground);
        page->Draw(0);
        return PixelAt(screen, 950, 40) != ground;
    };
    ASSERT_TRUE(frameShown());

    // The chosen row holds every event until a release lets it go (the lists' default).
    Click(*page, 1000, 10);
    // Press and release are sent apart to show that the box opens on the release, while the press
    // is merely taken.
    EXPECT_EQ(page->HandleEvent(Input(CTQEVT_MOUSELBDOWN, 280 + 10, 724 + 10).get()), 3) << "pressed, taken";
    EXPECT_FALSE(page->IsOptionsOpen());
    EXPECT_EQ(page->HandleEvent(Input(CTQEVT_MOUSELBUP, 280 + 10, 724 + 10).get()), 3);
    ASSERT_TRUE(page->IsOptionsOpen());
    // Opened, the box shows the settings as they are: difficulty 2 in its first row.
    ASSERT_NE(page->GetOptionsBox().GetRows(), nullptr);
    // The cast to a reference throws if the first row is of another type, so the test fails
    // instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<COptionEntry&>(*page->GetOptionsBox().GetRows()->GetHead()->data).GetValue(), 2);
    // The pointer is far from the button, and the move is repeated because the button has to stay
    // down on every event and not just on the first after opening.
    for (int i = 0; i < 3; ++i) {
        page->HandleEvent(Input(CTQEVT_MOUSEMOVE, 1000, 10).get());
        EXPECT_TRUE(page->GetButton(CFrontEndClient::kOptions).IsDown()) << i;
    }
    EXPECT_FALSE(frameShown()) << "the box, not the panel";
    // The panel is only left out of the drawing: the object and the chosen country both survive
    // while the box is open.
    EXPECT_NE(page->GetInfoPanel(), nullptr);
    EXPECT_EQ(session.GetPlayerSlot(1)->country, kOtherKingdom);

    // The client's box only shows the host's values: its OK closes it, the settings untouched.
    page->Draw(0);
    // OK has its top left corner at (644, 232), which is (100, 172) inside the box, and the click
    // hits its middle. The answer is 3 and not 1: the box closes, the page goes on.
    EXPECT_EQ(Click(*page, 644 + kButtonWidth / 2, 232 + kButtonHeight / 2), 3);
    EXPECT_FALSE(page->IsOptionsOpen());
    EXPECT_FALSE(page->GetButton(CFrontEndClient::kOptions).IsDown());
    EXPECT_EQ(GetConfig()->GetBlock().GetDifficulty(), 2);
    EXPECT_TRUE(frameShown());
}

// The client has no say in the start. A click on START must not give 1, the answer that ends the
// page; only the host's APPMSG_LOADGAME does that, and it leaves the page marked as going forward.
TEST_F(FrontEndClientTest, StartCanNeverBePressed)
{
    Session({{"Host", kDuchy}, {"Bea", kKingdom}}, 1, false);
    std::unique_ptr<CFrontEndClient> page = Page();
    page->HandleEvent(Announcement("scenarios\\small", "scenarios/small.tqg").get());
    EXPECT_NE(Click(*page, 768 + 10, 724 + 10), 1);
    EXPECT_TRUE(page->GetButton(CFrontEndClient::kStart).IsDisabled());
    EXPECT_EQ(page->HandleEvent(MakeEvent<CTQGenericEvent>(APPMSG_LOADGAME, kSystemId).get()), 1)
        << "the host's start starts the game";
    EXPECT_TRUE(page->IsForward());
}

} // namespace
