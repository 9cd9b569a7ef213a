/** @file CTQCountryRealm.cpp The country's court and vassal lists, its wars, its capital's distances, its armies' upkeep and the small questions of its realm. */
#include "countries/CTQCountry.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "data/RefillList.h"
#include "countries/GlobalWarList.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CModifier.h"
#include "realm/LiegeChains.h"
#include "realm/CTier.h"
#include "world/CProvince.h"
#include "world/ProvinceDistance.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr float kNoCapitalDistance = 9999.0F;
constexpr std::int32_t kMongolCulture = 36;
constexpr std::int32_t kFirstDuchySlot = 1000;
constexpr std::int32_t kFirstKingdomSlot = 1263;

/// The dead keep their realm index, and a court rebuilt from it would take them in again:
/// a loaded game's councils would seat dead men and annexations move them about. Asked of
/// the death date alone, which every machine shares (a death the host has posted but not
/// yet carried out still counts as living, as on every client).
bool IsLiving(const CCharacter& character)
{
    const CDate& death = character.GetDeathDate();
    return death == CDate() || death > GetCurrentDate();
}

#ifndef NDEBUG
/// The members found through the courts' index must be those a walk of the whole list
/// finds, in its order, or the run stops.
void CheckCourt(CCharacterServer& server, const CTQCountry& country, const CList<CCharacter*>& members)
{
    std::vector<const CCharacter*> fresh;
    for (const CCharacter* character : server.GetCharacters()) {
        if (character->GetCountry() == &country && IsLiving(*character)) {
            fresh.push_back(character);
        }
    }
    std::vector<const CCharacter*> kept;
    for (const CCharacter* member : members) {
        kept.push_back(member);
    }
    if (kept != fresh) {
        std::fprintf(stderr, "court of slot %d: %zu members through the index, a fresh walk finds %zu\n",
                     static_cast<int>(country.GetId().number), kept.size(), fresh.size());
        std::abort();
    }
}
#endif

bool IsFoughtBy(const CWar& war, const CCharacter* ruler)
{
    // By id: the war's sides are registered characters, and resolving both for every
    // war of the world was most of what asking a country for its wars cost.
    return ruler != nullptr && (war.GetAttackerId() == ruler->GetId() || war.GetDefenderId() == ruler->GetId());
}

#ifndef NDEBUG
/// The debug build holds every vassal list rebuilt at once to a walk of every slot for
/// each country: the slots whose ruler's liege is its ruler, in rising order.
void CheckVassalLists(std::int32_t firstSlot)
{
    std::vector<const CCharacter*> lieges(kCountrySlotCount, nullptr);
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && country->GetRuler() != nullptr) {
            lieges[static_cast<std::size_t>(slot)] = country->GetRuler()->GetLiege();
        }
    }
    for (std::int32_t slot = firstSlot; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        std::vector<std::int32_t> fresh;
        for (std::int32_t vassal = 1; country->GetRuler() != nullptr && vassal < kCountrySlotCount; ++vassal) {
            if (lieges[static_cast<std::size_t>(vassal)] == country->GetRuler()) {
                fresh.push_back(vassal);
            }
        }
        std::vector<std::int32_t> kept;
        for (const std::int32_t vassal : country->GetVassals()) {
            kept.push_back(vassal);
        }
        if (kept != fresh) {
            std::fprintf(stderr, "vassal lists: slot %d lists %zu vassals, a walk of every slot finds %zu\n", slot,
                         kept.size(), fresh.size());
            std::abort();
        }
    }
}
#endif

} // namespace

void CTQCountry::AddCharacter(CCharacter* character)
{
    // A dead man moved to a court (an annexation sends the dead of the country it ends to
    // "NONE") keeps his realm index but takes no place in its lists, as a rebuild gives
    // none: from "NONE"'s pool he would be seated at a court for its council to choose.
    if (!IsLiving(*character)) {
        return;
    }
    members_.AddTail(character);
    if (character != ruler_) {
        courtiers_.AddTail(character);
    }
}

void CTQCountry::RemoveCharacter(CCharacter* character)
{
    members_.Remove(character);
    courtiers_.Remove(character);
}

void CTQCountry::SetRuler(CCharacter* ruler)
{
    courtiers_.Remove(ruler);
    members_.Remove(ruler);
    // The ruler's own set-up on taking the country has nothing to do yet.
    ruler_ = ruler;
    NoteLiegeChainChanged();
}

