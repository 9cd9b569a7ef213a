/** @file CTQCombatant.h One side of a battle: its armies, countries, companies, retreat and the volleys it fires. */
#pragma once

#include "data/CList.h"
#include "military/CCompany.h"
#include "military/CMilitaryComposition.h"

#include <cstdint>
#include <vector>

class CCharacter;
class CDivision;
class CTQCombat;
class CTQCountry;
class CTQUnit;
class CTQUnitList;

/// The slots of the countries whose armies fight on one side, without duplicates.
using CTQCombatCountryList = CList<std::int32_t>;

/// The attacking or the defending side of a combat. It keeps the armies that fight on
/// it (through its kind), the countries they belong to, the companies its divisions are
/// cut into for the day, its retreat and whether it has left the field. The armies are
/// never its own: leaving the side frees nothing.
///
/// The volley is the whole damage model: kills and morale loss are only recorded in the
/// divisions' pending values and reach the troops when the side applies its losses.
class CTQCombatant {
public:
    /// Attacker 1, defender 0.
    explicit CTQCombatant(bool attacker);
    virtual ~CTQCombatant();

    CTQCombatant(const CTQCombatant&) = delete;
    CTQCombatant& operator=(const CTQCombatant&) = delete;

    // What the combat asks of its kind of side.
    /// Clears the day counters and lets each army prepare against the enemy.
    virtual void PrepareDay(CTQCombatant& enemy);
    /// The preparation of one army: nothing on land.
    virtual void PrepareUnit(CTQUnit& army, CTQCombatant& enemy);
    /// The armies of the side.
    virtual CTQUnitList& GetUnits() = 0;
    virtual const CTQUnitList& GetUnits() const = 0;
    /// The volley of this side's companies of the troop type at the enemy.
    virtual void Fire(CTQCombatant& enemy, std::int32_t type, float factor);
    /// Takes the army off the list and out of the combat; the side is gone once its
    /// list is empty. Whether the army was there.
    virtual bool RemoveFromList(CTQUnit& army);
    /// The owner country deletes the army.
    virtual void NotifyUnitDeleted(CTQUnit& army);
    /// Authoritative machine: destroys every army of the side.
    virtual void RemoveAllUnits();
    /// The start of the battle: nothing for a land side.
    virtual void PrepareStart() {}
    /// Every army leaves the combat; on the authoritative machine the winners carry on
    /// with the march they were on.
    virtual void EndCombat();
    /// The country list anew from the owners of the armies (authoritative machine).
    virtual void RebuildCountries();
    /// Authoritative machine: asks every machine to retreat the army, or the whole side
    /// for none, towards the province.
    virtual void RequestRetreat(CTQUnit* army, std::int32_t province);
    /// Marks the army, or the whole side for none, as retreating towards the province.
    virtual void SetRetreat(CTQUnit* army, std::int32_t province);
    /// The pursuit of a beaten enemy begins: a trace only.
    virtual void BeginPursuit();
    /// Authoritative machine: the army, or every army of the side for none, marches out
    /// at once, or dies when it can reach no province.
    virtual void RetreatNow(CTQUnit* army);

    // Joining and leaving.
    /// Takes the army when the side flag is this side's; either way prepares against
    /// the enemy and refreshes the leader.
    void AddUnit(CTQUnit& army, bool attacker);
    /// Authoritative machine: removes the army from every combat of its province and has
    /// its owner delete it, on every machine.
    void DestroyUnit(CTQUnit& army);

    // The round.
    /// Cuts the ready divisions into companies anew.
    void BuildCompanies();
    /// A company picked at random; null when the side has none.
    const CCompany* PickTargetCompany() const;
    /// Divisions without morale rout; with none ready the side retreats whole.
    void CheckMorale();
    /// The day's losses of every division go out; the dead go; armies without divisions
    /// are destroyed; a side without a division retreats whole unless it won.
    void ApplyLosses();

    // Queries.
    /// The best commander of the armies, else the one kept from before.
    CCharacter* GetLeader();
    /// The leader as last refreshed, changing nothing.
    CCharacter* GetKeptLeader() const { return leader_; }
    /// The country of the leader's realm; for the default character the first army's
    /// owner, or the rebels without an army.
    CTQCountry* GetLeadingCountry();
    CMilitaryComposition GetComposition() const;
    /// Every division of every army, in army order, rebuilt.
    const std::vector<CDivision*>& GetDivisions();
    /// The troops of the divisions that are neither routed nor in the other lost state.
    float GetTotalTroops();
    /// The mean morale of the divisions; 0 without one.
    float GetAverageMorale();
    /// Every country exists and its ruler is neither Catholic nor Orthodox; true for an
    /// empty list.
    static bool AllNonChristian(const CTQCombatCountryList& countries);
    /// The old country is replaced by the new one when it is listed.
    void ReplaceCountry(std::int32_t oldSlot, std::int32_t newSlot);
    const CTQCombatCountryList& GetCountries() const { return countries_; }
    const std::vector<CCompany>& GetCompanies() const { return companies_; }

    // State.
    bool IsAttacker() const { return attacker_ != 0; }
    /// The side has left the field: no army remains, or all retreated.
    bool IsGone() const { return gone_ != 0; }
    void SetGone(bool gone) { gone_ = gone ? 1 : 0; }
    bool IsRetreating() const { return retreating_ != 0; }
    std::int32_t GetRetreatProvince() const { return retreatProvince_; }
    /// The divisions of every army that joined the side.
    std::int32_t GetStartingSize() const { return startingSize_; }
    CTQCombat* GetCombat() const { return combat_; }
    void SetCombat(CTQCombat* combat) { combat_ = combat; }
    /// The combat's other side.
    CTQCombatant& GetEnemy() const;

private:
    /// A copy of the army list, to walk while armies leave it.
    std::vector<CTQUnit*> CopyUnits() const;
    /// The first word of the traces: the combat's name.
    const char* TraceName() const;
    /// The army retreats towards the target, or towards its own choice when it cannot
    /// reach the target, else dies.
    void RetreatArmy(CTQUnit& army, std::int32_t target);

    CCharacter* leader_ = nullptr;
    std::vector<CDivision*> divisions_;
    std::vector<CDivision*> activeDivisions_;
    std::vector<CCompany> companies_;
    std::int32_t dayCounters_[2] = {0, 0};
    std::int32_t startingSize_ = 0;
    CTQCombatCountryList countries_;
    std::int32_t retreatProvince_ = 0;
    std::int32_t retreating_ = 0;
    std::int32_t gone_ = 0;
    CTQCombat* combat_ = nullptr;
    std::int32_t attacker_ = 0;
};
