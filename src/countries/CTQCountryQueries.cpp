/** @file CTQCountryQueries.cpp What the rest of the game asks a country: its demesne, its place in the realm, its borders, its passage and its choice of an event's option. */
#include "countries/CTQCountry.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/WellKnownIds.h"
#include "countries/SlotIndexes.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/LiegeChains.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

/// The slot of a country as an index of its per-slot tables; none outside them.
bool SlotIndex(const CTQCountry& country, std::size_t& index)
{
    const std::int32_t slot = country.GetId().number;
    if (slot < 0 || slot >= kCountrySlotCount) {
        return false;
    }
    index = static_cast<std::size_t>(slot);
    return true;
}

#ifndef NDEBUG
/// A court answered full without a walk must hold as many adults as it has places:
/// a fresh walk says so, or the run stops.
void CheckFullCourt(const CList<CCharacter*>& members, std::int32_t places)
{
    std::int32_t adults = 0;
    for (const CCharacter* member : members) {
        adults += member->IsAdult() ? 1 : 0;
    }
    if (adults < places) {
        std::fprintf(stderr, "court: kept full for %d places, a fresh walk finds %d adults\n", places, adults);
        std::abort();
    }
}
#endif

/// The title's holder is at the court of the country of the slot.
bool IsHeldIn(const CTitle& title, std::int32_t slot)
{
    const CCharacter* const holder = title.GetHolder();
    return holder != nullptr && holder->GetCountry() != nullptr && holder->GetCountry()->IsId(slot);
}

/// Walks the ruler's claims in his order: an id whose claim is gone leaves his list, and
/// the title and id of each claim that has a title go to the function for as long as
/// it answers true. The walk goes on to the end all the same: every id gone leaves the
/// list whatever was found.
template <typename Held>
void WalkClaims(CCharacter& ruler, Held held)
{
    CList<CTQID>& own = ruler.GetClaims();
    bool asking = true;
    for (auto* node = own.GetHead(); node != nullptr;) {
        auto* const next = node->next;
        if (node->deleted == 0) {
            const CClaim* const claim = GetClaimById(node->data);
            if (claim == nullptr) {
                own.RemoveNode(CList<CTQID>::Position(node));
            } else if (asking) {
                if (const CTitle* title = claim->GetTitle(); title != nullptr) {
                    asking = held(*title, node->data);
                }
            }
        }
        node = next;
    }
}

/// WalkClaims of the claims on titles held in the country of the slot.
template <typename Found>
void WalkClaimsOn(CCharacter& ruler, std::int32_t slot, Found found)
{
    WalkClaims(ruler, [slot, &found](const CTitle& title, CTQID id) { return !IsHeldIn(title, slot) || found(id); });
}

/// Open water that counts for a coast: the ocean or a lake.
bool IsOpenSea(const CProvince* province)
{
    return province != nullptr && (province->GetTerrain() == kTerrainOcean || province->GetTerrain() == kTerrainLake);
}

} // namespace

const CList<std::int32_t>& CTQCountry::GetDemesne() const
{
    static const CList<std::int32_t> noDemesne;
    return ruler_ != nullptr ? ruler_->GetDemesne() : noDemesne;
}

bool CTQCountry::IsIndependent() const
{
    return ruler_ != nullptr && ruler_->GetLiege() == nullptr;
}

CTQCountry* CTQCountry::GetTopLiege()
{
    if (keptTopLiegeVersion_ == GetLiegeChainVersion()) {
#ifndef NDEBUG
        // Nothing a chain is made of has changed since the answer was kept: a fresh walk
        // must give it again, and find no ruler to mend.
        bool selfLiege = false;
        if (WalkToTopLiege(false, selfLiege) != keptTopLiege_ || selfLiege) {
            std::fprintf(stderr, "top liege: the kept answer for slot %d is not a fresh walk's\n", GetId().number);
            std::abort();
        }
#endif
        return keptTopLiege_;
    }
    bool selfLiege = false;
    CTQCountry* const top = WalkToTopLiege(true, selfLiege);
    // A walk that mended a ruler is not kept: the next one asks again whether the
    // mending took.
    keptTopLiege_ = top;
    keptTopLiegeVersion_ = selfLiege ? 0 : GetLiegeChainVersion();
    return top;
}

