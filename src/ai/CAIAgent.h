/** @file CAIAgent.h A computer player's agent: its boss and peons, its life, the armies it watches and commands, its means and the orders it gives. */
#pragma once

#include "ai/CAISubscriber.h"
#include "data/CList.h"
#include "military/CTQUnitList.h"

#include <cstdint>

class CAIMinister;
class CAIPlan;
class CDate;
class CProvince;
class CTQCountry;
class CTQPath;
class CTQUnit;

/// An agent of a computer country: the king at the root of the country's tree, and
/// below it the ministers, generals, plans and fronts. It serves its boss, owns its
/// peons (they go with it), watches armies (each lists it among its agents) and may
/// command armies (each names it as owner agent; the command list is the subclass's).
///
/// Its life follows three flags: Start makes it active, Stop inactive, Finish and
/// Cancel mark it and end its peons, and Kill hands its means and armies back to
/// the king and queues its own deletion. Everything it decides leaves it as game
/// events, so only the authoritative machine runs agents.
class CAIAgent : public CAISubscriber {
public:
    /// Inactive, neither cancelled nor finished, no boss, peons or armies.
    explicit CAIAgent(CTQCountry* country);
    /// Deletes the peons still listed (their trees with them) and lets go of every
    /// army: none keeps it as owner agent, none keeps it in its agent list.
    ~CAIAgent() override;

    /// The kill event (it should not get here: the router deletes its receiver) deletes
    /// the identity it names, 3; every other event is the subscriber's.
    int HandleEvent(CTQEvent* event) override;
    bool IsActive() const override { return active_ != 0; }

    // ------------------------------------------------ life
    /// Serves the boss under a new id of its own.
    virtual void Attach(CAIAgent* boss);
    /// Inactive; each peon is cancelled while active, else released, until none is left.
    virtual void Stop();
    /// Hands its means and armies to an active king, lets go of the armies it watches,
    /// and queues its own deletion.
    virtual void Kill();
    /// Cancel.
    virtual void Abort();
    /// Active.
    virtual void Start();
    /// Finished and stopped; the boss hears of it.
    virtual void Finish();
    /// Cancelled and stopped; the boss hears of it, an agent without a boss kills itself.
    virtual void Cancel();
    bool IsCanceled() const { return canceled_ != 0; }
    bool IsFinished() const { return finished_ != 0; }

    // ------------------------------------------------ kind
    /// A land path order; the invasion plan orders otherwise.
    virtual std::int32_t MoveUnit(CTQUnit* unit, CProvince* goal, CTQPath* path, std::int32_t skip);
    virtual CTQUnit* ResolveUnit(CTQUnit* unit) { return unit; }
    virtual CTQUnit* ResolveMovingUnit(CTQUnit* unit) { return unit; }
    /// The king of its tree: a peon's king, the king itself.
    virtual CAIAgent* GetKing() = 0;
    virtual bool IsKing() const { return false; }
    virtual bool IsPlan() const { return false; }
    virtual CAIPlan* GetPlan() { return nullptr; }
    virtual const char* GetName() const { return "Agent"; }
    virtual CAIMinister* GetMinister() { return nullptr; }
    virtual bool IsMinister() const { return false; }
    virtual bool IsFront() const { return false; }
    virtual bool IsGarrison() const { return false; }

    // ------------------------------------------------ peons
    virtual void AddPeon(CAIAgent* peon);
    virtual void RemovePeon(CAIAgent* peon);
    /// Out of the peons; killed when it serves this agent.
    virtual void ReleasePeon(CAIAgent* peon);
    virtual bool MustWait() const { return false; }
    virtual void OnPeonFinished(CAIAgent* peon);
    virtual void OnPeonCanceled(CAIAgent* peon);
    const CList<CAIAgent*>& GetPeons() const { return peons_; }
    CAIAgent* GetBoss() const { return boss_; }

    // ------------------------------------------------ means (the king keeps the pools)
    virtual float GetMoney() const { return 0.0F; }
    virtual void AddMoney(float) {}
    virtual void SpendMoney(float) {}
    virtual float GetReserve() const { return 0.0F; }
    virtual void AddReserve(float) {}
    virtual void SpendReserve(float) {}
    virtual float GetColonists() const { return 0.0F; }
    virtual void AddColonists(float) {}
    virtual void SpendColonists(float) {}
    virtual float GetDiplomats() const { return 0.0F; }
    virtual void AddDiplomats(float) {}
    virtual void SpendDiplomats(float) {}
    virtual float GetMerchants() const { return 0.0F; }
    virtual void AddMerchants(float) {}
    virtual void SpendMerchants(float) {}

    // ------------------------------------------------ building sites (the king offers its provinces)
    virtual CList<CProvince*>* GetBarrackSites() { return nullptr; }
    virtual void TakeBarrackSite(CProvince*) {}
    /// Whether it held the province as a site; the callers go on either way.
    virtual bool ReleaseBarrackSite(CProvince*) { return false; }
    virtual CList<CProvince*>* GetPortSites() { return nullptr; }
    virtual void TakePortSite(CProvince*) {}
    virtual bool ReleasePortSite(CProvince*) { return false; }

