/** @file CFrontendOptionsTest.cpp Tests of the options box: the rows built from the settings and the scenario, Accept, Back and a client's OK, and the two events a host sends. */
#include "frontend/CFrontendOptions.h"

#include "core/CConfig.h"
#include "core/CParseOption.h"
#include "core/GameState.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/CTQOptionsEvent.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "events/SessionEvents.h"
#include "frontend/COptionEntry.h"
#include "game/CTQGlobal.h"
#include "network/CDirectPlay.h"
#include "scenario/CTQScenarioInformation.h"
#include "support/FakeDirectPlay.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQMenuBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::int32_t kGlyph = 6;
constexpr std::int32_t kLine = 14;
// The radio sheet is four frames of this size side by side, and Choose adds half of it to hit the
// middle of a value's button.
constexpr std::int32_t kRadio = 16;
constexpr std::int32_t kButtonWidth = 40;
constexpr std::int32_t kButtonHeight = 20;

// These stand at file scope because the session queries set in SetUp are lambdas without captures.
// A test changes the answer by assigning here, before it builds the box.
bool g_connected = false;
bool g_host = false;

// The fixture plays the part of the page around the options box: it owns the settings and the two
// page buttons, and the box only gets pointers to the buttons. The usual course of a test is to
// set the configuration, call Box, pick values with Choose and end with Accept or Cancel, then
// compare Words with what was expected.
class FrontendOptionsTest : public ButtonFixture {
protected:
    FrontendOptionsTest() : ButtonFixture(1024, 768) {}
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", kGlyph, kLine);
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", kGlyph, kLine);
        folder_.Write("gfx/settings/btn_radio.bmp", FlatBitmap(4 * kRadio, kRadio, {200, 40, 40}));
        folder_.Write("gfx/interface/frontend/box_options.bmp", FlatBitmap(208, 232, {48, 40, 32}));
        folder_.Write("gfx/interface/frontend/btn_frontend.bmp",
                      FlatBitmap(4 * kButtonWidth, kButtonHeight, {96, 96, 96}));
        LoadTestTexts(folder_, {{"FEOPT_DIFFICULTY", "Difficulty"}, {"FEOPT_AIAGGRE", "Aggression"},
                                {"FEOPT_GAMESPEED", "Speed"}, {"FEOPT_AUTOSAVE", "Autosave"}, {"FEOPT_OK", "OK"}});
        config_ = CreateConfig();
        ConfigBlock& block = config_->GetBlock();
        // These start values show up again in the expected words: aggressiveness 1 in word 0,
        // difficulty 2 in word 1 and speed 2 in word 2.
        block.SetAiAggressiveness(1);
        block.SetDifficulty(2);
        block.SetGameSpeed(2);
        block.SetAutosave(0);
        accept_ = std::make_unique<CTQBtn>("gfx\\interface\\frontend\\btn_frontend.bmp", 0, 0);
        cancel_ = std::make_unique<CTQBtn>("gfx\\interface\\frontend\\btn_frontend.bmp", 0, 0);
        g_connected = false;
        g_host = false;
        SetSessionConnectedQuery([] { return g_connected; });
        SetSessionHostQuery([] { return g_host; });
    }
    void TearDown() override
    {
        // The box holds plain pointers to the buttons and reads the configuration, so it is
        // destroyed before either.
        box_.reset();
        DeleteDirectPlay();
        DeleteGlobal();
        DeleteConfig();
        DeleteTextDatabase();
        // The queries are global, so they are taken out again lest later tests get this file's
        // answers.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        ButtonFixture::TearDown();
    }

    /// A named option of the settings, on or off.
    void AddNamedOption(const char* tag, const char* text, std::uint32_t status)
    {
        // The option is handed over to the configuration and not deleted here.
        auto* option = new CParseOption;
        option->SetTag(tag);
        option->SetText(text);
        option->status = status;
        config_->AddParseOption(option);
    }
    /// The scenario last read, from the text of its header block.
    void ReadScenario(const std::string& header)
    {
        BuildKeywordTree();
        // The added brace ends the header block, as Read begins inside it and the caller's text
        // has only the statements.
        folder_.Write("db/header.txt", header + " } ");
        CScriptReader reader;
        reader.Open("db\\header.txt", "r");
        auto info = std::make_unique<CTQScenarioInformation>();
        info->Read(reader);
        reader.Close();
        // The tree serves only the parsing, so it can go as soon as the scenario has been read.
        FreeKeywordTree();
        CreateGlobal()->SetScenarioInfo(std::move(info));
    }
    CFrontendOptions& Box()
    {
        // Build makes the rows from the settings as they are at that moment, so anything a test
        // changes in the configuration or scenario has to be set before this call.
        box_ = std::make_unique<CFrontendOptions>(cancel_.get(), accept_.get());
        box_->Build();
        return *box_;
    }
    /// A frame drawn, then a press and release at the point: the box's answer to the release.
    int Click(std::int32_t x, std::int32_t y)
    {
        box_->Draw(0);
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = true;
        box_->HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        GetInputState().leftButtonDown = false;
        return box_->HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
    /// Opens the row of the list (its place counted from the top) and clicks its value.
    void Choose(std::int32_t row, std::int32_t value)
    {
        Click(560, 68 + kLine * row + kLine / 2);
        // The value buttons have the same place for each row, so the click on the row has to come
        // first; without it the value would go to whichever row was open.
        Click(810 + kRadio / 2, 70 + 24 * value + kRadio / 2);
    }
    // Also hits a client's OK button, which has the same place.
    int Accept() { return Click(644 + kButtonWidth / 2, 232 + kButtonHeight / 2); }
    int Cancel() { return Click(644 + kButtonWidth / 2, 256 + kButtonHeight / 2); }
    std::vector<std::int32_t> Values() const
    {
        std::vector<std::int32_t> values;
        // The cast is to a reference, so an entry of another type throws instead of being skipped.
        for (CNewListBoxEntry* entry : *box_->GetRows()) {
            values.push_back(dynamic_cast<COptionEntry&>(*entry).GetValue());
        }
        return values;
    }
    // The words are not in the order of the rows: word 0 is aggressiveness and word 1 difficulty,
    // while the rows begin with difficulty. Speed is word 2 and autosave word 5.
    GameSettingWords Words() const { return GetGameSettingWords(config_->GetBlock()); }

    CConfig* config_ = nullptr;
    std::unique_ptr<CTQBtn> accept_;
    std::unique_ptr<CTQBtn> cancel_;
    std::unique_ptr<CFrontendOptions> box_;
};

