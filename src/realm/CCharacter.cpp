/** @file CCharacter.cpp The answers of the character that derive from his fields. */
#include "realm/CCharacter.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CRelation.h"
#include "countries/SInheritance.h"
#include "events/CTQInheritEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"

#include <vector>

namespace {

std::vector<CTQID> IdsOf(const CList<CTQID>& list)
{
    std::vector<CTQID> ids;
    for (const CTQID& id : list) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace

namespace {

bool IsTrait(int trait)
{
    return trait >= 0 && trait < CCharacter::kTraitCount;
}

} // namespace

CCharacter* CCharacter::GetDefaultCharacter()
{
    return dynamic_cast<CCharacter*>(FindIdentity(kDefaultCharacterId));
}

bool CCharacter::IsAdult() const
{
    return CDate::CDateDifference(GetCurrentDate(), birthDate_).year >= kAdultAge;
}

bool CCharacter::HasTrait(int trait) const
{
    return IsTrait(trait) && traits_.test(static_cast<std::size_t>(trait));
}

void CCharacter::SetTrait(int trait, bool has)
{
    if (IsTrait(trait)) {
        traits_.set(static_cast<std::size_t>(trait), has);
    }
}

bool CCharacter::CanLead() const
{
    return IsAdult() && gender_ == kMale && alive_ && !HasTrait(kTraitWarInvalid) && !HasTrait(kTraitPlagueInfested)
        && !HasTrait(kTraitLeper) && !HasTrait(kTraitPneumonia);
}

CTitle* CCharacter::GetPrimaryTitle() const
{
    const auto* head = titles_.GetHead();
    return head != nullptr ? head->data : nullptr;
}

void CCharacter::AddTitle(CTitle& title)
{
    CTitle* keep = GetPrimaryTitle();
    if (keep != nullptr && keep->GetTierRank() < title.GetTierRank()) {
        keep = nullptr;
    }
    CList<CTitle*>::Position before;
    for (auto* node = titles_.GetHead(); node != nullptr; node = node->next) {
        if (node->data->GetTierRank() < title.GetTierRank()) {
            before = CList<CTitle*>::Position(node);
            break;
        }
    }
    titles_.InsertBefore(&title, before);
    if (keep != nullptr) {
        titles_.Remove(keep);
        titles_.AddHead(keep);
    }
}

void CCharacter::RemoveTitle(CTitle& title)
{
    titles_.Remove(&title);
}

void CCharacter::AddClaim(const CClaim& claim)
{
    const CTitle* title = claim.GetTitle();
    if (title != nullptr && title->GetHolder() == this) {
        return;
    }
    for (const CTQID& id : claims_) {
        const CClaim* held = GetClaimById(id);
        if (held != nullptr && held->GetTitleIndex() == claim.GetTitleIndex()) {
            return;
        }
    }
    claims_.AddTail(claim.GetId());
}

void CCharacter::RemoveClaim(const CClaim& claim)
{
    claims_.Remove(claim.GetId());
}

CList<CCharacter*>& CCharacter::GetRelatedCharacters()
{
    related_.RemoveAll();
    for (CRelation* relation : relations_) {
        CCharacter* other = relation->GetFirstCharacter() == this ? relation->GetSecondCharacter()
                                                                  : relation->GetFirstCharacter();
        if (other != nullptr) {
            related_.AddTail(other);
        }
    }
    return related_;
}

void CCharacter::PostInheritEvent(CTQID previousHolder, const SInheritance& inheritance)
{
    const std::vector<CTQID> titles = IdsOf(inheritance.titles);
    const std::vector<CTQID> claims = IdsOf(inheritance.claims);
    const std::vector<CTQID> wars = IdsOf(inheritance.wars);
    ProcessEventOnServer(new CTQInheritEvent(CTQEVT_INHERIT, kCharacterServerId, GetId(), previousHolder,
                                             inheritance.id, inheritance.score, {titles, claims, wars}));
}