    // ------------------------------------------------ armies
    /// A living army is watched, and lists this agent first among its agents.
    virtual void AttachUnit(CTQUnit* unit);
    /// No watched army lists it any more; the watched list is emptied.
    virtual void DetachAllUnits();
    virtual bool HasUnit(CTQUnit* unit) const;
    virtual void RemoveUnit(CTQUnit* unit);
    /// Watched, without touching the army's agent list.
    virtual void AddUnit(CTQUnit* unit);
    virtual bool IsRunning() const { return false; }
    /// The armies it commands; null: it commands none.
    virtual CTQUnitList* GetUnitList() { return nullptr; }
    /// Whether it takes command of the army; the base takes none.
    virtual bool TakeUnit(CTQUnit*) { return false; }
    /// Gives up command of the army; the base has none to give up.
    virtual void DropUnit(CTQUnit*) {}
    /// Whether it wants the army's side to leave the battle the army fights in; the
    /// base never does.
    virtual std::int32_t WantsRetreat(const CTQUnit&) const { return 0; }
    const CTQUnitList& GetWatchedUnits() const { return watchedUnits_; }

    // ------------------------------------------------ not virtual
    CTQCountry* GetCountry() const { return country_; }
    std::int32_t GetCountryId() const;
    /// Takes command of the army from any other agent; a cancelled or finished agent
    /// takes none (the other has let it go all the same).
    void AdoptUnit(CTQUnit* unit);
    /// Offers each live army of the list to the receiver until one is refused; true when
    /// every live army was taken. Walks a copy, as the lists shrink with each step.
    bool GiveUnitsTo(CAIAgent* receiver, const CTQUnitList& units);
    /// Stops a marching army, keeping its owner agent and its place in the command list
    /// unless it is deleted meanwhile.
    void HaltUnit(CTQUnit* unit);
    /// Asks the server to merge into the army every army of this agent's that stands
    /// with it, heads the same way, is not fighting and is of the same country, taking
    /// each out of the list; whether a merge was asked.
    bool MergeUnits(CTQUnitList* list, CTQUnit* unit);
    bool MergeOwnedUnits(CTQUnit* unit);
    /// The same for the armies of the list that stand with the army, whoever commands
    /// them.
    bool MergeUnitsInto(CTQUnitList* list, CTQUnit* unit);
    /// The move order: 0 ordered, 1 there already or halted, 2 no path, 3 not alive.
    std::int32_t OrderUnitAlongPath(CTQUnit* unit, CProvince* goal, CTQPath& path, std::int32_t skip);
    /// OrderUnitAlongPath on a safe land path.
    std::int32_t MoveUnitTo(CTQUnit* unit, CProvince* goal, std::int32_t skip);
    /// A move order that also takes command of the army; false when nothing was done.
    bool SendUnitTo(CTQUnit* unit, CProvince* goal, CTQPath& path, std::int32_t skip);
    bool SendUnitToSafely(CTQUnit* unit, CProvince* goal, std::int32_t skip);
    /// One order to the goal, its start put off so that the army arrives on the date.
    std::int32_t MoveUnitToArriveBy(CTQUnit* unit, CProvince* goal, const CDate& arrival);
    /// What the province is worth to the agent's country.
    float EvaluateProvince(const CProvince& province) const;
    /// Divisions in the province of armies hostile to the agent's country.
    std::int32_t CountHostileDivisionsAt(const CProvince& province) const;
    /// The same over the neighbours of the province's kind (land or water).
    std::int32_t CountHostileDivisionsAround(const CProvince& province) const;

    // The hand-overs of the king's request system.
    static void TransferMoney(CAIAgent* giver, CAIAgent* receiver, float amount);
    static void TransferColonists(CAIAgent* giver, CAIAgent* receiver, float amount);
    static void TransferDiplomats(CAIAgent* giver, CAIAgent* receiver, float amount);
    static void TransferMerchants(CAIAgent* giver, CAIAgent* receiver, float amount);
    /// The province becomes the agent's site; a plan still holding it is listed by its king.
    static void AssignBarrackSite(CAIAgent* agent, CProvince* province);
    static void AssignPortSite(CAIAgent* agent, CProvince* province);
    static void TransferBarrackSite(CAIAgent* giver, CAIAgent* receiver, CProvince* province);
    static void TransferPortSite(CAIAgent* giver, CAIAgent* receiver, CProvince* province);
    /// Whether the agent is active and takes the army.
    static bool OfferUnit(CAIAgent* agent, CTQUnit* unit);
    /// Makes the agent (or none) the army's owner agent. Every change of an army's owner
    /// agent goes through here: an agent no army ever named dies without looking at every
    /// army of the world.
    static void SetUnitAgent(CTQUnit& unit, CAIAgent* agent);

private:
    /// Kill's hand-over to an active king.
    void HandBackTo(CAIAgent& king);

    CTQCountry* country_;
    std::uint8_t active_ = 0;
    std::uint8_t canceled_ = 0;
    std::uint8_t finished_ = 0;
    CAIAgent* boss_ = nullptr;
    CList<CAIAgent*> peons_;
    CTQUnitList watchedUnits_;
    /// Armies that name it as owner agent, or more: one that died naming it still counts.
    std::uint32_t namingUnits_ = 0;
};
