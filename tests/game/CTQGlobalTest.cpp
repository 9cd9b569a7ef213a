/** @file CTQGlobalTest.cpp The global game data: its block, its events, its daily and monthly passes and the tables beside it. */
#include "game/CTQGlobal.h"

#include "core/CTQObj.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/DebugLog.h"
#include "data/Keywords.h"
#include "events/CTQTimer.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ScriptEvents.h"
#include "events/SystemReceivers.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/BlockFileTest.h"
#include "support/KillRecordingCountry.h"
#include "support/ProvinceOwner.h"
#include "support/RecordingUnitDisplay.h"
#include "support/RelationWorld.h"
#include "support/RulerTitles.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// The type half of a character's id. The block texts below spell the same number out as "type =
// 6", so both must change together.
constexpr std::uint16_t kCharacterKind = 6;

using RecordingCountry = KillRecordingCountry;

/// A listener that takes the events of one type.
class Listener : public CTQObj {
public:
    // Keeps a reference to the caller's vector, not a copy, so the vector has to outlive the last
    // event sent to the listener.
    explicit Listener(std::uint32_t takes, std::vector<std::uint32_t>& seen) : takes_(takes), seen_(seen) {}
    int HandleEvent(CTQEvent* event) override
    {
        // Recorded before the type is looked at, so the list also shows the events the listener
        // declines.
        seen_.push_back(event->GetType());
        // 3 is an answer that can be told apart from the plain 0, so a test can see that the
        // listener's own result came back through the global data.
        return event->GetType() == takes_ ? 3 : 0;
    }

private:
    std::uint32_t takes_;
    std::vector<std::uint32_t>& seen_;
};

/// The world the global data walks: countries in the table, a character server, the
/// relation list and the id registries, all gone again after the test. Today is
/// 1 January 1100 unless a test moves it.
class GlobalWorld : public BlockFileTest {
protected:
    // The clock is in place before the global data is created, and the character server is handed
    // over once it exists. The papacy, the crusade, the timer and the provinces are not made here;
    // a test that needs them creates them itself.
    void SetUp() override
    {
        BlockFileTest::SetUp();
        InitIdRegistries(kNullId, 0);
        // The clock gets the address of the member, so a test moves the day by assigning to
        // today_, with no further call.
        SetClockDate(&today_);
        global_ = CreateGlobal();
        global_->Init();
        global_->SetCharacterServer(server_.get());
        CreateRelations();
    }

    // The global data goes first, while the relations and characters it points to still exist. The
    // countries, units and titles are members of the fixture and are destroyed after this body has
    // run, units before countries.
    void TearDown() override
    {
        DeleteGlobal();
        DestroyRelations();
        server_.reset();
        ClearIdRegistries();
        DeletePapacy();
        DeleteCrusade();
        DeleteProvinceTable();
        ClearCountryTable();
        // today_ dies with the fixture, so the clock must let go of its address here.
        SetClockDate(nullptr);
        // The switch, the session query and the receivers are state outside the fixture which
        // single tests change. They are put back so that the next test starts from the same
        // defaults.
        SetVerificationSwitch(0);
        SetSessionConnectedQuery(nullptr);
        ResetSystemReceivers();
        CloseSaveDebug();
        BlockFileTest::TearDown();
    }

    /// The province of the id, owned by the country (none for null), with the levy.
    void SetProvinceLevy(std::int32_t id, CTQCountry* owner, float levy)
    {
        // Called again for each province a test sets up. The levy test makes five such calls and
        // still counts the first levy, so a repeated call has to leave the existing table as it
        // is.
        CreateProvinceTable();
        CProvince* province = GetProvince(id);
        provinceOwners_.push_back(std::make_unique<ProvinceOwner>(*province, id, owner));
        province->SetLevyTotal(levy);
    }

    // countries_ owns the object and the table gets a plain pointer. The returned pointer stays
    // good when the vector grows, since only the unique_ptrs move. The country has no ruler yet,
    // so it can't be passed to the AddWar overload that takes countries.
    RecordingCountry* AddCountry(std::int32_t slot, float strength = 0.0F)
    {
        countries_.push_back(std::make_unique<RecordingCountry>(slot));
        RecordingCountry* country = countries_.back().get();
        country->SetMilitaryStrength(strength);
        SetCountryAt(slot, country);
        return country;
    }

    /// A living character of the server, at the court given.
    CCharacter* AddCharacter(CTQCountry* court = nullptr)
    {
        auto* character = new CCharacter;
        // Numbers start at 1 and follow the order of creation: the first character of a test is
        // {6, 1}, the second {6, 2}. Tests that compare written text depend on this, so an extra
        // character made earlier shifts their expected ids.
        character->SetId(CTQID{kCharacterKind, ++lastCharacter_});
        character->SetCountry(court);
        server_->AddCharacter(character);
        return character;
    }

    /// A country whose ruler is a new character holding a title of his own.
    RecordingCountry* AddRuledCountry(std::int32_t slot, float strength = 0.0F)
    {
        RecordingCountry* country = AddCountry(slot, strength);
        CCharacter* ruler = AddCharacter(country);
        country->SetRuler(ruler);
        GiveTitle(*ruler);
        return country;
    }

    /// A country whose realm power is the given one: its ruler's prestige, without
    /// demesne, piety or vassals.
    RecordingCountry* AddCountryOfPower(std::int32_t slot, float power)
    {
        RecordingCountry* country = AddRuledCountry(slot);
        // The ranking test expects exactly the power given here, so the prestige must count one to
        // one and the other two scores must stay 0.
        country->GetRuler()->AddScore(CSimpleScore(0.0F, power, 0.0F));
        return country;
    }

    /// A title of his own: truces and alliances bind holders of titles only.
    void GiveTitle(CCharacter& character) { rulerTitles_.Ensure(character); }

    /// The countries of the slots 1263, 1264 and 1265, each with a ruler.
    std::array<RecordingCountry*, 3> AddThreeRuledCountries()
    {
        // The elements of a braced list are evaluated from left to right, so the rulers get their
        // ids, and their places in the server's list, in slot order.
        return {AddRuledCountry(1263), AddRuledCountry(1264), AddRuledCountry(1265)};
    }

    // Takes bare ids so that a test can leave a side out with CTQID{} or name a character who does
    // not exist. The war is made with new because the war tables delete it once it is over.
    CWar* AddWar(CTQID attacker, CTQID defender)
    {
        auto* war = new CWar(attacker, defender);
        global_->GetWars().AddTail(war);
        return war;
    }
    CWar* AddWar(CTQCountry* attacker, CTQCountry* defender)
    {
        // Both countries must have a ruler, as the sides of a war are characters and not
        // countries.
        return AddWar(attacker->GetRuler()->GetId(), defender->GetRuler()->GetId());
    }

    /// A relation begun today between the two, listed by the game and by both; an
    /// ended one has ended today.
    CRelation* AddRelation(std::uint32_t type, CCharacter* first, CCharacter* second, bool ended = false)
    {
        CRelation* relation = ListedRelation(type, first, second);
        if (ended) {
            relation->End();
        }
        return relation;
    }

    /// A division of the unit, which owns it, with the troops as militia.
    static CDivision* AddDivision(CTQUnit& unit, float troops, CCharacter* commander = nullptr)
    {
        auto* division = new CDivision;
        division->SetTroops(Militia(troops));
        division->SetCommander(commander);
        // The link is kept on both sides. Verification compares the division's commander with the
        // unit in his own record, so setting only one of them would make a broken game state.
        if (commander != nullptr) {
            commander->SetCommandedUnit(division);
        }
        unit.AddTail(division);
        return division;
    }

