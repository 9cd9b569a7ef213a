/** @file CMessageHandlerTest.cpp Tests of the message handler's posting: what a type's choice lets through, the composed texts, the form of address, the order of the history line and the box, and the boxes each display kind opens. */
#include "widgets/CMessageHandler.h"

#include "MessageBoxFixture.h"

#include "core/CDate.h"
#include "core/ControllerTable.h"
#include "core/FormatDate.h"
#include "core/GameState.h"
#include "data/DataPath.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFontDB.h"
#include "countries/CTQCountry.h"
#include "countries/CountryMessages.h"
#include "countries/CountryTable.h"
#include "platform/sound/PlaySample.h"
#include "realm/CharacterMessages.h"
#include "widgets/CMessageBoxDEvent.h"
#include "widgets/CMessageBoxDetail.h"
#include "widgets/CMessageBoxEvent.h"
#include "widgets/CMessageBoxGEvent.h"
#include "widgets/CMessageBoxGoto.h"
#include "widgets/CMessageBoxNormal.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/MessageBoxButtons.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/MessagePosters.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CEventMessage.h"
#include "windows/CGameLogEntry.h"
#include "world/ProvinceMessages.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace message_box_test;

// Types of the table and their keys.
constexpr std::int32_t kTutorial = 0;      ///< "TUTORIAL": plain box
// Indices into the type table. The display kind and the flags noted are the defaults that
// ResetMessageTypes restores; a test that needs others writes them into the row first.
constexpr std::int32_t kDeclareWar = 1;    ///< "DECLWAR": box with a go-to button
constexpr std::int32_t kPeaceProposal = 2; ///< "PEACEPROP": a request, kind 4
constexpr std::int32_t kNewNation = 7;     ///< "NEWNATION": plain box
constexpr std::int32_t kTheyAttack = 23;   ///< "THEYSLCOM": box with a go-to button
constexpr std::int32_t kRealmBirth = 34;   ///< "CHARBIRTHREALM": the history line only
constexpr std::int32_t kPlayerSlot = 3;

// Fixture for the handler's static posting operations. Their results land in shared places: the
// history, the interface's windows, the event texts and the sound count. SetUp and TearDown
// therefore reset the history, the type table, the clock and the countries around each test.
class CMessageHandlerTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        ResetMessageTypes();
        ResetMessageHistory();
        // The pattern leaves only the day and the year, so a history line begins with "5/1066 : ".
        SetDatePattern("D/Y");
        // The clock is handed the address of date_, so TearDown has to take it back before the
        // fixture is destroyed.
        SetClockDate(&date_);
        // The sound count is not reset between tests. Keeping its value here lets a test ask for
        // this count plus one.
        sounds_ = GetPlayedSamples();
    }
    void TearDown() override
    {
        // Taken out even when a test did not install them, so a failing test leaves no posters
        // behind for the next.
        RemoveMessagePosters();
        SetClockDate(nullptr);
        SetDatePattern(nullptr);
        RemoveMessageHistory();
        ResetMessageTypes();
        // The country table holds plain pointers to the objects in countries_, so it is emptied
        // before they are destroyed.
        ClearCountryTable();
        ResetCountryControl();
        countries_.clear();
        MessageBoxFixture::TearDown();
    }

    /// The local player plays a country of the victory points.
    void LocalPlayer(float points)
    {
        // The fixture owns the country and the table only refers to it. The number of the slot is
        // given three times, to the country, the table and the control, and has to agree for the
        // local player to be found.
        countries_.push_back(std::make_unique<CTQCountry>(kPlayerSlot));
        countries_.back()->SetVictoryPoints(points);
        SetCountryAt(kPlayerSlot, countries_.back().get());
        SetCountryController(kPlayerSlot, kLocalPlayerController);
    }

    // Collects the message boxes among the interface's windows, in the order in which the search
    // meets them. The pointers belong to the interface, so they are fetched anew after
    // DeleteInterface.
    static std::vector<CNiceMsgBoxBasePause*> Boxes()
    {
        std::vector<CNiceMsgBoxBasePause*> boxes;
        GetInterface()->GetWindows().FindFirst([&boxes](CDrawable& window) {
            if (auto* box = dynamic_cast<CNiceMsgBoxBasePause*>(&window)) {
                boxes.push_back(box);
            }
            // Answering false keeps the search going, so it visits every window and does not stop
            // at the first box.
            return false;
        });
        return boxes;
    }
    /// The fields of a box: each area's text, up to the first empty area.
    static std::vector<std::string> Fields(const CNiceMsgBoxBase& box)
    {
        std::vector<std::string> fields;
        // Area 0 is the header and the text lines follow. The bound is tested before GetArea, so a
        // box with all areas filled is not read past its last one.
        for (std::int32_t i = 0; i < CNiceMsgBoxBase::kAreaCount && box.GetArea(i).GetCount() > 0; ++i) {
            std::string field;
            for (CNewListBoxEntry* entry : box.GetArea(i)) {
                // A long text may take several entries of an area; they are joined into one field
                // again.
                field += static_cast<CNewListBoxString*>(entry)->GetFullText();
            }
            fields.push_back(field);
        }
        return fields;
    }
    /// The history's records, oldest first.
    static std::vector<CHistoryLog*> Records()
    {
        std::vector<CHistoryLog*> records;
        // The history is also a list of records, and the cast names that base for the loop. The
        // lines shown on the screen are a second list, reached through GetLines.
        for (CHistoryLog* record : static_cast<CList<CHistoryLog*>&>(*GetMessageHistory())) {
            records.push_back(record);
        }
        return records;
    }
    static std::vector<std::string> LineTexts()
    {
        std::vector<std::string> texts;
        for (const CHistoryLog* record : Records()) {
            texts.push_back(record->text);
        }
        return texts;
    }
    static void ClearHistory() { ResetMessageHistory(); }
    // Gives the table's own row: a test changes the flags or the display kind through it before
    // posting, and TearDown restores the table.
    static SMessageType& Row(std::int32_t type) { return MessageTypeTable()[static_cast<std::size_t>(type)]; }
    // Each box class has its own GetButtons, so the class must be found first. A box of another
    // class gives nullptr, which the caller has to check.
    static const MessageBoxButtons* ButtonsOf(CNiceMsgBoxBasePause* box)
    {
        if (auto* b = dynamic_cast<CMessageBoxNormal*>(box)) {
            return &b->GetButtons();
        }
        if (auto* b = dynamic_cast<CMessageBoxGoto*>(box)) {
            return &b->GetButtons();
        }
        if (auto* b = dynamic_cast<CMessageBoxDetail*>(box)) {
            return &b->GetButtons();
        }
        if (auto* b = dynamic_cast<CMessageBoxEvent*>(box)) {
            return &b->GetButtons();
        }
        if (auto* b = dynamic_cast<CMessageBoxGEvent*>(box)) {
            return &b->GetButtons();
        }
        if (auto* b = dynamic_cast<CMessageBoxDEvent*>(box)) {
            return &b->GetButtons();
        }
        return nullptr;
    }

    // The day is stored from 0, so 4 is shown as 5.
    CDate date_{4, 2, 1066}; ///< "5/1066" in the pattern of the tests
    PlayedSamples sounds_;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

