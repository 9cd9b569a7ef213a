/** @file MessageTypeTableTest.cpp Tests of the message types' defaults. */
#include "widgets/MessageTypeTable.h"

#include "support/MessageTypeDefaults.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MessageTypeTableTest, ChoiceGivesTheThreeDefaultFlags)
{
    struct Case {
        MessageChoice choice;
        std::uint32_t display, box, pause;
    };
    const Case cases[] = {
        {MessageChoice::DoNotDisplay, 0, 0, 0},
        {MessageChoice::DisplayInLog, 1, 0, 0},
        {MessageChoice::DisplayInBox, 1, 1, 0},
        {MessageChoice::DisplayPause, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const MessageChoiceFlags flags = FlagsOfMessageChoice(c.choice);
        EXPECT_EQ(flags.display, c.display);
        EXPECT_EQ(flags.box, c.box);
        EXPECT_EQ(flags.pause, c.pause);
    }
}

TEST(MessageTypeTableTest, RowsStartAtTheirDefaults)
{
    const auto& table = MessageTypeTable();
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        SCOPED_TRACE(i);
        const SMessageType& row = table[i];
        EXPECT_EQ(row.id, i);
        ASSERT_NE(row.key, nullptr);
        EXPECT_EQ(row.displayFlag, row.displayDefault);
        EXPECT_EQ(row.boxFlag, row.boxDefault);
        EXPECT_EQ(row.pauseFlag, row.pauseDefault);
        // A box or a pause only makes sense for a shown type.
        EXPECT_LE(row.boxDefault, row.displayDefault);
        EXPECT_LE(row.pauseDefault, row.boxDefault);
        // Requests are answered in a box, never just logged.
        if (row.displayKind == 4) {
            EXPECT_EQ(row.boxDefault, 1u);
        }
    }
    EXPECT_STREQ(table[0].key, "TUTORIAL");
    EXPECT_STREQ(table[93].key, "CRUSADESWON");
    // Not shown by default: battles of others, and pregnancies, births and marriage
    // answers of characters outside the realm.
    for (std::size_t type : {18, 32, 35, 59, 62}) {
        EXPECT_EQ(table[type].displayDefault, 0u) << table[type].key;
    }
}

TEST(MessageTypeTableTest, EveryTypeDefaultsToItsOwnChoice)
{
    const auto& table = MessageTypeTable();
    for (std::size_t type = 0; type < kMessageTypeCount; ++type) {
        const DefaultMessageFlags expected = DefaultFlagsOfType(type);
        EXPECT_EQ(table[type].displayDefault, expected.display) << table[type].key;
        EXPECT_EQ(table[type].boxDefault, expected.box) << table[type].key;
        EXPECT_EQ(table[type].pauseDefault, expected.pause) << table[type].key;
    }
}

} // namespace