    static CMilitaryComposition Militia(float troops)
    {
        // The other arms are 0, so the division's total equals the figure given. The tests of
        // empty divisions rely on this for their values just below and at one man.
        return CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, troops);
    }

    CTQUnit& AddUnit(CTQCountry& country)
    {
        // The fixture owns the unit and the country's list only refers to it. The reference
        // returned stays valid when units_ grows, because the unit itself lives on the heap.
        units_.push_back(std::make_unique<CTQUnit>());
        country.GetUnits().AddTail(units_.back().get());
        return *units_.back();
    }

    int Send(std::uint32_t type)
    {
        // Goes straight to the global data and not through the system receivers. Only the type is
        // filled in, so this serves events that carry no data.
        CTQGenericEvent event;
        event.SetType(type);
        return global_->HandleEvent(&event);
    }

    /// The global block as a save writes it.
    std::string WrittenBlock() { return Written(kw_globaldata, global_->Write()); }

    // Day and month count from 0, so {0, 0, 1100} is the first of January. In a block the month is
    // a name and the day is the stored number: "month = march day = 4" is CDate(4, 2, year).
    CDate today_{0, 0, 1100};
    // Not owned here: DeleteGlobal frees it. A test that deletes the global data early sets this
    // to null, and TearDown then calls DeleteGlobal a second time.
    CTQGlobal* global_ = nullptr;
    // Built along with the fixture, so it already exists when SetUp hands it to the global data.
    std::unique_ptr<CCharacterServer> server_ = std::make_unique<CCharacterServer>();
    // Members are destroyed from the last to the first. Units, province owners and titles
    // therefore go before the countries they were made for; keep this order when adding a member.
    std::vector<std::unique_ptr<RecordingCountry>> countries_;
    RulerTitles rulerTitles_;
    std::vector<std::unique_ptr<ProvinceOwner>> provinceOwners_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
    // The number given last; AddCharacter raises it before use.
    std::int32_t lastCharacter_ = 0;
};

// ---------------------------------------------------------------- the block

using GlobalBlockTest = GlobalWorld;

TEST_F(GlobalBlockTest, ReadsEveryKeyAndTakesTheClosingBrace)
{
    CreatePapacy();
    CreateCrusade();
    // The text begins inside the block, after its opening brace. The "next = 1" behind the last
    // brace shows where reading stopped: had the closing brace been left over, NextKey would not
    // give "next".
    CScriptReader& reader = Open("desc = \"A tale\" startdate = { year = 1066 month = march day = 4 } "
                                 "enddate = { year = 1453 month = december day = 29 } "
                                 "war = { attacker = { type = 6 id = 1 } } war = { } "
                                 "flags = { crowned = yes count = 7 } papacy = { control = { type = 6 id = 5 } } "
                                 "crusade = { active = no ended = yes target = 7 } } next = 1");
    EXPECT_EQ(global_->Read(reader), 0);
    EXPECT_EQ(NextKey(), "next");

    EXPECT_TRUE(global_->GetStartDate() == CDate(4, 2, 1066));
    EXPECT_TRUE(global_->GetEndDate() == CDate(29, 11, 1453));
    // Each war key adds a war to the list, and an empty block counts as well. Such a war is
    // dropped later, when it is saved or when the war tables are built.
    EXPECT_EQ(global_->GetWars().GetCount(), 2U);
    // A flag's "yes" is stored as the number 1.
    EXPECT_EQ(global_->GetFlags().AtLeast("crowned", 1), 1);
    EXPECT_EQ(global_->GetFlags().AtLeast("count", 7), 1);
    EXPECT_EQ(GetPapacy()->GetControllerId(), (CTQID{kCharacterKind, 5}));
    EXPECT_FALSE(GetCrusade()->IsActive());
    EXPECT_TRUE(GetCrusade()->HasEnded());
    EXPECT_EQ(GetCrusade()->GetTarget(), 7);
}

// A full round trip: events set the state, the block is written, read into fresh objects and
// written again. The second text must equal the first, which catches a key that is written but not
// read, or the reverse.
TEST_F(GlobalBlockTest, PapacyAndCrusadeComeBackAlikeThroughTheBlock)
{
    CreatePapacy();
    CreateCrusade();
    CCharacter* controller = AddRuledCountry(1263)->GetRuler();
    CTQIdEvent control;
    control.SetType(CTQEVT_SETPAPALCONTROLLER);
    control.Set(CTQIdEventData::id, controller->GetId());
    GetPapacy()->HandleEvent(&control);
    CTQIntEvent start;
    start.SetType(CTQEVT_START_CRUSADES);
    start.Set(CTQIntData::value, 12);
    GetCrusade()->HandleEvent(&start);
    const std::string written = WrittenBlock();
    // The blanks before the line ends belong to the format and are compared too. The controller is
    // the first character made, hence id 1.
    EXPECT_NE(written.find("    papacy = { control = { type = 6 id = 1 } } \n"
                           "    crusade = { active = yes ended = no target = 12 } \n"),
              std::string::npos)
        << written;

    // Read into a new game's papacy and crusade, the block writes the same again.
    CreatePapacy();
    // The new objects hold neither the controller nor the target 12, so the values found below can
    // only have come from the text.
    CreateCrusade();
    // Read starts inside a block, so the heading and the first brace are cut off.
    const std::size_t open = written.find('{');
    EXPECT_EQ(global_->Read(Open(written.substr(open + 1))), 0);
    // Pointers are compared: the id in the text has to lead back to the same character, who is
    // still in the server.
    EXPECT_EQ(GetPapacy()->GetController(), controller);
    EXPECT_EQ(GetCrusade()->GetTarget(), 12);
    EXPECT_EQ(WrittenBlock(), written);
}

TEST_F(GlobalBlockTest, WritesTodayAsTheStartAndEveryPartInOrder)
{
    CreatePapacy();
    CreateCrusade();
    // Set to a date that must not turn up in the text. The save writes today in its place, so that
    // a loaded game goes on from the day it was saved.
    global_->GetStartDate() = CDate(0, 0, 1066);
    global_->GetEndDate() = CDate(29, 11, 1453);
    // Moved before the war is made, so the war's start and the block's start both read 14 June
    // 1101: month 5 counted from 0 is June.
    today_ = CDate(14, 5, 1101);
    global_->GetFlags().Set("crowned", 1);
    RecordingCountry* a = AddRuledCountry(1263);
    RecordingCountry* b = AddRuledCountry(1264);
    AddWar(a, b);

    // The whole text is compared, so the order of the parts, the indents and the trailing blanks
    // are all fixed here. A papacy without a controller still writes an empty block, and a new
    // crusade is active with target 0.
    EXPECT_EQ(WrittenBlock(), "globaldata = { \n"
                              "    startdate = { year = 1101 month = june day = 14 } \n"
                              "    enddate = { year = 1453 month = december day = 29 } \n"
                              "    war = { \n"
                              "        id = { type = 0 id = 0 } \n"
                              "        type = 0 \n"
                              "        startdate = { year = 1101 month = june day = 14 } \n"
                              "        attacker = { type = 6 id = 1 } \n"
                              "        defender = { type = 6 id = 2 } \n"
                              "        } \n"
                              "    flags = { crowned = 1 } \n"
                              "    papacy = { } \n"
                              "    crusade = { active = yes ended = no target = 0 } \n"
                              "    } ");
}

