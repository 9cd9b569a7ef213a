/** @file CAIKing.cpp The king's life, its think, its peons, armies, pools, provinces and generals. */
#include "ai/CAIKing.h"

#include "ai/AITopics.h"
#include "ai/CAIArchitect.h"
#include "ai/CAIGarrisonMinister.h"
#include "ai/CAIGeneral.h"
#include "ai/CAlliedArea.h"
#include "ai/CFront.h"
#include "core/GameRandom.h"
#include "core/ProvinceIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountrySubscribers.h"
#include "data/DebugLog.h"
#include "events/ClockEvents.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "military/CTQUnit.h"
#include "world/AreaOperations.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"
#include "world/WorldNotices.h"

namespace {

/// The topics the king hears, in the order it subscribes.
constexpr std::int32_t kKingTopics[] = {kQuietTopic16, kQuietTopic15, kOwnerChangeTopic, kControlChangeTopic};

} // namespace

CAIKing::CAIKing(CTQCountry* country) : CAIAgent(country) {}

CAIKing::~CAIKing()
{
    // Every province, not only its list: one it lost keeps naming it.
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        // OnProvinceOwnerChanged takes a lost province off provinces_ but leaves its pointer to
        // the king, so the list alone would miss it. Ids start at 1, and ids without a province
        // are skipped.
        if (CProvince* province = FindProvince(id); province != nullptr && province->GetAIKing() == this) {
            province->SetAIKing(nullptr);
        }
    }
    provinces_.RemoveAll();
    for (CAlliedArea* area : alliedAreas_) {
        delete area;
    }
    alliedAreas_.RemoveAll();
    // The king owns the requests in these lists and deletes them here; the plans in holderLists_
    // are not its own to delete.
    for (CAIRequestList& list : requestLists_) {
        for (CAIRequest* request : list) {
            delete request;
        }
        list.RemoveAll();
    }
    // Fronts serve the king without being its peons: nothing else deletes them.
    while (!fronts_.IsEmpty()) {
        CFront* front = fronts_.GetHead()->data;
        fronts_.RemoveNode(CList<CFront*>::Position(fronts_.GetHead()));
        delete front;
    }
    generals_.RemoveAll();
    for (CTQUnit* unit : armies_) {
        // An army that has since come under another agent keeps that agent.
        if (unit->GetAIAgent() == this) {
            CAIAgent::SetUnitAgent(*unit, nullptr);
        }
    }
    armies_.RemoveAll();
}

int CAIKing::HandleEvent(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_TICK_RESOURCE) {
        const std::uint32_t kind = CTQTickResourceEvent(*event).Get(CTQTickResourceEventData::value);
        // The kind is unsigned, so this one bound also turns away a negative value before it is
        // used as an index. An inactive king consumes the tick without serving it.
        if (IsActive() && kind < kAIRequestKindCount) {
            ProcessRequests(kind);
        }
        return 3;
    }
    if (event->GetType() == CTQEVT_ADD_OWNERAREA) {
        return 3;
    }
    return CAIAgent::HandleEvent(event);
}

void CAIKing::Think(std::int32_t)
{
    if (IsDebugFlagSet()) {
        LogSaveDebug(" - ai_king\n");
    }
    if (IsActive()) {
        // The order matters from the allied areas on: UpdateFronts looks up provinces in the
        // groups just rebuilt, and BalanceFronts shares armies among the fronts just updated.
        SendArmiesHome();
        for (std::uint32_t kind = 0; kind < kAIRequestKindCount; ++kind) {
            if (!requestLists_.at(kind).IsEmpty()) {
                ScheduleResourceTick(kind);
            }
        }
        RebuildAlliedAreas();
        UpdateFronts();
        BalanceFronts();
        SendStraysHome();
    }
    // The draw gives 7 to 20 days. At war the integer division makes that 1 to 5, and the floor
    // raises 1 to 2, so a king at war thinks again after 2 to 5 days. The tick is scheduled for an
    // inactive king as well.
    std::int32_t days = GameRand() % 14 + 7;
    if (GetCountry()->IsAtWar()) {
        days /= 4;
    }
    ScheduleTick(days < 2 ? 2 : days, 0);
}

