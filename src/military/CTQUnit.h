/** @file CTQUnit.h An army: the divisions that stand, march and fight together under one owner. */
#pragma once

#include "core/CDate.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQObj.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "data/CTQID.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQWorldBase.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class CAIAgent;
class CCharacter;
class CDivision;
class CProvince;
class CSpriteHandle;
class CTQCombat;
class CTQCountry;
class CTQEvent;
class CTQLandPath;
class CTQUnitList;

/// An army on the map: it owns its divisions, belongs to one country, stands in one
/// province, may march along a path, fight in one combat and retreat. Every machine
/// keeps it; the decisions that create, move and delete it come as game events, and
/// three handler states (idle, moving, in combat) decide what the movement events do.
///
/// Still a stand-in: the combat server's check of the province on arrival and each day.
class CTQUnit : public CTQObj,
                public CTQWorldBase,
                public CTQDynamicObject,
                public CLScripter,
                public CList<CDivision*> {
public:
    /// What the movement events do, by the army's state.
    enum class Handler : std::uint8_t { kIdle, kMoving, kCombat };
    /// Where the figure stands in its province.
    enum PositionMode : std::int32_t { kCentre = 0, kAttackerPlace = 1, kDefenderPlace = 2, kMarching = 3 };
    /// Frames of the normal and exiled flags and of the flag pole.
    static constexpr std::int32_t kFlagFrames = 31;

    /// An army of the country (may be null), idle, with no divisions, id or province.
    explicit CTQUnit(CTQCountry* owner = nullptr);
    /// The same, registered at once under the id.
    explicit CTQUnit(CTQID id, CTQCountry* owner = nullptr);
    /// Leaves its computer agents (none may keep it), then deletes its divisions and
    /// its figures.
    ~CTQUnit() override;

    /// How many armies exist.
    static std::uint32_t CountUnits();

    /// The tick check (25), the dates of a step (45), the end of a march (69), the day
    /// check (22), then the current handler.
    int HandleEvent(CTQEvent* event) override;

    // Name.
    /// The text of "ARMYNAME" with the best commander's name; the old name while no
    /// commander exists.
    const char* GetName() const override;
    void SetName(const char* name) override;

    // Place and path.
    /// The province it stands in; null for none.
    CProvince* GetProvince() const;
    /// The end of its path, else where it stands.
    std::uint32_t GetDestinationId() const;
    /// The head of its path; 0 without a path.
    std::uint32_t GetNextStepId() const;
    /// The head of its path, else where it stands.
    std::uint32_t GetNextProvinceId() const;
    /// It has a path and its step began today or before.
    bool HasDeparted() const;
    bool IsVisibleTo(const CTQCountry&) const { return true; }
    /// The provinces still to enter: the head next, the tail the destination.
    CList<int>& GetPath() { return path_; }
    const CList<int>& GetPath() const { return path_; }
    /// It follows a path.
    bool IsMoving() const { return !path_.IsEmpty(); }
    const CDate& GetDepartureDate() const { return departure_; }
    const CDate& GetArrivalDate() const { return arrival_; }
    /// The dates of the step under way, which the unit server decides.
    void SetStepDates(const CDate& departure, const CDate& arrival);
    std::uint32_t GetPreviousProvince() const { return previousProvince_; }
    /// The step a combat interrupted: its province (0 for none) and the whole days
    /// marched on it.
    std::uint32_t GetResumeProvince() const { return resumeProvince_; }
    std::int32_t GetResumeDays() const { return resumeDays_; }
    Handler GetHandler() const { return handler_; }
    /// The dated step event queued for it on the authoritative machine; null for none.
    /// The scheduler owns the event.
    CTQEvent* GetPendingStep() const { return pendingStep_; }
    void SetPendingStep(CTQEvent* step) { pendingStep_ = step; }
    /// The day it reaches its destination: today without a path, else its arrival in
    /// the next province plus the travel times of the steps after it.
    CDate GetPathArrivalDate() const;
    /// A land path from where it stands to the province, true when one was found and
    /// the path holds it; false, the path empty, when it may not be placed there or has
    /// no divisions.
    bool FindPathTo(std::uint32_t province, CTQLandPath& path) const;

    // Troops.
    float GetTotalTroops() const;
    float GetStrength() const;
    CMilitaryComposition GetComposition() const;
    float GetWeightedSize() const;
    std::uint32_t GetDivisionCount() const { return GetCount(); }
    /// Retreating, fighting or holding a division.
    bool IsAlive() const;

    // Attrition.
    /// The share of its troops lost each month in the province: 1% on water and in the
    /// null province; else the troops of the province over its support limit, the
    /// owner's lack of pay and the province's advances, improvements and effects, never
    /// below the floor of a foreign (1%) or hostile (2%) province, halved for a computer
    /// player, and 0 under its own top liege.
    float GetAttrition(const CProvince& province) const;
    /// Why the army loses what it loses in the province, one line each: the unit
    /// window's tooltip.
    std::string GetAttritionText(const CProvince& province) const;
    /// The rates of the provinces of its path, summed and cut to a whole number at each
    /// step.
    std::int32_t GetPathAttrition() const;

    // Commander.
    /// The leader of its divisions whose titles weigh most (county 1, duchy 10, kingdom
    /// 100); the earlier division's on a tie; the default character when no division
    /// has a leader. Changes nothing, so any machine may ask.
    CCharacter* GetBestCommander() const;
    /// What the character's titles weigh in the choice of a commander: the sum of their
    /// tier ranks.
    static std::int32_t GetCommanderWeight(CCharacter& character);

    // Owner.
    /// The id of its country; the null id without one.
    CTQID GetOwner() const;
    CTQCountry* GetOwnerCountry() const { return owner_; }
    /// Gives it and its divisions to the country and shows the country's flag.
    CTQCountry* SetOwner(CTQCountry* owner);
    /// Its owner and the other's are at war, one way or the other.
    bool AreHostile(const CTQUnit& other) const;
    /// Two armies fight: hostile, neither exiled, deleted nor retreating, different
    /// owners and both with divisions.
    bool CanFight(const CTQUnit& other) const;

    // The computer player's agents.
    /// The agent that commands it; null for none.
    CAIAgent* GetAIAgent() const { return aiAgent_; }
    /// Stores the commanding agent; null detaches it. Tells nobody.
    void SetAIAgent(CAIAgent* agent) { aiAgent_ = agent; }
    /// The agents that watch it, the latest first.
    CList<CAIAgent*>& GetAgents() { return agents_; }
    const CList<CAIAgent*>& GetAgents() const { return agents_; }

    // Flags.
    bool IsRetreating() const { return retreating_ != 0; }
    /// Standing where its owner has no access.
    bool IsExiled() const { return exiled_ != 0; }
    void SetExiled(bool exiled) { exiled_ = exiled ? 1 : 0; }
    /// Whether its country has begun to remove it.
    bool IsBeingDeleted() const { return deleted_ != 0; }
    void SetBeingDeleted(bool deleting) { deleted_ = deleting ? 1 : 0; }
    /// Its owner disbanded it with no division left: its end is no loss in the field.
    bool IsDisbanded() const { return disbanded_ != 0; }
    void SetDisbanded() { disbanded_ = 1; }
    bool IsSelected() const { return selected_ != 0; }

    // Figures.
    /// Not retreating; the normal flag (the exiled one while exiled out of combat) in
    /// the owner's flag palette.
    void ShowNormalFlag();
    /// Every division ready; a new retreat shows the retreat flag.
    void SetRetreatMode(std::uint32_t province);
    /// Places the figure by the mode at the province's centre.
    void SetPositionMode(std::int32_t mode);
    std::int32_t GetPositionMode() const { return positionMode_; }
    /// Total troops / 20, within 0..100, shown in its strength bar.
    void UpdateStatusBar();
    std::int32_t GetStatusBarValue() const;
    /// Null without a display.
    UnitBar* GetStatusBar() const { return statusBar_.get(); }
    /// Chooses the figure's key: by culture on land, by ship kind on water.
    void UpdateFigure();
    void ShowCombatFigure();
    /// The status bar and the figure anew, after a change of its divisions.
    void UpdateAppearance();
    /// Null without sprites.
    CSpriteHandle* GetFlag() const { return flag_.get(); }
    CSpriteHandle* GetFlagPole() const { return flagPole_.get(); }
    /// The unit list of the province it stands in; null without a province.
    CTQUnitList* GetProvinceUnitList() const;

    // Combat.
    /// The combat it fights in; null while it does not fight.
    CTQCombat* GetCombat() const { return combat_; }
    bool IsAttacker() const { return attacker_ != 0; }
    /// Joins the combat of the id on a side; a march it was on is kept to resume.
    void EnterCombat(CTQID combat, bool attacker);
    void LeaveCombat(CTQID combat);
    /// A deleted army leaves both sides of the battle it fights in, on every machine,
    /// so that no side keeps it after it is gone.
    void QuitCombat();
    /// A newly finished army asks to be disbanded into another army of its owner that
    /// stands idle in its province: 1 when asked.
    int DisbandIfNotAlone();

    // Movement.
    /// Takes the province ids as its path: replacing drops the old path first;
    /// appending to a march under way only extends the arrow; a new march faces the
    /// next province, takes the marching place and the moving handler.
    void SetPath(bool replace, const CList<int>& ids);
    /// SetPath with the ids of a path event.
    void SetPathFromIds(bool replace, std::span<const std::uint16_t> ids);
    /// Enters the province (44) on every machine: the head of the path is done, an
    /// emptied path makes it idle, and it is placed there.
    void Arrive(std::uint32_t province);
    /// Leaves the province it stood in (the previous province) for this one: the two
    /// provinces' lists, its figure, the player's message of an arrival, and on the
    /// authoritative machine the check for a battle.
    void SetInProvince(std::uint32_t province);
    /// Stops: no path, idle, not retreating, standing, its step dropped on the
    /// authoritative machine.
    void CancelAllMovement();
    /// Faces the next province while marching, else stands.
    void UpdateFacing();

    // The arrow.
    /// Selected; shows the arrow of its path.
    void ShowArrow();
    /// Not selected; the arrow hidden and cleared.
    void Deselect();
    /// A selected unit with a path draws its arrow anew, from its figure through every
    /// province of the path.
    void RefreshArrow(bool highlight);
    /// A selected unit's arrow takes the provinces of the path after the node.
    void ExtendArrow(const CList<int>::Node* after, bool highlight);
    /// Null without a display.
    UnitArrow* GetArrow() const { return arrow_.get(); }

    // Entering provinces.
    /// Whether the owner may move the unit into the province: open to it, or
    /// unowned, or at war with its owner or controller, or passable to it, or of the
    /// owner of the province where it stands. Province 947 is closed to a country at
    /// war with the controller of 496 or barred by that ruler's faith.
    bool CanEnterProvince(const CProvince& province) const;
    /// The same by province id; false for an id outside the table.
    bool CanEnterProvince(std::uint32_t province) const;
    /// Land without hostile armies that its owner controls, that nobody owns, or whose
    /// controller is at war with its owner.
    bool IsOpenToEnter(const CProvince& province) const;
    /// Whether it may be put in the province: land open to it or controlled by an
    /// enemy; in a combat, whether it may move there.
    bool CanBePlacedIn(std::uint32_t province) const;
    /// Whether it may step into the province: a neighbour that is no ocean or lake,
    /// that it may enter and its owner has access to. Never for the rebels.
    bool CanMoveTo(std::uint32_t province) const;
    /// Where it retreats to on the authoritative machine: the neighbour of the best
    /// score that it may enter next to where it came from, held by no enemy; 0 for
    /// none, on a client and for the rebels.
    std::uint32_t ChooseRetreatProvince() const;

    // The block of scenarios and saves.
    /// Reads the unit block after its "{" up to and including its "}": its divisions are
    /// made for its owner, whose ruler's culture and starting capital they take. A
    /// province id outside 0..1003 is the script error "illegal province id". 0.
    int Read(CScriptReader& reader) override;
    /// The unit block: its path only while it marches, then its divisions.
    CLScript* Write() override;

private:
    /// The tick check: levies whose home passed to another ruler are disbanded or
    /// become mercenaries. 0 when the army went with them, else -1 to go on.
    int CheckLevies();
    /// Whether some levy of the army comes from a home that the ruler no longer rules.
    bool HasLevyAwayFromHome(const CCharacter& ruler) const;
    /// The day check of a retreat's end and of an army standing among enemies. 0 when
    /// handling ends, else -1 to go on.
    int CheckDay();
    int HandleByState(CTQEvent* event);
    /// Its owner is at war with the controller of its province.
    bool IsAmongEnemies() const;
    /// Asks its owner on this machine only to delete it.
    void QueueOwnDeletion();
    /// The retreat is over: the army stands again, or goes when its last divisions
    /// fell on the field it left (it would stay for ever, an army that never fights).
    void EndRetreat();
    /// The arrow hidden and cleared.
    void HideArrow();
    /// The figure stands: idle, facing nowhere.
    void StandFigure();
    /// The flag shows the picture in the palette, animated.
    void ShowFlag(const char* picture, std::int32_t frames, const char* paletteName);

    mutable std::string name_;
    // What name_ was last made of: the army-name text and the commander's name. A
    // front asks the names of all its armies at each think, and a name is made afresh
    // only when one of the two has changed since; nameKept_ is false while name_ came
    // from elsewhere (SetName).
    mutable std::string nameText_;
    mutable std::string nameCommander_;
    mutable bool nameKept_ = false;
    std::uint32_t resumeProvince_ = 0;
    std::int32_t resumeDays_ = 0;
    std::int32_t positionMode_ = kCentre;
    std::unique_ptr<CSpriteHandle> armyFigure_;
    std::unique_ptr<UnitBar> statusBar_;
    std::unique_ptr<CSpriteHandle> flag_;
    std::unique_ptr<CSpriteHandle> flagPole_;
    std::unique_ptr<UnitArrow> arrow_;
    CTQCombat* combat_ = nullptr;
    std::int32_t attacker_ = 0;
    std::int32_t retreating_ = 0;
    std::int32_t exiled_ = 0;
    std::int32_t deleted_ = 0;  ///< non-zero once the country removes the unit
    std::int32_t disbanded_ = 0;
    std::int32_t selected_ = 0;
    Handler handler_ = Handler::kIdle;
    CDate arrival_;
    CDate departure_;
    CList<int> path_;
    std::uint32_t previousProvince_ = 0;
    CTQEvent* pendingStep_ = nullptr;
    CTQCountry* owner_ = nullptr;
    CAIAgent* aiAgent_ = nullptr;
    CList<CAIAgent*> agents_;
};