TEST_F(CMessageHandlerTest, ATypeNotDisplayedPostsNothingWhateverItsOtherFlags)
{
    Texts({{"NEWNATION_LOG", "%s rose"}, {"NEWNATION_HEADER", "New"}, {"NEWNATION_1", "%s"}});
    // The display flag is asked first. With it at 0 the set box and pause flags count for nothing.
    Row(kNewNation).displayFlag = 0; // box and pause flags stay set
    Row(kNewNation).pauseFlag = 1;
    // Only the pointer is kept, and the check below compares addresses, not contents. PostMessage4
    // would have set this text to "h" for a displayed type.
    const char* before = CMessageHandler::GetFirstEventText();

    EXPECT_EQ(CMessageHandler::PostMessage3(kNewNation, 0, "", "Alba", "x"), 0);
    EXPECT_EQ(CMessageHandler::PostMessage4(kNewNation, 0, "h", "Alba", "x", "y"), 0);
    EXPECT_EQ(CMessageHandler::PostMessageAt3(kNewNation, 0, "", "Alba", "x", 5), 0);

    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CMessageHandler::GetFirstEventText(), before) << "not even the event texts change";
    EXPECT_EQ(GetPlayedSamples().count, sounds_.count);
    std::string untouched = "kept";
    // Composing follows the same flag: it answers 0 and leaves the caller's string alone, so a
    // caller must look at the answer before using the text.
    EXPECT_EQ(CMessageHandler::ComposeMessageText(kNewNation, untouched), 0);
    EXPECT_EQ(untouched, "kept");
}

TEST_F(CMessageHandlerTest, ABoxTypeLeavesItsHistoryLineFirstThenOneBoxOfHeaderAndLines)
{
    // Header and lines form one template that ends at the first empty line, here "News%s;Of
    // %s;From %s". The values "!", "Alba" and "Pictland" then fill it from left to right. The
    // fourth line has a text but lies behind the empty third.
    Texts({{"NEWNATION_LOG", "%s split from %s"},
           {"NEWNATION_HEADER", "News%s"},
           {"NEWNATION_1", "Of %s"},
           {"NEWNATION_2", "From %s"},
           {"NEWNATION_3", ""},
           {"NEWNATION_4", "never shown"},
           {"NEWNATION_BTN1", "Fine"}});

    CMessageHandler::PostMessage3(kNewNation, -1, "!", "Alba", "Pictland");

    const std::vector<CHistoryLog*> records = Records();
    ASSERT_EQ(records.size(), 1U);
    // The log text has no place for the header value, so it is formatted from the body values
    // alone: "Alba" first, then "Pictland".
    EXPECT_EQ(records[0]->text, "5/1066 : Alba split from Pictland");
    // Without a province or a map mode both are -1, and the line leads nowhere.
    EXPECT_EQ(records[0]->provinceId, -1);
    EXPECT_EQ(records[0]->mapMode, -1);
    ASSERT_EQ(GetMessageHistory()->GetLines().GetCount(), 1U);
    EXPECT_EQ(static_cast<CGameLogEntry*>(GetMessageHistory()->GetLines().GetHead()->data)->GetMessageType(), kNewNation)
        << "a right click on the line opens the type's properties";
    const std::vector<CNiceMsgBoxBasePause*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1U);
    ASSERT_NE(dynamic_cast<CMessageBoxNormal*>(boxes[0]), nullptr);
    EXPECT_EQ(Fields(*boxes[0]), (std::vector<std::string>{"News!", "Of Alba", "From Pictland"}))
        << "the values fill the header and the lines in order; the first empty line ends them";
    EXPECT_EQ(GetPlayedSamples().last, 15);
    // The line and the box together make one sound, not two.
    EXPECT_EQ(GetPlayedSamples().count, sounds_.count + 1);
}

