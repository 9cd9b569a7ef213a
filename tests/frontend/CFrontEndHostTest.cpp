/** @file CFrontEndHostTest.cpp Tests of the host page: START only with two players or more who all have a country, a new file resetting every country, the host's country rules, the ban that never reaches the host himself, what each step sends, and the owner told once and ended by either set-up page. */
#include "frontend/CFrontEndHost.h"

#include "core/CConfig.h"
#include "drawing/CImage.h"
#include "events/CScheduler.h"
#include "events/CTQChatEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndClient.h"
#include "frontend/CFrontEndEntry.h"
#include "frontend/CFrontendScenario.h"
#include "frontend/CNewFrontEnd.h"
#include "SessionPageFixture.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Click points ten pixels in from each button's place. OPTIONS (280), BACK (524) and START (768)
// share the row at y 724, so kButtonY serves all three.
constexpr std::int32_t kStartX = 768 + 10;
constexpr std::int32_t kButtonY = 724 + 10;

class FrontEndHostTest : public SessionPageFixture {
protected:
    // Builds the page without an owner and takes it past its start-up events. The tests call
    // Session() first, so the player table is already filled when the page is made.
    std::unique_ptr<CFrontEndHost> Page()
    {
        auto page = std::make_unique<CFrontEndHost>("GFX\\interface\\frontend\\bg_frontend.bmp", nullptr);
        PassStartUp(*page);
        return page;
    }
    // Looks the row up by the file's name, so a test does not depend on the order of the list. The
    // answer 3 means that the page handled the event and stays; 1 means that it ends.
    static void ChooseFile(CFrontEndHost& page, const std::string& name)
    {
        EXPECT_EQ(Click(page, 40, RowY(page.GetScenarioList(), name)), 3) << name;
    }
    /// The first row of the country list shown: the file's first kingdom by name.
    static void ChooseFirstCountry(CFrontEndHost& page) { EXPECT_NE(Click(page, 300, 120 + 5), 0); }
    // A mouse move over no control a test looks at. Tests write countries straight into the slots,
    // which the page is not told of; this gives it an event to handle before START's state is
    // read.
    static void Move(CFrontEndHost& page) { page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 1000, 10).get()); }
    // A country request as a player sends it, with fromHost left unset. The player is named by
    // session id, not by slot: Bea sits in slot 1 but asks as player 2.
    static std::unique_ptr<CTQSetCountryEvent> Request(std::uint32_t player, std::int32_t country)
    {
        auto request = MakeEvent<CTQSetCountryEvent>(APPMSG_COUNTRY, kSystemId);
        request->Set(CTQSetCountryEventData::player, player);
        request->Set(CTQSetCountryEventData::country, country);
        return request;
    }
};

