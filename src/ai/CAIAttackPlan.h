/** @file CAIAttackPlan.h A plan that takes one enemy province with an army gathered for it. */
#pragma once

#include "ai/CAIMilitaryPlan.h"

#include <cstdint>

class CProvince;
class CTQUnit;
class CTQUnitList;

/// An attack on the target province: it works out how many divisions it wants, asks the
/// king for the missing ones, assembles its army in a gathering province near the
/// target and, once enough stand there, sends it against the target. It finishes when
/// the target is done.
class CAIAttackPlan : public CAIMilitaryPlan {
public:
    using CAIMilitaryPlan::CAIMilitaryPlan;

    /// The attack step of each AI tick.
    void Think(std::int32_t value) override;
    /// Asks for its divisions, chooses where to gather, and ticks tomorrow.
    void Start() override;
    void Stop() override;
    /// The peon goes; the plan carries on without it.
    void OnPeonCanceled(CAIAgent* peon) override;

    /// Hostile divisions in the target, and one more to beat them.
    float GetPowerAtTarget() const;
    /// The divisions it has now: its army's and its peons' armies'.
    float ComputePower();
    virtual float ComputeWantedPower();
    /// Where its army assembles: a province its country holds near the target and near
    /// the army (the unit's place, else its nearest army, else the capital); the target
    /// itself when there is none.
    CProvince* ChooseGatheringProvince(const CTQUnit* unit);
    /// Sends its army to the gathering province while it gathers, else to the target;
    /// an army that cannot go back goes to the king.
    void Engage();

    virtual bool IsTargetDone() = 0;
    /// The missing divisions asked of the king.
    virtual void RequestReinforcements() = 0;
    virtual CTQUnitList& GetArmyList() = 0;

    bool IsEngaged() const { return engaged_ != 0; }
    bool IsReady() const { return ready_ != 0; }
    float GetWantedPower() const { return wantedPower_; }
    float GetCurrentPower() const { return currentPower_; }
    CProvince* GetGatheringProvince() const { return gathering_; }

protected:
    /// Gathering ends once most of the wanted power stands at the gathering province or
    /// the target; a plan fallen below a quarter of it gathers again elsewhere.
    void UpdateGathering();
    /// The gathering province while the army gathers, else the target.
    CProvince* GetDestination() const;
    void SetEngaged(bool engaged) { engaged_ = engaged ? 1 : 0; }
    void SetGatheringProvince(CProvince* province) { gathering_ = province; }
    void SetWantedPower(float power) { wantedPower_ = power; }

private:
    std::uint32_t engaged_ = 0;
    float wantedPower_ = 0.0F;
    float currentPower_ = 0.0F;
    CProvince* gathering_ = nullptr;
    std::uint32_t ready_ = 0;
};
