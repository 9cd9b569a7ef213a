/** @file CFront.h A computer country's command of one stretch of its border: the provinces, the armies given it and the hostile provinces next to them. */
#pragma once

#include "ai/CAIPlan.h"
#include "ai/CFrontProvince.h"
#include "data/CList.h"
#include "military/CTQArmyList.h"

#include <cstdint>
#include <string>

class CAIKing;
class CProvince;
class CTQLandArea;
class CTQUnit;
class WENFrontPrefs;

/// A defend plan of the king: its province records in the order the king added them
/// (the front deletes them), the armies it commands and one target per hostile-held
/// province next to it. It thinks every one or two days: it weighs own and hostile
/// strength province by province, balances the armies of each province, leaves lost
/// battles, asks the king for divisions when outnumbered, keeps the capital guarded
/// and launches attacks whose armies arrive together.
///
/// The king leaves a busy front alone: busy is set while a think, an assessment or a
/// reaction to a change of control runs.
class CFront : public CList<CFrontProvince*>, public CAIPlan {
public:
    /// Inactive, for the king's country; hold and facesHuman set, everything else 0.
    explicit CFront(CAIKing* king);
    /// Deletes the records and targets still held.
    ~CFront() override;

    // ------------------------------------------------ agent
    /// One AI tick: assessment, battle review and attack step; the value is ignored.
    void Think(std::int32_t value) override;
    /// A newly raised army of its country standing in one of its provinces joins it.
    void OnUnitCreated(CTQUnit* unit) override;
    /// Leaves the king's front list, hands its armies to an active king, frees every
    /// province and record, then ends its sub-agents.
    void Stop() override;
    /// Priority 1000, hears of new armies, first think tomorrow.
    void Start() override;
    bool IsFront() const override { return true; }
    /// Only lets the sub-agent go: a front does not end with its sub-agents.
    void OnPeonCanceled(CAIAgent* peon) override;
    CTQUnitList* GetUnitList() override { return &armies_; }
    /// Adopts the army at the head of its armies; true.
    bool TakeUnit(CTQUnit* unit) override;
    /// The army leaves its armies and every record's own armies.
    void DropUnit(CTQUnit* unit) override;
    std::int32_t GetPlanType() const override { return kPlanDefend; }
    bool CanReleaseUnits() const override { return true; }

    // ------------------------------------------------ for the king
    /// Takes over every record and army of another front of its country and cancels it.
    void Join(CFront* other);
    /// The record of the province; null when the front holds none.
    CFrontProvince* FindProvince(std::int32_t provinceId);
    /// The names of its provinces in list order joined by "-".
    std::string GetProvinceNames() const;
    /// The land area of the first record whose province has one; null when none.
    CTQLandArea* GetArea() const;
    /// The army it can spare best; null when none.
    CTQUnit* PickArmyToRelease();
    /// Weighs own and hostile strength, rebuilds the targets, balances the armies, asks
    /// for divisions when outnumbered, guards the capital and calls strays home.
    void Assess();
    /// A neighbouring province changed controller: an attack step against it alone.
    void OnControlChange(std::int32_t provinceId);

    // ------------------------------------------------ battles and attacks
    /// The odds of an attack of that strength against that defence in the province: 0
    /// without attack, 1,000,000 without defence; the fortress raises the defence.
    static float GetOdds(float attack, float defence, const CProvince& province);
    /// What the defence is worth against an attack from that many provinces: an attack
    /// from more than ten at once overwhelms it.
    static float OriginFactor(std::int32_t origins);
    /// Withdraws its armies from battles they are losing.
    void ReviewBattles();
    /// Plans attacks on all targets (0) or on that province alone; the days until the
    /// next think.
    std::int32_t Attack(std::int32_t provinceId);
    /// The strongest standing army of the staging record not yet sent in this step nor
    /// engaged on the target; null when none.
    CTQUnit* PickAttacker(const CFrontProvince& staging, const CFrontProvince& target) const;

    // ------------------------------------------------ what the king reads
    bool IsBusy() const { return busy_ != 0; }
    std::int32_t GetThinkCount() const { return thinkCount_; }
    float GetOwnStrength() const { return ownStrength_; }
    float GetHostileStrength() const { return hostileStrength_; }
    std::int32_t GetHostileDivisions() const { return hostileDivisions_; }
    bool FacesHuman() const { return facesHuman_ != 0; }
    bool IsHolding() const { return hold_ != 0; }
    std::int32_t GetIdleThinks() const { return idleThinks_; }
    bool IsPanicNoted() const { return panicWait_ != 0; }
    CTQArmyList& GetArmies() { return armies_; }
    const CList<CFrontProvince*>& GetTargets() const { return targets_; }
    /// The land area the king gave it, which its hand-out draws from.
    CTQLandArea* GetLandArea() const { return area_; }
    void SetArea(CTQLandArea* area) { area_ = area; }
    /// Appends a record for the province, which now points to this front.
    CFrontProvince* AddProvince(CProvince& province);
    /// Takes the record out of the front and deletes it; the province points to no front.
    void RemoveProvince(CFrontProvince* record);

private:
    struct AttackStep;

    const WENFrontPrefs& Prefs() const;
    void DeleteTargets();
    /// Evens out the armies standing idle in the record's province.
    void BalanceArmies(CFrontProvince& record);
    void CheckPanic(std::int32_t divisions);
    void GuardCapital(const CTQUnitList& own, std::int32_t ownDivisions);
    void CallStraysIn(const CTQUnitList& own);
    void SetHold(const CTQUnitList& own, std::int32_t ownDivisions);
    void WeighNeighbours(CFrontProvince& record, const CProvince& province);
    /// The first army of the list in combat leaves its battle where it has a way out.
    void Withdraw(const CTQUnitList& armies);
    /// Brings each army's name up to its commander, as the front's report did.
    void NameArmies();
    /// The targets of a step against all of them, the most urgent first.
    void OrderTargets(CList<CFrontProvince*>& order);
    /// Whether the armies already marching on the target keep it handled; halts them
    /// when they no longer suffice.
    bool KeepsMarching(CFrontProvince& target, const CProvince& province, AttackStep& step);
    /// Takes the target's attackers from the staging records; the last origin counter.
    std::int32_t Gather(CFrontProvince& target, const CProvince& province, const AttackStep& step);
    /// Whether the staging province must keep the army, splitting off a garrison where
    /// the army can spare one.
    bool MustStay(CTQUnit& army, const CFrontProvince& staging, const CFrontProvince& target, const CProvince& province,
                  const AttackStep& step, const CTQUnitList& taken);
    void Launch(CFrontProvince& target, CProvince& province, AttackStep& step);

    std::uint32_t busy_ = 0;
    CTQArmyList armies_;
    std::int32_t idleThinks_ = 0;
    std::int32_t panicWait_ = 0;
    std::int32_t hostileDivisions_ = 0;
    float ownStrength_ = 0.0F;
    float hostileStrength_ = 0.0F;
    CList<CFrontProvince*> targets_;
    std::uint32_t hold_ = 1;
    CTQLandArea* area_ = nullptr;
    std::uint32_t facesHuman_ = 1;
    std::int32_t thinkCount_ = 0;
    /// The armies sent in the running attack step: an army is sent at most once.
    CTQUnitList committed_;
};
