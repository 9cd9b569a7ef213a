/** @file AINotices.cpp What the game tells the computer players, and where each notice is heard. */
#include "ai/AINotices.h"

#include "ai/AITopics.h"
#include "ai/CAIAgent.h"
#include "ai/CAIKing.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountrySubscribers.h"
#include "countries/CountryTable.h"
#include "countries/SlotIndexes.h"
#include "data/DebugLog.h"
#include "military/CTQCombat.h"
#include "military/CTQUnit.h"
#include "military/CombatSubscribers.h"
#include "military/UnitNotices.h"
#include "military/WantsRetreat.h"
#include "world/CProvince.h"
#include "world/CTQOwnerArea.h"
#include "world/WorldNotices.h"

namespace {

/// The king of a computer country; null for a country no computer plays.
CAIKing* KingOf(const CTQCountry* country)
{
    return country != nullptr && country->IsAI() ? country->GetAIKing() : nullptr;
}

/// The king of the computer country that controls the land area; null for any other area.
CAIKing* KingOfLandArea(CTQOwnerArea& area)
{
    if (area.GetKind() != kAreaLand || area.GetProvinces().IsEmpty()) {
        return nullptr;
    }
    return KingOf(area.GetProvinces().GetHead()->data->GetController());
}

void OnProvinceChanged(std::int32_t topic, CTQCountry* oldOwner, CProvince& province)
{
    NotifySubscribers(topic, &CAISubscriber::OnProvinceOwnerChanged, oldOwner, &province);
}

void OnAreaAdded(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    if (!IsServer() || neighbour.GetKind() != kAreaSea) {
        return;
    }
    if (CAIKing* king = KingOfLandArea(area)) {
        king->OnAreaAdded(&neighbour);
    }
}

void OnAreaRemoved(CTQOwnerArea& area, CTQOwnerArea& neighbour)
{
    if (!IsServer() || neighbour.GetKind() != kAreaSea) {
        return;
    }
    if (CAIKing* king = KingOfLandArea(area)) {
        king->OnAreaRemoved(&neighbour);
    }
}

void OnAreaDissolved(CTQOwnerArea& area)
{
    if (!IsServer() || area.GetKind() != kAreaLand) {
        return;
    }
    // The last rebuild's allied areas may still list it: none may keep it once freed.
    // Only a computer country has a king, so only their slots are walked, in slot order.
    const CSlotSet played = GetComputerPlayedSlots();
    played.ForEach([&area](std::int32_t slot) {
        if (CAIKing* king = KingOf(GetCountryAt(slot))) {
            king->ForgetArea(area.AsLandArea());
        }
    });
}

void OnCountryPair(std::int32_t topic, std::int32_t, std::int32_t, CTQCountry* country, CProvince& province)
{
    if (topic == kRebelsRaisedTopic) {
        NotifySubscribers(topic, &CAISubscriber::OnRebelsRaised, &province);
    } else {
        NotifySubscribers(topic, &CAISubscriber::OnProvinceControlChanged, country, &province);
    }
}

void OnUnitEntered(CTQUnit& unit)
{
    NotifyUnitSubscribers(kUnitEnteredTopic, &CAISubscriber::OnUnitEnteredProvince, unit);
}

void OnUnitStopped(CTQUnit& unit)
{
    NotifyUnitSubscribers(kUnitStoppedTopic, &CAISubscriber::OnUnitStopped, unit);
}

void OnCombatStarted(CTQUnit& unit)
{
    NotifyUnitSubscribers(kCombatStartedTopic, &CAISubscriber::OnCombatStarted, unit);
}

void OnCombatEnded(CTQUnit& unit)
{
    NotifyUnitSubscribers(kCombatEndedTopic, &CAISubscriber::OnCombatEnded, unit);
}

/// An army that now serves another country leaves the agents of the old one; a
/// computer country's active king takes it.
void OnHandedOver(CTQUnit& unit)
{
    if (!IsServer()) {
        return;
    }
    if (CAIAgent* owner = unit.GetAIAgent()) {
        CAIAgent::SetUnitAgent(unit, nullptr);
        owner->DropUnit(&unit);
    }
    CAIKing* king = KingOf(unit.GetOwnerCountry());
    if (king != nullptr && king->IsActive()) {
        king->TakeUnit(&unit);
    }
}

/// An army being destroyed leaves every agent that still names it, wherever it is
/// (machine, country), so that no agent keeps a pointer to it.
void OnReleased(CTQUnit& unit)
{
    for (CAIAgent* agent : unit.GetAgents()) {
        agent->RemoveUnit(&unit);
    }
    if (CAIAgent* owner = unit.GetAIAgent()) {
        if (CTQUnitList* commanded = owner->GetUnitList()) {
            commanded->Remove(&unit);
        }
    }
}

int AskOwnerAgent(const CTQUnit& unit)
{
    const CAIAgent* owner = unit.GetAIAgent();
    return owner != nullptr ? owner->WantsRetreat(unit) : 0;
}

} // namespace

void InstallAISubscribers()
{
    SetWorldListener({&OnProvinceChanged, &OnAreaAdded, &OnAreaRemoved, &OnAreaDissolved});
    SetCountryPairNotice(&OnCountryPair);
    SetCombatSubscribersNotice([](std::int32_t slot, CTQCombat& combat, BattleOutcome outcome, bool first) {
        NotifyBattleResult(slot, combat, static_cast<std::int32_t>(outcome), first);
    });
    UnitListener units;
    units.entered = &OnUnitEntered;
    units.stopped = &OnUnitStopped;
    units.finished = &NotifyUnitCreated;
    units.deleting = &NotifyUnitDeleted;
    units.combatStarted = &OnCombatStarted;
    units.combatEnded = &OnCombatEnded;
    units.handedOver = &OnHandedOver;
    units.released = &OnReleased;
    SetUnitListener(units);
    SetWantsRetreatQuery(&AskOwnerAgent);
}

void ClearAISubscriptions()
{
    ClearAllTopics();
}

void NotifyUnitCreated(CTQUnit& unit)
{
    if (!IsServer()) {
        return;
    }
    if (CAIAgent* owner = unit.GetAIAgent()) {
        owner->TakeUnit(&unit);
    }
    NotifyUnitSubscribers(kUnitCreatedTopic, &CAISubscriber::OnUnitCreated, unit);
    CAIKing* king = KingOf(unit.GetOwnerCountry());
    if (unit.GetAIAgent() == nullptr && king != nullptr && king->IsActive()) {
        king->TakeUnit(&unit);
    }
}

void NotifyUnitDeleted(CTQUnit& unit)
{
    if (!IsServer()) {
        return;
    }
    const CTQCountry* owner = unit.GetOwnerCountry();
    const CProvince* province = unit.GetProvince();
    TraceLog("%s: Army #%d is deleted in %s!", owner != nullptr ? owner->GetName() : "", unit.GetId().number,
             province != nullptr ? province->GetName() : "");
    if (CAIAgent* agent = unit.GetAIAgent()) {
        CAIAgent::SetUnitAgent(unit, nullptr);
        agent->DropUnit(&unit);
    }
    NotifyUnitSubscribers(kUnitDeletedTopic, &CAISubscriber::OnUnitDeleted, unit);
}

void NotifyBattleResult(std::int32_t countrySlot, CTQCombat& combat, std::int32_t outcome, bool check)
{
    if (!IsServer()) {
        return;
    }
    if (check) {
        CProvince& province = combat.GetProvince();
        if (CAIKing* king = KingOf(province.GetOwner())) {
            king->TakeBarrackSite(&province);
        }
    }
    NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, countrySlot, &combat, outcome);
}
