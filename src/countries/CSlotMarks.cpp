/** @file CSlotMarks.cpp Setting the marks and clearing those that were set. */
#include "countries/CSlotMarks.h"

void CSlotMarks::Set(std::int32_t slot, bool on)
{
    if (!IsSlot(slot) || (!on && marks_ == nullptr)) {
        return;
    }
    if (marks_ == nullptr) {
        marks_ = std::make_unique<std::array<std::uint8_t, kCountrySlotCount>>();
    }
    std::uint8_t& mark = (*marks_)[Index(slot)];
    if (!on) {
        // The slot stays listed: clearing it again costs nothing, and setting it again
        // lists it no second time.
        mark &= static_cast<std::uint8_t>(~kSet);
        return;
    }
    if ((mark & kListed) == 0) {
        listed_.push_back(static_cast<std::uint16_t>(slot));
    }
    mark = kSet | kListed;
}

void CSlotMarks::ClearAll()
{
    for (const std::uint16_t slot : listed_) {
        (*marks_)[slot] = 0;
    }
    listed_.clear();
}

void CSlotMarks::AddTo(CSlotSet& set) const
{
    for (const std::uint16_t slot : listed_) {
        if (((*marks_)[slot] & kSet) != 0) {
            set.Set(slot, true);
        }
    }
}
