/** @file CAIAgent.cpp The agent's life, its peons, the armies it watches and commands, and the hand-overs of means. */
#include "ai/CAIAgent.h"

#include "ai/CAIKing.h"
#include "ai/CAIPlan.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/DebugLog.h"
#include "events/CTQEvent.h"
#include "events/EventNames.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"

CAIAgent::CAIAgent(CTQCountry* country) : country_(country) {}

CAIAgent::~CAIAgent()
{
    // Whole subtrees go with their boss, without Kill.
    while (!peons_.IsEmpty()) {
        CAIAgent* peon = peons_.GetHead()->data;
        peons_.RemoveNode(CList<CAIAgent*>::Position(peons_.GetHead()));
        delete peon;
    }
    // An army may still name it (its boss deleted it, or the army changed country):
    // none may keep a pointer to an agent that is gone.
    for (CTQUnit* unit : watchedUnits_) {
        unit->GetAgents().Remove(this);
    }
    // Every country's: an army it commanded may serve another country by now.
    for (std::int32_t slot = 0; namingUnits_ > 0 && slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            for (CTQUnit* unit : country->GetUnits()) {
                if (unit->GetAIAgent() == this) {
                    SetUnitAgent(*unit, nullptr);
                }
            }
        }
    }
}

void CAIAgent::SetUnitAgent(CTQUnit& unit, CAIAgent* agent)
{
    if (CAIAgent* previous = unit.GetAIAgent(); previous != nullptr && previous->namingUnits_ > 0) {
        --previous->namingUnits_;
    }
    if (agent != nullptr) {
        ++agent->namingUnits_;
    }
    unit.SetAIAgent(agent);
}

int CAIAgent::HandleEvent(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_KILL) {
        TraceLog("Shouldn't get here! This is done in CTQEvent Router instead!");
        const CTQID named = CTQIdentityEvent(*event).Get(CTQIdentityEventData::id);
        CIdentity* identity = FindIdentity(named);
        TraceLog("The King of %s can't find its peon #%d to kill it!", country_ != nullptr ? country_->GetName() : "",
                 named.number);
        delete identity;
        return 3;
    }
    const int result = CAISubscriber::HandleEvent(event);
    TraceLog("CAIAgent doesn't recognize the event \"%s\"!", GetEventName(event));
    return result;
}

// ------------------------------------------------ life

void CAIAgent::Attach(CAIAgent* boss)
{
    boss_ = boss;
    SetId(NewDynamicId());
}

void CAIAgent::Stop()
{
    active_ = 0;
    // Each step takes the first peon out of the list: a cancelled one through this
    // agent's OnPeonCanceled, a stopped one directly.
    while (!peons_.IsEmpty()) {
        CAIAgent* peon = peons_.GetHead()->data;
        if (peon->IsActive()) {
            peon->Cancel();
        } else {
            ReleasePeon(peon);
        }
    }
}

void CAIAgent::Kill()
{
    CAIAgent* king = GetKing();
    if (king != nullptr && king->IsActive()) {
        HandBackTo(*king);
    }
    DetachAllUnits();
    auto kill = MakeEvent<CTQIdentityEvent>(CTQEVT_KILL, GetId());
    kill->Set(CTQIdentityEventData::id, GetId());
    QueueEvent(kill.release());
}

void CAIAgent::HandBackTo(CAIAgent& king)
{
    if (GetMoney() != 0.0F) {
        king.AddMoney(GetMoney());
    }
    if (GetReserve() != 0.0F) {
        king.AddReserve(GetReserve());
    }
    if (GetMerchants() != 0.0F) {
        king.AddMerchants(GetMerchants());
    }
    if (GetColonists() != 0.0F) {
        king.AddColonists(GetColonists());
    }
    if (GetDiplomats() != 0.0F) {
        king.AddDiplomats(GetDiplomats());
    }
    if (const CTQUnitList* units = GetUnitList()) {
        GiveUnitsTo(&king, *units);
    }
    if (CList<CProvince*>* sites = GetBarrackSites()) {
        for (CProvince* province : CList<CProvince*>(*sites)) {
            ReleaseBarrackSite(province);
            AssignBarrackSite(&king, province);
        }
    }
    if (CList<CProvince*>* sites = GetPortSites()) {
        for (CProvince* province : CList<CProvince*>(*sites)) {
            ReleasePortSite(province);
            AssignPortSite(&king, province);
        }
    }
    if (king.IsActive() && country_ != nullptr) {
        for (CTQUnit* unit : country_->GetUnits()) {
            if (unit->GetAIAgent() == this) {
                SetUnitAgent(*unit, &king);
            }
        }
    }
}

void CAIAgent::Abort()
{
    Cancel();
}

void CAIAgent::Start()
{
    active_ = 1;
}

void CAIAgent::Finish()
{
    finished_ = 1;
    Stop();
    if (boss_ != nullptr) {
        boss_->OnPeonFinished(this);
    }
}

void CAIAgent::Cancel()
{
    canceled_ = 1;
    Stop();
    if (boss_ != nullptr) {
        boss_->OnPeonCanceled(this);
    } else {
        Kill();
    }
}