TEST_F(CMessageHandlerTest, TheComposedTemplateJoinsTheLinesUpToTheFirstEmptyOne)
{
    struct Case {
        const char* second;
        std::string composed;
    };
    const Case cases[] = {
        {"", "Head;One"},                         // "%s_3" has a text, yet is not joined
        {"Two", "Head;One;Two;Three;" + std::string(CNewText::kUnknownString) + ";" + CNewText::kUnknownString +
                    ";" + CNewText::kUnknownString},
    };
    for (const Case& c : cases) {
        Texts({{"NEWNATION_HEADER", "Head"}, {"NEWNATION_1", "One"}, {"NEWNATION_2", c.second},
               {"NEWNATION_3", "Three"}, {"NEWNATION_LOG", "Log"}});
        std::string composed;
        EXPECT_EQ(CMessageHandler::ComposeMessageText(kNewNation, composed), 1);
        EXPECT_EQ(composed, c.composed) << "a missing line is the database's fallback, which is not empty";
    }
    // With the box flag off the template is the "_LOG" text alone, without header or lines.
    Row(kNewNation).boxFlag = 0;
    std::string composed;
    EXPECT_EQ(CMessageHandler::ComposeMessageText(kNewNation, composed), 1);
    EXPECT_EQ(composed, "Log");
}

TEST_F(CMessageHandlerTest, AddressCodesBecomeTheFormOfTheLocalPlayersStanding)
{
    Texts({{"MESS_MASTERCALL1", "Lord"},
           {"MESS_MASTERCALL2", "Count"},
           {"MESS_MASTERCALL3", "Duke"},
           {"MESS_MASTERCALL4", "Prince"},
           {"MESS_MASTERCALL5", "King"},
           {"MESS_MASTERCALL6", "Emperor"}});
    std::string text = "My %t, hail, %t!";
    // Called before LocalPlayer, so there is no standing to look up and both codes stay in the
    // text.
    ReplaceMasterCallCode(text);
    EXPECT_EQ(text, "My %t, hail, %t!") << "without a local player the text stays";

    struct Case {
        float points;
        const char* form;
    };
    // The form goes up by one for each full 100 points: 99.99 is still the first and 100 the
    // second, while 399 gives the fourth. Below 0 the first form holds, and from 500 on the sixth.
    const Case cases[] = {{-250.0F, "Lord"},  {0.0F, "Lord"},     {99.99F, "Lord"},  {100.0F, "Count"},
                          {199.99F, "Count"}, {200.0F, "Duke"},   {399.0F, "Prince"}, {400.0F, "King"},
                          {500.0F, "Emperor"}, {9000.0F, "Emperor"}};
    LocalPlayer(0.0F);
    for (const Case& c : cases) {
        // One country serves all cases with its points changed, so the form is worked out anew at
        // each call and not kept.
        countries_.back()->SetVictoryPoints(c.points);
        // The text is replaced in place, so it is set again before each case. Both codes in it
        // must be filled.
        text = "My %t, hail, %t!";
        ReplaceMasterCallCode(text);
        EXPECT_EQ(text, std::string("My ") + c.form + ", hail, " + c.form + "!") << c.points;
    }
}

TEST_F(CMessageHandlerTest, AFormOfAddressHoldingTheCodeIsNotExpandedAgain)
{
    // The form itself contains the code. The search has to go on behind the inserted text; looking
    // at it again would find "%t" without end.
    Texts({{"MESS_MASTERCALL1", "%t%t"}, {"NEWNATION_LOG", "Sire %t: %s"}});
    LocalPlayer(0.0F);
    std::string text = "%t and %t";
    ReplaceMasterCallCode(text);
    EXPECT_EQ(text, "%t%t and %t%t");

    Row(kNewNation).boxFlag = 0;
    // The forms of address go in before the values, so the template is "Sire %t%t: %s" when "Alba"
    // is to be filled in. The leftover codes do not fit a text value, and the template is shown
    // without any filling.
    CMessageHandler::PostMessage3(kNewNation, -1, "", "Alba", "");
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"5/1066 : Sire %t%t: %s"}))
        << "a template whose conversions no longer fit shows as it stands";
}

TEST_F(CMessageHandlerTest, ARequestTypeShownInABoxSoundsAndLeavesItsLineButOpensNoWindow)
{
    Texts({{"PEACEPROP_LOG", "Peace offered by %s"}, {"PEACEPROP_HEADER", "Peace"}, {"PEACEPROP_1", "%s"}});

    // Type 2 has kind 4. The history line and the sound come from the posting, but the step that
    // would open a window has none for this kind.
    CMessageHandler::PostMessage2(kPeaceProposal, -1, "", "Alba");

    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"5/1066 : Peace offered by Alba"}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(GetPlayedSamples().last, 15);
    EXPECT_EQ(GetPlayedSamples().count, sounds_.count + 1);
}

TEST_F(CMessageHandlerTest, TheAttackedPlayersLineNamesTheSidesTheOtherWayRound)
{
    Texts({{"THEYSLCOM_LOG", "%d attack %d"},
           {"THEYSLCOM_HEADER", "Battle%s"},
           {"THEYSLCOM_1", "%d against %d"},
           {"THEYSLCOM_2", ""},
           {"REGREC_LOG", "%d then %d"}});

    // The values are numbers here, filled into "%d", and the last one is the province. The box
    // keeps the order given, 5 against 7, while the line swaps it to 7 attack 5. The empty header
    // value leaves "Battle" as it is.
    CMessageHandler::PostMessageAt3(kTheyAttack, -1, "", 5, 7, 12);

    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"5/1066 : 7 attack 5"}));
    EXPECT_EQ(Records()[0]->provinceId, 12) << "the line leads to the province";
    const std::vector<CNiceMsgBoxBasePause*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1U);
    auto* box = dynamic_cast<CMessageBoxGoto*>(boxes[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Fields(*box), (std::vector<std::string>{"Battle", "5 against 7"}));
    // The province goes to the line and to the button alike.
    EXPECT_EQ(box->GetButtons().parameter, 12) << "the go-to button leads to the province";

    constexpr std::int32_t kRegimentRaised = 12; // another type of the same operation keeps the order
    // With the box off the posting leaves only its line. This shows that the swap hangs on the
    // type and not on the operation.
    Row(kRegimentRaised).boxFlag = 0;
    CMessageHandler::PostMessageAt3(kRegimentRaised, -1, "", 5, 7, 12);
    EXPECT_EQ(LineTexts().back(), "5/1066 : 5 then 7");
}

