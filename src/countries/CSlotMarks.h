/** @file CSlotMarks.h One mark per country slot, cleared in the time it takes to clear the marks that were set. */
#pragma once

#include "core/TagTable.h"
#include "countries/CSlotSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// A table of one mark per country slot that remembers the slots it marked, so that
/// clearing it costs what was marked rather than the whole table: every country clears
/// its truce, alliance and at-war-with marks every day, and holds few of them. The
/// table itself is made at the first mark; until then the object is small, so that the
/// daily passes find a country's tables side by side.
class CSlotMarks {
public:
    /// False for a slot outside the table.
    bool IsSet(std::int32_t slot) const
    {
        return marks_ != nullptr && IsSlot(slot) && ((*marks_)[Index(slot)] & kSet) != 0;
    }
    /// Sets or clears the slot's mark; a slot outside the table is not written.
    void Set(std::int32_t slot, bool on);
    /// Clears every mark.
    void ClearAll();
    /// Adds the marked slots to the set.
    void AddTo(CSlotSet& set) const;

private:
    static constexpr std::uint8_t kSet = 1;
    static constexpr std::uint8_t kListed = 2; ///< the slot is in listed_: set at some time since the last ClearAll

    static bool IsSlot(std::int32_t slot) { return slot >= 0 && slot < kCountrySlotCount; }
    static std::size_t Index(std::int32_t slot) { return static_cast<std::size_t>(slot); }

    std::vector<std::uint16_t> listed_; ///< each slot once, however often it was set and cleared
    std::unique_ptr<std::array<std::uint8_t, kCountrySlotCount>> marks_; ///< null until the first mark
};