// Each case is checked twice, by START's grey state and by a real click, because a greyed button
// must also refuse to end the page. The host picks by clicks; the others' countries are written
// into their slots.
TEST_F(FrontEndHostTest, StartNeedsTwoPlayersOrMoreEachWithACountry)
{
    struct Case {
        // Name and country of each further player, where -1 stands for no country. They take the
        // slots from 1 on.
        std::vector<std::pair<std::string, std::int32_t>> others; // besides the host
        bool enabled;
    };
    // The last two cases differ in Cy alone: with two countries chosen and one missing START stays
    // off, and with county 5 for Cy it comes on. Two ready players are not enough while a third is
    // undecided.
    const Case cases[] = {
        {{}, false},                                   // alone
        {{{"Bea", -1}}, false},                        // a player without a country
        {{{"Bea", kDuchy}}, true},
        {{{"Bea", kDuchy}, {"Cy", -1}}, false},
        {{{"Bea", kDuchy}, {"Cy", 5}}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::int32_t>> players = {{"Host", -1}};
        players.insert(players.end(), c.others.begin(), c.others.end());
        CDirectPlay& session = Session(players, 0, true);
        std::unique_ptr<CFrontEndHost> page = Page();
        Move(*page);
        // In the third and the last case each other player already has a country here, so it is
        // the host's own missing choice that must hold START back.
        EXPECT_TRUE(page->GetButton(CFrontEndHost::kStart).IsDisabled()) << "nothing chosen yet";
        ChooseFile(*page, "small");
        ChooseFirstCountry(*page);
        EXPECT_EQ(page->GetChosenCountry(), kOtherKingdom);
        EXPECT_EQ(session.GetPlayerSlot(0)->country, kOtherKingdom) << "the host's own slot";
        // The choice of the file took every country away: the others choose again.
        for (std::size_t k = 0; k < c.others.size(); ++k) {
            // Written after ChooseFile, which sets every slot to -1; written earlier, the values
            // would be lost. k counts the others from 0 and the host fills slot 0, hence k + 1.
            session.GetPlayerSlot(static_cast<std::int32_t>(k + 1))->country = c.others[k].second;
        }
        Move(*page);
        EXPECT_EQ(page->GetButton(CFrontEndHost::kStart).IsDisabled(), !c.enabled) << players.size();
        // The click's answer is first compared with 1, then that result with the expected state.
        // For a greyed START the click may answer anything but 1.
        EXPECT_EQ(Click(*page, kStartX, kButtonY) == 1, c.enabled) << players.size();
        DeleteDirectPlay();
    }
}

// Gives all three players a country under one file and then picks a second file. The page's own
// choice, its info panel and the three slots must all be cleared, as a country of the old file
// means nothing in the new one.
TEST_F(FrontEndHostTest, ANewFileTakesEveryCountryAwayTheHostsToo)
{
    CDirectPlay& session = Session({{"Host", -1}, {"Bea", -1}, {"Cy", -1}}, 0, true);
    std::unique_ptr<CFrontEndHost> page = Page();
    ChooseFile(*page, "small");
    ChooseFirstCountry(*page);
    session.GetPlayerSlot(1)->country = kDuchy;
    session.GetPlayerSlot(2)->country = 5;
    ChooseFile(*page, "other");
    EXPECT_STREQ(page->GetResultName(), "scenarios\\other");
    EXPECT_EQ(page->GetChosenCountry(), -1);
    EXPECT_EQ(page->GetInfoPanel(), nullptr);
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(session.GetPlayerSlot(slot)->country, -1) << slot;
    }
    Move(*page);
    EXPECT_TRUE(page->GetButton(CFrontEndHost::kStart).IsDisabled());
}

// The host grants a request only if no slot holds the asked value, and -1 is compared like any
// other country. So a player cannot give up his country while somebody else has none, and asking
// for his own is refused as well.
TEST_F(FrontEndHostTest, ACountryAnySlotHoldsSnapsBackNoneIncluded)
{
    struct Case {
        std::int32_t asked;
        std::int32_t beaAfter;
    };
    // The host holds the duchy, Cy has none; Bea (id 2) holds county 5 and asks.
    const Case cases[] = {
        {kDuchy, 5},     // the host's
        {-1, 5},         // Cy has none: two without one would be refused too
        {5, 5},          // his own: held, so refused, and nothing changes
        {kKingdom, kKingdom},
    };
    for (const Case& c : cases) {
        CDirectPlay& session = Session({{"Host", kDuchy}, {"Bea", 5}, {"Cy", -1}}, 0, true);
        std::unique_ptr<CFrontEndHost> page = Page();
        // The answer is 3 whether the request is granted or refused, so the outcome has to be read
        // from the slot.
        EXPECT_EQ(page->HandleEvent(Request(2, c.asked).get()), 3);
        EXPECT_EQ(session.GetPlayerSlot(1)->country, c.beaAfter) << c.asked;
        EXPECT_EQ(session.GetPlayerSlot(0)->country, kDuchy);
        EXPECT_EQ(session.GetPlayerSlot(2)->country, -1);
    }
    CDirectPlay& session = Session({{"Host", kDuchy}, {"Bea", 5}}, 0, true);
    std::unique_ptr<CFrontEndHost> page = Page();
    // The kingdom is free, as the last case above showed, so the unknown player is the one thing
    // that can stop this request. Neither slot may change.
    EXPECT_EQ(page->HandleEvent(Request(9, kKingdom).get()), 3) << "no slot holds player 9";
    EXPECT_EQ(session.GetPlayerSlot(0)->country, kDuchy);
    EXPECT_EQ(session.GetPlayerSlot(1)->country, 5);
}