TEST_F(CMessageHandlerTest, ALogOnlyTypePostsOneLineAndLeavesTheEventTexts)
{
    Texts({{"CHARBIRTHREALM_LOG", "%s bore %s"}});
    // Type 7 opens a box, so this posting sets both event texts to empty strings and also leaves
    // the first of the two history lines counted below.
    CMessageHandler::PostMessage4(kNewNation, 0, "", "", "", ""); // a box type sets them
    // The addresses are kept and compared again at the end. An unchanged address with a still
    // empty text shows that the second posting did not write to them.
    const char* first = CMessageHandler::GetFirstEventText();
    const char* second = CMessageHandler::GetSecondEventText();
    ASSERT_STREQ(first, "");

    // Five values go to a template that takes two; the ones left over are ignored. For a box type
    // this operation would have set the event texts to "Ragna" and "z".
    CMessageHandler::PostMessage6(kRealmBirth, -1, "", "Ragna", "a son", "x", "y", "z");

    ASSERT_EQ(LineTexts().size(), 2U);
    EXPECT_EQ(LineTexts()[1], "5/1066 : Ragna bore a son") << "a line may leave values out";
    EXPECT_EQ(CMessageHandler::GetFirstEventText(), first);
    EXPECT_EQ(CMessageHandler::GetSecondEventText(), second);
    EXPECT_STREQ(first, "");
}

