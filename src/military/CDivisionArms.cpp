/** @file CDivisionArms.cpp One walk over a division's advances for the best weapon and armour of every troop type. */
#include "military/CDivisionArms.h"

#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"

#include <cstddef>

// Keeps the best weapon and the best armour advance of each troop type, so that the getters are
// plain lookups. Update compares the given advances and the table's version with those of the last
// walk and returns at once when both match; otherwise it clears the results and walks the advances
// again. The getters refresh nothing, so Update has to run before them.
void CDivisionArms::Update(const CAdvanceTuple& advances)
{
    const std::uint32_t version = GetAdvanceTableVersion();
    // known_ forces the first walk: without it an empty set of advances at table version 0 would
    // match the initial fields.
    if (known_ && tableVersion_ == version && advances_ == advances) {
        return;
    }
    weapons_ = {};
    armours_ = {};
    // Ascending, and only a strictly greater value replaces the best: the lower
    // advance keeps a tie.
    advances.ForEachAdvance([this](int index) {
        const CAdvanceType* advance = GetAdvanceType(index);
        if (advance == nullptr) {
            return;
        }
        for (int type = 0; type < kTroopTypeCount; ++type) {
            const auto slot = static_cast<std::size_t>(type);
            const float weapon = advance->GetWeapon() != nullptr ? advance->GetWeapon()->GetValue(type) : 0.0F;
            // The best starts at 0, so a value of 0 or less never enters and the advance stays
            // null, which callers take as having none.
            if (weapon > weapons_[slot].value) {
                weapons_[slot] = {advance, weapon};
            }
            const float armour = advance->GetArmor() != nullptr ? advance->GetArmor()->GetValue(type) : 0.0F;
            if (armour > armours_[slot].value) {
                armours_[slot] = {advance, armour};
            }
        }
    });
    advances_ = advances;
    tableVersion_ = version;
    known_ = true;
}

const CAdvanceType* CDivisionArms::GetWeapon(int type) const
{
    return IsTroopType(type) ? weapons_[static_cast<std::size_t>(type)].advance : nullptr;
}

const CAdvanceType* CDivisionArms::GetArmour(int type) const
{
    return IsTroopType(type) ? armours_[static_cast<std::size_t>(type)].advance : nullptr;
}

float CDivisionArms::GetWeaponValue(int type) const
{
    return IsTroopType(type) ? weapons_[static_cast<std::size_t>(type)].value : 0.0F;
}

float CDivisionArms::GetArmourValue(int type) const
{
    return IsTroopType(type) ? armours_[static_cast<std::size_t>(type)].value : 0.0F;
}
