/** @file CGameLogEntryPropertiesTest.cpp Tests of a history line's right click: the properties dialog of its message type on the interface's windows, none for a line of no type. */
#include "windows/CGameLogEntry.h"

#include "widgets/CMessageProp.h"
#include "widgets/MessageBoxFixture.h"
#include "widgets/MessageTypeTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using namespace message_box_test;

// SetUp empties the message type table and supplies one radio button picture and three texts. Line
// makes a history line, and Windows and Newest read what a click left in the interface's window
// list, since HandleEvent itself returns just an int.
class GameLogEntryPropertiesTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        ResetMessageTypes();
        folder_.Write("gfx/settings/btn_radio.bmp", FlatBitmap(32, 8, {200, 0, 0}));
        Texts({{"OK", "OK"}, {"CANCEL", "CANCEL"}, {"DEFAULT", "DEFAULT"}});
    }
    void TearDown() override
    {
        // The message types outlive a test, so they are reset here as well as in SetUp.
        ResetMessageTypes();
        MessageBoxFixture::TearDown();
    }

    std::unique_ptr<CGameLogEntry> Line(std::int32_t type) const
    {
        // The line is 300 wide from x 20, so a pointer at (40, 33) hits it and one at x 400 is
        // past its right edge.
        auto entry = std::make_unique<CGameLogEntry>(fonts_.front().get(), "a line", nullptr, 300, 0);
        entry->SetMessageType(type);
        entry->SetPosition(20, 30);
        return entry;
    }
    static std::uint32_t Windows() { return GetInterface()->GetWindows().GetCount(); }
    /// The newest window, drawn on top.
    static CMessageProp* Newest()
    {
        // The predicate accepts any window, so the last of the list is found. The cast gives null
        // when that window is of another kind.
        return dynamic_cast<CMessageProp*>(
            GetInterface()->GetWindows().FindLast([](CDrawable&) { return true; }));
    }
};

TEST_F(GameLogEntryPropertiesTest, EachRightReleaseOnALineOfATypeOpensAnotherDialogAtThePointer)
{
    const auto line = Line(5);
    const auto release = Input(CTQEVT_MOUSERBUP, 40, 33);
    EXPECT_EQ(line->HandleEvent(release.get()), 3);
    ASSERT_EQ(Windows(), 1u);
    CMessageProp* dialog = Newest();
    ASSERT_NE(dialog, nullptr);
    // Addresses are compared: the dialog must refer to the table's own row, not to a copy of it.
    EXPECT_EQ(&dialog->GetRow(), &MessageTypeTable()[5]);
    EXPECT_EQ(dialog->GetX(), 40);
    EXPECT_EQ(dialog->GetY(), 33);

    // The same event object again: the open dialog neither swallows the second release nor is
    // reused for it.
    EXPECT_EQ(line->HandleEvent(release.get()), 3);
    EXPECT_EQ(Windows(), 2u);
    EXPECT_NE(Newest(), dialog);
    // Outside the line: nothing.
    const auto outside = Input(CTQEVT_MOUSERBUP, 400, 33);
    EXPECT_EQ(line->HandleEvent(outside.get()), 0);
    EXPECT_EQ(Windows(), 2u);
}

TEST_F(GameLogEntryPropertiesTest, ALineOfNoTypeOrOfATypeTheTableDoesNotKnowTakesTheClickAndOpensNothing)
{
    // One value below the table, the first index past its end, and a further negative one.
    for (const std::int32_t type : {-1, static_cast<std::int32_t>(kMessageTypeCount), -5}) {
        const auto line = Line(type);
        const auto release = Input(CTQEVT_MOUSERBUP, 40, 33);
        EXPECT_EQ(line->HandleEvent(release.get()), 3) << type;
        EXPECT_EQ(Windows(), 0u) << type;
    }
}

} // namespace
