/** @file CCharacterRelations.cpp A character's marriages, truces and alliances, and the questions they answer. */
#include "realm/CCharacter.h"

#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "military/CWar.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/// The prestige a ruler loses for breaking a truce, and for breaking it against
/// someone who fights one of his vassals.
constexpr float kTruceBreakingPrestige = 100.0F;
constexpr float kTruceBreakingPrestigeAtWar = 10.0F;

/// Whether one of the running wars of the ruler's country has the other character for
/// his opponent.
bool FightsInWarWith(const CCharacter& ruler, const CCharacter* other)
{
    for (const CWar* war : ruler.GetWars()) {
        if (war->IsActive() && war->GetOpponent(&ruler) == other) {
            return true;
        }
    }
    return false;
}

} // namespace

CRelation* CCharacter::FindRelation(const CCharacter* other, std::uint32_t type) const
{
    for (CRelation* relation : relations_) {
        if (relation->GetType() == type && relation->GetOther(this) == other && relation->IsValid()) {
            return relation;
        }
    }
    return nullptr;
}

CRelation* CCharacter::GetTruceWith(const CCharacter* other) const
{
    return FindRelation(other, CRelation::kTruce);
}

CRelation* CCharacter::GetAllianceWith(const CCharacter* other) const
{
    return FindRelation(other, CRelation::kAlliance);
}

CTQID CCharacter::WalkFirstPartner() const
{
    for (const CRelation* relation : relations_) {
        if (relation->GetType() == CRelation::kMarriage && relation->IsValid()) {
            return relation->GetPrimaryId() == GetId() ? relation->GetSecondaryId() : relation->GetPrimaryId();
        }
    }
    return CTQID{};
}

CTQID CCharacter::GetFirstPartnerId() const
{
    if (!firstPartnerKnown_) {
        firstPartner_ = WalkFirstPartner();
        firstPartnerKnown_ = true;
    }
#ifndef NDEBUG
    // The kept answer must be what a walk of his relations gives.
    if (firstPartner_ != WalkFirstPartner()) {
        std::fprintf(stderr, "relations: the kept spouse of (%u, %d) is not his first marriage's\n",
                     static_cast<unsigned>(GetId().type), static_cast<int>(GetId().number));
        std::abort();
    }
#endif
    return firstPartner_;
}

CList<CRef<CCharacter>>& CCharacter::GetSpouses()
{
    spouses_.RemoveAll();
    for (const CRelation* relation : relations_) {
        if (relation->GetType() == CRelation::kMarriage) {
            spouses_.AddTail(CRef<CCharacter>(relation->GetPrimaryId() == GetId() ? relation->GetSecondaryId()
                                                                                  : relation->GetPrimaryId()));
        }
    }
    return spouses_;
}

CRelation* CCharacter::FindOrCreateRelation(CCharacter* other, std::uint32_t type)
{
    // A relation with nobody could never be found again, nor ended; one outside a game
    // would belong to no list: neither is made.
    CRelations* relations = GetRelationList();
    if (other == nullptr || relations == nullptr) {
        return nullptr;
    }
    if (CRelation* relation = FindRelation(other, type)) {
        return relation;
    }
    auto relation = std::make_unique<CRelation>(type, GetId(), other->GetId());
    relations->AddTail(relation.get());
    AddRelation(relation.get());
    other->AddRelation(relation.get());
    if (type == CRelation::kAlliance) {
        other->allies_.AddTail(this);
        allies_.AddTail(other);
        CTQCountry* mine = GetCountry();
        CTQCountry* theirs = other->GetCountry();
        if (mine != nullptr && theirs != nullptr) {
            mine->SetAlliedWith(theirs->GetId().number);
            theirs->SetAlliedWith(mine->GetId().number);
        }
    }
    return relation.release();
}

CRelation* CCharacter::GetOrCreateTruce(CCharacter* other)
{
    return FindOrCreateRelation(other, CRelation::kTruce);
}

CRelation* CCharacter::GetOrCreateAlliance(CCharacter* other)
{
    return FindOrCreateRelation(other, CRelation::kAlliance);
}

bool CCharacter::IsAtWarWithVassal(const CCharacter* other)
{
    for (const CRef<CCharacter>& reference : GetVassals()) {
        const CCharacter* vassal = reference.Get();
        if (vassal != nullptr && FightsInWarWith(*vassal, other)) {
            return true;
        }
    }
    return false;
}

CSimpleScore CCharacter::GetTruceBreakingCost(const CCharacter* other)
{
    if (GetTruceWith(other) == nullptr) {
        return CSimpleScore(0.0F, 0.0F, 0.0F);
    }
    const float prestige = IsAtWarWithVassal(other) ? kTruceBreakingPrestigeAtWar : kTruceBreakingPrestige;
    return CSimpleScore(0.0F, prestige, 0.0F);
}
