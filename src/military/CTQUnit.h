/** @file CTQUnit.h An army or a fleet: the divisions that move and fight together. */
#pragma once

#include "core/CTQDynamicObject.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>
#include <vector>

class CCharacter;
class CDivision;
class CProvince;
class CTQCombat;
class CTQCountry;

/// Stand-in until the units arrive: the unit is the lockable list of its divisions
/// (which it does not own) and carries the combat it fights in, the id of its owner
/// country, the mark its country sets while it removes the unit, its retreating and
/// exiled flags, the provinces closed to it, its attrition rate on land, and what a
/// siege reads: whether it moves and its best commander; all set directly. The real
/// unit derives whether it may enter a province from its owner's war, alliance,
/// vassalage and access relations, and its attrition from the province's supply, its
/// pay and the holdings there.
class CTQUnit : public CTQDynamicObject, public CList<CDivision*> {
public:
    using CTQDynamicObject::CTQDynamicObject;

    /// The combat it fights in; null while it does not fight.
    CTQCombat* GetCombat() const { return combat_; }
    void SetCombat(CTQCombat* combat) { combat_ = combat; }
    /// The id of the owner country.
    CTQID GetOwner() const { return owner_; }
    void SetOwner(CTQID owner) { owner_ = owner; }
    /// The owner's country object; null when the owner id names no country of the table.
    CTQCountry* GetOwnerCountry() const;
    /// Whether its country has begun to remove it.
    bool IsBeingDeleted() const { return beingDeleted_ != 0; }
    void SetBeingDeleted(bool deleting) { beingDeleted_ = deleting ? 1 : 0; }
    /// Falling back from a lost battle; enemies let it pass.
    bool IsRetreating() const { return retreating_ != 0; }
    void SetRetreating(bool retreating) { retreating_ = retreating ? 1 : 0; }
    /// Standing where its owner has no access.
    bool IsExiled() const { return exiled_ != 0; }
    void SetExiled(bool exiled) { exiled_ = exiled ? 1 : 0; }
    std::uint32_t GetDivisionCount() const { return GetCount(); }

    /// Whether the owner may move the unit into the province: here every province but
    /// those closed to it.
    bool CanEnterProvince(const CProvince& province) const;
    void CloseProvince(std::int32_t provinceId) { closed_.push_back(provinceId); }
    /// The share of its troops lost each month in the province: nothing on water, the
    /// rate set here on land.
    float GetAttrition(const CProvince& province) const;
    void SetAttrition(float rate) { attrition_ = rate; }

    /// Whether it follows a path (the real unit holds the path itself).
    bool IsMoving() const { return moving_; }
    void SetMoving(bool moving) { moving_ = moving; }
    /// The commander of its divisions with the most titles; one of the reserved
    /// characters when none has a commander; null while none is set.
    CCharacter* GetBestCommander() const { return bestCommander_; }
    void SetBestCommander(CCharacter* commander) { bestCommander_ = commander; }

private:
    CTQCombat* combat_ = nullptr;
    CTQID owner_;
    std::uint32_t beingDeleted_ = 0; ///< non-zero once the country removes the unit
    std::uint32_t retreating_ = 0;
    std::uint32_t exiled_ = 0;
    std::vector<std::int32_t> closed_;
    float attrition_ = 0.0F;
    bool moving_ = false;
    CCharacter* bestCommander_ = nullptr;
};
