/** @file CDivision.h A division (regiment): troops of the seven types under one leader, with morale, advances and losses. */
#pragma once

#include "core/CDate.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQObj.h"
#include "data/CLScripter.h"
#include "data/CTQID.h"
#include "military/CCompany.h"
#include "military/CDivisionArms.h"
#include "military/CMilitaryComposition.h"
#include "realm/CAdvanceTuple.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CAdvanceType;
class CAttributeTuple;
class CCharacter;
class CTQCountry;
class CTQEvent;
class CTQUnit;

/// The smallest body of troops the game tracks, raised by a country in a province.
/// Its losses in combat are gathered here and reach every machine as one losses event
/// per combat round; its attack, defence, shock and morale come from its advances, else
/// from the combat data.
///
/// The divisions keep count of those of them below one troop, so that the global
/// data's daily search for them is skipped while there are none: every change of the
/// troops goes through SetTroops.
class CDivision : public CTQObj, public CTQDynamicObject, public CLScripter {
public:
    static constexpr std::int32_t kReady = 0;
    static constexpr std::int32_t kRouted = 2;
    /// The least siege factor of any division.
    static constexpr float kBaseSiegeFactor = 0.5F;
    static constexpr std::int32_t kDefaultCulture = 3;

    /// No troops, the null id, culture 3, ready, full morale of 100 points.
    CDivision();
    /// The same, registered at once under the id.
    explicit CDivision(CTQID id);
    /// Gives up its leader's command and its home province's record of it as levy.
    ~CDivision() override;

    /// Takes what the create-division record carries (troops, flags, home, leader,
    /// culture, advances, levy word), fills its morale and gives the leader command.
    void InitFromRecord(const CTQEvent& record);

    /// 282 applies losses; 98 makes it a mercenary division; 56 renames it.
    int HandleEvent(CTQEvent* event) override;

    // Leader.
    /// The leader as every machine resolves it alike (creation, combat): a leader who
    /// no longer exists is replaced by the default character's id (and null returned);
    /// a leader at no court ("NONE") joins the division's country first.
    CCharacter* GetLeader();
    /// The leader, changing nothing: what code that runs on one machine only (the
    /// windows, the computer players' traces) may ask. Null when the id finds no one.
    CCharacter* GetOwner() const;
    CTQID GetLeaderId() const { return leader_; }
    /// The character's id becomes the leader's; null gives the default character.
    void SetCommander(const CCharacter* character);

    // Troops.
    /// The troops while ready; none in any other state.
    CMilitaryComposition GetComposition() const;
    /// The troops whatever the state.
    const CMilitaryComposition& GetTroops() const { return troops_; }
    void SetTroops(const CMilitaryComposition& troops);
    /// The seven counts, each truncated, summed.
    std::int32_t GetTotalTroops() const;
    /// Below one troop a division is killed.
    bool IsBelowOneTroop() const { return GetTotalTroops() < 1; }
    /// How many divisions exist with a total below one troop.
    static std::uint32_t CountBelowOneTroop();
    /// 0.01 x the troops weighed by the combat data's upkeep.
    float GetWeightedSize() const;

    // State and morale.
    std::int32_t GetState() const { return state_; }
    void SetRouted() { state_ = kRouted; }
    void SetReady() { state_ = kReady; }
    float GetMorale() const { return morale_; }
    void SetMorale(float morale) { morale_ = morale; }
    float GetMoraleCapacity() const { return moraleCapacity_; }
    bool IsAbleToFight() const { return morale_ > 0.001F; }
    void AddLosses(int type, std::int32_t count);
    /// Adds to the pending morale loss and returns it.
    float AddMoraleLoss(float points);
    const CMilitaryComposition& GetPendingLosses() const { return pendingLosses_; }
    float GetPendingMoraleLoss() const { return pendingMoraleLoss_; }
    /// On the authoritative machine: the pending losses travel to every machine as one
    /// losses event, and are cleared. Elsewhere nothing happens.
    void PostLosses();
    /// The monthly recovery: +0.2 on the march, +0.25 standing, none in combat or
    /// outside an army; at most 1.0.
    void RecoverMorale();
    /// A leader no longer in the game gives way to the default character. Battles only
    /// read the leader, so every machine must forget him at one event (the month), or
    /// their saves would differ.
    void ForgetVanishedLeader();
    /// The army window's debug text: the leader's name, a line per troop type it holds
    /// ("HEAVY_CAV: 100"), then its siege train and winter equipment. Changes nothing.
    std::string DebugDump() const;