TEST_F(GlobalBlockTest, DescIsWrittenBackAsFantasyOnlyWhenTheGameFileHadIt)
{
    // The content of desc is not kept, whether it is a word or a nested block; only its presence
    // is remembered. The case without desc comes last on purpose: the same global data has read
    // two blocks with it by then, so the mark must be cleared by each new read.
    const struct {
        const char* block;
        bool fantasy;
    } cases[] = {
        {"desc = anything }", true},
        {"desc = { a long = { tale } } }", true},
        {"enddate = { year = 1200 } }", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(global_->Read(Open(c.block)), 0) << c.block;
        const bool written = WrittenBlock().find("desc = \"fantasy\"") != std::string::npos;
        EXPECT_EQ(written, c.fantasy) << c.block;
    }
}

TEST_F(GlobalBlockTest, AWarWithoutBothSidesIsNotSaved)
{
    RecordingCountry* a = AddRuledCountry(1263);
    RecordingCountry* b = AddRuledCountry(1264);
    AddWar(a->GetRuler()->GetId(), CTQID{});
    AddWar(CTQID{}, b->GetRuler()->GetId());
    // A plain search for "war" is enough, as no other key written here contains those letters.
    EXPECT_EQ(WrittenBlock().find("war"), std::string::npos);
}

TEST_F(GlobalBlockTest, BadBlocksAreFatalScriptErrors)
{
    // The name before the colon tells which reader was at work when the error came. A text that
    // ends inside a war or the flags is reported by those readers. No papacy exists in this test,
    // and the end of the text inside its block is reported by the globals.
    const struct {
        const char* block;
        const char* message;
    } cases[] = {
        {"year = 1066 }", "Globals : Unexpected field"},
        {"startdate = 1066 }", "No Left Curly"},
        {"enddate = 1453 }", "No Left Curly"},
        {"war = yes }", "No Left Curly"},
        // A flags value that is no block would read the rest of the global block as flags.
        {"flags = 3 }", "No Left Curly"},
        {"papacy = none }", "No Left Curly"},
        {"crusade = none }", "No Left Curly"},
        {"desc = x", "Globals : unexpected end of file"},
        {"war = { attacker = { }", "War : unexpected end of file"},
        {"papacy = { controller = 5", "Globals : unexpected end of file"},
        {"flags = { a = 1", "Flags : unexpected end of file"},
    };
    for (const auto& c : cases) {
        // The same global data takes all the bad blocks in turn; a failed read need not leave it
        // as it was, and only the message is checked. The text also carries the offending line and
        // the file name, hence the search for a part of it.
        const std::string text = FailureOf(c.block, [this](CScriptReader& reader) { global_->Read(reader); });
        EXPECT_NE(text.find(c.message), std::string::npos) << c.block << " gave " << text;
    }
}

TEST_F(GlobalBlockTest, AWordWithoutEqualsIsDroppedWithTheTokenAfterIt)
{
    // "odd" is taken as a key, the next token "word" is not an equals sign, and both are dropped.
    // Reading goes on with enddate, whose missing month and day come out as 0.
    EXPECT_EQ(global_->Read(Open("odd word enddate = { year = 1200 } } next = 1")), 0);
    EXPECT_EQ(NextKey(), "next");
    EXPECT_TRUE(global_->GetEndDate() == CDate(0, 0, 1200));

    // Inside the start date the same rule holds: the day after the stray month is read.
    EXPECT_EQ(global_->Read(Open("startdate = { year = 1100 month march day = 3 } } next = 1")), 0);
    EXPECT_EQ(NextKey(), "next");
    EXPECT_TRUE(global_->GetStartDate() == CDate(3, 0, 1100));

    // A word swallows even the "}" after it; what follows is then read as the block's
    // and named by the block it lands in.
    const auto failure = [this](const char* block) {
        return FailureOf(block, [this](CScriptReader& reader) { global_->Read(reader); });
    };
    EXPECT_EQ(failure("desc }\nnext = 1"),
              "ERROR : (Globals : Unexpected field) 'next = 1' Line = 2 file = db\\block.txt");
    // Here "stray" swallows the brace of the date. The date is still open, so enddate is refused
    // by the date's reader and not by the globals.
    EXPECT_EQ(failure("startdate = { year = 1100 stray }\nenddate = { year = 1200 } }"),
              "ERROR : (Date : Unexpected field) 'enddate = {' Line = 2 file = db\\block.txt");
}

TEST_F(GlobalBlockTest, TheStartDateSetsTheClock)
{
    // The timer has to exist before the block is read, since it is the read that moves its date.
    CreateTimer(1000);
    EXPECT_EQ(global_->Read(Open("startdate = { year = 1187 month = july day = 2 } }")), 0);
    ASSERT_NE(GetTimer(), nullptr);
    EXPECT_TRUE(GetTimer()->GetDate() == CDate(2, 6, 1187));
    // The address is compared and not the value: the game's start date is the very object inside
    // the global data, so it goes when the global data is deleted.
    EXPECT_EQ(GetGameStartDate(), &global_->GetStartDate());
    // Stopped here because TearDown does not do it; a timer left over would reach into later
    // tests.
    CTQTimer::Shutdown();
}

// ---------------------------------------------------------------- events

using GlobalEventTest = GlobalWorld;

// The steps work on one flag, each on the result of the one before: set to 5, 5 + 3 = 8, 8 - 10 =
// -2, then set to 1 whatever it was. A flag may go below 0.
TEST_F(GlobalEventTest, FlagEventsSetAndAddToTheFlags)
{
    const struct {
        std::uint32_t type;
        std::int32_t value;
        int expected;
    } steps[] = {{CTQEVT_SET_FLAG, 5, 5}, {CTQEVT_INC_FLAG, 3, 8}, {CTQEVT_INC_FLAG, -10, -2}, {CTQEVT_SET_FLAG, 1, 1}};
    for (const auto& step : steps) {
        CTQFlagEvent event;
        event.SetType(step.type);
        event.Set(CTQFlagEventData::name, "siege_won");
        event.Set(CTQFlagEventData::value, step.value);
        EXPECT_EQ(global_->HandleEvent(&event), 0);
        // AtLeast answers 1 or 0 and does not give the value. Reaching the expected number but not
        // the next one up pins it exactly: after the second step 8 is reached and 9 is not.
        EXPECT_EQ(global_->GetFlags().AtLeast("siege_won", step.expected), 1) << step.expected;
        EXPECT_EQ(global_->GetFlags().AtLeast("siege_won", step.expected + 1), 0) << step.expected;
    }
}

TEST_F(GlobalEventTest, EveryEventIsOfferedToTheListeners)
{
    std::vector<std::uint32_t> seen;
    global_->GetListeners().AddTail(new Listener(CTQEVT_TIMER_MONTH, seen));
    // The day has work of its own in the global data, yet the listener sees it as well. Its
    // refusal leaves the result at 0, while the month below brings back the listener's 3.
    EXPECT_EQ(Send(CTQEVT_TIMER_DAY), 0);
    EXPECT_EQ(Send(CTQEVT_TIMER_MONTH), 3);
    EXPECT_EQ(Send(170), 0);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{CTQEVT_TIMER_DAY, CTQEVT_TIMER_MONTH, 170}));
}

TEST_F(GlobalEventTest, ItKeepsOneUnitFigureFromItsFirstInitialisationUntilItsRelease)
{
    const RecordedUnitDisplay display;
    // SetUp has already run Init, but before this display was there. Of the two calls here only
    // the first takes a sprite from it, so the count is 1 and not 2.
    global_->Init();
    global_->Init();
    EXPECT_EQ(display.GetSharedSpriteCount(), 1);
    EXPECT_EQ(display.GetReleaseCount(), 0);
    global_->Release();
    EXPECT_EQ(display.GetReleaseCount(), 1) << "the looks go with it";
    global_->Init();
    EXPECT_EQ(display.GetSharedSpriteCount(), 2);
    // Released by hand because the display is a local: it is gone before TearDown deletes the
    // global data, which would then let go of its figure without it.
    global_->Release();
}

TEST_F(GlobalEventTest, TheRouterReachesTheGlobalDataWhileItExists)
{
    // The receiver is a callable that is set only while global data exists; testing it as a bool
    // asks whether it is there.
    ASSERT_TRUE(GetSystemReceivers().global);
    AddCountryOfPower(1263, 50.0F);
    CTQGenericEvent month;
    month.SetType(CTQEVT_TIMER_MONTH);
    // Sent through the receiver and not through Send. The ranking checked next proves that the
    // month's work was really done, which the result 0 would not.
    EXPECT_EQ(GetSystemReceivers().global(&month), 0);
    EXPECT_EQ(global_->GetRanking()[0].slot, 1263U);

    DeleteGlobal();
    // The fixture's pointer would dangle after the deletion.
    global_ = nullptr;
    EXPECT_FALSE(GetSystemReceivers().global);
    EXPECT_EQ(GetGameStartDate(), nullptr);
}

// The day runs twice. On the first run phase 4 fails, which shows by the missing kill and by the
// log that phase 5 comes after it; on the second run the state is mended and the results of the
// phases can be checked.
TEST_F(GlobalEventTest, TheDailyPhasesRunInOrder)
{
    // The progress lines are written only while this receiver answers true. The log is what shows
    // the order of the phases.
    GetSystemReceivers().debugFlag = [] { return true; };
    // Without the switch phase 4 would check nothing and the first day would run to its end.
    SetVerificationSwitch(1);
    RecordingCountry* a = AddRuledCountry(1263, 40.0F);
    RecordingCountry* b = AddRuledCountry(1264, 10.0F);
    CCharacter* ally = AddCharacter(b);
    GiveTitle(*ally);
    AddRelation(CRelation::kAlliance, a->GetRuler(), ally);
    AddWar(a, b);
    // A division without troops, led by a commander whose record is wrong: phase 4
    // would stop the game before phase 5 could kill it.
    CCharacter* commander = AddCharacter(a);
    CDivision* empty = AddDivision(AddUnit(*a), 0.0F, commander);
    // AddDivision linked both sides; this cuts the commander's half, which is the mismatch
    // verification looks for.
    commander->SetCommandedUnit(nullptr);

    EXPECT_THROW(Send(CTQEVT_TIMER_DAY), CFatalDataError);
    EXPECT_TRUE(a->kills.empty());
    // Restores the half that was cut. The division is still empty, so now it gets as far as phase
    // 5.
    commander->SetCommandedUnit(empty);
    EXPECT_EQ(Send(CTQEVT_TIMER_DAY), 0);

    // Two rulers, the ally and the commander.
    EXPECT_EQ(global_->GetLivingCount(), 4U);                 // phase 1
    // The ally is not the ruler of 1264 but stands at its court, and that is enough to mark the
    // two countries.
    EXPECT_TRUE(a->IsAlliedWith(1264));                       // phase 2
    // The war binds the 10 that the weaker side has, so 40 - 10 = 30 is left.
    EXPECT_EQ(global_->GetAvailableStrength(1263), 30.0F);    // phase 3
    ASSERT_EQ(a->kills.size(), 1U);                           // phase 5
    EXPECT_EQ(a->kills[0].division, empty);
    // The log must be closed before it is read, so that its last lines are in the file.
    CloseSaveDebug();
    const std::string log = folder_.Read("savedebug.txt");
    std::string expected;
    for (int day = 0; day < 2; ++day) {
        // Four lines for the broken day and six for the whole one. Phase 4 has its line on the
        // first day although it failed, so a line is written before the work of its phase.
        for (int phase = 1; phase <= (day == 0 ? 4 : 6); ++phase) {
            expected += "TimerDay: GLOBAL-Phase " + std::to_string(phase) + "\n";
        }
    }
    EXPECT_EQ(log, expected);
}

