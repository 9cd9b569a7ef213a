/** @file CAIMilitaryPlan.h A plan with a target province, made from a prototype. */
#pragma once

#include "ai/CAIPlan.h"

#include <cstdint>

class CProvince;

/// A plan against or for one province. The ministers make such plans by cloning a
/// prototype, initialising it with a target and starting it when its priority is usable.
class CAIMilitaryPlan : public CAIPlan {
public:
    using CAIPlan::CAIPlan;

    void Kill() override;
    void Start() override;
    void Finish() override;
    void Cancel() override;
    bool CanReleaseUnits() const override { return true; }
    CAIMilitaryPlan* GetMilitaryPlan() override { return this; }

    /// A new plan of the same class for the king; null for a class that cannot be cloned.
    virtual CAIMilitaryPlan* Clone(CAIKing* owner);
    /// Priority 1.0 and the target.
    virtual void Init(CProvince* target);

    CProvince* GetTargetProvince() const { return target_; }
    /// The target's id; 0 without a target.
    std::int32_t GetTargetProvinceId() const;

protected:
    /// A plan that moves on to a new target keeps its priority.
    void SetTargetProvince(CProvince* target) { target_ = target; }

private:
    CProvince* target_ = nullptr;
};