// One page runs through all the cases, and the list selection carries over from case to case. The
// case without a selection therefore has to come first.
TEST_F(FrontEndHostTest, TheBanReachesAnotherPlayersRowOnlyAndGoesToTheSession)
{
    Session({{"Host", -1}, {"Bea", -1}, {"Cy", -1}}, 0, true);
    std::unique_ptr<CFrontEndHost> page = Page();
    // Asserted, because the rows are clicked below by fixed positions: a missing row would make
    // the later checks speak of the wrong player.
    ASSERT_EQ(page->GetPlayerList().GetCount(), 3u) << "one row per player";
    // The event that a ban of this slot would send. It is built for comparison with what went out
    // and is never handed to the page.
    auto kick = [](std::int32_t slot) {
        auto event = MakeEvent<CTQIntEvent>(CTQEVT_KICKOUT_PLAYER, kSystemId);
        event->Set(CTQIntData::value, slot);
        return event;
    };
    struct Case {
        std::int32_t rowY;   // the row clicked first; -1 for none
        bool banEnabled;
        std::int32_t banned; // the slot the ban names; -1 for none sent
    };
    // The player list starts at y 506 with rows of 14 pixels, and 5 more lands inside a row: 506 +
    // 14 + 5 = 525 is the second row, which is slot 1.
    const Case cases[] = {
        {-1, false, -1},
        {506 + 5, false, -1},      // the host's own row
        {506 + 14 + 5, true, 1},   // Bea
        {506 + 28 + 5, true, 2},   // Cy
    };
    for (const Case& c : cases) {
        if (c.rowY >= 0) {
            Click(*page, 32, c.rowY);
        }
        // Clicked in each case, even where the button should be grey, so that "nothing sent" is
        // the result of a real attempt.
        Click(*page, 30, 720);
        EXPECT_EQ(page->GetBanButton().IsDisabled(), !c.banEnabled) << c.rowY;
        // All three slots are counted, not just the expected one: a ban that named the wrong
        // player would show up as a 1 where 0 is due.
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(TimesSent(*kick(slot)), slot == c.banned ? 1u : 0u) << c.rowY << " slot " << slot;
        }
        // Without this the ban of Bea would still be counted when Cy's case is checked.
        fakes_.Fake()->sent.clear();
    }
    // A player joining rebuilds the list: nobody is chosen for the ban any more.
    // The session learns of him at one event, the list is rebuilt at the next.
    fakes_.Fake()->players.push_back({4, "Dai", false});
    page->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    page->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_EQ(page->GetPlayerList().GetCount(), 4u);
    // Cy was still selected from the last case, so the null here comes from the rebuilding of the
    // list.
    EXPECT_EQ(page->GetSelectedPlayer(), nullptr);
    Click(*page, 30, 720);
    EXPECT_TRUE(page->GetBanButton().IsDisabled());
}