    // Advance-derived values, per troop type.
    float GetAttack(int type) const;
    float GetDefence(int type) const;
    /// GetAttack and GetDefence of the seven types at once, for the daily walks.
    void GetAttackAndDefence(std::array<float, kTroopTypeCount>& attack,
                             std::array<float, kTroopTypeCount>& defence) const;
    /// The weapon or armour that gives the type its value.
    const char* GetWeaponName(int type) const;
    const char* GetArmourName(int type) const;
    /// The factor of its weapon for its type against the target type; 1.0 without one.
    float GetWeaponModifier(int type, int target) const;
    /// Leader's martial factor (attributes doubled) x advance morale factor x base morale.
    float GetMoraleValue(int type) const;
    /// Leader's martial factor x advance shock factor x base shock.
    float GetShockValue(int type) const;
    /// Morale x the troops weighed by attack.
    float GetStrength() const;
    /// The best siege value of its advances, at least kBaseSiegeFactor.
    float GetSiegeFactor() const;
    /// Cuts each type of its troops into companies of the combat data's size and
    /// appends them; a type whose company size is not positive gives none.
    void MakeCompanies(std::vector<CCompany>& companies);

    // What it is and where it belongs.
    CTQCountry* GetCountry() const { return country_; }
    void SetCountry(CTQCountry* country) { country_ = country; }
    /// The army it marches with; null when it is in none.
    CTQUnit* GetUnit() const { return unit_; }
    void SetUnit(CTQUnit* unit) { unit_ = unit; }
    const CAdvanceTuple& GetAdvances() const { return advances_; }
    void SetAdvances(const CAdvanceTuple& advances) { advances_ = advances; }
    /// A siege train counts its troops at two and a half times in a siege.
    bool IsSiegeTrain() const { return siegeTrain_; }
    void SetSiegeTrain(bool siegeTrain) { siegeTrain_ = siegeTrain; }
    bool HasWinterEquipment() const { return winterEquipment_; }
    bool IsMercenary() const { return mercenary_; }
    void SetMercenary(bool mercenary) { mercenary_ = mercenary; }
    std::int32_t GetCulture() const { return culture_; }
    void SetCulture(std::int32_t culture) { culture_ = culture; }
    std::int32_t GetHome() const { return home_; }
    void SetHome(std::int32_t province) { home_ = province; }
    std::int32_t GetLocation() const { return location_; }
    void SetLocation(std::int32_t province) { location_ = province; }
    const CDate& GetRaised() const { return raised_; }
    void SetRaised(const CDate& date) { raised_ = date; }
    float GetMaxSpeed() const { return maxSpeed_; }
    /// 0 for a province's levy.
    std::uint32_t GetLevyWord() const { return levy_; }
    /// Where a division that leaves its army goes, and the order it goes with.
    std::int32_t GetDestination() const { return destination_; }
    void SetDestination(std::int32_t province) { destination_ = province; }
    std::uint32_t GetOrderWord() const { return orderWord_; }
    void SetOrderWord(std::uint32_t word) { orderWord_ = word; }

    // The block of scenarios and saves.
    /// Reads the division block after its "{" up to and including its "}". A leader id
    /// that names no character leaves it without a leader; a negative morale reads 0.
    /// An unknown key is the script error "Unknown ", a province id outside 0..1003
    /// "illegal province id". 0.
    int Read(CScriptReader& reader) override;
    /// The division block; the maximum speed is its own and is not written.
    CLScript* Write() override;

private:
    /// The best weapon and armour of each type that its advances give, brought up to
    /// date first.
    const CDivisionArms& Arms() const;
    /// The product of the held advances' combat multipliers, from all ones.
    float CombatFactor(int type, bool shock) const;
    /// The leader's attributes, or the default character's when the leader is gone.
    CAttributeTuple LeaderAttributes() const;
    /// Its home province's record of it as levy is cleared.
    void LeaveHomeProvince();

    std::int32_t state_ = kReady;
    CTQCountry* country_ = nullptr;
    std::int32_t location_ = 0;
    CDate raised_;
    CTQUnit* unit_ = nullptr;
    float maxSpeed_ = 0.0F;
    std::int32_t culture_ = kDefaultCulture;
    std::int32_t home_ = 0;
    CMilitaryComposition troops_;
    CTQID leader_;
    bool siegeTrain_ = false;
    bool winterEquipment_ = false;
    bool mercenary_ = false;
    float moraleCapacity_ = 100.0F;
    float morale_ = 1.0F;
    float pendingMoraleLoss_ = 0.0F;
    CMilitaryComposition pendingLosses_;
    CAdvanceTuple advances_;
    /// What its advances give; the division's value does not change with it.
    mutable CDivisionArms arms_;
    std::uint32_t levy_ = 0;
    std::int32_t destination_ = 0;
    std::uint32_t orderWord_ = 0;
};

/// The text of "SNAME_INFANTRY".
const char* GetInfantryShortName();