TEST_F(GlobalEventTest, NoProgressLinesWithoutTheDebugFlag)
{
    Send(CTQEVT_TIMER_DAY);
    // The save writes to the same log, so both sources of lines are tried before the file is
    // looked for.
    WrittenBlock();
    CloseSaveDebug();
    EXPECT_FALSE(folder_.Exists("savedebug.txt"));
}

TEST_F(GlobalEventTest, TheSaveWritesItsProgressLinesWhileDebugging)
{
    GetSystemReceivers().debugFlag = [] { return true; };
    // Neither papacy nor crusade exists in this test, yet both lines are expected: they mark the
    // point reached in the save and not that something was written.
    WrittenBlock();
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), "Saving:   -top of global\n"
                                             "Saving:   -wars written\n"
                                             "Saving:   -flags written\n"
                                             "Saving:   -papacy written\n"
                                             "Saving:   -crusades written\n");
}

TEST_F(GlobalEventTest, TheMonthAndTheGameStartBuildTheirTables)
{
    RecordingCountry* weak = AddRuledCountry(1263, 20.0F);
    RecordingCountry* strong = AddRuledCountry(1264, 50.0F);
    weak->GetRuler()->AddScore(CSimpleScore(0.0F, 5.0F, 0.0F));
    strong->GetRuler()->AddScore(CSimpleScore(0.0F, 9.0F, 0.0F));
    CCharacter* woman = AddCharacter(weak);
    woman->SetGender(CCharacter::kFemale);
    woman->SetBirthDate(CDate(0, 0, 1080));

    Send(CTQEVT_TIMER_MONTH);
    EXPECT_EQ(global_->GetRanking()[0].slot, 1264U);
    // The woman is 20 and unmarried, but brides are picked from the living table, which no day has
    // built yet.
    EXPECT_TRUE(global_->GetBrides().IsEmpty()); // the living table is the day's work

    AddWar(weak, strong);
    // The start of the game has to fill the living table before the monthly tables, otherwise the
    // bride would be missing here too. The war binds 20 on both sides, which leaves the strong
    // country 50 - 20 = 30.
    Send(CTQEVT_GAME_STARTED);
    EXPECT_EQ(global_->GetBrides().GetCount(), 1U);
    EXPECT_EQ(global_->GetWarCount(1263), 1U);
    EXPECT_EQ(global_->GetAvailableStrength(1264), 30.0F);
}

// ---------------------------------------------------------------- the ranking

TEST_F(GlobalWorld, RankingPutsEmptyAndUnrealSlotsLastWithPowerMinusOne)
{
    // Three real countries have a power that counts. The unreal slots are given the highest power,
    // 99, so one that slipped in would come first and be noticed.
    AddCountryOfPower(5, 12.0F);
    AddCountryOfPower(1300, 40.0F);
    AddCountryOfPower(1301, 12.0F);
    AddCountryOfPower(1401, 99.0F); // "NONE"
    AddCountryOfPower(1422, 99.0F); // the rebels
    AddCountryOfPower(0, 99.0F);
    // NaN is neither less nor greater than anything, which would spoil the order of a sort. It has
    // to be replaced by -1 before the powers are compared.
    AddCountryOfPower(1302, NAN);
    global_->UpdateRanking();

    const auto& ranking = global_->GetRanking();
    EXPECT_EQ(ranking[0].slot, 1300U);
    EXPECT_EQ(ranking[0].power, 40.0F);
    // Equal powers keep slot order.
    EXPECT_EQ(ranking[1].slot, 5U);
    EXPECT_EQ(ranking[2].slot, 1301U);
    // Three places are taken by the real powers, so from index 3 to the end the slots must share
    // the same -1, including those given 99.
    for (std::size_t place = 3; place < ranking.size(); ++place) {
        EXPECT_EQ(ranking[place].power, -1.0F) << place;
    }
    // The rest in slot order: empty slots, unreal ones and the one without a number.
    EXPECT_EQ(ranking[3].slot, 0U);
    EXPECT_EQ(ranking[4].slot, 1U);
    EXPECT_EQ(ranking[kCountrySlotCount - 1].slot, 1422U);
}

// ---------------------------------------------------------------- the living table

TEST_F(GlobalWorld, TheLivingTableLeavesOutTheDeadAndTheReservedAndEmptiesTheAllies)
{
    CCharacter* man = AddCharacter();
    CCharacter* woman = AddCharacter();
    woman->SetGender(CCharacter::kFemale);
    AddCharacter()->SetDeathDate(CDate(0, 0, 1090));
    // The id is changed after the character has joined the server, so he is alive and listed and
    // is left out for his id alone.
    AddCharacter()->SetId(kRebelLeaderId);
    // Put in by hand as a leftover of the day before. The walk clears the ally lists so that the
    // relations can fill them afresh; otherwise ended alliances would linger.
    man->GetAllies().AddTail(woman);

    global_->RebuildLivingTable();
    EXPECT_EQ(global_->GetLivingCount(), 2U);
    EXPECT_EQ(global_->GetLivingWomen(), 1U);
    ASSERT_EQ(global_->GetLivingCharacters().size(), 2U);
    EXPECT_EQ(global_->GetLivingCharacters()[0], man);
    EXPECT_EQ(global_->GetLivingCharacters()[1], woman);
    EXPECT_TRUE(man->GetAllies().IsEmpty());

    // Without a character server nobody lives.
    global_->SetCharacterServer(nullptr);
    // The rebuild must still clear the old table. Returning early would leave pointers to
    // characters of a server that is no longer set.
    global_->RebuildLivingTable();
    EXPECT_EQ(global_->GetLivingCount(), 0U);
    EXPECT_EQ(global_->GetLivingWomen(), 0U);
    EXPECT_TRUE(global_->GetLivingCharacters().empty());
}

