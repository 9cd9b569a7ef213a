/** @file CAIKing.h The root of a computer country's agents: its armies, fronts, generals, ministers, and the requests and pools of means it serves. */
#pragma once

#include "ai/CAIAgent.h"
#include "ai/CAIRequest.h"
#include "data/CList.h"
#include "military/CTQArmyList.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class CAIArchitect;
class CAIGarrisonMinister;
class CAIGeneral;
class CAIPlan;
class CAlliedArea;
class CFront;
class CProvince;
class CTQLandArea;
class CTQOwnerArea;

/// The requests of one kind, highest priority first, equal ones in the order they came.
using CAIRequestList = CList<CAIRequest*>;

/// The king of a computer country: the root of its agent tree, owned by the country.
/// It commands the armies nobody else has taken, offers its provinces as building
/// sites, serves the plans' requests from its pools and its armies on resource ticks,
/// and on its own ticks rebuilds the allied areas of its realm, raises, joins and
/// dissolves the fronts along the borders with its enemies and balances armies
/// between them and its garrison minister.
class CAIKing : public CAIAgent {
public:
    /// Inactive, without armies; its country gives it its id and it has no boss.
    explicit CAIKing(CTQCountry* country);
    /// Its provinces forget it, its allied areas, requests and fronts go, then its peons.
    ~CAIKing() override;

    /// A resource tick serves its kind's requests; a new owner area is nothing to it.
    int HandleEvent(CTQEvent* event) override;
    void Think(std::int32_t value) override;
    /// One of its own armies entered a province or left a battle: division requests
    /// are served again tomorrow.
    void OnUnitEnteredProvince(CTQUnit* unit) override { OnUnitEvent(unit); }
    void OnCombatEnded(CTQUnit* unit) override { OnUnitEvent(unit); }
    void OnProvinceControlChanged(CTQCountry* previous, CProvince* province) override;
    void OnProvinceOwnerChanged(CTQCountry* oldOwner, CProvince* province) override;
    void OnCountryPairEvent(CTQCountry* a, CTQCountry* b) override;
    void OnCountryPairEvent2(CTQCountry* a, CTQCountry* b) override;
    void Stop() override;
    void Start() override;
    CAIAgent* GetKing() override { return this; }
    bool IsKing() const override { return true; }
    const char* GetName() const override { return "King"; }
    /// A general leaves its list; the peon is let go and killed.
    void OnPeonFinished(CAIAgent* peon) override;
    void OnPeonCanceled(CAIAgent* peon) override;

    // The pools; each add schedules the tick of its kind while requests wait.
    float GetMoney() const override { return money_; }
    void AddMoney(float amount) override;
    void SpendMoney(float amount) override { money_ -= amount; }
    float GetColonists() const override { return colonists_; }
    void AddColonists(float amount) override;
    void SpendColonists(float amount) override { colonists_ -= amount; }
    float GetDiplomats() const override { return diplomats_; }
    void AddDiplomats(float amount) override;
    void SpendDiplomats(float amount) override { diplomats_ -= amount; }
    float GetMerchants() const override { return merchants_; }
    void AddMerchants(float amount) override;
    void SpendMerchants(float amount) override { merchants_ -= amount; }

    /// Its armies, the latest taken first.
    CTQUnitList* GetUnitList() override { return &armies_; }
    CTQArmyList& GetArmies() { return armies_; }
    /// Takes command of the army; an active king serves division requests tomorrow. True.
    bool TakeUnit(CTQUnit* unit) override;
    void DropUnit(CTQUnit* unit) override { armies_.Remove(unit); }

    // Its provinces are its building sites.
    CList<CProvince*>* GetBarrackSites() override { return &provinces_; }
    bool ReleaseBarrackSite(CProvince* province) override { return OwnsProvince(province); }
    CList<CProvince*>* GetPortSites() override { return &provinces_; }
    bool ReleasePortSite(CProvince* province) override { return OwnsProvince(province); }

    /// Its fronts in the order they were raised.
    virtual CList<CFront*>& GetFronts() { return fronts_; }

    // ------------------------------------------------ requests
    virtual void RequestMoney(CAIPlan* plan, float amount);
    virtual void RequestDiplomats(CAIPlan* plan, float amount);
    virtual void RequestColonists(CAIPlan* plan, float amount);
    virtual void RequestMerchants(CAIPlan* plan, float amount);
    virtual void RequestDivisions(CAIPlan* plan, float divisions, CProvince* target);
    virtual void RequestBarrack(CAIPlan* plan, CProvince* province);
    virtual void RequestPort(CAIPlan* plan, CProvince* province);
    /// The plan is taken down: it holds nothing and its requests are detached.
    virtual void CancelRequests(CAIPlan* plan);