TEST_F(CMessageHandlerTest, EachOperationHandsItsValuesToTheLineAndTheBox)
{
    struct Case {
        const char* what;
        // A callable, because the operations differ in their parameters. It runs only after the
        // loop has set the texts and emptied the history.
        std::function<int()> post;
        const char* log;   ///< the type's "%s_LOG" text ...
        const char* lines; ///< ... and its "%s_1"; the header is "%s!"
        const char* line;  ///< the history line past the date
        std::vector<std::string> box;
        const char* first; ///< the event texts afterwards
        const char* second;
    };
    // Which values become event texts depends on the operation. PostMessage4 and PostMessageAt4
    // keep the header value and the last one, PostMessage6 keeps the first and last body values,
    // and the others leave both as they were. With no body values the text is not formatted, so
    // "100%% sure" keeps its two signs.
    const Case cases[] = {
        {"1", [] { return CMessageHandler::PostMessage1(kNewNation, -1, "h"); }, "100%% sure", "Hail", "100%% sure",
         {"h!", "Hail"}, nullptr, nullptr},
        {"2", [] { return CMessageHandler::PostMessage2(kNewNation, -1, "h", "a"); }, "%s", "%s", "a", {"h!", "a"},
         nullptr, nullptr},
        {"4", [] { return CMessageHandler::PostMessage4(kNewNation, -1, "h", "a", "b", "c"); }, "%s %s %s",
         "%s %s %s", "a b c", {"h!", "a b c"}, "h", "c"},
        {"6", [] { return CMessageHandler::PostMessage6(kNewNation, -1, "h", "a", "b", "c", "d", "e"); },
         "%s %s %s %s %s", "%s %s %s %s %s", "a b c d e", {"h!", "a b c d e"}, "a", "e"},
        {"At2", [] { return CMessageHandler::PostMessageAt2(kDeclareWar, -1, "h", "a", 9); }, "%s", "%s", "a",
         {"h!", "a"}, nullptr, nullptr},
        {"At4", [] { return CMessageHandler::PostMessageAt4(kDeclareWar, -1, "h", "a", "b", "c", 9); }, "%s %s %s",
         "%s %s %s", "a b c", {"h!", "a b c"}, "h", "c"},
        {"At5", [] { return CMessageHandler::PostMessageAt5(kDeclareWar, -1, "h", "a", "b", "c", "d", 9); },
         "%s %s %s %s", "%s %s %s %s", "a b c d", {"h!", "a b c d"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Both types get the same texts, since the operations with a province post type 1 and the
        // others type 7.
        Texts({{"NEWNATION_LOG", c.log}, {"NEWNATION_HEADER", "%s!"}, {"NEWNATION_1", c.lines}, {"NEWNATION_2", ""},
               {"DECLWAR_LOG", c.log}, {"DECLWAR_HEADER", "%s!"}, {"DECLWAR_1", c.lines}, {"DECLWAR_2", ""}});
        // Sets both event texts back to null, so that a value left by the case before cannot pass
        // for a result of this one.
        CMessageHandler::PostMessage4(kNewNation, -1, nullptr, "", "", nullptr); // both event texts null
        // The resetting post leaves a line and a box of its own. History and interface are
        // therefore emptied after it and before the operation under test.
        ClearHistory();
        DeleteInterface();
        ASSERT_NE(CreateInterface(), nullptr);

        EXPECT_EQ(c.post(), 1) << c.what;
        EXPECT_EQ(LineTexts(), (std::vector<std::string>{std::string("5/1066 : ") + c.line})) << c.what;
        const std::vector<CNiceMsgBoxBasePause*> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1U) << c.what;
        EXPECT_EQ(Fields(*boxes[0]), c.box) << c.what;
        // This comparison takes two null pointers as equal, so it serves the cases that expect no
        // text at all.
        EXPECT_STREQ(CMessageHandler::GetFirstEventText(), c.first) << c.what;
        EXPECT_STREQ(CMessageHandler::GetSecondEventText(), c.second) << c.what;
    }
}

TEST_F(CMessageHandlerTest, EventTypesOpenTheirBoxByProvinceAndMapMode)
{
    Texts({{"TUTORIAL_LOG", "%s"},
           {"TUTORIAL_HEADER", "%s"},
           {"TUTORIAL_1", "%s"},
           {"TUTORIAL_2", "%s"},
           {"TUTORIAL_3", ""},
           {"TUTORIAL_BTN1", "Fine"},
           {"TUTORIAL_BTN2", "More"},
           {"EVENTWINDOW_GOTO", "Go"}});
    // Turns the tutorial type into an event type. Only the row changes; the texts are still found
    // by the key "TUTORIAL".
    Row(kTutorial).displayKind = 3;

    // One box, no separate history line.
    EXPECT_EQ(CMessageHandler::PostMessageAt4(kTutorial, -1, "first", "a", "b", "second", 0), 1);
    // An event type shown in a box leaves its history line to the box, so none is posted beside
    // it.
    EXPECT_TRUE(Records().empty());
    std::vector<CNiceMsgBoxBasePause*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1U);
    auto* event = dynamic_cast<CMessageBoxEvent*>(boxes[0]);
    ASSERT_NE(event, nullptr) << "province 0 is none";
    EXPECT_EQ(event->GetFirstText(), "first");
    // The template ends after two lines, so the last value appears in none of the fields. The box
    // still has it as its second event text.
    EXPECT_EQ(event->GetSecondText(), "second");
    EXPECT_EQ(Fields(*event), (std::vector<std::string>{"first", "a", "b"}));

    // The same posting at province 1 opens the other event box, and the first one stays open
    // beside it.
    EXPECT_EQ(CMessageHandler::PostMessageAt4(kTutorial, -1, "first", "a", "b", "second", 1), 1);
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(Boxes().size(), 2U);
    // The order in which the windows are found is not part of the test, so either of the two may
    // be the new one.
    const auto isGEvent = [](CNiceMsgBoxBasePause* box) { return dynamic_cast<CMessageBoxGEvent*>(box) != nullptr; };
    EXPECT_TRUE(isGEvent(boxes[0]) || isGEvent(boxes[1]));

    // An event box of another posting shows the texts the last one set, though their
    // caller's copies are gone.
    {
        // These strings end with the block, before the next event box is opened. The handler has
        // to keep copies; with the callers' pointers the later box would read freed memory.
        const std::string first = "the first text, of its caller";
        const std::string second = "the second text, of its caller";
        Texts({{"NEWNATION_HEADER", ""}, {"NEWNATION_1", ""}, {"NEWNATION_2", ""}, {"NEWNATION_LOG", ""},
               {"TUTORIAL_HEADER", "%s"}, {"TUTORIAL_1", "%s"}, {"TUTORIAL_2", ""}, {"TUTORIAL_LOG", "%s"}});
        // The display kind of this type is not 3. Its posting sets the event texts, and an event
        // box opened later picks them up.
        CMessageHandler::PostMessage4(kNewNation, -1, first.c_str(), "", "", second.c_str());
    }
    DeleteInterface();
    ASSERT_NE(CreateInterface(), nullptr);
    // PostMessage3 sets no event texts of its own, so the box gets the two from the posting above
    // and not "h" or "b".
    CMessageHandler::PostMessage3(kTutorial, -1, "h", "a", "b");
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1U);
    event = dynamic_cast<CMessageBoxEvent*>(boxes[0]);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetFirstText(), "the first text, of its caller");
    EXPECT_EQ(event->GetSecondText(), "the second text, of its caller");

    // Shown in the log only: the one line, formatted with the first body value.
    ClearHistory();
    // The line takes the first body value "a" and not the header value "first". Event types leave
    // a separate line only when their box is off.
    Texts({{"TUTORIAL_LOG", "%s"}});
    Row(kTutorial).boxFlag = 0;
    EXPECT_EQ(CMessageHandler::PostMessageAt4(kTutorial, -1, "first", "a", "b", "second", 1), 1);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"5/1066 : a"}));
}

TEST_F(CMessageHandlerTest, AnEventTypeWithTwoValuesAtAProvinceOpensTheEventScrollAndNothingElse)
{
    LoadFont("gfx\\fonts\\Lafayette36.bmp", 12, 24);
    Texts({{"EVENTWINDOW_CLOSE", "Close"}, {"EVENTWINDOW_GOTO", "Go there"}});
    folder_.Write("gfx/interface/bgbox_event.bmp", FlatBitmap(360, 336, {64, 64, 64}));
    // A type of kind 3, with two values and a province, takes a path of its own that opens a
    // scroll in place of a message box.
    Row(kTutorial).displayKind = 3;
    Row(kTutorial).displayFlag = 0; // not asked: the scroll opens all the same
    EXPECT_EQ(CMessageHandler::PostMessageAt3(kTutorial, -1, "The title", "The header", 12, 5), 1);
    std::vector<CEventMessage*> scrolls;
    // The scroll is not one of the boxes that Boxes looks for, so the windows are searched for its
    // class. The answer false again lets the search see them all.
    GetInterface()->GetWindows().FindFirst([&scrolls](CDrawable& window) {
        if (auto* scroll = dynamic_cast<CEventMessage*>(&window)) {
            scrolls.push_back(scroll);
        }
        return false;
    });
    ASSERT_EQ(scrolls.size(), 1U);
    EXPECT_EQ(scrolls[0]->GetTitle(), "The title");
    EXPECT_EQ(scrolls[0]->GetProvince(), 5);
    // Stops the test on an empty body, since the next check reads its first entry.
    ASSERT_GT(scrolls[0]->GetBody().GetCount(), 0);
    // The second value is the number 12 and stands in the body as text; 5 is the province.
    EXPECT_EQ(static_cast<CNewListBoxString*>(*scrolls[0]->GetBody().begin())->GetFullText(), "12");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Records().empty()) << "no history line";
    EXPECT_EQ(GetPlayedSamples().count, sounds_.count) << "no attention sound";
}