TEST_F(GlobalWorld, MoreLivingCharactersThanTheTableHoldsAreCountedNotStored)
{
    // Two more than fit: one more could be hidden by an error of one at the limit.
    const std::uint32_t alive = CTQGlobal::kLivingCapacity + 2;
    for (std::uint32_t i = 0; i < alive; ++i) {
        AddCharacter();
    }
    global_->RebuildLivingTable();
    EXPECT_EQ(global_->GetLivingCount(), alive);
    // The count and the table part company here: the count goes on past the limit while the table
    // stops at it. Code that walks the living must go by the size of the table and not by the
    // count.
    EXPECT_EQ(global_->GetLivingCharacters().size(), CTQGlobal::kLivingCapacity);
    global_->UpdateMonthlyTables(); // walks the stored ones only

    global_->VerifyGameState(); // switched off: nothing
    SetVerificationSwitch(1);
    // The count above the limit is what verification objects to, so the surplus must not be cut
    // from the count when the table is full.
    EXPECT_THROW(global_->VerifyGameState(), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Too many characters are alive!");
}

TEST_F(GlobalWorld, FarMoreDeathsBetweenTwoWalksThanADayBringsStillLeaveNoOneDeadInTheTable)
{
    // Five thousand die at once, as no day of a game sees: the next walk of the living
    // must still find every one of them dead.
    std::vector<CCharacter*> people;
    for (int i = 0; i < 5000; ++i) {
        people.push_back(AddCharacter());
    }
    global_->RebuildLivingTable();
    ASSERT_EQ(global_->GetLivingCount(), 5000U);
    for (CCharacter* person : people) {
        person->SetDeathDate(today_);
    }
    global_->RebuildLivingTable();
    EXPECT_EQ(global_->GetLivingCount(), 0U);
    EXPECT_TRUE(global_->GetLivingCharacters().empty());

    // The next day's few deaths are patched in, in whatever order they came: here
    // the very reverse of the order the walk looks them up in.
    std::vector<CCharacter*> next;
    for (int i = 0; i < 4; ++i) {
        next.push_back(AddCharacter());
    }
    CCharacter* survivor = next[0];
    global_->RebuildLivingTable();
    std::vector<CCharacter*> victims(next.begin() + 1, next.end());
    // Sorts by address, highest first. std::greater<> gives pointers a total order even when they
    // come from separate allocations, which a bare comparison does not promise.
    std::sort(victims.begin(), victims.end(), std::greater<>());
    for (CCharacter* victim : victims) {
        victim->SetDeathDate(today_);
    }
    // Dead people of the first part are still in the server, as nothing was purged. Only the one
    // newcomer left alive may appear in the table.
    global_->RebuildLivingTable();
    ASSERT_EQ(global_->GetLivingCharacters().size(), 1U);
    EXPECT_EQ(global_->GetLivingCharacters()[0], survivor);
}

// One world is carried through ten days, and after each day every table is compared with what that
// day should show. It guards tables that are patched from day to day: a mark, an ally or a
// character kept too long appears on the day after the change.
TEST_F(GlobalWorld, TheDailyTablesFollowTheWorldFromDayToDay)
{
    const auto [a, b, c] = AddThreeRuledCountries();
    CCharacter* ra = a->GetRuler();
    CCharacter* rb = b->GetRuler();
    CCharacter* rc = c->GetRuler();
    CCharacter* x = AddCharacter(a);
    CCharacter* w = AddCharacter(b);
    w->SetGender(CCharacter::kFemale);
    // Dead for ten years with nothing tied to him: he is the one whom the purge further down
    // removes.
    AddCharacter(c)->SetDeathDate(CDate(0, 0, 1090));
    CCharacter* e = AddCharacter(b);
    e->SetDeathDate(CDate(0, 0, 1095));
    e->GetClaims().AddTail(CTQID{14, 1}); // keeps him from the purge
    GiveTitle(*e);                        // and lets him make an alliance
    CRelation* truce = AddRelation(CRelation::kTruce, ra, rb);
    AddRelation(CRelation::kMarriage, ra, w, true); // an ended marriage stays listed
    // Filled in by the changes below, so these are still null when the list of days is built.
    CRelation* alliance = nullptr;
    CCharacter* z = nullptr;
    CCharacter* h = nullptr;

    using Pair = std::pair<RecordingCountry*, RecordingCountry*>;
    // The days run in this order and build on each other, so moving or removing one changes what
    // the later ones must expect. Living characters are listed by the address of the variable,
    // because z and h get their value only when their day comes.
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<CCharacter**> living;
        std::uint32_t women;
        std::vector<CCharacter*> alliesOfE; ///< rc's are e alone when e has rc; no one else has any
        std::vector<Pair> truces;
        std::vector<Pair> alliances;
    } days[] = {
        {"the first day", [] {}, {&ra, &rb, &rc, &x, &w}, 1, {}, {{a, b}}, {}},
        {"a death and a birth",
         [&] {
             x->SetDeathDate(today_);
             z = AddCharacter(ra->GetCountry());
         },
         {&ra, &rb, &rc, &w, &z}, 1, {}, {{a, b}}, {}},
        {"an alliance made in play with one of the dead",
         [&] {
             // Made the way play does it, with the ally lists filled at once. The day that follows
             // must end with one entry on each side, not two. When the alliance ends, the entry
             // must also leave the list of e, who is dead and not in the living table.
             alliance = AddRelation(CRelation::kAlliance, e, rc);
             e->GetAllies().AddTail(rc);
             rc->GetAllies().AddTail(e);
         },
         {&ra, &rb, &rc, &w, &z}, 1, {rc}, {{a, b}}, {{b, c}}},
        {"the alliance ends", [&] { alliance->End(); }, {&ra, &rb, &rc, &w, &z}, 1, {}, {{a, b}}, {}},
        {"the long dead are purged and a new truce is made",
         [&] {
             // Those who died today are too recent and e has a claim, so just one of the dead
             // goes.
             global_->PurgeDeadCharacters();
             AddRelation(CRelation::kTruce, rb, rc);
         },
         {&ra, &rb, &rc, &w, &z}, 1, {}, {{a, b}, {b, c}}, {}},
        {"a character listed first",
         [&] {
             h = new CCharacter;
             h->SetGender(CCharacter::kFemale);
             // Put at the head of the list directly, past the server's own AddCharacter. The table
             // has to follow the order of the list, so she comes first, and a rebuild that only
             // looked for additions at the end would miss her.
             server_->GetCharacters().AddHead(h);
         },
         {&h, &ra, &rb, &rc, &w, &z}, 2, {}, {{a, b}, {b, c}}, {}},
        {"a truce ends and another is made",
         [&] {
             // One truce goes and one comes on the same day, so the number of truces stays the
             // same. A rebuild that went by the count alone would see no change.
             truce->End();
             AddRelation(CRelation::kTruce, ra, rc);
         },
         {&h, &ra, &rb, &rc, &w, &z}, 2, {}, {{b, c}, {a, c}}, {}},
        {"a woman dies", [&] { h->SetDeathDate(today_); }, {&ra, &rb, &rc, &w, &z}, 1, {}, {{b, c}, {a, c}}, {}},
        {"a death date ahead of today is dropped",
         [&] { z->SetDeathDate(CDate(0, 0, 1200)); },
         {&ra, &rb, &rc, &w, &z}, 1, {}, {{b, c}, {a, c}}, {}},
        {"the one who kept his life dies", [&] { z->SetDeathDate(today_); }, {&ra, &rb, &rc, &w}, 1, {}, {{b, c}, {a, c}}, {}},
    };
    // A truce or an alliance binds both ways, so a pair matches in either order.
    const auto marked = [](const std::vector<Pair>& pairs, RecordingCountry* one, RecordingCountry* other) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& pair) {
            return (pair.first == one && pair.second == other) || (pair.first == other && pair.second == one);
        });
    };
    for (const auto& day : days) {
        day.make();
        Send(CTQEVT_TIMER_DAY);

        std::vector<CCharacter*> living;
        for (CCharacter** character : day.living) {
            living.push_back(*character);
        }
        const std::span<CCharacter* const> table = global_->GetLivingCharacters();
        EXPECT_EQ(std::vector<CCharacter*>(table.begin(), table.end()), living) << day.change;
        EXPECT_EQ(global_->GetLivingCount(), living.size()) << day.change;
        EXPECT_EQ(global_->GetLivingWomen(), day.women) << day.change;

        std::vector<CCharacter*> alliesOfE;
        for (CCharacter* ally : e->GetAllies()) {
            alliesOfE.push_back(ally);
        }
        EXPECT_EQ(alliesOfE, day.alliesOfE) << day.change;
        // Holds because rc is the only ally e has in this test: when e has one entry, so has rc,
        // and otherwise neither has.
        EXPECT_EQ(rc->GetAllies().GetCount(), day.alliesOfE.size()) << day.change;
        for (CCharacter* other : {ra, rb}) {
            EXPECT_TRUE(other->GetAllies().IsEmpty()) << day.change;
        }

        for (RecordingCountry* one : {a, b, c}) {
            // All nine combinations are checked, among them a country with itself, which must
            // never be marked.
            for (RecordingCountry* other : {a, b, c}) {
                const std::int32_t slot = other->GetId().number;
                EXPECT_EQ(one->HasTruceWith(slot), marked(day.truces, one, other))
                    << day.change << ": truce of " << one->GetId().number << " with " << slot;
                EXPECT_EQ(one->IsAlliedWith(slot), marked(day.alliances, one, other))
                    << day.change << ": alliance of " << one->GetId().number << " with " << slot;
            }
        }
    }
    // The purge took the one of the long dead whom nothing refers to.
    EXPECT_EQ(server_->GetCharacters().GetCount(), 8U);
}

// ---------------------------------------------------------------- the relation tables