TEST_F(FrontendOptionsTest, TheRowsShowTheSettingsInTheirOrderAndTheNamedOptionsAfterThem)
{
    ConfigBlock& block = config_->GetBlock();
    block.SetAiAggressiveness(3);
    block.SetDifficulty(4);
    // Speed is stored 2 higher than its row's value. A 7 would be row value 5, one past the last,
    // and is held to 4.
    block.SetGameSpeed(7);
    block.SetAutosave(2);
    AddNamedOption("plague", "Plague", 1);
    AddNamedOption("storms", "Storms", 0);
    CFrontendOptions& box = Box();

    // Difficulty, aggressiveness, speed - 2 (7 held to the last value, 4), autosave, the options.
    EXPECT_EQ(Values(), (std::vector<std::int32_t>{4, 3, 4, 2, 1, 0}));
    // Id 3 is not used by any row here, so ids are not row places. Named options share -1 and
    // cannot be told apart by id.
    const std::int32_t ids[] = {0, 1, 2, 4, -1, -1};
    const char* labels[] = {"Difficulty", "Aggression", "Speed", "Autosave", "Plague", "Storms"};
    std::int32_t k = 0;
    for (CNewListBoxEntry* entry : *box.GetRows()) {
        auto& row = dynamic_cast<COptionEntry&>(*entry);
        EXPECT_EQ(row.GetId(), ids[k]) << k;
        EXPECT_EQ(row.GetEntryName(), labels[k]) << k;
        // The four settings offer five values each, a named option just off and on.
        EXPECT_EQ(row.GetValueCount(), k < 4 ? 5 : 2) << k;
        ++k;
    }
    EXPECT_EQ(box.GetRows()->GetX(), 552);
    EXPECT_EQ(box.GetRows()->GetY(), 68);
    EXPECT_EQ(accept_->GetPosition().x, 644);
    EXPECT_EQ(accept_->GetPosition().y, 232);
    EXPECT_EQ(cancel_->GetPosition().x, 644);
    EXPECT_EQ(cancel_->GetPosition().y, 256);

    // Accepting unchanged stores the speed the row shows: 6.
    EXPECT_EQ(Accept(), 1);
    EXPECT_TRUE(box.IsAccepted());
    // The held row value goes back as 4 + 2 = 6, so accepting without a change can still alter a
    // setting that was out of range.
    EXPECT_EQ(Words()[2], 6u);
    EXPECT_EQ(Words()[1], 4u);
    EXPECT_EQ(Words()[0], 3u);
    EXPECT_EQ(Words()[5], 2u);
}