TEST_F(CMessageHandlerTest, EachDisplayKindOpensItsBoxWithItsButtonsParameter)
{
    Texts({{"TUTORIAL_BTN1", "Fine"},
           {"TUTORIAL_BTN2", "More"},
           {"EVENTWINDOW_GOTO", "Go"},
           {"NEWMON_BTN2", "Show"},
           {"HISTORY", "Past"}});
    // Kind, province and map mode decide on the box and on what its action leads to. For kind 3 a
    // province of 0 gives the first event box, a province alone gives the second, and a province
    // with a map mode the third.
    struct Case {
        std::uint32_t kind;
        std::int32_t province;
        std::int32_t mapMode;
        std::function<bool(CNiceMsgBoxBasePause*)> isExpected;
        // What the action button carries: -1 for none, the province 4 for kind 1 and the map mode
        // 6 for kind 2. For kind 3 with both, the map mode 6 wins over the province 1.
        std::int32_t parameter;
        std::vector<std::string> captions; ///< OK's, the action's, the history button's
    };
    const Case cases[] = {
        {0, 4, 6, [](auto* box) { return dynamic_cast<CMessageBoxNormal*>(box) != nullptr; }, -1, {"Fine", "", ""}},
        {1, 4, 6, [](auto* box) { return dynamic_cast<CMessageBoxGoto*>(box) != nullptr; }, 4, {"Fine", "More", ""}},
        {2, 4, 6, [](auto* box) { return dynamic_cast<CMessageBoxDetail*>(box) != nullptr; }, 6, {"Fine", "More", ""}},
        {3, 0, -1, [](auto* box) { return dynamic_cast<CMessageBoxEvent*>(box) != nullptr; }, 0, {"Fine", "", "More"}},
        {3, 1, -1, [](auto* box) { return dynamic_cast<CMessageBoxGEvent*>(box) != nullptr; }, 1, {"Fine", "Go", "Past"}},
        {3, 1, 6, [](auto* box) { return dynamic_cast<CMessageBoxDEvent*>(box) != nullptr; }, 6, {"Fine", "Show", "Past"}},
    };
    // A box without one of the buttons has a null pointer there, which is read as an empty
    // caption.
    const auto caption = [](const std::unique_ptr<CTQGenericButton>& button) {
        return button != nullptr ? std::string(button->GetName()) : std::string();
    };
    for (const Case& c : cases) {
        // A new interface for each case keeps the box of the case before from being counted.
        DeleteInterface();
        ASSERT_NE(CreateInterface(), nullptr);
        Row(kTutorial).displayKind = c.kind;
        // AddMessage takes a text already filled in, with header and lines parted by semicolons,
        // and the box splits it again.
        EXPECT_EQ(CMessageHandler::AddMessage(kTutorial, -1, "Head;Line", c.province, c.mapMode), 1) << c.kind;
        const std::vector<CNiceMsgBoxBasePause*> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1U) << c.kind;
        EXPECT_TRUE(c.isExpected(boxes[0])) << c.kind << " " << c.province << " " << c.mapMode;
        const MessageBoxButtons* buttons = ButtonsOf(boxes[0]);
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->parameter, c.parameter) << c.kind << " " << c.province << " " << c.mapMode;
        EXPECT_EQ((std::vector<std::string>{caption(buttons->ok), caption(buttons->action), caption(buttons->history)}),
                  c.captions)
            << c.kind << " " << c.province << " " << c.mapMode;
    }
    // Kind 4 is the one kind for which no box is opened, and the answer 0 tells the caller so.
    Row(kTutorial).displayKind = 4;
    EXPECT_EQ(CMessageHandler::AddMessage(kTutorial, -1, "Head;Line", 1, -1), 0) << "a request opens no window";
}