TEST_F(GlobalWorld, RelationsMarkTrucesAndAlliancesAndInvalidOnesGo)
{
    const auto [a, b, c] = AddThreeRuledCountries();
    CCharacter* ra = a->GetRuler();
    CCharacter* rb = b->GetRuler();
    CCharacter* rc = c->GetRuler();
    AddRelation(CRelation::kTruce, ra, rb);
    AddRelation(CRelation::kAlliance, ra, rc);
    // Kept although it has ended, unlike the ended truce and alliance below: an ended marriage
    // remains on record.
    CRelation* oldMarriage = AddRelation(CRelation::kMarriage, rb, rc, true);
    AddRelation(CRelation::kTruce, rb, rc, true);
    AddRelation(CRelation::kAlliance, rb, rc, true);
    // Not ended, but no longer holding: a party without a title, a party at the same court.
    AddRelation(CRelation::kTruce, ra, AddCharacter(b));
    CCharacter* courtier = AddCharacter(a);
    GiveTitle(*courtier);
    AddRelation(CRelation::kAlliance, ra, courtier);
    // The two have had a truce, but it has ended. The mark must go because the tables are cleared
    // before the relations still holding are marked.
    c->SetTruceWith(1264); // yesterday's mark

    global_->RebuildRelationTables();
    EXPECT_TRUE(a->HasTruceWith(1264));
    EXPECT_TRUE(b->HasTruceWith(1263));
    EXPECT_FALSE(c->HasTruceWith(1264));
    EXPECT_TRUE(a->IsAlliedWith(1265));
    EXPECT_TRUE(c->IsAlliedWith(1263));
    EXPECT_FALSE(b->IsAlliedWith(1265));
    EXPECT_TRUE(ra->GetAllies().Contains(rc));
    EXPECT_TRUE(rc->GetAllies().Contains(ra));

    // Seven relations were made. The two ended ones that are no marriage and the two that no
    // longer hold are deleted, which leaves the truce, the alliance and the old marriage.
    ASSERT_EQ(GetRelationList()->GetCount(), 3U);
    EXPECT_TRUE(GetRelationList()->Contains(oldMarriage));
    // A deleted relation must leave the lists of its parties too, or those would keep pointers to
    // freed objects.
    EXPECT_EQ(rb->GetRelations().GetCount(), 2U); // the truce with a and the old marriage
    EXPECT_EQ(rc->GetRelations().GetCount(), 2U); // the alliance with a and the old marriage
}

// ---------------------------------------------------------------- the war tables

TEST_F(GlobalWorld, WarsBindTheStrengthTheWeakerSideCanSpend)
{
    // Each of the three wars binds 20, all the foe has, so 90 - 3 * 20 = 30 is left and the foes
    // have nothing. Between equals of 50 the whole strength is bound on both sides. Without a war
    // the full 70 stays available.
    RecordingCountry* big = AddRuledCountry(1263, 90.0F);
    RecordingCountry* foes[] = {AddRuledCountry(1264, 20.0F), AddRuledCountry(1265, 20.0F),
                                AddRuledCountry(1266, 20.0F)};
    RecordingCountry* left = AddRuledCountry(1267, 50.0F);
    RecordingCountry* right = AddRuledCountry(1268, 50.0F);
    RecordingCountry* peaceful = AddRuledCountry(1269, 70.0F);
    for (RecordingCountry* foe : foes) {
        AddWar(big, foe);
    }
    AddWar(left, right);

    global_->UpdateWarTables();
    EXPECT_EQ(global_->GetWarCount(1263), 3U);
    EXPECT_EQ(global_->GetAvailableStrength(1263), 30.0F);
    for (RecordingCountry* foe : foes) {
        EXPECT_EQ(global_->GetAvailableStrength(foe->GetId().number), 0.0F);
        EXPECT_EQ(global_->GetWarCount(foe->GetId().number), 1U);
    }
    EXPECT_EQ(global_->GetAvailableStrength(1267), 0.0F);
    EXPECT_EQ(global_->GetAvailableStrength(1268), 0.0F);
    EXPECT_EQ(global_->GetAvailableStrength(1269), 70.0F);
    // The country carries its own copy of the figure, which must agree with the table.
    EXPECT_EQ(peaceful->GetAvailableStrength(), 70.0F);
    EXPECT_EQ(global_->GetWarCount(1269), 0U);
    EXPECT_FALSE(peaceful->IsAtWar());
}

TEST_F(GlobalWorld, WarsMarkTheCountriesAndTheirReligions)
{
    RecordingCountry* a = AddRuledCountry(1263);
    RecordingCountry* d = AddRuledCountry(1264);
    a->GetRuler()->SetReligion(1);
    d->GetRuler()->SetReligion(3);
    // No war stands behind this mark, so it shows that the marks are cleared before the wars are
    // walked.
    a->SetAtWarWithReligion(4, true); // yesterday's mark
    AddWar(a, d);

    global_->UpdateWarTables();
    EXPECT_TRUE(a->IsAtWar());
    EXPECT_TRUE(d->IsAtWar());
    EXPECT_TRUE(a->IsAtWarWith(1264));
    EXPECT_TRUE(d->IsAtWarWith(1263));
    EXPECT_TRUE(a->IsAtWarWithReligion(3));
    EXPECT_TRUE(d->IsAtWarWithReligion(1));
    EXPECT_FALSE(a->IsAtWarWithReligion(4));
    EXPECT_FALSE(a->IsAtWarWith(1263));
}

TEST_F(GlobalWorld, AnEndedWarIsDeletedAndItsMarksGo)
{
    RecordingCountry* a = AddRuledCountry(1263, 10.0F);
    RecordingCountry* d = AddRuledCountry(1264, 10.0F);
    AddWar(a, d);
    global_->UpdateWarTables();
    // Makes sure the marks were there at first; without it the checks below would pass even if
    // nothing had ever been marked.
    ASSERT_TRUE(a->IsAtWarWith(1264));

    // The sides are characters, so a war follows them when they change courts. Both now stand in
    // country 1263.
    d->GetRuler()->SetCountry(a); // a war within one country is over
    global_->UpdateWarTables();
    EXPECT_TRUE(global_->GetWars().IsEmpty());
    EXPECT_FALSE(a->IsAtWarWith(1264));
    EXPECT_FALSE(d->IsAtWarWith(1263));
    EXPECT_FALSE(a->IsAtWar());
    // The ended war binds no strength, so the full 10 is back.
    EXPECT_EQ(global_->GetAvailableStrength(1263), 10.0F);
}

TEST_F(GlobalWorld, AnEndedWarDoesNotWipeTheMarksOfANewerWarBetweenTheSameCountries)
{
    RecordingCountry* a = AddRuledCountry(1263);
    RecordingCountry* d = AddRuledCountry(1264);
    // Listed before the ended war. If the marks were wiped when a war is found to be over, this
    // war's marks, already set by then, would go with it.
    AddWar(d, a);
    AddWar(a->GetRuler()->GetId(), CTQID{kCharacterKind, 999}); // against a ruler of d gone from the game
    global_->UpdateWarTables();
    EXPECT_EQ(global_->GetWars().GetCount(), 1U);
    EXPECT_TRUE(a->IsAtWarWith(1264));
    EXPECT_TRUE(d->IsAtWarWith(1263));
}

TEST_F(GlobalWorld, AWarWithAMissingSideOrCourtIsOverAndTakesNoPartInTheTables)
{
    RecordingCountry* a = AddRuledCountry(1263, 10.0F);
    RecordingCountry* d = AddRuledCountry(1264, 10.0F);
    // Both ways for a side to lead nowhere are tried: an id that names nobody, and a character who
    // exists but has no court.
    AddWar(a->GetRuler()->GetId(), CTQID{});
    const CCharacter* exile = AddCharacter();
    AddWar(exile->GetId(), d->GetRuler()->GetId());

    global_->UpdateWarTables();
    EXPECT_TRUE(global_->GetWars().IsEmpty());
    EXPECT_EQ(global_->GetWarCount(1263), 0U);
    EXPECT_EQ(global_->GetAvailableStrength(1264), 10.0F);
    EXPECT_FALSE(d->IsAtWar());
}

// ---------------------------------------------------------------- the monthly tables

