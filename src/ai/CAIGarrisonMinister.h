/** @file CAIGarrisonMinister.h The king's minister of the armies that guard the realm rather than a front. */
#pragma once

#include "ai/CAIPlan.h"
#include "data/CTQID.h"
#include "military/CTQArmyList.h"

#include <cstdint>

/// The garrison minister: a defend plan of the king that commands the armies the king
/// hands it and offers them back when a front or the king wants one near a province.
class CAIGarrisonMinister : public CAIPlan {
public:
    explicit CAIGarrisonMinister(CAIKing* king) : CAIPlan(king) {}

    /// Thinks every 4 to 6 days.
    void Think(std::int32_t value) override;
    /// Priority 100; the first think in 1 to 3 days.
    void Start() override;
    bool IsGarrison() const override { return true; }
    /// It keeps its sub-agents whatever becomes of them.
    void OnPeonFinished(CAIAgent*) override {}
    void OnPeonCanceled(CAIAgent*) override {}
    CTQUnitList* GetUnitList() override { return &armies_; }
    /// Takes command of the army unless it has it already; true.
    bool TakeUnit(CTQUnit* unit) override;
    void DropUnit(CTQUnit* unit) override;
    std::int32_t GetPlanType() const override { return kPlanDefend; }
    bool CanReleaseUnits() const override { return true; }

    /// The task force is given up; every army, or with keepCapital every army outside
    /// the capital, is offered to the king.
    void ReleaseArmies(bool keepCapital);
    /// The idle army it can best spare for the province: the nearest, foreign armies and
    /// a guard of the capital counting further; null for none.
    CTQUnit* FindNearestArmy(std::int32_t provinceId);

    CTQArmyList& GetArmies() { return armies_; }
    const CList<CTQID>& GetTaskForce() const { return taskForce_; }

private:
    CTQArmyList armies_;
    CList<CTQID> taskForce_;
};
