/** @file CAIGarrisonMinister.h The king's minister of the armies that guard the realm rather than a front. */
#pragma once

#include "ai/CAIPlan.h"
#include "data/CTQID.h"
#include "military/CTQArmyList.h"

#include <cstdint>
#include <vector>

class CProvince;

/// The garrison minister: a defend plan of the king that commands the armies the king
/// hands it and offers them back when a front or the king wants one near a province. At
/// war it sends some of them as a task force against an enemy province or to relieve a
/// besieged one: they gather in a realm province near the target, then march on.
class CAIGarrisonMinister : public CAIPlan {
public:
    explicit CAIGarrisonMinister(CAIKing* king) : CAIPlan(king) {}

    /// Thinks every 4 to 6 days; the task force moves on while it is active.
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

    /// At peace it keeps no task force; at war it gathers the task force, sends it on, and
    /// forms a new one when the expedition is over or has nothing left to do.
    void RunTaskForce();

    CTQArmyList& GetArmies() { return armies_; }
    const CList<CTQID>& GetTaskForce() const { return taskForce_; }
    std::int32_t GetAssemblyProvince() const { return assemblyProvince_; }
    std::int32_t GetTargetProvince() const { return targetProvince_; }

private:
    /// The task force's armies that still exist, in the order they were chosen.
    std::vector<CTQUnit*> GetTaskForceArmies() const;
    /// From the province to the task force's armies, on average; 0 without any.
    float GetMeanDistance(const CProvince& province) const;
    /// The target is an enemy's still, or the country's own and still besieged.
    bool IsTargetWorthIt() const;
    /// Orders the stragglers to the assembly province; once all stand there, sends them to
    /// the target and answers true.
    bool Gather();
    /// An army reached the target, met the enemy or joined a front, or none marches any more.
    bool IsExpeditionOver() const;
    /// Chooses the armies, the target and the assembly province, or sends the armies home
    /// when there is nothing to fight for.
    void FormTaskForce();
    void SendHome(const std::vector<CTQUnit*>& candidates);
    /// Takes candidates by their chance until the force outweighs the threat, the
    /// strongest enemy host in a target; its strength.
    float ChooseTaskForce(const std::vector<CTQUnit*>& candidates, const std::vector<CProvince*>& targets);
    /// The province the force of the strength, at the balance of the war, is sent to; 0 for none.
    std::int32_t ChooseTarget(const std::vector<CProvince*>& targets, float balance, float force) const;

    CTQArmyList armies_;
    CList<CTQID> taskForce_;
    std::int32_t assemblyProvince_ = 0;
    std::int32_t targetProvince_ = 0;
};