TEST_F(GlobalWorld, BridesAreUnmarriedAdultWomenAtRealCourts)
{
    RecordingCountry* real = AddCountry(1263);
    RecordingCountry* rebels = AddCountry(1422);
    CCharacter* husband = AddCharacter(real);
    // The first row fits all the conditions and most of the later ones change a single thing.
    // Today is 1 January 1100, so a birth on 1 January 1084 gives exactly 16 years, which is
    // enough, and 1085 gives 15. A partner whose id leads to nobody doesn't count as a husband.
    const struct {
        const char* who;
        std::uint32_t gender;
        int birthYear;
        CTQCountry* court;
        CTQID partner;
        bool bride;
    } cases[] = {
        {"unmarried woman of 20", CCharacter::kFemale, 1080, real, CTQID{}, true},
        {"woman of exactly 16", CCharacter::kFemale, 1084, real, CTQID{}, true},
        {"widow, her husband gone", CCharacter::kFemale, 1070, real, CTQID{kCharacterKind, 9999}, true},
        {"girl of 15", CCharacter::kFemale, 1085, real, CTQID{}, false},
        {"married woman", CCharacter::kFemale, 1080, real, husband->GetId(), false},
        {"man", CCharacter::kMale, 1080, real, CTQID{}, false},
        {"woman among the rebels", CCharacter::kFemale, 1080, rebels, CTQID{}, false},
        {"woman at no court", CCharacter::kFemale, 1080, nullptr, CTQID{}, false},
    };
    std::vector<CCharacter*> expected;
    for (const auto& c : cases) {
        CCharacter* character = AddCharacter(c.court);
        character->SetGender(c.gender);
        character->SetBirthDate(CDate(0, 0, c.birthYear));
        if (!(c.partner == CTQID{})) {
            // Built from ids and not with the fixture's helper, because the gone husband has no
            // object that could be passed.
            auto* marriage = new CRelation(CRelation::kMarriage, character->GetId(), c.partner);
            GetRelationList()->AddTail(marriage);
            character->AddRelation(marriage);
        }
        if (c.bride) {
            expected.push_back(character);
        }
    }
    // The monthly tables take the brides from the living table, so it must be built first.
    global_->RebuildLivingTable();
    global_->UpdateMonthlyTables();
    std::vector<CCharacter*> brides;
    for (CCharacter* bride : global_->GetBrides()) {
        brides.push_back(bride);
    }
    // Comparing the vectors also checks the order: the brides come in the order of the living.
    EXPECT_EQ(brides, expected);
}

// A levy is added to the country that owns the province and to every liege above it: the count has
// 100, the duke 10 + 100 = 110, the king 1 + 110 = 111. The realm figure is that of the country at
// the top, and its members share it.
TEST_F(GlobalWorld, LeviesAddUpTheLiegeChainAndARealmSharesOneFigure)
{
    RecordingCountry* king = AddRuledCountry(1263);
    RecordingCountry* duke = AddRuledCountry(1000);
    RecordingCountry* count = AddRuledCountry(1);
    RecordingCountry* free = AddRuledCountry(2);
    RulerTitles lieges;
    lieges.MakeVassal(*count->GetRuler(), duke->GetRuler());
    lieges.MakeVassal(*duke->GetRuler(), king->GetRuler());
    lieges.MakeVassal(*king->GetRuler(), king->GetRuler()); // his own liege: the chain ends
    SetProvinceLevy(1, count, 100.0F);
    SetProvinceLevy(2, duke, 10.0F);
    SetProvinceLevy(3, king, 1.0F);
    SetProvinceLevy(4, free, 7.0F);
    // A province without an owner; its 1000 would stand out in any sum it got into.
    SetProvinceLevy(5, nullptr, 1000.0F);
    // The total starts again from 0 each month, otherwise the king would come out at 666.
    king->SetLevyTotal(555.0F); // last month's

    global_->UpdateMonthlyTables();
    EXPECT_EQ(count->GetLevyTotal(), 100.0F);
    EXPECT_EQ(duke->GetLevyTotal(), 110.0F);
    EXPECT_EQ(king->GetLevyTotal(), 111.0F);
    EXPECT_EQ(free->GetLevyTotal(), 7.0F);
    for (RecordingCountry* member : {king, duke, count}) {
        EXPECT_EQ(member->GetRealmLevyTotal(), 111.0F);
    }
    EXPECT_EQ(free->GetRealmLevyTotal(), 7.0F);
}

TEST_F(GlobalWorld, ALiegeChainThatGoesRoundEnds)
{
    RecordingCountry* a = AddRuledCountry(1);
    RecordingCountry* b = AddRuledCountry(2);
    RulerTitles lieges;
    // Each is the other's liege, so climbing from one never reaches a top. The walk needs a limit
    // of its own, or this test would not return.
    lieges.MakeVassal(*a->GetRuler(), b->GetRuler());
    lieges.MakeVassal(*b->GetRuler(), a->GetRuler());
    SetProvinceLevy(1, a, 1.0F);
    global_->UpdateMonthlyTables();
    // The levy comes round to its own country and is counted again, so the result is more than 1.
    // The exact figure is left open; what matters is that the walk ends and the sums stay finite.
    EXPECT_GT(a->GetLevyTotal(), 1.0F);
    EXPECT_TRUE(std::isfinite(b->GetRealmLevyTotal()));
}

// ---------------------------------------------------------------- verification and empty divisions

TEST_F(GlobalWorld, VerificationFindsABrokenGameState)
{
    SetVerificationSwitch(1);
    RecordingCountry* country = AddCountry(1263);
    CCharacter* ruler = AddCharacter(country);
    country->SetRuler(ruler);
    // Fixed numbers, because the messages below quote the ids.
    ruler->SetId(CTQID{kCharacterKind, 500});
    CTitle kingdom(1263);
    CTitle duchy(1000);
    CTitle county(5);
    CTitle empire(1271);
    CCharacter emperor;
    empire.SetHolder(&emperor);
    for (CTitle* title : {&county, &duchy, &kingdom}) {
        title->SetHolder(ruler);
    }
    // The table gets a pointer to a local, so it has to be taken out again before the test ends.
    SetTitleAt(1271, &empire);
    kingdom.SetLiege(&empire); // every title he holds answers to the emperor
    CTQUnit& unit = AddUnit(*country);
    CCharacter* commander = AddCharacter(country);
    commander->SetId(CTQID{kCharacterKind, 501});
    CDivision* division = AddDivision(unit, 100.0F, commander);
    division->SetId(CTQID{4712, 3});
    // The state must pass before anything is broken, otherwise a later failure would prove nothing
    // about its case.
    global_->VerifyGameState();

    // Each case breaks one thing, checks the message and mends it, so that the next starts from a
    // sound state. Court position 2 is refused for a ruler while 1 is accepted. The third case
    // mends by leaving the division without a commander, and the fourth relies on that.
    const struct {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        const char* message;
    } cases[] = {
        {"ruler on the council", [&] { ruler->SetCourtPosition(2); }, [&] { ruler->SetCourtPosition(1); },
         "Ruler character id(6, 500) has a court position!"},
        // A title listed with him that the emperor holds answers to nobody.
        {"second liege", [&] { ruler->GetTitles().AddTail(&empire); }, [&] { ruler->GetTitles().Remove(&empire); },
         "Ruler character id(6, 500) has multiple lieges!"},
        {"dead commander", [&] { division->GetOwner()->SetDeathDate(CDate(0, 0, 1099)); },
         [&] {
             // He is reached through the division, so his record has to be cleared before the
             // division lets go of him; in the other order there would be nobody left to reach.
             division->GetOwner()->SetCommandedUnit(nullptr);
             division->SetCommander(nullptr);
         },
         "Dead character id(6, 501) commands a regiment!"},
        {"commander of another division", [&] { division->SetCommander(ruler); }, [&] { division->SetCommander(nullptr); },
         "Regiment id(4712, 3) and Character id(6, 500) mismatch, maybe one character leads multiple regiments!"},
    };
    for (const auto& c : cases) {
        c.breakIt();
        EXPECT_THROW(global_->VerifyGameState(), CFatalDataError) << c.what;
        EXPECT_STREQ(GetFatalErrorText(), c.message) << c.what;
        c.mendIt();
        EXPECT_NO_THROW(global_->VerifyGameState()) << c.what;
    }
    SetTitleAt(1271, nullptr);
}