// Three rows are compared in pixels: the host's own, which has a transfer but must not show it,
// Bea's, which has one and shows it, and Cy's, which has none. The two texts differ in width, so a
// single column of the screen tells them apart.
TEST_F(FrontEndHostTest, AReceivingPlayersRowShowsTheTransferButTheHostsRowNever)
{
    LoadTestTexts(folder_, {{"FESTR_NOSELECTION", "None at all"}}); // 66 pixels, "0/100" 30
    Session({{"Host", -1}, {"Bea", -1}, {"Cy", -1}}, 0, true);
    // This page is made by the front end and is its current page, unlike those from Page(). The
    // factory stays installed in the front end and has to be taken out again at the end.
    GetFrontEnd().SetPageFactory([](std::int32_t, const char* background, CFrontEndPageBase* owner) {
        return std::make_unique<CFrontEndHost>(background, owner);
    });
    GetFrontEnd().SetPage(CNewFrontEnd::kHostPage);
    auto& page = static_cast<CFrontEndHost&>(*GetFrontEnd().GetPage());
    PassStartUp(page);
    ChooseFile(page, "small");
    for (const std::int32_t slot : {0, 1}) {
        auto wanted = MakeEvent<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO, kSystemId);
        wanted->Set(CTQIntData::value, slot);
        EXPECT_EQ(page.HandleEvent(wanted.get()), 3);
        // A transfer is recorded for the host's slot as well. That row 0 shows no percentage
        // further down is therefore a matter of drawing, not of a missing transfer.
        EXPECT_TRUE(page.IsTransferring(slot));
        EXPECT_EQ(page.GetTransferPercent(slot), 0);
    }
    // A slot no table has, from a peer, starts nothing.
    for (const std::int32_t slot : {-1, 32, 1000}) {
        auto wanted = MakeEvent<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO, kSystemId);
        wanted->Set(CTQIntData::value, slot);
        EXPECT_EQ(page.HandleEvent(wanted.get()), 3) << slot;
        // -1 is the answer for a slot without a transfer, as distinct from 0 for one that has just
        // begun.
        EXPECT_EQ(page.GetTransferPercent(slot), -1) << slot;
    }
    // A client asking again while his transfer runs gets no second one.
    auto again = MakeEvent<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO, kSystemId);
    again->Set(CTQIntData::value, 1);
    EXPECT_EQ(page.HandleEvent(again.get()), 3);
    GetScheduler()->SendOutgoing();
    // Three valid requests were made, for slots 0, 1 and 1 again, yet two packets leave. The
    // events wait in the scheduler until SendOutgoing, so counting before it would miss them.
    EXPECT_EQ(fakes_.Fake()->SentOfType(CTQEVT_INIT_PACKET), 2) << "one for each slot";
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t ground = CVideo::MakeColor(16, 32, 48);
    // A ground colour unlike the text's, so that a red pixel can only come from the page's
    // drawing.
    screen.Fill(ground);
    page.Draw(0);
    const std::uint16_t red = CVideo::MakeColor(192, 64, 0);
    // The right column ends at 246; 40 pixels in lies inside "None at all" only.
    struct Case {
        // The texts end at x 246. "None at all", 66 wide, begins at 180 and covers x 206; "0/100",
        // 30 wide, begins at 216 and leaves x 206 free.
        std::int32_t row;
        bool wide;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        const std::int32_t y = 506 + 14 * c.row + 2;
        // The last column of the text area is red in all three rows. This proves that a text was
        // drawn at all, so a missing red at x 206 means a short text and not an empty row.
        EXPECT_EQ(PixelAt(screen, 245, y), red) << c.row;
        EXPECT_EQ(PixelAt(screen, 246 - 40, y) == red, c.wide) << c.row;
    }
    GetFrontEnd().ClosePage();
    GetFrontEnd().SetPageFactory(nullptr);
}