CTQCountry* CTQCountry::WalkToTopLiege(bool mend, bool& selfLiege)
{
    CTQCountry* current = this;
    // Asked of chains a few steps long: the countries met stay on the stack, and only a
    // longer chain needs the heap.
    std::array<const CTQCountry*, 8> near{};
    std::size_t nearCount = 0;
    std::vector<const CTQCountry*> far;
    // Each step asks the ruler for his liege once: the question walks his titles.
    while (current->ruler_ != nullptr) {
        CCharacter* const ruler = current->ruler_;
        CCharacter* const liege = ruler->GetLiege();
        if (liege == nullptr) {
            break;
        }
        if (liege == ruler) {
            selfLiege = true;
            if (mend) {
                ruler->SetLiege(nullptr);
            }
            break;
        }
        CTQCountry* const next = liege->GetCountry();
        if (next == nullptr || next == current) {
            break;
        }
        // A liege chain that comes round again would be walked for ever.
        if (nearCount < near.size()) {
            near[nearCount++] = current;
        } else {
            far.push_back(current);
        }
        const auto nearEnd = near.begin() + static_cast<std::ptrdiff_t>(nearCount);
        if (std::find(near.begin(), nearEnd, next) != nearEnd || std::find(far.begin(), far.end(), next) != far.end()) {
            return next;
        }
        current = next;
    }
    return current;
}

bool CTQCountry::CanPassThrough(std::int32_t slot)
{
    if (IsAtWarWith(slot)) {
        return true;
    }
    CTQCountry* const other = GetCountryAt(slot);
    if (other == nullptr) {
        return false;
    }
    const CCharacter* const otherRuler = other->GetRuler();
    if (ruler_ != nullptr && otherRuler != nullptr) {
        // Only religions 0..4 have a faith-war mark: any other reads as unmarked.
        if (IsAtWarWithReligion(static_cast<std::uint32_t>(otherRuler->GetReligion()))
            || !ruler_->IsOfOtherFaith(*otherRuler)) {
            return true;
        }
    }
    return GetTopLiege() == other->GetTopLiege();
}

std::int32_t CTQCountry::GetDifficultySetting()
{
    const CConfig* config = GetConfig();
    return config != nullptr ? config->GetBlock().GetDifficulty() : ConfigBlock::kDefaultDifficulty;
}

std::int32_t CTQCountry::GetDifficultyModifier() const
{
    // Only a person's country feels the setting; the computers play at the neutral level.
    return IsHumanController(GetCountryController(GetId().number)) ? GetDifficultySetting() - ConfigBlock::kDefaultDifficulty
                                                                   : 0;
}

std::int32_t CTQCountry::GetActiveCapitalId() const
{
    const CProvince* capital = FindProvince(capitalId_);
    return capital != nullptr && capital->GetController() == this ? capitalId_ : fallbackCapitalId_;
}

CProvince* CTQCountry::GetCapital() const
{
    return FindProvince(capitalId_);
}

void CTQCountry::SetCapitalId(std::int32_t provinceId)
{
    if (provinceId != capitalId_) {
        capitalId_ = provinceId;
        NoteSlotIndexesChanged();
    }
}

std::int32_t CTQCountry::GetCourtVacancies()
{
    const std::int32_t all = IsKingdom() ? 8 : IsDuchy() ? 6 : 4;
    // The pool asks every court each day. A court found full stays full while none of
    // its members leaves: adults stay adults, and newcomers only add to them.
    if (fullCourtAdults_ >= all && members_.GetRemovals() == fullCourtRemovals_) {
#ifndef NDEBUG
        CheckFullCourt(members_, all);
#endif
        return 0;
    }
    std::int32_t places = all;
    // A full court needs no more of its members aged.
    for (auto* node = members_.GetHead(); node != nullptr && places > 0; node = node->next) {
        if (node->data->IsAdult()) {
            --places;
        }
    }
    if (places == 0) {
        fullCourtAdults_ = all;
        fullCourtRemovals_ = members_.GetRemovals();
    }
    return places;
}