TEST_F(GlobalWorld, EmptyDivisionsOfRealCountriesAreKilledOnTheAuthoritativeMachineOnly)
{
    RecordingCountry* country = AddCountry(1263);
    RecordingCountry* rebels = AddCountry(1422);
    CTQUnit& first = AddUnit(*country);
    CTQUnit& second = AddUnit(*country);
    // Less than one man counts as empty: 0.5 and 0 are killed while the division of exactly 1
    // stays.
    CDivision* gone = AddDivision(first, 0.5F);
    AddDivision(first, 1.0F);
    CDivision* alsoGone = AddDivision(second, 0.0F);
    AddDivision(AddUnit(*rebels), 0.0F);

    // With a session connected this machine must not kill by itself, so the same two divisions
    // stay until the query is removed.
    SetSessionConnectedQuery([] { return true; }); // a client of a session
    global_->KillEmptyDivisions();
    EXPECT_TRUE(country->kills.empty());

    SetSessionConnectedQuery(nullptr);
    global_->KillEmptyDivisions();
    ASSERT_EQ(country->kills.size(), 2U);
    // The kills come in the order of the units in the country's list.
    EXPECT_EQ(country->kills[0].division, gone);
    EXPECT_EQ(country->kills[1].division, alsoGone);
    EXPECT_EQ(country->kills[0].first, 0);
    EXPECT_EQ(country->kills[0].second, 0);
    EXPECT_TRUE(rebels->kills.empty());
}

TEST_F(GlobalWorld, ADivisionThatLosesItsTroopsIsKilledTheDayAfter)
{
    RecordingCountry* country = AddCountry(1263);
    CDivision* division = AddDivision(AddUnit(*country), 100.0F);
    global_->KillEmptyDivisions();
    EXPECT_TRUE(country->kills.empty());

    // The first pass found nothing to do. The second must look at the troops again and not rely on
    // what the first one saw.
    division->SetTroops(Militia(0.5F));
    global_->KillEmptyDivisions();
    ASSERT_EQ(country->kills.size(), 1U);
    EXPECT_EQ(country->kills[0].division, division);
}

// ---------------------------------------------------------------- the purge of the dead

TEST_F(GlobalWorld, OnlyTheLongDeadWhomNothingRefersToArePurged)
{
    today_ = CDate(0, 0, 1101);
    // A year has 360 days here: the whole of 1100 makes 360, and the last day of 1099 makes one
    // more. A death must lie more than 360 days back, so the second date just falls short.
    const CDate longAgo(29, 11, 1099);   // 361 days before today
    const CDate notLongAgo(0, 0, 1100);  // 360 days before today
    CCharacter* livingParent = AddCharacter();
    CTitle title(5);
    // Each row ties the character to the game in one way, to show that this alone keeps him.
    // Parents count only while they can be found: ids that lead to nobody do not protect him. A
    // relation protects him even after it has ended.
    const struct {
        const char* who;
        std::function<void(CCharacter&)> make;
        bool purged;
    } cases[] = {
        {"forgotten", [](CCharacter&) {}, true},
        {"died 360 days ago", [&](CCharacter& c) { c.SetDeathDate(notLongAgo); }, false},
        {"ruler",
         [&](CCharacter& c) {
             RecordingCountry* realm = AddCountry(7);
             realm->SetRuler(&c);
             c.SetCountry(realm);
         },
         false},
        {"holds a title", [&](CCharacter& c) { c.GetTitles().AddTail(&title); }, false},
        {"has a claim", [](CCharacter& c) { c.GetClaims().AddTail(CTQID{14, 1}); }, false},
        {"his father lives on", [&](CCharacter& c) { c.SetParentIds(livingParent->GetId(), CTQID{}); }, false},
        {"his mother lives on", [&](CCharacter& c) { c.SetParentIds(CTQID{}, livingParent->GetId()); }, false},
        {"his parents are gone", [](CCharacter& c) { c.SetParentIds(CTQID{6, 9998}, CTQID{6, 9999}); }, true},
        {"has a child", [&](CCharacter& c) { c.AddChild(livingParent); }, false},
        {"has a relation", [&](CCharacter& c) { AddRelation(CRelation::kMarriage, &c, livingParent, true); }, false},
    };
    std::vector<std::pair<const char*, std::int32_t>> expected;
    for (const auto& c : cases) {
        CCharacter* character = AddCharacter();
        character->SetDeathDate(longAgo);
        // Runs after the death date is set, so that the row with the later date can replace it.
        c.make(*character);
        if (!c.purged) {
            expected.emplace_back(c.who, character->GetId().number);
        }
    }
    // The living parent was made before the cases, so he stands first in the server's list. The
    // purge must leave the order of the others as it was, and the comparison below goes place by
    // place.
    expected.emplace(expected.begin(), "alive", livingParent->GetId().number);

    global_->PurgeDeadCharacters();
    std::vector<std::pair<const char*, std::int32_t>> kept;
    for (const CCharacter* character : server_->GetCharacters()) {
        kept.emplace_back("", character->GetId().number);
    }
    // Stops the test when the sizes differ, since the loop uses one index for both vectors.
    ASSERT_EQ(kept.size(), expected.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].second, expected[i].second) << expected[i].first;
    }
    // A list left locked after the walk would hinder later changes to it.
    EXPECT_FALSE(server_->GetCharacters().IsLocked());
}

TEST_F(GlobalWorld, APurgedLastHolderLeavesHisTenureAndTheTitleIsSavedWithoutHim)
{
    // The tenure ended when the title went to nobody; a year later its holder is
    // forgotten and the game is saved.
    today_ = CDate(0, 0, 1101);
    CTitle title(5);
    SetTitleAt(5, &title);
    CCharacter* holder = AddCharacter();
    // Copied before the purge, because the holder is deleted there and his pointer may not be
    // followed afterwards.
    const CTQID holderId = holder->GetId();
    holder->SetDeathDate(CDate(29, 11, 1099));
    auto* tenure = new CTitleHolding(holder);
    tenure->end = CDate(29, 11, 1099);
    title.GetHoldings().Insert(tenure);

    global_->PurgeDeadCharacters();
    ASSERT_TRUE(server_->GetCharacters().IsEmpty());
    // The tenure outlives its holder and must not keep a dangling pointer, which the save would
    // follow.
    EXPECT_EQ(tenure->holder, nullptr);
    const std::string written = Written(kw_title, title.Write());
    EXPECT_EQ(written.find("holder"), std::string::npos) << written;
    EXPECT_EQ(written.find("id = " + std::to_string(holderId.number)), std::string::npos) << written;
    // The title is a local and TearDown does not clear the title table, so the entry is removed
    // here.
    SetTitleAt(5, nullptr);
}

// ---------------------------------------------------------------- the tables beside it

TEST(ControllerTableTest, ResetGivesEverySlotToTheComputerAndTheLastToTheRebels)
{
    // Gives the slot another value first, so that the reset has something to undo.
    SetCountryController(7, kLocalPlayerController);
    ResetCountryControl();
    EXPECT_EQ(GetCountryController(7), kComputerController);
    EXPECT_EQ(GetCountryController(0), kComputerController);
    EXPECT_EQ(GetCountryController(1421), kComputerController);
    EXPECT_EQ(GetCountryController(kRebelSlot), kRebelController);

    SetCountryController(1263, kRemotePlayerController);
    // Slots just past the end and below 0 are ignored when written and read as the computer. Had
    // the write gone through, the local player would show up here.
    SetCountryController(kCountrySlotCount, kLocalPlayerController);
    SetCountryController(-1, kLocalPlayerController);
    EXPECT_EQ(GetCountryController(1263), kRemotePlayerController);
    EXPECT_EQ(GetCountryController(kCountrySlotCount), kComputerController);
    EXPECT_EQ(GetCountryController(-1), kComputerController);
}

TEST(CountryTableTest, TheTableHoldsOneCountryPerSlotAndTheLookupByIdFindsIt)
{
    CTQCountry country(1263);
    SetCountryAt(1263, &country);
    // One slot too far: the write must be dropped, and the lookup below gives null for it.
    SetCountryAt(kCountrySlotCount, &country);
    EXPECT_EQ(GetCountryAt(1263), &country);
    EXPECT_EQ(GetCountryObject(1263), &country);
    // An id of type 3 with the slot as its number names a country, so the general lookup has to
    // reach the same object as the table.
    EXPECT_EQ(FindStaticObject(CTQID{3, 1263}), &country);
    EXPECT_EQ(GetCountryAt(kCountrySlotCount), nullptr);
    EXPECT_EQ(GetCountryAt(-1), nullptr);
    EXPECT_EQ(GetCountryAt(1264), nullptr);
    // Tested for itself, and needed as well: the table does not own the country, which is a local
    // and would leave a dangling pointer behind.
    ClearCountryTable();
    EXPECT_EQ(GetCountryAt(1263), nullptr);
}

} // namespace
