/** @file CTQCombatList.h The battles and sieges fought in one province. */
#pragma once

#include "data/CList.h"
#include "military/CTQCombat.h"

/// Stand-in until the combats arrive: a list of combats. A province's own list, made on
/// its first combat and deleted when it empties, owns its combats and deletes those
/// still listed when it goes; a passing list made to walk some combats owns none. The
/// real owning list also ends each combat before it deletes it.
class CTQCombatList : public CList<CTQCombat*> {
public:
    explicit CTQCombatList(bool owning = false) : owning_(owning ? 1 : 0) {}
    ~CTQCombatList() override
    {
        if (owning_ != 0) {
            for (CTQCombat* combat : *this) {
                delete combat;
            }
        }
    }

    CTQCombatList(const CTQCombatList&) = delete;
    CTQCombatList& operator=(const CTQCombatList&) = delete;

    bool IsOwning() const { return owning_ != 0; }

private:
    std::uint32_t owning_; ///< 1: the combats belong to the list
};
