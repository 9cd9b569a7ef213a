/** @file CDisplayListTest.cpp Tests of the display list: its order of layers, its event walk and the animation ticks. */
#include "graphics/CDisplayList.h"

#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "graphics/RecordingDrawable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Drawables write "draw", "event" and "gone" lines into the shared log, and the tests compare that
// log with the order they expect. The members' order matters: they are destroyed from the last up,
// so the kept drawables go first, while the list and the log they write to still exist.
class CDisplayListTest : public testing::Test {
protected:
    /// A drawable the test owns (the list never does), made on the heap so the list may delete it.
    RecordingDrawable* Make(const char* name, int answer = 0)
    {
        return new RecordingDrawable(name, log, answer);
    }
    Log Drawn()
    {
        log.clear();
        list.Draw(0);
        return log;
    }
    int Offer()
    {
        log.clear();
        CTQAnimTickEvent event;
        return list.HandleEvent(&event);
    }

    Log log;
    CDisplayList list;
    // Owns the drawables that outlive their entries. One that the list is to delete, such as
    // "done" or "owned", must stay out of here, or it would be deleted twice.
    std::vector<std::unique_ptr<RecordingDrawable>> kept;
};

TEST_F(CDisplayListTest, LayersDrawLowestFirstAndTheNewestBelowItsEquals)
{
    RecordingDrawable* a = Make("A");
    RecordingDrawable* b = Make("B");
    RecordingDrawable* low = Make("low");
    RecordingDrawable* top = Make("top");
    kept.emplace_back(a), kept.emplace_back(b), kept.emplace_back(low), kept.emplace_back(top);
    list.Add(a, 100, 0);
    list.Add(top, 9000, 5);
    list.Add(b, 100, 2);
    list.Add(low, 50, 4);
    // The number in each line is the pass, not the layer. A and B share layer 100, and B, added
    // later, is drawn before A and so lies below it.
    EXPECT_EQ(Drawn(), (Log{"draw low 4", "draw B 2", "draw A 0", "draw top 5"}));
}

TEST_F(CDisplayListTest, OnlyPassZeroSeesEventsFromTheTopAndOnlyOneEndsTheWalk)
{
    RecordingDrawable* map = Make("map", 0);
    RecordingDrawable* taker = Make("taker", 3);
    RecordingDrawable* hidden = Make("hidden", 3);
    kept.emplace_back(map), kept.emplace_back(taker), kept.emplace_back(hidden);
    list.Add(map, 100, 0);
    list.Add(taker, 1000, 0);
    list.Add(hidden, 2500, 2);
    // An answer of 3 lets the walk go on; the pass-2 entry is never offered.
    EXPECT_EQ(Offer(), 0);
    EXPECT_EQ(log, (Log{"event taker", "event map"}));

    // An answer of 1 deletes the drawable with every entry of it and ends the walk.
    RecordingDrawable* done = Make("done", 1);
    list.Add(done, 500, 0);
    list.Add(done, 600, 4);
    // From the top the walk meets taker at 1000, skips the entry at 600 for its pass 4, and ends
    // at 500, so map at 100 is never asked. All three entries of "done" go, leaving 6 - 3 = 3.
    list.Add(done, 300, 0);
    ASSERT_EQ(list.GetCount(), 6u);
    EXPECT_EQ(Offer(), 3);
    EXPECT_EQ(log, (Log{"event taker", "event done", "gone done"}));
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(Drawn(), (Log{"draw map 0", "draw taker 0", "draw hidden 2"}));
}