    /// A new request of the kind (0..6) for the requester; null for any other kind.
    static CAIRequest* CreateRequest(CAIPlan* requester, std::uint32_t kind);
    /// Files the request by its priority, and with postTick schedules its kind's tick.
    void QueueRequest(std::uint32_t kind, CAIRequest* request, bool postTick);
    void PostRequestValue(CAIPlan* plan, std::uint32_t kind, float amount, bool postTick);
    void PostBuildRequest(CAIPlan* plan, std::uint32_t kind, CProvince* province, bool postTick);
    /// A resource tick of the kind tomorrow, unless one waits already.
    void ScheduleResourceTick(std::uint32_t kind);
    /// The resource tick: the kind's requests served by priority, the ended ones deleted.
    void ProcessRequests(std::uint32_t kind);
    /// Its own armies go to its generals.
    void DistributeFreeUnits();
    bool AssignUnitToGeneral(CTQUnit* unit);
    void AddHolder(std::uint32_t kind, CAIPlan* plan);
    void RemoveHolder(std::uint32_t kind, CAIPlan* plan);
    /// Gives the requester units standing in the target's land area until the divisions
    /// are reached; the divisions handed over.
    std::int32_t HandOutUnits(std::int32_t divisions, CAIPlan* requester, std::int32_t targetProvinceId);
    /// The priority of the request's requester's root plan; 0 for a detached request.
    static float GetRequestPriority(const CAIRequest& request);

    CAIRequestList& GetRequestList(std::uint32_t kind) { return requestLists_.at(kind); }
    CList<CAIPlan*>& GetHolderList(std::uint32_t kind) { return holderLists_.at(kind); }
    bool IsTickPending(std::uint32_t kind) const { return tickPending_.at(kind) != 0; }

    // ------------------------------------------------ the military think
    /// The realm's land areas grouped by touch; unchanged areas with unchanged
    /// neighbours keep the last grouping.
    void RebuildAlliedAreas();
    void UpdateFronts();
    void BalanceFronts();
    /// Every army outside friendly land goes home while the country is at peace; one
    /// that finds no way is disbanded and ends the pass.
    void SendArmiesHome();
    /// Its idle armies in the land of a country at peace with it go to its own land.
    void SendStraysHome();

    // ------------------------------------------------ areas and generals
    void AddGeneral(CTQLandArea* area);
    /// A land area joined the country: a general for it while the king is active.
    void AddLandArea(CTQLandArea* area);
    /// A land area left the country: its generals are cancelled.
    void RemoveLandArea(CTQLandArea* area);
    /// The area is about to be freed: no allied area keeps it, no general serves it.
    void ForgetArea(CTQLandArea* area);
    /// A land area of the country gained or lost a sea area as its neighbour; nothing.
    void OnAreaAdded(CTQOwnerArea*) {}
    void OnAreaRemoved(CTQOwnerArea*) {}
    CAIGeneral* FindGeneralForArea(const CTQLandArea* area) const;

    // ------------------------------------------------ the rest
    bool OwnsProvince(const CProvince* province) const;
    void OnUnitEvent(CTQUnit* unit);
    CAIArchitect* GetArchitect() const { return architect_; }
    CAIGarrisonMinister* GetGarrisonMinister() const { return garrisonMinister_; }
    /// Invasion plans of the country under way.
    std::int32_t GetRunningInvasions() const { return runningInvasions_; }
    void AddRunningInvasions(std::int32_t change) { runningInvasions_ += change; }
    CList<CProvince*>& GetProvinces() { return provinces_; }
    const CList<CAlliedArea*>& GetAlliedAreas() const { return alliedAreas_; }
    const CList<CAIGeneral*>& GetGenerals() const { return generals_; }

private:
    /// A reclaim pass for the request over the holders of its kind, lowest priority first.
    void Reclaim(CAIRequest& request);
    /// The ended requests of the kind leave its list and are deleted.
    void CleanUpRequests(std::uint32_t kind);
    /// The pool of the kind grew: its tick while the king is active and requests wait.
    void OnPoolGrown(std::uint32_t kind);
    /// The allied area holding the province's land area, the last of several; null for none.
    CAlliedArea* FindAlliedArea(const CProvince& province) const;
    /// A new started front of this king for the area, attached and listed.
    CFront* RaiseFront(CTQLandArea* area);
    /// The front's armies go to the king and it leaves the list, cancelled.
    void DissolveFront(CFront* front);
    void UpdateFrontRecords(CFront* front);
    void UpdateProvinceFront(CProvince& province);
    void BalanceAlliedArea(const CAlliedArea& area);
    /// Ends every peon and front that it still lists.
    void EndFronts();

    CAIArchitect* architect_ = nullptr;
    CAIGarrisonMinister* garrisonMinister_ = nullptr;
    std::int32_t runningInvasions_ = 0;
    std::array<CAIRequestList, kAIRequestKindCount> requestLists_;
    std::array<CList<CAIPlan*>, kAIRequestKindCount> holderLists_;
    std::uint32_t reclaiming_ = 0;
    float money_ = 0.0F;
    float colonists_ = 0.0F;
    float diplomats_ = 0.0F;
    float merchants_ = 0.0F;
    std::array<std::uint32_t, kAIRequestKindCount> tickPending_{};
    CTQArmyList armies_;
    CList<CProvince*> provinces_;
    CList<CAlliedArea*> alliedAreas_;
    /// The areas the allied areas were grouped from, in order, with their neighbours'
    /// stamps then; only while nothing has been taken out of the groups since.
    std::vector<std::pair<const CTQLandArea*, std::uint64_t>> alliedAreasFrom_;
    bool alliedAreasKept_ = false;
    CList<CAIGeneral*> generals_;
    CList<CFront*> fronts_;
};