TEST_F(CMessageHandlerTest, EventBoxesShowTheirFourthLineBoldInYellow)
{
    CFont* plain = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proforma12.bmp");
    CFont* bold = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\proformaB12.bmp");
    const std::uint16_t yellow = CVideo::MakeColor(255, 255, 0);
    const std::uint16_t text = CVideo::MakeColor(240, 220, 176);
    Row(kTutorial).displayKind = 3;
    Row(kNewNation).displayKind = 3;
    // The two provinces open two different box classes, and both must give the fourth line the
    // same style.
    for (const std::int32_t province : {0, 1}) {
        DeleteInterface();
        ASSERT_NE(CreateInterface(), nullptr);
        CMessageHandler::AddMessage(kNewNation, -1, "Head;Line", province, -1);
        ASSERT_EQ(Boxes().size(), 1U);
        // The header is area 0, so the index 4 is the fourth text line.
        const CNewListBox& fourth = Boxes()[0]->GetArea(4);
        EXPECT_EQ(fourth.GetFont(), bold) << province;
        EXPECT_EQ(fourth.GetColour(), yellow) << province;
    }
    // The tutorial's event box: lines 4 to 6 of their own, 288 wide.
    DeleteInterface();
    ASSERT_NE(CreateInterface(), nullptr);
    CMessageHandler::AddMessage(kTutorial, -1, "Head;Line", 0, -1);
    ASSERT_EQ(Boxes().size(), 1U);
    // The style at index i belongs to area 4 + i. In the tutorial's box the bold yellow line is
    // therefore the fifth, while the fourth is plain, unlike the boxes of the other type above.
    const struct {
        CFont* font;
        std::uint16_t colour;
    } styles[] = {{plain, text}, {bold, yellow}, {plain, text}};
    for (std::int32_t i = 0; i < 3; ++i) {
        // Font, colour and width are properties of the area, so they can be read although
        // "Head;Line" fills only the first two areas.
        const CNewListBox& area = Boxes()[0]->GetArea(4 + i);
        EXPECT_EQ(area.GetFont(), styles[i].font) << 4 + i;
        EXPECT_EQ(area.GetColour(), styles[i].colour) << 4 + i;
        EXPECT_EQ(area.GetWidth(), 288) << 4 + i;
    }
}

TEST_F(CMessageHandlerTest, AHistoryLineLeadsToTheProvinceAndMapModeGiven)
{
    Row(kRealmBirth).boxFlag = 0;
    // With the box off, AddMessage leaves a history line, to which it puts the date itself.
    // Province and map mode are stored in the record unchanged.
    EXPECT_EQ(CMessageHandler::AddMessage(kRealmBirth, -1, "A son", 8, 15), 1);
    ASSERT_EQ(Records().size(), 1U);
    EXPECT_EQ(Records()[0]->text, "5/1066 : A son");
    EXPECT_EQ(Records()[0]->provinceId, 8);
    EXPECT_EQ(Records()[0]->mapMode, 15);
    RemoveMessageHistory();
    // With no history to take it the line is dropped and the answer is 0, so a posting outside a
    // game does no harm.
    EXPECT_EQ(CMessageHandler::AddMessage(kRealmBirth, -1, "A son", 8, 15), 0) << "no game keeps the line";
    // Puts back the history that SetUp had made, for the teardown to remove.
    ResetMessageHistory();
}

} // namespace

namespace {

using CMessagePostersTest = CMessageHandlerTest;

TEST_F(CMessagePostersTest, TheLowerLayersMessagesTakeTheirTypesOperations)
{
    Texts({{"REVOLT_LOG", "%s rises"},
           {"REVOLT_HEADER", "Revolt%s"},
           {"REVOLT_1", "In %s"},
           {"REVOLT_2", ""},
           {"CHARBIRTHREALM_LOG", "%s bore %s, %s"},
           {"TITLESTOLEN_LOG", "%s took %s"},
           {"CHARDIEDOFAGEPLAYER_LOG", "%s died"}});
    // The lower layers post through functions that are put in place here. Until then, and after
    // RemoveMessagePosters, their calls lead to nothing.
    InstallMessagePosters();

    // Three texts, of which the operation of the type takes two.
    PostProvinceMessage(17, -1, "", "Fife", "unused", 5);
    // Type 17 takes a header value and one body value, so "unused" is not passed on. The number at
    // the end becomes the province of the line and of the box.
    ASSERT_EQ(Records().size(), 1U);
    EXPECT_EQ(Records()[0]->text, "5/1066 : Fife rises");
    EXPECT_EQ(Records()[0]->provinceId, 5);
    const std::vector<CNiceMsgBoxBasePause*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1U);
    ASSERT_NE(dynamic_cast<CMessageBoxGoto*>(boxes[0]), nullptr);
    EXPECT_EQ(Fields(*boxes[0]), (std::vector<std::string>{"Revolt", "In Fife"}));

    // The header value comes first, then up to five body values, with null for those not given.
    PostCharacterMessage(34, -1, {"", "Ragna", "a son", "Ulf", nullptr, nullptr});
    PostCountryMessage(84, -1, {"", "Ulf", "Fife", nullptr, nullptr, nullptr}, 9);
    // Without a province the record gets -1. The missing second name is null and is filled in as
    // an empty text, which leaves the blank at the end of "Ulf took ".
    PostCountryMessage(84, -1, {"", "Ulf", nullptr, nullptr, nullptr, nullptr});
    // Nothing is to post these: they are dropped.
    PostCharacterMessage(24, -1, "", "Ragna", nullptr);
    // Types past the end of the table, or below 0 as in the next call, are turned away before they
    // are used as an index.
    PostCharacterMessage(94, -1, "", "Ragna", nullptr);
    PostCharacterMessage(-1, -1, "", "Ragna", nullptr);
    // Four lines for seven calls: the three calls with types that nothing posts have left no
    // trace.
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"5/1066 : Fife rises", "5/1066 : Ragna bore a son, Ulf",
                                                     "5/1066 : Ulf took Fife", "5/1066 : Ulf took "}));
    EXPECT_EQ(Records()[2]->provinceId, 9);
    EXPECT_EQ(Records()[3]->provinceId, -1);

    RemoveMessagePosters();
    PostProvinceMessage(17, -1, "", "Fife", "", 5);
    PostCharacterMessage(34, -1, "", "Ragna", "a son");
    PostCountryMessage(84, -1, {"", "Ulf", "Fife", nullptr, nullptr, nullptr}, 9);
    // Still the four lines from before, so the three calls after the removal were dropped without
    // failing.
    EXPECT_EQ(Records().size(), 4U);
}

} // namespace

