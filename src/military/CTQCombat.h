/** @file CTQCombat.h A battle between two sides in one province, fought one round a day through its phases. */
#pragma once

#include "core/CDate.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQObj.h"
#include "military/CMilitaryComposition.h"

#include <cstdint>
#include <memory>

class CLSList;
class CProvince;
class CScriptReader;
class CTQCombatant;
class CTQEvent;
class CTQUnit;

/// A battle, driven wholly by game events: the combat server creates and starts it, it
/// fights a round each day from an event it queues for itself, armies join and leave by
/// events, and its end tells the server, the wars and the countries.
///
/// Rounds and the end are decided on the authoritative machine; the other machines
/// follow its events (losses, retreats, the end) and never send a combat event.
class CTQCombat : public CTQObj, public CTQDynamicObject {
public:
    /// The phases of a battle; phase 7 is over.
    enum Phase : std::int32_t {
        kManeuver = 0,
        kAdvance = 1,
        kSkirmish = 2,
        kFront = 3,
        kFlank = 4,
        kRetreat = 5,
        kPursue = 6,
        kOver = 7,
    };
    /// The kind a land combat carries in its events.
    static constexpr std::int32_t kLandKind = 1;
    /// Rounds fought in one phase after the first.
    static constexpr std::int32_t kRoundsPerPhase = 5;

    /// Registers the combat under its id in the province, owns both sides and gives
    /// them their back pointer; phase 0, no losses, no start date yet.
    CTQCombat(CProvince& province, CTQID id, std::unique_ptr<CTQCombatant> attacker,
              std::unique_ptr<CTQCombatant> defender);
    ~CTQCombat() override;

    /// The add (29), delete (30) and remove (31) of an army, a round (32), the start
    /// (33), the end (34) and a retreat (35). 0.
    int HandleEvent(CTQEvent* event) override;

    /// "Combat".
    virtual const char* GetTypeName() const;
    /// The decisive flag from the division counts of the sides.
    virtual void CheckDecisive(CTQCombatant& winner, CTQCombatant& loser);
    /// Both sides have countries, no army is hostile to its own side and every army is
    /// hostile to someone on the other.
    virtual bool IsValid() const;
    /// The side of the flag takes the army.
    virtual void AddUnit(CTQUnit& army, bool attacker);
    /// Both sides drop the army; on the authoritative machine a battle now over ends,
    /// unless the combat is handling its own event. Whether an army went.
    virtual bool RemoveUnit(CTQUnit& army, bool attacker);
    /// The side has the army's owner delete it.
    virtual void DeleteUnit(CTQUnit& army, bool attacker);
    /// The army, or the whole side for none, retreats towards the province.
    virtual void OnRetreat(CTQUnit* army, std::int32_t province, bool attacker);
    /// The first time only: every army leaves and winners carry on marching.
    virtual void End();
    /// An army in no battle joins the side whose every army it can fight, while it can
    /// fight no one of the other. 1 when it joined.
    virtual int TryJoin(CTQUnit& army);
    /// Every machine adds the army to the side.
    virtual void JoinAttackers(CTQUnit* army);
    virtual void JoinDefenders(CTQUnit* army);
    /// The start: the sides prepare; the authoritative machine ends a battle already
    /// over or queues the first round; the local player hears of it.
    virtual void OnStarted();
    /// The outcome, the end on every machine, the results and the server's deletion.
    virtual void Finish();
    /// Queues the next round for tomorrow on this machine.
    virtual void ScheduleNextRound();
    /// Tells the wars, the crusade, the countries and the computer players who won.
    virtual void ReportResults();
    /// Each side's start, then the day's preparation.
    virtual void PrepareStart();
    virtual void PrepareDay();
    /// One round: the phase advances, leaders, volleys, morale, losses, retreats, then
    /// the end or the next round.
    virtual void FightRound();
    /// A side has left the field, or the phase is over.
    virtual bool IsOver() const;

    /// The text of the phase's key; empty for the end.
    const char* GetPhaseName() const;
    /// "BATTLE_OF" and the province's name, in a buffer shared by every combat.
    const char* GetBattleName() const;
    /// Each side's leader and losses, the attacker's line first, in a shared buffer.
    const char* GetReportText();

    /// The block of a save.
    CLSList* Write();

    /// Both sides' country lists: the old slot becomes the new one.
    void ReplaceCountry(std::int32_t oldSlot, std::int32_t newSlot);
    /// Both sides' country lists anew from their armies.
    void RebuildCountries();

    // State.
    CTQCombatant& GetAttacker() const { return *attacker_; }
    CTQCombatant& GetDefender() const { return *defender_; }
    CProvince& GetProvince() const { return *province_; }
    std::int32_t GetProvinceId() const { return provinceId_; }
    std::int32_t GetKind() const { return kind_; }
    const CDate& GetStartDate() const { return started_; }
    void SetStartDate(const CDate& date) { started_ = date; }
    std::int32_t GetPhase() const { return phase_; }
    void SetPhase(std::int32_t phase) { phase_ = phase; }
    std::int32_t GetPhaseDay() const { return phaseDay_; }
    void SetPhaseDay(std::int32_t day) { phaseDay_ = day; }
    bool IsEnded() const { return ended_ != 0; }
    bool IsDecisive() const { return decisive_ != 0; }
    /// The most divisions any joining army had.
    std::int32_t GetLargestArmy() const { return largestArmy_; }
    /// The troops lost so far by each side, per troop type.
    CMilitaryComposition& GetAttackerLosses() { return attackerLosses_; }
    CMilitaryComposition& GetDefenderLosses() { return defenderLosses_; }
    const CMilitaryComposition& GetAttackerLosses() const { return attackerLosses_; }
    const CMilitaryComposition& GetDefenderLosses() const { return defenderLosses_; }
    /// The losses of the side that fights the given one: what its volleys add to.
    CMilitaryComposition& GetLossesOfEnemyOf(const CTQCombatant& side);

protected:
    void SetKind(std::int32_t kind) { kind_ = kind; }

private:
    /// Posts the add event of the army on the side to every machine.
    void JoinSide(CTQUnit* army, bool attacker);
    /// The phase day and the phase after one more round.
    void AdvancePhase();
    /// The volleys of the phase.
    void FireVolleys();
    /// Authoritative machine: a side whose computer agents want out retreats whole.
    void CheckRetreatDecisions();
    /// The local player hears that his armies attack or are attacked.
    void TellLocalPlayer();
    /// Runs the step with the handling flag set.
    template <typename Step>
    void Handle(Step step);

    std::int32_t ended_ = 0;
    std::int32_t phaseDay_ = 0;
    std::int32_t decisive_ = 0;
    std::int32_t largestArmy_ = 0;
    std::int32_t handling_ = 0;
    std::int32_t kind_ = 0;
    CProvince* province_;
    std::unique_ptr<CTQCombatant> attacker_;
    std::unique_ptr<CTQCombatant> defender_;
    std::int32_t provinceId_;
    CDate started_;
    std::int32_t phase_ = kManeuver;
    CMilitaryComposition attackerLosses_;
    CMilitaryComposition defenderLosses_;
};

/// Reads a "combat" block of a game file after its "{" up to and including its "}" and
/// creates the battle in its province. A statement that does not read, or a province
/// off the map, is a script error. Null when the host drops the battle: a side without
/// an army left.
CTQCombat* ReadCombat(CScriptReader& reader);