// Each step runs on a new session and page. What the preparation sent is flushed and thrown away,
// so the counts belong to the step alone.
TEST_F(FrontEndHostTest, WhatTheHostSendsForEachStepOfTheSetUp)
{
    // Types: 1 load game, 2 scenario, 3 country, 6 settings, 8 player data, 10 session
    // removed, 276 option list.
    const std::uint32_t types[] = {1, 2, 3, 6, 8, 10, 276};
    // sent runs parallel to types and needs one number for each of its seven entries, as the loop
    // at the end goes by the size of types.
    struct Case {
        const char* step;
        std::vector<int> sent; // by the types above
        int answer;
    };
    // In the "file" case the 3 under type 3 is one country event for each of the three slots.
    // "update" with the same file sends none of them: announcing a file again does not reset the
    // players.
    const Case cases[] = {
        {"file", {0, 1, 3, 1, 0, 0, 1}, 3},          // announced, its settings, every country reset
        {"update", {0, 1, 0, 1, 0, 0, 1}, 3},        // announced again with the settings
        {"update without file", {0, 0, 0, 1, 0, 0, 1}, 3},
        {"leave", {0, 0, 0, 0, 2, 0, 0}, 3},         // the slots after the one that left, again
        {"back", {0, 0, 0, 0, 0, 1, 0}, 1},
        {"start", {1, 0, 3, 0, 0, 0, 0}, 1},         // every slot's country once more
    };
    for (const Case& c : cases) {
        const std::string step = c.step;
        CDirectPlay& session = Session({{"Host", -1}, {"Bea", -1}, {"Cy", -1}}, 0, true);
        std::unique_ptr<CFrontEndHost> page = Page();
        if (step != "update without file") {
            ChooseFile(*page, "small");
        }
        // START would be grey without a country for all three players, and the click below would
        // then send nothing.
        if (step == "start") {
            ChooseFirstCountry(*page);
            session.GetPlayerSlot(1)->country = kDuchy;
            session.GetPlayerSlot(2)->country = 5;
        }
        // The order matters: the queued events must go out before the list is cleared, or they
        // would be sent later and be counted with the step.
        GetScheduler()->SendOutgoing();
        fakes_.Fake()->sent.clear();
        int answer = 0;
        if (step == "file") {
            ChooseFile(*page, "other");
            // ChooseFile has already checked the page's answer itself; the value is set here so
            // that the common check below holds.
            answer = 3;
        } else if (step == "update" || step == "update without file") {
            answer = page->HandleEvent(MakeEvent<CTQGenericEvent>(CTQEVT_UPDATE_PLAYERS, kSystemId).get());
        } else if (step == "leave") {
            auto left = MakeEvent<CTQRemovePlayerEvent>(CTQEVT_PLAYER_REMOVE, kSystemId);
            // The value is a slot, not a player id. Slot 1 is Bea, whose id 2 is then found among
            // the destroyed players, while Cy moves from slot 2 to slot 1.
            left->Set(CTQRemovePlayerEventData::value, 1u);
            answer = page->HandleEvent(left.get());
            EXPECT_EQ(session.GetPlayerCount(), 2);
            EXPECT_EQ(session.GetPlayerSlot(1)->name, "Cy") << "the later slots move down";
            EXPECT_EQ(fakes_.Fake()->destroyedPlayers, std::vector<Windows::DPID>{2});
        } else if (step == "back") {
            answer = Click(*page, 524 + 10, 724 + 10);
            // BACK and START both answer 1. IsForward is what tells the two endings apart.
            EXPECT_FALSE(page->IsForward());
        } else {
            answer = Click(*page, 768 + 10, 724 + 10);
            EXPECT_TRUE(page->IsForward());
        }
        EXPECT_EQ(answer, c.answer) << step;
        GetScheduler()->SendOutgoing();
        for (std::size_t k = 0; k < std::size(types); ++k) {
            EXPECT_EQ(fakes_.Fake()->SentOfType(types[k]), c.sent[k]) << step << ", type " << types[k];
        }
    }
}

TEST_F(FrontEndHostTest, TheHostsAnswerToACountryRequestNamesThePlayerAndTheCountryHeHolds)
{
    Session({{"Host", kDuchy}, {"Bea", 5}}, 0, true);
    std::unique_ptr<CFrontEndHost> page = Page();
    // The expected answer is the same event type as the request, with fromHost set to mark it as
    // the host's word.
    const auto answer = [](std::uint32_t player, std::int32_t country) {
        auto event = Request(player, country);
        event->Set(CTQSetCountryEventData::fromHost, true);
        return event;
    };
    // The duchy is the host's, so the request is refused, yet an answer still goes out and carries
    // Bea's 5 instead of what she asked for.
    page->HandleEvent(Request(2, kDuchy).get());
    EXPECT_EQ(TimesSent(*answer(2, 5)), 1u) << "refused: the country he still holds";
    page->HandleEvent(Request(2, kKingdom).get());
    EXPECT_EQ(TimesSent(*answer(2, kKingdom)), 1u) << "granted";
}

