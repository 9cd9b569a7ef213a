/** @file CProvinceSiege.cpp Sieges: the day's progress, who gains a taken province, and the end of an occupation. */
#include "world/CProvince.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "world/ProvinceTable.h"

#include <algorithm>

namespace {

/// The least progress of a siege under way: losses never end it.
constexpr float kLeastSiegeProgress = 0.001F;
/// Troops per siege point: a siege train counts two and a half times as many.
constexpr float kTroopsPerSiegePoint = 250.0F;
constexpr float kSiegeTrainTroopsPerSiegePoint = 100.0F;

/// What the castles of a besieged province set against the besiegers: a defence
/// subtracted from their strength, the cap of the day's progress, and a multiplier
/// whose fourfold divides the strength (the huge castle's 16 divides it by 64).
struct Fortification {
    float defence = -1.0F;
    float multiplier = 1.0F;
    float cap = 10.0F;
};

/// A castle's values, from the least castle to the largest.
struct Castle {
    int improvement;
    Fortification values;
};
constexpr Castle kCastles[] = {
    {kSmallCastle, {0.8F, 2.0F, 5.0F}},
    {kMediumCastle, {1.5F, 4.0F, 2.0F}},
    {kLargeCastle, {2.5F, 8.0F, 1.5F}},
    {kHugeCastle, {5.0F, 16.0F, 2.0F}},
};

/// The largest castle present decides; a hill fort counts only without castles.
Fortification FortificationOf(const CProvince& province)
{
    Fortification f;
    if (province.HasImprovement(kHillFort)) {
        f.defence = 0.2F;
    }
    for (const Castle& castle : kCastles) {
        if (province.HasImprovement(castle.improvement)) {
            f = castle.values;
        }
    }
    return f;
}

/// The control-change event that hands the province to a country, naming a character.
void SendControlChange(const CProvince& province, const CTQCountry& gainer, CTQID character)
{
    using D = CTQProvChangeEventData;
    auto* event = new CTQProvChangeEvent;
    event->SetType(CTQEVT_PROVCHANGECONTROL);
    event->SetReceiver(gainer.GetId());
    event->Set(D::province, province.GetProvinceId());
    event->Set(D::object, character);
    ProcessEventLocalAndNet(event);
}

bool IsAtWar(const CTQCountry* a, const CTQCountry* b)
{
    return a != nullptr && b != nullptr && a->IsAtWarWith(b->GetId().number);
}

/// Who leads a siege and who lays it, found among the armies standing in a province.
struct Besiegers {
    float strength = 0.0F;
    CTQCountry* country = nullptr;
    CCharacter* leader = nullptr;
};

/// The armies at war with the defender that neither retreat nor march on: their
/// troops count, an army without a commander of its own names the besieger, and the
/// commander with the most titles and diplomacy leads.
Besiegers FindBesiegers(CTQUnitList& units, const CTQCountry& defender)
{
    Besiegers found;
    float bestScore = -1.0F;
    for (CTQUnit* unit : units) {
        const std::int32_t slot = unit->GetOwner().number;
        if (unit->IsRetreating() || unit->IsMoving() || !defender.IsAtWarWith(slot)) {
            continue;
        }
        for (const CDivision* division : *unit) {
            const float perPoint = division->IsSiegeTrain() ? kSiegeTrainTroopsPerSiegePoint : kTroopsPerSiegePoint;
            found.strength += division->GetTotalTroops() / perPoint * division->GetSiegeFactor();
        }
        CCharacter* commander = unit->GetBestCommander();
        if (commander == nullptr) {
            continue;
        }
        if (commander->IsReservedCharacter() && found.country == nullptr && unit->GetCombat() == nullptr) {
            found.country = GetCountryAt(slot);
            continue;
        }
        const float score = static_cast<float>(commander->GetTitles().GetCount()) +
                            0.5F * commander->GetAttributes().GetDiplomacy();
        if (bestScore < score) {
            bestScore = score;
            if (commander->IsReservedCharacter()) {
                const CTQCountry* country = GetCountryAt(slot);
                found.leader = country != nullptr ? country->GetRuler() : nullptr;
            } else {
                found.leader = commander;
            }
        }
    }
    return found;
}

} // namespace