void CTQCountry::RebuildMembers()
{
    members_.RemoveAll();
    CCharacterServer* server = CCharacterServer::GetCurrent();
    if (server == nullptr) {
        return;
    }
    // The court of its slot, where the whole list would be walked for it.
    for (CCharacter* character : server->GetCourts().At(GetId().number)) {
        if (character->GetCountry() == this && IsLiving(*character)) {
            members_.AddTail(character);
        }
    }
#ifndef NDEBUG
    CheckCourt(*server, *this, members_);
#endif
}

void CTQCountry::RebuildAllMembers()
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            country->members_.RemoveAll();
        }
    }
    // Each character joins the one country his realm index names, in the character
    // list's order: what every country's own walk would have found.
    if (CCharacterServer* server = CCharacterServer::GetCurrent()) {
        for (CCharacter* character : server->GetCharacters()) {
            CTQCountry* country = character->GetCountry();
            if (country != nullptr && IsLiving(*character)) {
                country->members_.AddTail(character);
            }
        }
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            country->RebuildCourtiers();
        }
    }
}

void CTQCountry::RebuildCourtiers()
{
    // Made again for every country at each annexation and each month, the list
    // mostly comes out as it was.
    RefillList(courtiers_, members_,
               [this](CCharacter* member) { return member != ruler_ ? std::optional(member) : std::nullopt; });
}

void CTQCountry::RebuildVassals()
{
    vassals_ = std::make_unique<CTQCountryList>();
    if (ruler_ != nullptr) {
        for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
            const CTQCountry* country = GetCountryAt(slot);
            const CCharacter* ruler = country != nullptr ? country->ruler_ : nullptr;
            if (ruler != nullptr && ruler->GetLiege() == ruler_) {
                vassals_->AddTail(slot);
            }
        }
    }
    RebuildCourtiers();
}

void CTQCountry::RebuildAllVassals(std::int32_t firstSlot)
{
    // Each ruled slot under its ruler's liege, the slots of one liege in rising order:
    // every country takes its ruler's run, where a walk of every slot for every
    // country would cost the square of the slots at each annexation.
    struct Vassal {
        const CCharacter* liege;
        std::int32_t slot;
    };
    const auto byLiege = [](const Vassal& a, const Vassal& b) { return std::less<>()(a.liege, b.liege); };
    std::vector<Vassal> vassals;
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && country->ruler_ != nullptr) {
            if (const CCharacter* liege = country->ruler_->GetLiege()) {
                vassals.push_back({liege, slot});
            }
        }
    }
    std::stable_sort(vassals.begin(), vassals.end(), byLiege);
    for (std::int32_t slot = firstSlot; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr) {
            continue;
        }
        country->vassals_ = std::make_unique<CTQCountryList>();
        if (country->ruler_ != nullptr) {
            const auto [first, last] = std::equal_range(vassals.begin(), vassals.end(), Vassal{country->ruler_, 0}, byLiege);
            for (auto vassal = first; vassal != last; ++vassal) {
                country->vassals_->AddTail(vassal->slot);
            }
        }
        country->RebuildCourtiers();
    }
#ifndef NDEBUG
    CheckVassalLists(firstSlot);
#endif
}

const CTQCountryList& CTQCountry::GetVassals()
{
    if (vassals_ == nullptr) {
        RebuildVassals();
    }
    return *vassals_;
}

CTQCountryList& CTQCountry::ResetSpareCountryList()
{
    spareCountries_ = std::make_unique<CTQCountryList>();
    return *spareCountries_;
}

const CList<CWar*>& CTQCountry::GetWars() const
{
    const GlobalWarsStamp stamp = GetGlobalWarsStamp();
    const CTQID rulerId = ruler_ != nullptr ? ruler_->GetId() : CTQID{};
    if (!keptWarsValid_ || !(stamp == keptWarsStamp_) || ruler_ != keptWarsRuler_ || !(rulerId == keptWarsRulerId_)) {
        keptWars_.RemoveAll();
        if (const CList<CWar*>* all = GetGlobalWarList()) {
            for (CWar* war : *all) {
                if (IsFoughtBy(*war, ruler_)) {
                    keptWars_.AddTail(war);
                }
            }
        }
        keptWarsStamp_ = stamp;
        keptWarsRuler_ = ruler_;
        keptWarsRulerId_ = rulerId;
        keptWarsValid_ = true;
    }
    return keptWars_;
}