TEST_F(FrontEndHostTest, AnAnnouncementOfAnotherFileReplacesTheChoiceAndOfTheSameOneChangesNothing)
{
    CDirectPlay& session = Session({{"Host", -1}, {"Bea", -1}}, 0, true);
    std::unique_ptr<CFrontEndHost> page = Page();
    ChooseFile(*page, "small");
    ChooseFirstCountry(*page);
    // Kept to compare the object itself: an equal but newly loaded selection would mean that the
    // announcement had reloaded the file.
    const CFrontendScenario* selection = page->GetCountrySelection();
    auto same = std::make_unique<CTQSetScenarioEvent>(5u, "SCENARIOS\\SMALL", 0u, 0u);
    EXPECT_EQ(page->HandleEvent(same.get()), 3);
    EXPECT_EQ(page->GetCountrySelection(), selection) << "letter case aside, the same file";
    EXPECT_EQ(page->GetChosenCountry(), kOtherKingdom);
    EXPECT_EQ(GetFrontEnd().GetGameSeed(), 5u) << "the seed is taken all the same";
    // A file of another name goes through the full change: the new result name, no chosen country,
    // and -1 in the host's slot.
    auto other = std::make_unique<CTQSetScenarioEvent>(6u, "scenarios\\other", 0u, 0u);
    EXPECT_EQ(page->HandleEvent(other.get()), 3);
    EXPECT_STREQ(page->GetResultName(), "scenarios\\other");
    EXPECT_EQ(page->GetChosenCountry(), -1);
    EXPECT_EQ(session.GetPlayerSlot(0)->country, -1);
}

TEST_F(FrontEndHostTest, AChatLineGoesOutOnlyWhenCommittedAndEachSenderHasItsColour)
{
    Session({{"Host", -1}, {"Bea", -1}}, 0, true);
    // The session knows this player as "Host". The line sent below begins with "Aldo", which shows
    // that the chat takes the name from the settings.
    GetConfig()->GetBlock().SetPlayerName("Aldo");
    std::unique_ptr<CFrontEndHost> page = Page();
    // No click comes before the typing, so the chat line receives keys from the start.
    for (const char c : std::string("hi")) {
        page->HandleEvent(Input(CTQEVT_KEYUP, 0, 0, c).get());
    }
    // The lines queued here and for the session: their text and sender.
    const auto queued = [] {
        // Looks into the scheduler's queue without sending it. Chat events not meant for the net
        // are left out, so a line shown only locally would not count.
        std::vector<std::pair<std::string, std::uint32_t>> lines;
        GetScheduler()->ForEach([&lines](CTQEvent* event) {
            if (const auto* chat = dynamic_cast<const CTQChatEvent*>(event); chat != nullptr && chat->GetSendToNet()) {
                lines.emplace_back(std::string(chat->GetText()), chat->Get(CTQChatEventData::sender));
            }
        });
        return lines;
    };
    EXPECT_TRUE(queued().empty()) << "typed, not committed";
    // 13 is the Enter key. It empties the edit line and queues exactly one event, with sender 0.
    EXPECT_EQ(page->HandleEvent(Input(CTQEVT_KEYUP, 0, 0, 13).get()), 3);
    EXPECT_EQ(page->GetChatEdit().GetText(), "");
    EXPECT_EQ(queued(), (std::vector<std::pair<std::string, std::uint32_t>>{{"<Aldo> : hi", 0}}));
    struct Case {
        std::int32_t sender;
        TestColour colour;
    };
    const Case cases[] = {{0, {255, 255, 255}}, {-1, {0, 255, 0}}, {1, {255, 255, 0}}};
    for (const Case& c : cases) {
        // The event lives on the stack, so HandleEvent must neither delete it nor keep a pointer
        // to it.
        CTQChatEvent line("<x> : y", c.sender, kSystemId);
        EXPECT_EQ(page->HandleEvent(&line), 3);
        // New lines are added at the end, so the one just handled is the last node. The head
        // cannot be null here, as the line was added right before.
        const CNewListBox::EntryNode* last = page->GetChatList().GetHead();
        while (last->next != nullptr) {
            last = last->next;
        }
        EXPECT_EQ(last->data->GetColour(), c.colour.Packed()) << c.sender;
    }
}

