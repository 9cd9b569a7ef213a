/** @file CAIInvasionPlan.h A land attack on a coastal province the country does not control, valued by its invasion preferences. */
#pragma once

#include "ai/CAILandAttackPlan.h"

#include <cstdint>

/// An invasion: a coastal target valued by the country's invasion preferences, taken
/// with every army offered. The country runs few at a time: an invasion gives up when
/// more than four run, when a peon of its own gave up, or when the capital's area is
/// threatened by more than one front.
class CAIInvasionPlan : public CAILandAttackPlan {
public:
    using CAILandAttackPlan::CAILandAttackPlan;

    /// The invasion think of each AI tick.
    void Think(std::int32_t value) override;
    /// Counted among the king's running invasions while it runs.
    void Start() override;
    void Stop() override;
    void Finish() override;
    void Cancel() override;
    void OnPeonCanceled(CAIAgent* peon) override;
    /// Takes every army offered and sends it to gather, or to the target.
    bool TakeUnit(CTQUnit* unit) override;
    std::int32_t GetPlanType() const override { return kPlanInvasion; }
    CAIMilitaryPlan* Clone(CAIKing* owner) override;
    /// Values the target by the invasion preferences; a target it cannot land on, or
    /// holds already, is refused (-1.0) and not kept.
    void Init(CProvince* target) override;
    /// The divisions at the target and one more, and with a larger area a share of those
    /// around it.
    float ComputeWantedPower() override;
    /// The target's controller is no longer at war with the country.
    bool IsTargetDone() override;

    bool IsPeonCanceled() const { return peonCanceled_ != 0; }

private:
    std::uint32_t peonCanceled_ = 0;
};
