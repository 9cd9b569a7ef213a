/** @file LocalPlayerStateTest.cpp Tests of what the clock hears of the local player: his window-pause flag holds the game only while he exists. */
#include "core/LocalPlayerState.h"

#include <gtest/gtest.h>

namespace {

// Feeds fixed player states through a query function and checks how the separate window-pause flag
// is merged into the answer. The flag counts as an open dialog only when the query reports a
// player.
LocalPlayerState NoDialog()
{
    return LocalPlayerState{true, false, false};
}

LocalPlayerState ADialog()
{
    return LocalPlayerState{true, true, false};
}

TEST(LocalPlayerStateTest, TheWindowPauseFlagHoldsTheGameOnlyWhileALocalPlayerExists)
{
    struct Case {
        const char* what;
        LocalPlayerQuery query;
        bool windowPause;
        bool exists;
        bool dialogOpen;
    };
    const Case cases[] = {
        {"no player, no flag", nullptr, false, false, false},
        {"no player: the flag holds nothing", nullptr, true, false, false},
        {"a player, no flag", NoDialog, false, true, false},
        {"a player and the flag", NoDialog, true, true, true},
        {"a player's own dialog", ADialog, false, true, true},
    };
    for (const Case& c : cases) {
        SetLocalPlayerQuery(c.query);
        SetWindowPause(c.windowPause);
        // The flag itself stays set without a player; only the merged state ignores it.
        EXPECT_EQ(IsWindowPauseSet(), c.windowPause) << c.what;
        const LocalPlayerState state = GetLocalPlayerState();
        EXPECT_EQ(state.exists, c.exists) << c.what;
        EXPECT_EQ(state.dialogOpen, c.dialogOpen) << c.what;
    }
    // The query and the flag are global, so both are put back for the tests that follow.
    SetLocalPlayerQuery(nullptr);
    SetWindowPause(false);
}

} // namespace