// ------------------------------------------------ peons

void CAIAgent::AddPeon(CAIAgent* peon)
{
    peons_.AddTail(peon);
}

void CAIAgent::RemovePeon(CAIAgent* peon)
{
    peons_.Remove(peon);
}

void CAIAgent::ReleasePeon(CAIAgent* peon)
{
    RemovePeon(peon);
    if (peon->boss_ == this) {
        peon->Kill();
    }
}

void CAIAgent::OnPeonFinished(CAIAgent* peon)
{
    ReleasePeon(peon);
}

void CAIAgent::OnPeonCanceled(CAIAgent* peon)
{
    ReleasePeon(peon);
}

// ------------------------------------------------ armies

void CAIAgent::AttachUnit(CTQUnit* unit)
{
    if (!unit->IsAlive()) {
        return;
    }
    AddUnit(unit);
    unit->GetAgents().AddHead(this);
}

void CAIAgent::DetachAllUnits()
{
    for (CTQUnit* unit : watchedUnits_) {
        unit->GetAgents().Remove(this);
    }
    watchedUnits_.RemoveAll();
}

bool CAIAgent::HasUnit(CTQUnit* unit) const
{
    return watchedUnits_.Contains(unit);
}

void CAIAgent::RemoveUnit(CTQUnit* unit)
{
    watchedUnits_.Remove(unit);
}

void CAIAgent::AddUnit(CTQUnit* unit)
{
    watchedUnits_.AddTail(unit);
}

std::int32_t CAIAgent::GetCountryId() const
{
    return country_ != nullptr ? country_->GetId().number : 0;
}

void CAIAgent::AdoptUnit(CTQUnit* unit)
{
    CAIAgent* previous = unit->GetAIAgent();
    if (previous != nullptr && previous != this) {
        previous->DropUnit(unit);
    }
    if (IsCanceled() || IsFinished()) {
        return;
    }
    SetUnitAgent(*unit, this);
    if (CTQUnitList* units = GetUnitList()) {
        // Taken again, it moves to the head rather than being listed twice.
        units->Remove(unit);
        units->AddHead(unit);
    }
}

bool CAIAgent::GiveUnitsTo(CAIAgent* receiver, const CTQUnitList& units)
{
    // A copy: each army taken leaves the giver's list.
    const CTQUnitList offered(units);
    bool taken = true;
    for (CTQUnit* unit : offered) {
        if (unit->IsBeingDeleted()) {
            continue;
        }
        taken = taken && receiver->IsActive() && receiver->TakeUnit(unit);
    }
    return taken;
}

bool CAIAgent::OfferUnit(CAIAgent* agent, CTQUnit* unit)
{
    return agent->IsActive() && agent->TakeUnit(unit);
}

// ------------------------------------------------ means

void CAIAgent::TransferMoney(CAIAgent* giver, CAIAgent* receiver, float amount)
{
    if (receiver->IsPlan()) {
        static_cast<CAIKing*>(giver->GetKing())->AddHolder(kMoneyRequest, receiver->GetPlan());
    }
    if (receiver->IsActive()) {
        giver->SpendMoney(amount);
        receiver->AddMoney(amount);
    }
}

void CAIAgent::TransferColonists(CAIAgent* giver, CAIAgent* receiver, float amount)
{
    giver->SpendColonists(amount);
    receiver->AddColonists(amount);
}

void CAIAgent::TransferDiplomats(CAIAgent* giver, CAIAgent* receiver, float amount)
{
    giver->SpendDiplomats(amount);
    receiver->AddDiplomats(amount);
}

void CAIAgent::TransferMerchants(CAIAgent* giver, CAIAgent* receiver, float amount)
{
    giver->SpendMerchants(amount);
    receiver->AddMerchants(amount);
}

// ------------------------------------------------ building sites

namespace {

/// The province becomes the agent's site of the kind; a plan that still holds it
/// afterwards is listed among the king's holders of the kind.
void AssignSite(CAIAgent* agent, CProvince* province, void (CAIAgent::*take)(CProvince*), std::uint32_t kind)
{
    province->SetSiteHolder(agent);
    (agent->*take)(province);
    if (agent->IsPlan() && province->GetSiteHolder() == agent) {
        static_cast<CAIKing*>(agent->GetKing())->AddHolder(kind, agent->GetPlan());
    }
}

} // namespace

void CAIAgent::AssignBarrackSite(CAIAgent* agent, CProvince* province)
{
    AssignSite(agent, province, &CAIAgent::TakeBarrackSite, kBarrackRequest);
}

void CAIAgent::AssignPortSite(CAIAgent* agent, CProvince* province)
{
    AssignSite(agent, province, &CAIAgent::TakePortSite, kPortRequest);
}

void CAIAgent::TransferBarrackSite(CAIAgent* giver, CAIAgent* receiver, CProvince* province)
{
    giver->ReleaseBarrackSite(province);
    AssignBarrackSite(receiver, province);
}

void CAIAgent::TransferPortSite(CAIAgent* giver, CAIAgent* receiver, CProvince* province)
{
    giver->ReleasePortSite(province);
    AssignPortSite(receiver, province);
}