CWar* CTQCountry::FindWarWith(std::int32_t slot) const
{
    const CTQCountry* other = GetCountryAt(slot);
    if (other == nullptr) {
        return nullptr;
    }
    for (CWar* war : GetWars()) {
        if (IsFoughtBy(*war, other->ruler_)) {
            return war;
        }
    }
    return nullptr;
}

void CTQCountry::UpdateCapitalDistances()
{
    const CProvince* capital = FindProvince(capitalId_);
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        float& distance = capitalDistances_[static_cast<std::size_t>(slot)];
        distance = kNoCapitalDistance;
        const CTQCountry* other = GetCountryAt(slot);
        const CProvince* otherCapital = other != nullptr ? FindProvince(other->capitalId_) : nullptr;
        if (capital != nullptr && otherCapital != nullptr && capitalId_ != 0 && other->capitalId_ != 0) {
            distance = GetProvinceDistance(*capital, *otherCapital);
        }
    }
}

float CTQCountry::GetCapitalDistance(std::int32_t slot) const
{
    return slot >= 0 && slot < kCountrySlotCount ? capitalDistances_[static_cast<std::size_t>(slot)]
                                                 : kNoCapitalDistance;
}

float CTQCountry::GetUpkeepCost() const
{
    float cost = 0.0F;
    // A unit stands in the province whose unit list holds it. Most provinces hold none:
    // their owner is not asked; and most countries have no army of their own, whose
    // cost would be sought in every province that holds another's.
    const bool armed = !units_.IsEmpty();
    for (std::int32_t id = 0; armed && id < kProvinceSlotCount; ++id) {
        CProvince* province = GetProvince(id);
        if (province == nullptr || province->GetUnits().GetHead() == nullptr || province->GetOwner() != this) {
            continue;
        }
        for (CTQUnit* unit : province->GetUnits()) {
            if (!units_.Contains(unit)) {
                continue;
            }
            for (const CDivision* division : *unit) {
                cost += division->GetWeightedSize();
            }
        }
    }
    for (const std::int32_t id : GetDemesne()) {
        CProvince* province = FindProvince(id);
        const CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        const CDivision* division = owner != nullptr && owner != this ? province->GetDivision() : nullptr;
        if (division != nullptr) {
            cost += division->GetWeightedSize();
        }
    }
    return cost;
}

bool CTQCountry::IsCounty() const
{
    return tier_ != nullptr && tier_->IsCounty();
}

bool CTQCountry::IsDuchy() const
{
    return tier_ != nullptr && tier_->IsDuchy();
}

bool IsCountyId(std::int32_t slot)
{
    const CTQCountry* country = GetCountryAt(slot);
    return country != nullptr ? country->IsCounty() : slot < kFirstDuchySlot;
}

bool IsDuchyId(std::int32_t slot)
{
    const CTQCountry* country = GetCountryAt(slot);
    return country != nullptr ? country->IsDuchy() : slot >= kFirstDuchySlot && slot < kFirstKingdomSlot;
}

bool IsKingdomId(std::int32_t slot)
{
    const CTQCountry* country = GetCountryAt(slot);
    return country != nullptr ? country->IsKingdom() : slot >= kFirstKingdomSlot;
}

std::int32_t CTQCountry::GetCultureId() const
{
    const CTagEntry* entry = GetTagEntry(GetId().number);
    return entry != nullptr ? static_cast<std::int32_t>(entry->culture) : 0;
}

std::int32_t CTQCountry::GetRulerCulture() const
{
    return ruler_ != nullptr ? ruler_->GetCulture() : 0;
}

bool CTQCountry::IsMongol() const
{
    return GetRulerCulture() == kMongolCulture || IsId(kGoldenHordeSlot) || IsId(kIlkhanateSlot);
}

CSimpleScore CTQCountry::GetRulerScore() const
{
    return ruler_ != nullptr ? ruler_->GetScore() : CSimpleScore();
}

const CModifier& CTQCountry::GetModifier()
{
    static CModifier neutral;
    neutral = CModifier();
    return neutral;
}

CTQUnit* CTQCountry::FindUnit(CTQID id)
{
    return dynamic_cast<CTQUnit*>(FindDynamicObject(id));
}