void CAIKing::Start()
{
    CTQCountry* country = GetCountry();
    // The armies are taken before CAIAgent::Start, while a king started for the first time is
    // inactive, so TakeUnit schedules no division tick for each of them. The walk is over a copy
    // of the country's list.
    for (CTQUnit* unit : CTQUnitList(country->GetUnits())) {
        TakeUnit(unit);
    }
    for (const std::int32_t id : country->GetDemesne()) {
        if (CProvince* province = FindProvince(id)) {
            provinces_.AddTail(province);
            province->SetAIKing(this);
        }
    }
    CAIAgent::Start();
    architect_ = new CAIArchitect(country, this);
    architect_->Attach(this);
    AddPeon(architect_);
    architect_->Start();
    // Fronts are raised before the garrison minister exists, so a threatened border gets the first
    // choice of the king's armies and the minister gets what is left.
    RebuildAlliedAreas();
    UpdateFronts();
    garrisonMinister_ = new CAIGarrisonMinister(this);
    garrisonMinister_->Attach(this);
    AddPeon(garrisonMinister_);
    garrisonMinister_->Start();
    // At war the remaining armies stay with the king; BalanceFronts later passes on the idle ones
    // that no front covers.
    if (!country->IsAtWar()) {
        GiveUnitsTo(garrisonMinister_, armies_);
    }
    for (CTQLandArea* area : CList<CTQLandArea*>(country->GetLandAreas())) {
        if (!IsActive()) {
            break;
        }
        AddGeneral(area);
    }
    for (const std::int32_t topic : kKingTopics) {
        Subscribe(topic, false);
    }
    std::int32_t days = GameRand() % 14 + 7;
    if (country->IsAtWar()) {
        days /= 4;
    }
    ScheduleTick(days < 2 ? 2 : days, 0);
}

void CAIKing::Stop()
{
    for (const std::int32_t topic : kKingTopics) {
        Unsubscribe(topic);
    }
    CAIAgent::Stop();
    // The peons are gone with their kill events: nothing may name them any more.
    architect_ = nullptr;
    garrisonMinister_ = nullptr;
    generals_.RemoveAll();
    // Walks all units of the country, not only armies_, because armies led by generals, ministers
    // or fronts also name agents that are going away.
    for (CTQUnit* unit : GetCountry()->GetUnits()) {
        CAIAgent::SetUnitAgent(*unit, nullptr);
    }
    armies_.RemoveAll();
    money_ = 0.0F;
    colonists_ = 0.0F;
    diplomats_ = 0.0F;
    merchants_ = 0.0F;
    EndFronts();
}

void CAIKing::EndFronts()
{
    while (!fronts_.IsEmpty()) {
        CFront* front = fronts_.GetHead()->data;
        // The node goes before the front is ended, so each pass shortens the list and the loop
        // ends whatever the callbacks do.
        fronts_.RemoveNode(CList<CFront*>::Position(fronts_.GetHead()));
        // A cancelled front reaches OnPeonCanceled, which kills it; so must one that
        // never ran.
        if (front->IsActive()) {
            front->Cancel();
        } else {
            front->Kill();
        }
    }
}

void CAIKing::OnPeonFinished(CAIAgent* peon)
{
    // The general leaves generals_ before ReleasePeon kills it; afterwards FindGeneralForArea
    // could return a general about to be deleted.
    if (peon->IsMinister() && peon->GetMinister()->IsGeneral()) {
        generals_.Remove(peon->GetMinister()->GetGeneral());
    }
    ReleasePeon(peon);
}

void CAIKing::OnPeonCanceled(CAIAgent* peon)
{
    if (peon->IsMinister() && peon->GetMinister()->IsGeneral()) {
        generals_.Remove(peon->GetMinister()->GetGeneral());
    }
    // The pointers are cleared here because the event handlers and BalanceFronts test them for
    // null to learn whether the minister still serves.
    if (peon == architect_) {
        architect_ = nullptr;
    } else if (peon == garrisonMinister_) {
        garrisonMinister_ = nullptr;
    }
    // Let go and killed, as a finished peon is: its kill event deletes it. A front is
    // no peon, but its boss is the king, so it goes the same way.
    ReleasePeon(peon);
}

void CAIKing::AddMoney(float amount)
{
    money_ += amount;
    OnPoolGrown(kMoneyRequest);
}

void CAIKing::AddColonists(float amount)
{
    colonists_ += amount;
    OnPoolGrown(kColonistRequest);
}