TEST_F(FrontEndHostTest, WhileTheOptionsBoxIsOpenStartIsOffTheThreeButtonsIgnoreInputAndClosingItTellsEachChange)
{
    // The box's picture at (544, 60); its rows from (552, 68), a line each; a row opened
    // shows its values as radio buttons (16 x 16) from (810, 70), 24 apart; ACCEPT at (644, 232).
    folder_.Write("gfx/settings/btn_radio.bmp", FlatBitmap(4 * 16, 16, kButtonColour));
    folder_.Write("gfx/interface/frontend/box_options.bmp", FlatBitmap(208, 232, kButtonColour));
    ConfigBlock& block = GetConfig()->GetBlock();
    // Three different starting values, so that a change written to the wrong setting would be
    // noticed.
    block.SetAiAggressiveness(1);
    block.SetDifficulty(2);
    block.SetGameSpeed(3);
    CDirectPlay& session = Session({{"Host", -1}, {"Bea", -1}}, 0, true);
    std::unique_ptr<CFrontEndHost> page = Page();
    ChooseFile(*page, "small");
    ChooseFirstCountry(*page);
    session.GetPlayerSlot(1)->country = kDuchy;
    Move(*page);
    // START has to be on before the box opens; otherwise its being off afterwards would prove
    // nothing.
    ASSERT_FALSE(page->GetButton(CFrontEndHost::kStart).IsDisabled()) << "two players, each with a country";
    const std::size_t linesBefore = page->GetChatList().GetCount();

    constexpr std::int32_t kOptionsX = 280 + 10;
    constexpr std::int32_t kBackX = 524 + 10;
    EXPECT_EQ(Click(*page, kOptionsX, kButtonY), 3);
    ASSERT_TRUE(page->IsOptionsOpen());
    Move(*page);
    EXPECT_TRUE(page->GetButton(CFrontEndHost::kStart).IsDisabled());
    EXPECT_NE(Click(*page, kStartX, kButtonY), 1);
    EXPECT_NE(Click(*page, kBackX, kButtonY), 1);
    Click(*page, kOptionsX, kButtonY);
    EXPECT_TRUE(page->IsForward());
    EXPECT_TRUE(page->IsOptionsOpen()) << "OPTIONS itself does not close it";
    // Flushes the queue first, so that a session end or a game start set off by the ignored clicks
    // would be seen here.
    GetScheduler()->SendOutgoing();
    EXPECT_EQ(fakes_.Fake()->SentOfType(CTQEVT_SESSION_REMOVED), 0u);
    EXPECT_EQ(fakes_.Fake()->SentOfType(APPMSG_LOADGAME), 0u);

    // Difficulty from 2 to 4 ("FE_DIFFI1"), the rest as it was; ACCEPT.
    const auto clickInBox = [&page](std::int32_t x, std::int32_t y) {
        // The page is drawn before each click in the box, so that the parts stand where the state
        // after the last click puts them.
        page->Draw(0);
        return Click(*page, x, y);
    };
    clickInBox(560, 68 + kLine / 2);
    // The radio buttons count from 0 and stand 24 apart, so value 4 is the fifth: its top is 70 +
    // 96 = 166, and 8 more is its middle.
    clickInBox(810 + 8, 70 + 24 * 4 + 8);
    EXPECT_EQ(clickInBox(644 + kButtonWidth / 2, 232 + kButtonHeight / 2), 3);
    EXPECT_FALSE(page->IsOptionsOpen());
    EXPECT_FALSE(page->GetButton(CFrontEndHost::kOptions).IsDown());
    EXPECT_EQ(block.GetDifficulty(), 4);
    // Aggressiveness and speed were left as they were, so a second line would mean that unchanged
    // settings are told too.
    ASSERT_EQ(page->GetChatList().GetCount(), linesBefore + 1) << "one line for the one setting changed";
    const CNewListBox::EntryNode* last = page->GetChatList().GetHead();
    while (last->next != nullptr) {
        last = last->next;
    }
    EXPECT_EQ(static_cast<const CNewListBoxString*>(last->data)->GetFullText(), "Difficulty is Very hard");
    EXPECT_EQ(last->data->GetColour(), TestColour({0, 255, 0}).Packed());
    Move(*page);
    EXPECT_FALSE(page->GetButton(CFrontEndHost::kStart).IsDisabled()) << "closed, START follows the players again";
}

