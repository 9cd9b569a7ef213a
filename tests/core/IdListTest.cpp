/** @file IdListTest.cpp Lists of ids, dates and dated ids find their elements by every field. */
#include "core/CDate.h"
#include "core/CTQTimeID.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <gtest/gtest.h>

// Fills lists with plain values and looks them up by value, never by address, so Contains and
// Remove depend on the element types' equality. A field left out of that equality would make two
// different ids or dates count as the same element.
TEST(IdListTest, IdsMatchOnTypeAndNumber)
{
    CList<CTQID> ids;
    ids.AddTail(CTQID{6, 100});
    ids.AddTail(CTQID{7, 100});
    EXPECT_TRUE(ids.Contains(CTQID{7, 100}));
    EXPECT_FALSE(ids.Contains(CTQID{8, 100}));
    EXPECT_FALSE(ids.Contains(CTQID{6, -100}));
    // Remove reports how many elements it took out, here one of the two.
    EXPECT_EQ(ids.Remove(CTQID{6, 100}), 1);
    EXPECT_EQ(ids.GetCount(), 1u);
    EXPECT_EQ(ids.GetHead()->data, (CTQID{7, 100}));
}

TEST(IdListTest, DatesAndDatedIdsMatchOnEveryField)
{
    CList<CDate> dates;
    dates.AddTail(CDate(3, 4, 1100));
    EXPECT_TRUE(dates.Contains(CDate(3, 4, 1100)));
    EXPECT_FALSE(dates.Contains(CDate(3, 5, 1100)));

    CList<CTQTimeID> happened;
    happened.AddTail(CTQTimeID{CDate(0, 0, 1066), CTQID{17, 5}});
    // Each case differs from the stored element in exactly one field.
    const CTQTimeID cases[] = {
        {CDate(1, 0, 1066), CTQID{17, 5}},
        {CDate(0, 1, 1066), CTQID{17, 5}},
        {CDate(0, 0, 1067), CTQID{17, 5}},
        {CDate(0, 0, 1066), CTQID{18, 5}},
        {CDate(0, 0, 1066), CTQID{17, 6}},
    };
    for (const CTQTimeID& other : cases) {
        EXPECT_FALSE(happened.Contains(other));
    }
    EXPECT_TRUE(happened.Contains(CTQTimeID{CDate(0, 0, 1066), CTQID{17, 5}}));
}