void CAIKing::AddDiplomats(float amount)
{
    diplomats_ += amount;
    OnPoolGrown(kDiplomatRequest);
}

void CAIKing::AddMerchants(float amount)
{
    merchants_ += amount;
    OnPoolGrown(kMerchantRequest);
}

void CAIKing::OnPoolGrown(std::uint32_t kind)
{
    // A grown pool serves nothing directly: the requests are met when the resource tick arrives,
    // and none is scheduled when nobody waits.
    if (IsActive() && !requestLists_.at(kind).IsEmpty()) {
        ScheduleResourceTick(kind);
    }
}

bool CAIKing::TakeUnit(CTQUnit* unit)
{
    AdoptUnit(unit);
    if (IsActive()) {
        ScheduleResourceTick(kDivisionRequest);
    }
    return true;
}

void CAIKing::OnUnitEvent(CTQUnit* unit)
{
    // An army handed to a front or minister since, or one destroyed in the battle, is no longer
    // available for requests.
    if (unit->GetAIAgent() == this && unit->IsAlive()) {
        ScheduleResourceTick(kDivisionRequest);
    }
}

bool CAIKing::OwnsProvince(const CProvince* province) const
{
    return province != nullptr && province->GetAIKing() == this;
}

void CAIKing::OnProvinceOwnerChanged(CTQCountry* oldOwner, CProvince* province)
{
    // An inactive king can skip the change, since Start reads the demesne afresh.
    if (!IsActive()) {
        return;
    }
    if (province->GetOwner() == GetCountry()) {
        provinces_.AddTail(province);
        province->SetAIKing(this);
    } else if (oldOwner == GetCountry()) {
        provinces_.Remove(province);
    }
}

void CAIKing::OnCountryPairEvent(CTQCountry* a, CTQCountry* b)
{
    // Goes on only when the country is one of the pair and is no longer at war with anybody; while
    // another war lasts, the fronts are left to the regular think.
    if (!IsActive() || (a != GetCountry() && b != GetCountry()) || GetCountry()->IsAtWar()) {
        return;
    }
    if (architect_ != nullptr) {
        architect_->OnCountryPairEvent(a, b);
    }
    UpdateFronts();
    BalanceFronts();
}

void CAIKing::OnCountryPairEvent2(CTQCountry* a, CTQCountry* b)
{
    if (a != GetCountry() && b != GetCountry()) {
        return;
    }
    if (garrisonMinister_ != nullptr) {
        garrisonMinister_->ReleaseArmies(true);
    }
    UpdateFronts();
    BalanceFronts();
    if (architect_ != nullptr) {
        architect_->OnCountryPairEvent2(a, b);
    }
}

// ------------------------------------------------ generals

void CAIKing::AddGeneral(CTQLandArea* area)
{
    // One general serves an area, so adding the same area again changes nothing.
    if (FindGeneralForArea(area) != nullptr) {
        return;
    }
    auto* general = new CAIGeneral(GetCountry(), this);
    general->Attach(this);
    AddPeon(general);
    // The general of the home area goes to the head of the list, where walks over the generals
    // meet it first.
    if (IsControllersHomeArea(*area)) {
        generals_.AddHead(general);
    } else {
        generals_.AddTail(general);
    }
    general->Setup(area);
}

void CAIKing::AddLandArea(CTQLandArea* area)
{
    if (IsActive()) {
        AddGeneral(area);
    }
}

void CAIKing::RemoveLandArea(CTQLandArea* area)
{
    while (CAIGeneral* general = FindGeneralForArea(area)) {
        // The loop relies on Cancel reaching OnPeonCanceled, which takes the general off
        // generals_. A general that stayed listed would be found again and the loop would not end.
        general->Cancel();
    }
}

void CAIKing::ForgetArea(CTQLandArea* area)
{
    RemoveLandArea(area);
    for (CAlliedArea* allied : alliedAreas_) {
        // The groups no longer are what their areas make: the next rebuild groups anew.
        if (allied->Remove(area)) {
            // alliedAreasFrom_ still holds the address of the area, and a later area could be
            // given the same address, so comparing the lists is not enough to notice the change.
            alliedAreasKept_ = false;
        }
    }
}

CAIGeneral* CAIKing::FindGeneralForArea(const CTQLandArea* area) const
{
    for (CAIGeneral* general : generals_) {
        if (general->GetArea() == area) {
            return general;
        }
    }
    return nullptr;
}