float CProvince::AdvanceSiege(float amount, CTQCountry* besieger, const CCharacter* leader)
{
    occupied_ += amount;
    if (amount < 0.0F && occupied_ < kLeastSiegeProgress) {
        occupied_ = kLeastSiegeProgress;
    }
    CTQCountry* const gainer = GetSiegeBeneficiary(besieger);
    if (occupied_ >= 1.0F) {
        occupied_ = 0.0F;
        if (gainer != nullptr && gainer != controller_ && IsServer()) {
            SendControlChange(*this, *gainer, leader != nullptr ? leader->GetId() : kNullId);
        }
    }
    return occupied_;
}

CTQCountry* CProvince::GetSiegeBeneficiary(CTQCountry* besieger) const
{
    CTQCountry* const owner = GetOwner();
    if (owner == nullptr || besieger == nullptr) {
        return nullptr;
    }
    CTQCountry* candidate = HasNeighbourControlledBy(*besieger) ? besieger : nullptr;
    if (candidate == nullptr) {
        // No neighbour is the besieger's (one it owned and held would have counted
        // above): the friend of the besieger at war with this province's holder that
        // controls the most provinces.
        std::uint32_t bestCount = 0;
        for (const AdjacencyRecord& record : GetMovementNeighbours()) {
            const CProvince& neighbour = *GetProvince(static_cast<std::int32_t>(record.neighbour));
            CTQCountry* held = neighbour.GetController();
            if (neighbour.GetOwner() != nullptr && held != nullptr && besieger->IsFriendOf(held->GetId().number) &&
                IsAtWar(controller_, held) && held->GetControlledProvinces().GetCount() > bestCount) {
                candidate = held;
                bestCount = held->GetControlledProvinces().GetCount();
            }
        }
    }
    if (candidate == nullptr || owner == besieger) {
        candidate = besieger;
    }
    if (besieger->IsFriendOf(owner->GetId().number)) {
        return owner;
    }
    if (IsAtWar(controller_, besieger) || IsAtWar(controller_, besieger->GetTopLiege())) {
        return candidate;
    }
    return controller_;
}

void CProvince::EndOccupation()
{
    occupied_ = 0.0F;
    CTQCountry* const owner = GetOwner();
    if (owner != nullptr && owner != controller_ && IsServer()) {
        SendControlChange(*this, *owner, kNullId);
    }
}

void CProvince::UpdateSiege()
{
    if (IsWaterTerrain(terrain_)) {
        return;
    }
    siegeLeaderId_ = kNullId;
    // A province nobody holds has nobody to defend it.
    if (controller_ == nullptr) {
        return;
    }
    if (HasCombat()) {
        return;
    }
    if (!HasUnits()) {
        occupied_ = 0.0F;
        return;
    }

    Besiegers besiegers = FindBesiegers(*units_, *controller_);
    // A leader who commands a division lays the siege for that division's country.
    const CDivision* led = besiegers.leader != nullptr && !besiegers.leader->IsReservedCharacter()
                               ? besiegers.leader->GetCommandedUnit()
                               : nullptr;
    if (led != nullptr) {
        besiegers.country = led->GetCountry();
    }

    const Fortification fort = FortificationOf(*this);
    float strength = besiegers.strength;
    if (HasImprovement(kHugeCastle) || fort.defence > 0.0F) {
        strength -= fort.defence;
        if (strength < 0.0F) {
            strength /= 25.0F;
        }
    }
    const float progress = std::min(strength / (4.0F * fort.multiplier), fort.cap) / 100.0F;

    if (besiegers.country == nullptr) {
        occupied_ = 0.0F;
        return;
    }
    if (led == nullptr) {
        siegeLeaderId_ = kDefaultCharacterId;
        AdvanceSiege(progress, besiegers.country, besiegers.country->GetRuler());
    } else {
        siegeLeaderId_ = besiegers.leader->GetId();
        if (led->GetUnit() == nullptr || led->GetUnit()->GetCombat() == nullptr) {
            AdvanceSiege(progress, besiegers.country, besiegers.leader);
        }
    }

    // The defenders' sallies, or the besiegers' luck: drawn here, carried out everywhere.
    if (occupied_ < 1.0F && IsServer() && static_cast<float>(GameRand() % 100) < fort.defence + 5.0F) {
        auto* sally = new CTQFloatEvent;
        sally->SetType(CTQEVT_CHANGE_SIEGE);
        sally->SetReceiver(GetId());
        sally->Set(CTQFloatEventData::value, fort.defence * 0.01F);
        QueueEventLocalAndNet(sally);
    }
}