TEST_F(CDisplayListTest, EntriesAreRemovedAndMovedByDrawableAndPass)
{
    RecordingDrawable* map = Make("map");
    kept.emplace_back(map);
    RecordingDrawable* other = Make("other");
    kept.emplace_back(other);
    list.Add(map, 100, 0);
    list.Add(other, 200, 0);
    list.Add(map, 250, 2);
    list.Add(map, 500, 4);

    // Moving under a pass the drawable does not have changes nothing.
    list.Move(map, 1000, 3);
    EXPECT_EQ(Drawn(), (Log{"draw map 0", "draw other 0", "draw map 2", "draw map 4"}));
    // Only the pass 4 entry moves, from 500 to 150, which puts it between map at 100 and other at
    // 200; the pass 2 entry stays at 250.
    list.Move(map, 150, 4);
    EXPECT_EQ(Drawn(), (Log{"draw map 0", "draw map 4", "draw other 0", "draw map 2"}));

    EXPECT_EQ(list.RemoveEntry(map, 3), 0);
    EXPECT_EQ(list.RemoveEntry(map, 4), 1);
    EXPECT_EQ(Drawn(), (Log{"draw map 0", "draw other 0", "draw map 2"}));
    // Takes out the entries left under passes 0 and 2 together, without deleting the drawable,
    // which kept still owns.
    list.Remove(map);
    EXPECT_EQ(Drawn(), (Log{"draw other 0"}));

    RecordingDrawable* owned = Make("owned");
    list.Add(owned, 10, 1);
    list.Add(owned, 20, 0);
    EXPECT_EQ(list.RemoveAndDelete(owned, 2), 0); // not under that pass: kept
    log.clear();
    // A match under pass 0 deletes the drawable, so its entry under pass 1 has to go too, or the
    // next draw would reach a deleted object.
    EXPECT_EQ(list.RemoveAndDelete(owned, 0), 1);
    EXPECT_EQ(log, (Log{"gone owned"}));
    EXPECT_EQ(Drawn(), (Log{"draw other 0"}));
}

TEST_F(CDisplayListTest, ADrawableMayLeaveOrJoinTheListWhileItIsWalked)
{
    RecordingDrawable* popup = Make("popup");
    RecordingDrawable* map = Make("map");
    RecordingDrawable* arrow = Make("arrow");
    kept.emplace_back(popup), kept.emplace_back(map), kept.emplace_back(arrow);
    list.Add(map, 100, 0);
    list.Add(popup, 8999, 0);
    // Map is removed before the walk gets to it, while arrow joins at 350, below the popup's 8999,
    // and is still offered the same event.
    popup->onEvent = [&] {
        list.Remove(popup);
        list.Remove(map);
        list.Add(arrow, 350, 0);
        return 3;
    };
    EXPECT_EQ(Offer(), 0);
    EXPECT_EQ(log, (Log{"event popup", "event arrow"}));
    map->onDraw = [&] { list.RemoveEntry(map, 0); };
    list.Add(map, 100, 0);
    EXPECT_EQ(Drawn(), (Log{"draw map 0", "draw arrow 0"}));
    EXPECT_EQ(Drawn(), (Log{"draw arrow 0"}));
}

TEST(CDisplayListHookTest, TheAnimationTicksGoToTheDisplayListAlone)
{
    Log log;
    // Would log "game" if a tick came here. The log is never cleared, so the check below covers
    // the first tick as well.
    GetSystemReceivers().game.handleEvent = [&](CTQEvent*) {
        log.push_back("game");
        return 0;
    };
    CTQAnimTickEvent ticks;
    ticks.SetType(CTQEVT_TICK_ANIMATIONS);
    EXPECT_EQ(ticks.Process(), 0); // no display list

    CDisplayList* list = CreateDisplayList();
    ASSERT_EQ(GetDisplayList(), list);
    auto* done = new RecordingDrawable("sprite", log, 1);
    list->Add(done, 401, 0);
    EXPECT_EQ(ticks.Process(), 3);
    EXPECT_EQ(log, (Log{"event sprite", "gone sprite"}));
    DeleteDisplayList();
    EXPECT_EQ(GetDisplayList(), nullptr);
    EXPECT_EQ(ticks.Process(), 0);
    // The handler holds a reference to the local log, so it must be gone before this test returns.
    ResetSystemReceivers();
}

} // namespace
