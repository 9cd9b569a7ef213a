/** @file CTQUnit.h An army or a fleet: the divisions that move and fight together. */
#pragma once

#include "core/CTQDynamicObject.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

class CDivision;
class CTQCombat;

/// Stand-in until the units arrive: the unit is the lockable list of its divisions
/// (which it does not own) and carries the combat it fights in, the id of its owner
/// country and the mark its country sets while it removes the unit; all set directly.
class CTQUnit : public CTQDynamicObject, public CList<CDivision*> {
public:
    using CTQDynamicObject::CTQDynamicObject;

    /// The combat it fights in; null while it does not fight.
    CTQCombat* GetCombat() const { return combat_; }
    void SetCombat(CTQCombat* combat) { combat_ = combat; }
    /// The id of the owner country.
    CTQID GetOwner() const { return owner_; }
    void SetOwner(CTQID owner) { owner_ = owner; }
    /// Whether its country has begun to remove it.
    bool IsBeingDeleted() const { return beingDeleted_ != 0; }
    void SetBeingDeleted(bool deleting) { beingDeleted_ = deleting ? 1 : 0; }

private:
    CTQCombat* combat_ = nullptr;
    CTQID owner_;
    std::uint32_t beingDeleted_ = 0; ///< non-zero once the country removes the unit
};