namespace {

TEST(MessageDemoTextsTest, EveryTypeTheGamePostsHasTextsThatTakeItsValues)
{
    // Each type the game posts, and how many body values its posting operation passes.
    const std::vector<std::pair<std::int32_t, std::size_t>> posted = {
        {1, 1},  {5, 2},  {6, 3},  {7, 2},  {8, 2},  {9, 3},  {10, 3}, {11, 3}, {12, 2}, {14, 2}, {15, 2}, {16, 2},
        {17, 1}, {18, 4}, {19, 1}, {20, 1}, {21, 2}, {22, 1}, {23, 2}, {27, 3}, {30, 2}, {31, 2}, {32, 2}, {33, 5},
        {34, 5}, {35, 5}, {36, 1}, {37, 1}, {38, 2}, {39, 2}, {40, 2}, {41, 2}, {43, 2}, {46, 2}, {50, 2}, {53, 2},
        {57, 3}, {58, 3}, {59, 3}, {60, 3}, {61, 3}, {62, 3}, {64, 2}, {65, 2}, {67, 2}, {68, 2}, {70, 2}, {71, 2},
        {73, 3}, {74, 3}, {76, 3}, {77, 3}, {79, 3}, {80, 3}, {83, 1}, {84, 2}, {85, 2}, {86, 3}, {87, 3}, {88, 2},
        {89, 2}, {90, 1}, {91, 0}, {92, 0}, {93, 0}};
    // This test reads the text files in the data folder, not texts set by a fixture. Without the
    // folder nothing below can hold, so it ends here.
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    ResetMessageTypes();
    // A local player, for whom the forms of address are filled in.
    CTQCountry player(kPlayerSlot);
    // The table keeps a pointer to a local variable, so it is emptied at the end of the test,
    // before the country goes out of scope.
    SetCountryAt(kPlayerSlot, &player);
    SetCountryController(kPlayerSlot, kLocalPlayerController);
    for (const auto& [type, values] : posted) {
        SMessageType& row = MessageTypeTable()[static_cast<std::size_t>(type)];
        // Some posted types, 18 and 32 among them, are not displayed by default. Composing would
        // answer 0 for them and leave the text empty.
        row.displayFlag = 1;
        // Both templates are checked: with 0 the "_LOG" text, with 1 the header joined with its
        // lines.
        for (const std::uint32_t box : {0U, 1U}) {
            row.boxFlag = box;
            std::string composed;
            ASSERT_EQ(CMessageHandler::ComposeMessageText(type, composed), 1);
            // A missing key gives the database's fallback, which contains these words, so one
            // search covers the header and every line joined to it.
            EXPECT_EQ(composed.find("UNKNOWN STRING"), std::string::npos) << row.key << ": " << composed;
            // The box takes the header value too; the texts take them all as texts.
            const std::vector<TextArgument> kinds(values + box, TextArgument::kText);
            // The conversions have to match the first values in order but may be fewer. Type 33
            // passes five body values, so its log text may take up to five and its box text up to
            // six.
            EXPECT_TRUE(TextConversionsLead(composed.c_str(), kinds)) << row.key << ": " << composed;
            if (box == 1) {
                const char* header = LookupText(FormatLiteral("%s_HEADER", row.key).c_str());
                const TextArgument text[] = {TextArgument::kText};
                // Stricter than the check before: the header must take exactly one text. If it
                // took none, the header value would slip into the first line and shift the others.
                EXPECT_TRUE(TextConversionsMatch(header, text)) << row.key << ": the header takes the header value";
                const std::string caption = LookupText(FormatLiteral("%s_BTN1", row.key).c_str());
                // The OK button needs a caption, so an empty one fails as well as a missing one.
                EXPECT_FALSE(caption.empty() || caption == CNewText::kUnknownString) << row.key;
            } else if (values == 0) {
                // Types 91 to 93 pass no values, so their line is shown as it stands and a percent
                // sign meant for formatting would be seen by the player.
                EXPECT_EQ(composed.find('%'), std::string::npos) << row.key << ": shown unformatted";
            }
        }
    }
    // The settings page lists types from 8 on, and each needs a description for its row. The
    // earlier ones are not on the page and are not asked for.
    for (std::size_t type = 8; type < kMessageTypeCount; ++type) {
        const std::string key = FormatLiteral("%s_SETUP", MessageTypeTable()[type].key);
        EXPECT_STRNE(LookupText(key.c_str()), CNewText::kUnknownString) << key;
    }
    // Keys that belong to no single type: the six forms of address, the captions of the settings
    // page and the headings of its four sections.
    for (const char* key : {"MESS_MASTERCALL1", "MESS_MASTERCALL2", "MESS_MASTERCALL3", "MESS_MASTERCALL4",
                            "MESS_MASTERCALL5", "MESS_MASTERCALL6", "MESSAGE_HEADER", "DO_NOT_DISPLAY", "DISPLAY_IN_LOG",
                            "DISPLAY_IN_BOX", "DISPLAY_PAUSE", "HEADER_CHARACTER", "HEADER_ECONOMICAL",
                            "HEADER_DIPLOMATIC", "HEADER_BATTLES_AND_MILITARY", "OK", "CANCEL", "DEFAULT"}) {
        EXPECT_STRNE(LookupText(key), CNewText::kUnknownString) << key;
    }
    // There is no fixture to tidy up here, so the test itself undoes its changes to the countries,
    // the type table and the text database.
    ClearCountryTable();
    ResetCountryControl();
    ResetMessageTypes();
    DeleteTextDatabase();
}

} // namespace
