/** @file CSpriteListTest.cpp Tests of the sprite list: it owns its members, draws them in order and offers events from the top. */
#include "graphics/CSpriteList.h"

#include "events/GenericEvents.h"
#include "graphics/RecordingDrawable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

/// A list whose members a, b, c (c last, so on top) answer the given values.
class CSpriteListTest : public testing::Test {
protected:
    // Each number is what that member returns when it is offered an event; the list takes
    // ownership of the three.
    void Fill(int a, int b, int c)
    {
        list.Append(new RecordingDrawable("a", log, a));
        list.Append(new RecordingDrawable("b", log, b));
        list.Append(new RecordingDrawable("c", log, c));
    }
    // Declared before the list, so it is destroyed after it: members deleted by the list still
    // write their "gone" entry here.
    Log log;
    CSpriteList list;
};

TEST_F(CSpriteListTest, EventsGoFromTheTopToTheFirstTaker)
{
    // The values a, b and c are the members' own answers, while answer is what the list returns: 0
    // if every member returned 0, otherwise 3, whichever nonzero value stopped the search.
    struct Case {
        const char* what;
        int a, b, c;
        int answer;
        Log offered;
        Log drawnAfter;
    };
    const Case cases[] = {
        {"nobody takes it", 0, 0, 0, 0, {"event c", "event b", "event a"}, {"draw a 7", "draw b 7", "draw c 7"}},
        {"any other answer takes it", 0, 5, 0, 3, {"event c", "event b"}, {"draw a 7", "draw b 7", "draw c 7"}},
        {"1 deletes the member", 0, 1, 0, 3, {"event c", "event b", "gone b"}, {"draw a 7", "draw c 7"}},
        {"2 brings it to the top", 2, 0, 0, 3, {"event c", "event b", "event a"}, {"draw b 7", "draw c 7", "draw a 7"}},
        {"2 from the last member leaves it last", 0, 0, 2, 3, {"event c"}, {"draw a 7", "draw b 7", "draw c 7"}},
    };
    for (const Case& c : cases) {
        // An answer of 1 or 2 deletes or reorders members, so each case needs its own list.
        CSpriteList fresh;
        log.clear();
        fresh.Append(new RecordingDrawable("a", log, c.a));
        fresh.Append(new RecordingDrawable("b", log, c.b));
        fresh.Append(new RecordingDrawable("c", log, c.c));
        CTQGenericEvent event;
        EXPECT_EQ(fresh.HandleEvent(&event), c.answer) << c.what;
        EXPECT_EQ(log, c.offered) << c.what;
        // Emptied so that the second comparison sees the drawing alone, which shows which members
        // are left and in what order.
        log.clear();
        fresh.Draw(7);
        EXPECT_EQ(log, c.drawnAfter) << c.what;
        log.clear();
    }
}

TEST_F(CSpriteListTest, TheListOwnsItsMembers)
{
    Fill(0, 0, 0);
    log.clear();
    EXPECT_EQ(list.Draw(1), 0);
    EXPECT_EQ(list.DrawReverse(1), 0);
    // Both passes land in one log, forwards and then backwards, each with the argument given to
    // the list.
    EXPECT_EQ(log, (Log{"draw a 1", "draw b 1", "draw c 1", "draw c 1", "draw b 1", "draw a 1"}));
    ASSERT_EQ(list.GetCount(), 3u);

    auto* extra = new RecordingDrawable("x", log);
    list.Append(extra);
    EXPECT_TRUE(list.Contains(extra));
    log.clear();
    list.RemoveAndDelete(extra);
    EXPECT_EQ(log, (Log{"gone x"}));
    EXPECT_FALSE(list.Contains(extra));
    EXPECT_EQ(list.GetCount(), 3u);
    {
        // The scope ends the list's life before the check; as the log is emptied just before the
        // brace, "gone y" can only come from the list's destructor.
        CSpriteList inner;
        inner.Append(new RecordingDrawable("y", log));
        log.clear();
    }
    EXPECT_EQ(log, (Log{"gone y"}));
}

} // namespace