TEST_F(FrontendOptionsTest, AcceptWritesTheChosenValuesAndBackLeavesTheSettingsAsTheyWere)
{
    AddNamedOption("plague", "Plague", 0);
    struct Case {
        const char* what;
        bool accept;
        GameSettingWords expected; // words 310..318
        std::uint32_t plague;
    };
    // Difficulty row value 4, aggressiveness 0, speed row 3 (word 5), autosave 4, plague on.
    const Case cases[] = {
        {"Accept", true, {0, 4, 5, 0, 0, 4, 0, 0, 0}, 1},
        {"Back", false, {1, 2, 2, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // The Accept round has written to the configuration, so each round starts by putting all
        // five settings back; otherwise Back would be compared with the values accepted before.
        config_->GetBlock().SetDifficulty(2);
        config_->GetBlock().SetAiAggressiveness(1);
        config_->GetBlock().SetGameSpeed(2);
        config_->GetBlock().SetAutosave(0);
        config_->SetParseOptionStatus("plague", 0);
        Box();
        Choose(0, 4);
        Choose(1, 0);
        Choose(2, 3);
        Choose(3, 4);
        Choose(4, 1);
        // The rows show the new values in both rounds before a button is pressed, so in the Back
        // round there really are changes to drop.
        EXPECT_EQ(Values(), (std::vector<std::int32_t>{4, 0, 3, 4, 1})) << c.what;
        // Both buttons answer 1, as both close the box. Only IsAccepted tells the caller which one
        // it was.
        EXPECT_EQ(c.accept ? Accept() : Cancel(), 1) << c.what;
        EXPECT_EQ(box_->IsAccepted(), c.accept) << c.what;
        EXPECT_EQ(Words(), c.expected) << c.what;
        EXPECT_EQ(config_->GetParseOptionStatus("plague"), c.plague) << c.what;
    }
}

TEST_F(FrontendOptionsTest, ARowClickedOpensItAndClosesTheRowOpenBefore)
{
    Box();
    // Reads the state of all rows at once, so each check also shows that no second row is open.
    const auto open = [this] {
        std::vector<bool> chosen;
        for (CNewListBoxEntry* entry : *box_->GetRows()) {
            chosen.push_back(dynamic_cast<COptionEntry&>(*entry).IsChosen());
        }
        return chosen;
    };
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, false}));
    EXPECT_NE(Click(560, 68 + kLine / 2), 0);
    EXPECT_EQ(open(), (std::vector<bool>{true, false, false, false}));
    Click(560, 68 + kLine + kLine / 2);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false, false}));
    // A second click on the open row does not fold it up again.
    Click(560, 68 + kLine + kLine / 2);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false, false}));
    // A click below the rows keeps the open row.
    EXPECT_EQ(Click(560, 200), 0);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(FrontendOptionsTest, AScenarioThatImposesItsValuesSetsThemAndLocksTheirRows)
{
    struct Case {
        const char* header;
        GameSettingWords expected;
        bool difficultyLocked;
        bool aggressivenessLocked;
        bool speedLocked;
    };
    // An imposed speed is given in row values, so set_gamespeed = 1 is stored as 3, whereas
    // difficulty and aggressiveness are stored as given. In the last case the settings stay at 1,
    // 2, 2 and no row is locked.
    const Case cases[] = {
        {"optionmode = 1 set_difficulty = 3", {1, 3, 2, 0, 0, 0, 0, 0, 0}, true, false, false},
        {"optionmode = 1 set_gamespeed = 1", {1, 2, 3, 0, 0, 0, 0, 0, 0}, false, false, true},
        {"optionmode = 1 set_ai_aggresive = 0", {0, 2, 2, 0, 0, 0, 0, 0, 0}, false, true, false},
        // Without option mode 1 the scenario's values are only offered.
        {"optionmode = 0 set_difficulty = 3 set_gamespeed = 1", {1, 2, 2, 0, 0, 0, 0, 0, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        // An imposed value is written into the settings themselves, so the three that a scenario
        // can change here are put back before each case.
        config_->GetBlock().SetDifficulty(2);
        config_->GetBlock().SetAiAggressiveness(1);
        config_->GetBlock().SetGameSpeed(2);
        ReadScenario(c.header);
        CFrontendOptions& box = Box();
        // No button has been pressed yet: building the box is enough to store the imposed values.
        EXPECT_EQ(Words(), c.expected) << c.header;
        EXPECT_EQ(box.FindRow(CFrontendOptions::kDifficultyRow)->IsEnabled(), !c.difficultyLocked) << c.header;
        EXPECT_EQ(box.FindRow(CFrontendOptions::kAggressivenessRow)->IsEnabled(), !c.aggressivenessLocked) << c.header;
        EXPECT_EQ(box.FindRow(CFrontendOptions::kGameSpeedRow)->IsEnabled(), !c.speedLocked) << c.header;
        EXPECT_TRUE(box.FindRow(CFrontendOptions::kAutosaveRow)->IsEnabled()) << c.header;
    }
}

TEST_F(FrontendOptionsTest, OnAClientTheRowsAreGreyAndOkClosesWithoutWriting)
{
    g_connected = true;
    g_host = false;
    // Connected without being the host is what makes a client; the rest of the test would mean
    // nothing on a server.
    ASSERT_FALSE(IsServer());
    CFrontendOptions& box = Box();
    EXPECT_EQ(box.GetOkButton()->GetPosition().x, 644);
    EXPECT_EQ(box.GetOkButton()->GetPosition().y, 232);
    // A client may open a row to look at it, but the click on value 4 leaves the difficulty at 2.
    Choose(0, 4);
    COptionEntry* difficulty = box.FindRow(CFrontendOptions::kDifficultyRow);
    EXPECT_TRUE(difficulty->IsChosen());
    // Frame 3 is the last of the four on the radio sheet, the grey one.
    EXPECT_EQ(difficulty->GetButton(4)->GetFrame(), 3);
    EXPECT_EQ(difficulty->GetValue(), 2);
    // The page's Back is not the client's button.
    EXPECT_NE(Cancel(), 1);
    EXPECT_EQ(Accept(), 1); // the OK button stands where Accept stands on the host
    EXPECT_TRUE(box.IsAccepted());
    EXPECT_EQ(Words(), (GameSettingWords{1, 2, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(FrontendOptionsTest, TheBoxDrawsItsHeaderPictureRowsAndTheButtonsOfThisMachine)
{
    const std::uint16_t ground = 0x0421;
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t button = CVideo::MakeColor(96, 96, 96);
    CImage* screen = CVideo::GetDrawingImage();
    struct Case {
        const char* what;
        bool client;
    };
    for (const Case c : {Case{"host", false}, Case{"client", true}}) {
        g_connected = c.client;
        // The host flag is false in both rounds: a machine that is not connected at all counts as
        // the host and gets Accept and Back.
        g_host = false;
        CFrontendOptions& box = Box();
        accept_->SetPosition(644, 232);
        // The screen is cleared for each round, or the host's Back would still be there when the
        // client's box is checked.
        screen->Fill(ground);
        EXPECT_EQ(box.Draw(0), 0) << c.what;
        // "Game options" has no text here: its key, 12 glyphs from (760, 36).
        EXPECT_EQ(PixelAt(*screen, 760, 36), white) << c.what;
        EXPECT_EQ(PixelAt(*screen, 759, 36), ground) << c.what;
        // The picture starts at x 544, so 545 lies inside it and 543 outside.
        EXPECT_EQ(PixelAt(*screen, 545, 280), CVideo::MakeColor(48, 40, 32)) << c.what; // the picture
        EXPECT_EQ(PixelAt(*screen, 543, 280), ground) << c.what;
        // Accept and OK share their place; Back is the host's alone.
        EXPECT_EQ(PixelAt(*screen, 645, 233), button) << c.what;
        // The point is one pixel inside Back's corner at (644, 256). On a client the background
        // picture shows there instead.
        EXPECT_EQ(PixelAt(*screen, 645, 257), c.client ? CVideo::MakeColor(48, 40, 32) : button) << c.what;
        // The rows' labels in their bold font at (552, 68) on.
        EXPECT_NE(PixelAt(*screen, 552, 68), CVideo::MakeColor(48, 40, 32)) << c.what;
    }
}

TEST_F(FrontendOptionsTest, BackAfterAnAcceptedShowingReportsNothingAccepted)
{
    // A box that was never built must bear an event, although it has no rows to pass it to.
    CFrontendOptions unbuilt(cancel_.get(), accept_.get());
    EXPECT_EQ(unbuilt.HandleEvent(Input(CTQEVT_MOUSELBUP, 560, 75).get()), 0); // no rows yet
    CFrontendOptions& box = Box();
    ASSERT_EQ(Accept(), 1);
    EXPECT_TRUE(box.IsAccepted());
    // The same box is built a second time, so the acceptance of the first showing could linger. It
    // must be gone after Back, or the caller would take a cancelled box for an accepted one.
    box.Build();
    ASSERT_EQ(Cancel(), 1);
    EXPECT_FALSE(box.IsAccepted());
}

/// The bytes a message of the event takes on the wire, dated today.
std::vector<std::uint8_t> WireBytes(const CTQEvent& event)
{
    CTQNetEvent raw;
    raw.SetFromEvent(event);
    // The date is part of the packed message, so it has to be the current one for the bytes to
    // match what the scheduler sends.
    raw.SetDate(GetCurrentDate());
    MessageBuffer buffer;
    PackNetEvent(buffer, raw);
    return {buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize()};
}

TEST_F(FrontendOptionsTest, TheHostOfASessionSendsTheNineWordsAndTheNamedOptionsOnAccept)
{
    CreateScheduler();
    AddNamedOption("plague", "Plague", 0);
    AddNamedOption("storms", "Storms", 1);
    FakeDirectPlayScope scope;
    // The round without a session comes first, while the record of sent messages is still empty;
    // the same record is then used for the round with one.
    for (const bool inSession : {false, true}) {
        CDirectPlay* session = CreateDirectPlay();
        if (inSession) {
            scope.Open(*session, true);
        }
        Box();
        Choose(0, 3);
        // Row 4 is the first named option, plague. Storms is on from the start, so after this both
        // are on.
        Choose(4, 1);
        ASSERT_EQ(Accept(), 1);
        // Accept leaves its events with the scheduler, and they reach the fake only when the
        // outgoing queue is sent.
        GetScheduler()->SendOutgoing();
        EXPECT_EQ(Words()[1], 3u) << inSession;
        if (!inSession) {
            // The settings were stored all the same, as the check above shows; only the sending
            // depends on the session.
            EXPECT_TRUE(scope.Sent().empty());
            continue;
        }
        CTQSetOptionsEvent settings;
        settings.SetType(6);
        settings.SetReceiver(kSystemId);
        // Difficulty 3 was chosen in word 1; aggressiveness 1 and speed 2 are the values from
        // SetUp.
        const GameSettingWords words = {1, 3, 2, 0, 0, 0, 0, 0, 0};
        // All nine words are set, zeros included, since the host sends the whole block and not
        // just what changed.
        for (std::size_t k = 0; k < words.size(); ++k) {
            settings.Set(CTQSetOptionsEventData::settings.At(k), words[k]);
        }
        // Both options on now.
        CList<CParseOption*> both;
        CParseOption on;
        on.status = 1;
        // The same option is added twice and has no tag. The bytes can match only because the
        // message depends on the statuses in list order and not on the names.
        both.AddTail(&on);
        both.AddTail(&on);
        const CTQOptionsEvent options(kSystemId, both);
        // The order counts: the settings go out first, the named options second.
        const std::vector<std::vector<std::uint8_t>> expected = {WireBytes(settings), WireBytes(options)};
        ASSERT_EQ(scope.Sent().size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::vector<std::uint8_t>& sent = scope.Sent()[k].bytes;
            // The comparison takes as many bytes as expected from the front of the sent message,
            // so that message has to be at least as long. Anything after them is not compared.
            ASSERT_GE(sent.size(), expected[k].size()) << k;
            EXPECT_EQ(std::vector<std::uint8_t>(sent.begin(), sent.begin() + expected[k].size()), expected[k]) << k;
        }
    }
    DeleteScheduler();
}

} // namespace
