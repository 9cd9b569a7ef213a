/** @file CFront.h A computer country's command of one stretch of its border: its provinces and the armies that hold them. */
#pragma once

#include "ai/CAIPlan.h"
#include "ai/CFrontProvince.h"
#include "data/CList.h"
#include "military/CTQArmyList.h"

#include <cstdint>
#include <string>

class CTQLandArea;

/// A front: a defend plan of the king holding province records in the order the king
/// added them (it deletes them) and the armies assigned to them. Stand-in for the king
/// until the fronts' own thinking arrives: it lives, joins, takes and gives up armies,
/// and counts its thinks; its assessment leaves every strength at 0.
class CFront : public CList<CFrontProvince*>, public CAIPlan {
public:
    explicit CFront(CAIKing* king) : CAIPlan(king) {}
    /// Deletes its records; no province keeps pointing at it.
    ~CFront() override;

    void Think(std::int32_t value) override;
    /// Priority 1000, the first think tomorrow.
    void Start() override;
    /// Leaves the king's list, gives its armies to an active king, lets go of its provinces.
    void Stop() override;
    bool IsFront() const override { return true; }
    /// Only releases the peon: a front does not give up with it.
    void OnPeonCanceled(CAIAgent* peon) override { ReleasePeon(peon); }
    CTQUnitList* GetUnitList() override { return &armies_; }
    bool TakeUnit(CTQUnit* unit) override;
    void DropUnit(CTQUnit* unit) override { armies_.Remove(unit); }
    std::int32_t GetPlanType() const override { return kPlanDefend; }
    bool CanReleaseUnits() const override { return true; }

    /// Takes over the other front's provinces and armies, and cancels it.
    void Join(CFront* other);
    CFrontProvince* FindProvince(std::int32_t provinceId);
    /// The land area of its first province that has one; null for none.
    CTQLandArea* GetArea() const;
    void SetArea(CTQLandArea* area) { area_ = area; }
    /// The army it can spare best; null for none.
    CTQUnit* PickArmyToRelease();
    void Assess() {}
    void OnControlChange(std::int32_t) {}
    /// Its provinces' names joined by "-".
    std::string GetProvinceNames() const;

    CTQArmyList& GetArmies() { return armies_; }
    bool IsBusy() const { return busy_ != 0; }
    std::int32_t GetThinkCount() const { return thinkCount_; }
    std::int32_t GetHostileDivisions() const { return hostileDivisions_; }
    float GetOwnStrength() const { return ownStrength_; }
    float GetHostileStrength() const { return hostileStrength_; }
    bool FacesHuman() const { return facesHuman_ != 0; }

private:
    std::uint32_t busy_ = 0;
    CTQArmyList armies_;
    std::int32_t hostileDivisions_ = 0;
    float ownStrength_ = 0.0F;
    float hostileStrength_ = 0.0F;
    CTQLandArea* area_ = nullptr;
    std::uint32_t facesHuman_ = 1;
    std::int32_t thinkCount_ = 0;
};