/// The page that opened a set-up page: it counts the game-started events handed to it,
/// and its own end.
class OwnerPage : public CFrontEndPageBase {
public:
    // Both counters belong to the test and are held by reference, so they can still be read after
    // this page has been deleted.
    OwnerPage(int& started, int& ended) : CFrontEndPageBase(nullptr), started_(started), ended_(ended) {}
    ~OwnerPage() override { ++ended_; }
    int HandleEvent(CTQEvent* event) override
    {
        // The condition covers the null check and the type together; a null event or another type
        // adds 0.
        started_ += event != nullptr && event->GetType() == CTQEVT_GAME_STARTED ? 1 : 0;
        return 3;
    }

private:
    int& started_;
    int& ended_;
};

// Runs the endings over both set-up pages and counts what the owner hears. Each counter must stand
// at exactly 1 in the end, whichever way the page went.
TEST_F(FrontEndHostTest, ASetUpPageOpenedByAnotherTellsItOnceThatTheSetUpIsOverAndEndsIt)
{
    struct Case {
        std::int32_t id;
        const char* ending; // "gone": destroyed; "back": its BACK; "removed": the session went
    };
    const Case cases[] = {{7, "gone"}, {6, "gone"}, {6, "back"}, {6, "removed"}, {7, "removed"}};
    for (const Case& c : cases) {
        const std::string ending = c.ending;
        // The host page (id 7) runs in slot 0 of a hosted session, the client page (id 6) in slot
        // 1 of a session it does not host.
        Session({{"Host", -1}, {"Bea", -1}}, c.id == 7 ? 0 : 1, c.id == 7);
        int started = 0;
        int ended = 0;
        // The front end has let go of the owner: the set-up page is the only one to end it.
        auto* owner = new OwnerPage(started, ended);
        std::unique_ptr<CFrontEndPageBase> page;
        if (c.id == 7) {
            page = std::make_unique<CFrontEndHost>("GFX\\interface\\frontend\\bg_frontend.bmp", owner);
        } else {
            page = std::make_unique<CFrontEndClient>("GFX\\interface\\frontend\\bg_frontend.bmp", owner);
        }
        PassStartUp(*page);
        EXPECT_EQ(started, 0) << c.id << " " << ending;
        EXPECT_EQ(ended, 0) << c.id << " " << ending;
        if (ending == "back") {
            EXPECT_EQ(Click(*page, 524 + 10, 724 + 10), 1);
            EXPECT_FALSE(page->IsForward());
            // Checked while the set-up page still exists: BACK itself tells and ends the owner, so
            // the destructor below must not do it again.
            EXPECT_EQ(started, 1) << "told as the page goes back";
            EXPECT_EQ(ended, 1) << "ended once told";
        } else if (ending == "removed") {
            EXPECT_EQ(page->HandleEvent(MakeEvent<CTQGenericEvent>(CTQEVT_SESSION_REMOVED, kSystemId).get()), 1);
            EXPECT_FALSE(page->IsForward());
        }
        // For "gone" this is what ends the page. For the other endings it is the second chance to
        // tell the owner twice.
        page.reset();
        EXPECT_EQ(started, 1) << c.id << " " << ending << ": once";
        EXPECT_EQ(ended, 1) << c.id << " " << ending << ": once";
    }
}

} // namespace
