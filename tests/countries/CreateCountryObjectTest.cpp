/** @file CreateCountryObjectTest.cpp Tests of the making of a country by its controller and of the country object list. */
#include "countries/CountryObjectList.h"

#include "ai/CTQAI.h"
#include "core/CTQObjectList.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CTQRebels.h"
#include "countries/CountryClasses.h"
#include "countries/CountryTable.h"
#include "data/CopyText.h"
#include "events/ClockEvents.h"
#include "events/SystemReceivers.h"
#include "support/PlayerDataFiles.h"
#include "support/RecordingSprite.h"
#include "windows/CTQPlayer.h"
#include "windows/CTQTutorial.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

/// Every class installed, the tables empty, the rebels' tag entry named; all undone after.
class CreateCountryObjectTest : public ::testing::Test {
protected:
    // Clears the global tables first, because an earlier test may have left entries in them, then
    // installs the country classes. The rebels' name is set after the tag tables are reset, so
    // that the reset cannot undo it.
    CreateCountryObjectTest()
    {
        ResetTagTables();
        ResetCountryControl();
        ClearCountryTable();
        ResetSystemReceivers();
        InstallComputerCountries();
        InstallLocalPlayerCountry();
        InstallTutorialCountry();
        CopyText(GetTagEntry(1422)->name, "The Rebels");
        WritePlayerDataFiles(folder_);
    }
    // Deletes the countries before the tag tables are reset, since each country points at the
    // palette inside its tag entry. The list may already be gone, as the first test deletes it
    // itself.
    ~CreateCountryObjectTest() override
    {
        DeleteCountryObjectList();
        // Also drops a factory installed by a test, such as the one below that captures a local
        // vector by reference and must not outlive it.
        GetCountryClasses() = CountryClasses{};
        SetSessionConnectedQuery(nullptr);
        SetTutorial(false);
        ResetSystemReceivers();
        ResetCountryControl();
        ResetTagTables();
    }

    TempDataFolder folder_;

    static std::vector<CTQObj*> Listed()
    {
        std::vector<CTQObj*> members;
        for (CTQObj* member : *GetCountryObjectList()) {
            members.push_back(member);
        }
        return members;
    }
};

// Makes the same slot again and again under different controllers, so the class changes while tag,
// name, palette and id must not. Controller 0, for example, gives a CTQAI on the host but a plain
// CTQCountry on a client, whereas controller 4 gives CTQRebels on both.
TEST_F(CreateCountryObjectTest, TheControllerChoosesTheClassAndTheSlotGivesTheIdentity)
{
    struct Case {
        std::uint32_t controller;
        bool authoritative;
        bool tutorial;
        const std::type_info& made;
    };
    const Case cases[] = {
        {0, true, false, typeid(CTQAI)},       {0, false, false, typeid(CTQCountry)},
        {1, true, false, typeid(CTQPlayer)},   {1, true, true, typeid(CTQTutorial)},
        {2, true, false, typeid(CTQCountry)},  {3, true, false, typeid(CTQCountry)},
        {4, true, false, typeid(CTQRebels)},   {4, false, false, typeid(CTQRebels)},
    };
    // Created before the loop so that it is in place when the countries make their sprites, which
    // Recorded inspects further down.
    const RecordingSprites sprites;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.controller) + (c.authoritative ? " host" : " client")
                     + (c.tutorial ? " tutorial" : ""));
        // No query means no session, which makes this machine the authoritative one. The plus sign
        // turns the lambda into a function pointer; without it the two branches would have no
        // common type.
        SetSessionConnectedQuery(c.authoritative ? nullptr : +[] { return true; });
        SetTutorial(c.tutorial);
        SetCountryController(1422, c.controller);
        CreateCountryObjectList();

        // The result tells whether this machine is authoritative, not whether a country was made:
        // a client gets false and still finds the country in its slot.
        EXPECT_EQ(CreateCountryObject(1422), c.authoritative);
        CTQCountry* country = GetCountryAt(1422);
        ASSERT_NE(country, nullptr);
        // Compares the exact dynamic type, so a class derived from the expected one would not
        // pass.
        EXPECT_EQ(typeid(*country), c.made);
        EXPECT_EQ(country->IsAI(), c.made == typeid(CTQAI));
        EXPECT_STREQ(country->GetTag(), "REBE");
        // Compares addresses: the country uses the palette in its tag entry and keeps no copy, so
        // the entry must outlive it.
        EXPECT_EQ(country->GetFlagPalette(), &GetTagEntry(1422)->palette);
        EXPECT_STREQ(country->GetName(), "The Rebels");
        EXPECT_EQ(country->GetId(), (CTQID{3, 1422}));
        EXPECT_EQ(Listed(), std::vector<CTQObj*>{country});
        ASSERT_NE(country->GetFlagSprite(), nullptr);
        EXPECT_STREQ(country->GetFlagSprite()->GetImageName(), "gfx\\map\\flag_8bit.bmp");
        EXPECT_EQ(country->GetFlagSprite()->GetFrameCount(), 31);
        EXPECT_EQ(country->GetFlagSprite()->GetPalette(), country->GetFlagPalette());
        ASSERT_NE(country->GetCoatOfArms(), nullptr);
        EXPECT_EQ(country->GetCoatOfArms()->GetWidth(), 64);
        EXPECT_EQ(country->GetCoatOfArms()->GetHeight(), 64);
        EXPECT_EQ(Recorded(*country->GetCoatOfArms()).GetDepth(), 16);

        // The list owns its countries; a deleted country empties its slot.
        DeleteCountryObjectList();
        EXPECT_EQ(GetCountryAt(1422), nullptr);
    }
}

