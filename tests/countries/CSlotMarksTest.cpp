/** @file CSlotMarksTest.cpp The per-slot mark table: clearing the marks that were set leaves what a full clear leaves, and the marked slots are handed on. */
#include "countries/CSlotMarks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kClearAll = -100;

/// One step of a script: mark or unmark a slot, or clear everything.
struct Step {
    std::int32_t slot; ///< kClearAll for the day's clear
    bool on;
};

TEST(CSlotMarks, ClearingTheMarksThatWereSetLeavesWhatAFullClearLeaves)
{
    // Each step is applied to the table and to a plain array that a clear fills with
    // zeros; after every step both must agree on every slot, the edges included.
    const Step script[] = {
        {7, false},     // clearing before the first mark
        {5, true},      {0, true},       {1422, true}, {5, true},   // a slot marked twice
        {-1, true},     {1423, true},    // outside the table: not written
        {kClearAll, false},
        {7, true},      {7, false},      {7, true},    // set, cleared and set again within one day
        {9, true},      {9, false},      // set and cleared within one day
        {kClearAll, false},
        {7, true},      // a slot listed the day before
        {kClearAll, false},
        {3, true},      // a mark left from the day before ...
        {kClearAll, false},
        {kClearAll, false}, // ... and a day that marks nothing
        {11, false},    {1422, true},    {0, true},
        {kClearAll, false},
    };
    CSlotMarks marks;
    std::array<bool, kCountrySlotCount> expected = {};
    int index = 0;
    for (const Step& step : script) {
        if (step.slot == kClearAll) {
            marks.ClearAll();
            expected.fill(false);
        } else {
            marks.Set(step.slot, step.on);
            if (step.slot >= 0 && step.slot < kCountrySlotCount) {
                expected[static_cast<std::size_t>(step.slot)] = step.on;
            }
        }
        // The marks added to a set are the marked slots, whatever was set and cleared since.
        CSlotSet added;
        marks.AddTo(added);
        for (std::int32_t slot = -1; slot <= kCountrySlotCount; ++slot) {
            const bool inTable = slot >= 0 && slot < kCountrySlotCount;
            ASSERT_EQ(marks.IsSet(slot), inTable && expected[static_cast<std::size_t>(slot)])
                << "slot " << slot << " after step " << index;
            ASSERT_EQ(added.Test(slot), inTable && expected[static_cast<std::size_t>(slot)])
                << "slot " << slot << " added after step " << index;
        }
        ++index;
    }
}

} // namespace
