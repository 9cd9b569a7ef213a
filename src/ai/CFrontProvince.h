/** @file CFrontProvince.h One province of a front, or one hostile province next to it, with the strengths and armies the front's last assessment found there. */
#pragma once

#include "military/CTQUnitList.h"

#include <cstdint>

/// A province record of a front, or a target: only the province id is kept (the
/// province is looked up when needed). Its lists name armies the record does not own;
/// each assessment rebuilds them, so they hold only until the next one.
class CFrontProvince {
public:
    explicit CFrontProvince(std::int32_t provinceId) : provinceId(provinceId) {}
    virtual ~CFrontProvince() = default;

    CFrontProvince(const CFrontProvince&) = delete;
    CFrontProvince& operator=(const CFrontProvince&) = delete;

    /// The strength of the armies of ownArmies that are not retreating.
    float GetOwnStrength() const;
    /// The strength of the armies of engagedArmies that are not retreating; an army that
    /// stands across a river from the province weighs 0.6. An army in the province itself
    /// is weighed where it came from.
    float GetHostileStrength() const;
    /// Empties both lists and zeroes every other member but the province id.
    void Reset();
    std::int32_t GetProvinceId() const { return provinceId; }

    std::int32_t provinceId;
    float ownStrength = 0.0F;
    std::int32_t attackPriority = 0; ///< the order of the targets of an attack step
    float hostileStrength = 0.0F;    ///< of the hostile armies in the land provinces next to it
    /// The front's armies in it or marching to it as their next step; for a target the
    /// hostile armies in it, and during the attack step those arriving soon.
    CTQUnitList ownArmies;
    /// Working list: armies fighting in or marching on the province.
    CTQUnitList engagedArmies;
    std::uint32_t satisfied = 0; ///< the attack on this target has gathered enough strength
    float odds = 0.0F;           ///< of the country's armies in the battle for this target
};
