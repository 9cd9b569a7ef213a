/** @file CAILandAttackPlan.h An attack plan that reaches its target over land with an army of its own. */
#pragma once

#include "ai/CAIAttackPlan.h"
#include "military/CTQArmyList.h"

#include <cstdint>

class CTQLandArea;

/// A land attack: its army marches to the target by land; a target whose enemies have
/// gone is done, and the army moves on to the province it went to when that one is
/// worth taking.
class CAILandAttackPlan : public CAIAttackPlan {
public:
    using CAIAttackPlan::CAIAttackPlan;

    /// The land think of each AI tick.
    void Think(std::int32_t value) override;
    /// An army of its own left a done target.
    void OnUnitEnteredProvince(CTQUnit* unit) override;
    /// An army of its own met the enemy.
    void OnCombatStarted(CTQUnit* unit) override;
    bool IsRunning() const override { return IsActive(); }
    CTQUnitList* GetUnitList() override { return &armies_; }
    /// Enlists the army unless it already has half as much again as it wants.
    bool TakeUnit(CTQUnit* unit) override;
    void DropUnit(CTQUnit* unit) override;
    std::int32_t GetPlanType() const override { return 2; }
    CAIMilitaryPlan* Clone(CAIKing* owner) override;
    void Init(CProvince* target) override { Init(target, nullptr); }
    /// Values the target; an area given refuses a target of another land area.
    void Init(CProvince* target, CTQLandArea* area);

    bool IsTargetDone() override;
    /// A land province its country may enter, and then only with a chance of 40 in 100.
    bool IsSuitableTarget(const CProvince& province) const;
    void RequestReinforcements() override;
    CTQUnitList& GetArmyList() override { return armies_; }

private:
    CTQArmyList armies_;
};
