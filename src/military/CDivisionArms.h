/** @file CDivisionArms.h The best weapon and armour of each troop type that a division's advances give, kept until the advances or the advance table change. */
#pragma once

#include "military/TroopTypes.h"
#include "realm/CAdvanceTuple.h"

#include <array>
#include <cstdint>

class CAdvanceType;

/// Every country weighs its divisions' attack and defence every day, and a division's
/// advances change only by event: one walk over the advances finds the best weapon and
/// armour of all seven troop types, and the walk is made again only when the set of
/// advances or a record of the advance table has changed since. Owns nothing.
class CDivisionArms {
public:
    /// Walks the advances again when they are not the ones of the last walk, or the
    /// advance table has changed since.
    void Update(const CAdvanceTuple& advances);

    /// The held advance whose weapon (armour) gives the type the greatest value above
    /// 0; the lower advance on a tie; null when none does and outside 0..6.
    const CAdvanceType* GetWeapon(int type) const;
    const CAdvanceType* GetArmour(int type) const;
    /// The value that advance gives the type; 0 without one.
    float GetWeaponValue(int type) const;
    float GetArmourValue(int type) const;

private:
    struct Best {
        const CAdvanceType* advance = nullptr;
        float value = 0.0F;
    };

    bool known_ = false;
    std::uint32_t tableVersion_ = 0;
    CAdvanceTuple advances_;
    std::array<Best, kTroopTypeCount> weapons_{};
    std::array<Best, kTroopTypeCount> armours_{};
};
