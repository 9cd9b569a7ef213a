/** @file CAIKing.h The root of a computer country's agents, which commands its armies. */
#pragma once

#include "ai/CAIAgent.h"
#include "military/CTQArmyList.h"

class CProvince;
class CTQLandArea;
class CTQOwnerArea;

/// The king of a computer country: the root of its agent tree, owned by the country.
/// Stand-in until the king's own thinking arrives: it commands the armies it takes (its
/// army list), and Start only makes it active; it creates no ministers, fronts or
/// generals, keeps no pools or sites and schedules no tick. The operations the country
/// and the notices call on it are there, empty where the king's work is still to come.
class CAIKing : public CAIAgent {
public:
    /// Inactive, without armies; it takes its id with AssignNewId and has no boss.
    explicit CAIKing(CTQCountry* country);
    /// Lets go of the armies it commands before the agent's own deletion.
    ~CAIKing() override;

    CAIAgent* GetKing() override { return this; }
    bool IsKing() const override { return true; }
    const char* GetName() const override { return "King"; }

    /// Its armies, the latest taken first.
    CTQUnitList* GetUnitList() override { return &armies_; }
    CTQArmyList& GetArmies() { return armies_; }
    /// Takes command of the army (AdoptUnit): true.
    bool TakeUnit(CTQUnit* unit) override;
    /// The army leaves its army list.
    void DropUnit(CTQUnit* unit) override;

    // Still to come; nothing yet.
    /// A land area of the country was formed: a general for it.
    void AddLandArea(CTQLandArea*) {}
    /// A land area of the country is dissolved: the generals of it are cancelled.
    void RemoveLandArea(CTQLandArea*) {}
    /// A land area of the country gained or lost a sea area as its neighbour.
    void OnAreaAdded(CTQOwnerArea*) {}
    void OnAreaRemoved(CTQOwnerArea*) {}
    /// Cancels every general it keeps for the area.
    void CancelGeneralsOf(CTQOwnerArea*) {}
    /// Re-examines the province as a building site after a battle in it.
    void ExamineSite(CProvince*) {}

private:
    CTQArmyList armies_;
};