TEST_F(CreateCountryObjectTest, ADeletedCountryLeavesItsSlotEmpty)
{
    CreateCountryObject(1263);
    CreateCountryObject(1264);
    CTQCountry* deleted = GetCountryAt(1263);
    // The pointer is dead after this call, so the checks go through the slot table. The
    // neighbouring slot shows that only the one country went.
    GetCountryObjectList()->RemoveAndDelete(deleted);
    EXPECT_EQ(GetCountryAt(1263), nullptr);
    EXPECT_NE(GetCountryAt(1264), nullptr);
}

TEST_F(CreateCountryObjectTest, ATakenSlotOrOneOutsideTheTableIsLeftAsItIs)
{
    CreateCountryObject(1263);
    CTQCountry* first = GetCountryAt(1263);
    // One slot already taken, one just past the rebels' 1422 and one below zero. All three answer
    // true, yet neither the list nor the first country changes.
    for (const std::int32_t slot : {1263, 1423, -1}) {
        EXPECT_TRUE(CreateCountryObject(slot)) << slot;
        EXPECT_EQ(GetCountryAt(1263), first) << slot;
        EXPECT_EQ(Listed(), std::vector<CTQObj*>{first}) << slot;
    }
}

TEST_F(CreateCountryObjectTest, TheDayReachesTheCountriesThroughTheRouterNewestFirst)
{
    /// A computer's country that notes its slot when its day comes.
    class DayCountry : public CTQCountry {
    public:
        // Takes no slot: CreateCountryObject gives the country its identity after the factory
        // returns, which is why TimerDay can report the slot from GetId.
        explicit DayCountry(std::vector<std::int32_t>& days) : days_(days) {}
        int TimerDay(CTQEvent*) override
        {
            days_.push_back(GetId().number);
            return 0;
        }

    private:
        std::vector<std::int32_t>& days_;
    };
    std::vector<std::int32_t> days;
    GetCountryClasses().computer = [&days](std::int32_t) { return new DayCountry(days); };
    SetGameRunning(true);
    GetSystemReceivers().game.hasStarted = [] { return true; };
    // The slots are made in an unsorted order, so the expected 2, 1300, 5 can only be the reverse
    // of creation and not a sort by number.
    for (const std::int32_t slot : {5, 1300, 2}) {
        CreateCountryObject(slot);
    }

    CTQTimerEvent day;
    day.SetType(22);
    day.SetReceiver(CTQID{0xFFFF, -1});
    EXPECT_EQ(day.Process(), 0);
    EXPECT_EQ(days, (std::vector<std::int32_t>{2, 1300, 5}));
    // The fixture does not reset this flag, so the test has to do it itself.
    SetGameRunning(false);
}

} // namespace