void CTQCountry::UpdateBorders()
{
    borders_.Clear();
    borderShares_.fill(0.0F);
    coastalShare_ = 0.0F;
    capitalAreaPorts_ = 0;

    const CProvince* const capital = FindProvince(GetActiveCapitalId());
    const CList<std::int32_t>& demesne = GetDemesne();
    float total = 0.0F;
    for (const std::int32_t id : demesne) {
        const CProvince& province = *GetProvince(id);
        if (province.IsCoastal() && IsOpenSea(FindProvince(province.GetSeaZone()))) {
            coastalShare_ += 1.0F;
        }
        if (province.GetPort() != nullptr && capital != nullptr
            && province.GetAreaIndex() == capital->GetAreaIndex()) {
            ++capitalAreaPorts_;
        }
        for (const AdjacencyRecord& neighbour : province.GetNeighbours()) {
            const CTQCountry* const owner = GetProvince(static_cast<std::int32_t>(neighbour.neighbour))->GetOwner();
            std::size_t index = 0;
            if (owner != nullptr && owner != this && SlotIndex(*owner, index)) {
                // A foreign province counts once for every demesne province it touches.
                borders_.Set(static_cast<std::int32_t>(index), true);
                borderShares_[index] += 1.0F;
                total += 1.0F;
            }
        }
    }
    if (!demesne.IsEmpty()) {
        coastalShare_ /= static_cast<float>(demesne.GetCount());
    }
    if (total > 0.0F) {
        // Only the slots bordered on hold a share; the others stay 0, as 0 divided would.
        borders_.ForEach([this, total](std::int32_t slot) { borderShares_[static_cast<std::size_t>(slot)] /= total; });
    }
}

bool CTQCountry::BordersOn(std::int32_t slot) const
{
    return borders_.Test(slot);
}

void CTQCountry::SetBordersOn(std::int32_t slot, bool borders)
{
    borders_.Set(slot, borders);
}

float CTQCountry::GetBorderShare(std::int32_t slot) const
{
    return slot >= 0 && slot < kCountrySlotCount ? borderShares_[static_cast<std::size_t>(slot)] : 0.0F;
}

CList<CTQID> CTQCountry::GetClaimsOn(std::int32_t slot)
{
    CList<CTQID> claims;
    if (ruler_ != nullptr) {
        WalkClaimsOn(*ruler_, slot, [&claims](CTQID id) {
            claims.AddTail(id);
            return true;
        });
    }
    return claims;
}

bool CTQCountry::HasClaimOn(std::int32_t slot)
{
    bool found = false;
    if (ruler_ != nullptr) {
        WalkClaimsOn(*ruler_, slot, [&found](CTQID) {
            found = true;
            return false;
        });
    }
    return found;
}

CSlotSet CTQCountry::GetClaimedSlots()
{
    CSlotSet claimed;
    if (ruler_ != nullptr) {
        WalkClaims(*ruler_, [&claimed](const CTitle& title, CTQID) {
            const CCharacter* const holder = title.GetHolder();
            const CTQCountry* const court = holder != nullptr ? holder->GetCountry() : nullptr;
            if (court != nullptr && court->GetId().type == kIdKind) {
                claimed.Set(court->GetId().number, true);
            }
            return true;
        });
    }
    return claimed;
}

int CTQCountry::SelectGameEventOption(const CGameEventOptions& event, const TQEventScope& scope)
{
    if (!IsAI()) {
        return 0;
    }
    std::array<float, CGameEventOptions::kOptionCount> weights = {};
    float sum = 0.0F;
    for (int option = 0; option < CGameEventOptions::kOptionCount; ++option) {
        weights[static_cast<std::size_t>(option)] = event.GetOptionWeight(option, scope);
        sum += weights[static_cast<std::size_t>(option)];
    }
    int chosen = 0;
    if (sum > 0.0F) {
        for (float& weight : weights) {
            weight /= sum / 100.0F;
        }
        chosen = PickEventOption(weights, GameRand() % 100);
    }

    using D = CTQSelectEffectEventEventData;
    auto selection = std::make_unique<CTQSelectEffectEventEvent>();
    selection->SetType(CTQEVT_SELECT_EFFECT_EVENT);
    selection->SetReceiver(kScriptedEventManagerId);
    selection->Set(D::event, event.GetEventId());
    selection->Set(D::option, static_cast<std::uint32_t>(chosen));
    selection->Set(D::scope, scope);
    QueueEventOnServer(selection.release());
    return 0;
}

int CTQCountry::PickEventOption(const std::array<float, CGameEventOptions::kOptionCount>& weights, int roll)
{
    int threshold = 0;
    for (int option = 0; option < CGameEventOptions::kOptionCount; ++option) {
        threshold = static_cast<int>(static_cast<float>(threshold) + weights[static_cast<std::size_t>(option)]);
        if (roll < threshold) {
            return option;
        }
    }
    return 0;
}
