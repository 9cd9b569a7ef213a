/** @file EffectTargets.cpp Finding the person a target keyword names: the candidates, their order, the draw and the opinions. */
#include "script/EffectTargets.h"

#include "core/CRef.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"
#include "world/ProvinceTable.h"

#include <vector>

namespace {

using Candidates = std::vector<CCharacter*>;

// Accepts null so that the finders below can pass on a missing ruler, councillor or heir unchecked
// and get the null id, their common answer for nobody.
CTQID IdOf(const CCharacter* character)
{
    return character != nullptr ? character->GetId() : CTQID{};
}

/// The id when it names a living or dead character; the null id otherwise.
CTQID CharacterIdOr(CTQID id)
{
    return IdOf(CRef<CCharacter>(id).Get());
}

/// A candidate drawn from the generator: the k-th for k = GameRand() % count; the
/// null id, and no draw, when there is none.
CTQID DrawFrom(const Candidates& candidates)
{
    if (candidates.empty()) {
        return CTQID{};
    }
    // With five candidates and a draw of 17 the index is 2, the third one. A single candidate
    // still costs a draw, so a shortcut for that case would change which numbers later draws
    // receive.
    return IdOf(candidates[static_cast<std::size_t>(GameRand()) % candidates.size()]);
}

/// The candidate the character thinks least (worst) or most of; the first of equals.
/// No draw is made.
CTQID ByOpinion(const CCharacter& viewer, const Candidates& candidates, bool worst)
{
    // The search starts from a bound that the first candidate has to beat. For an empty list
    // chosen stays null, which IdOf turns into the null id.
    float best = worst ? 100000.0F : -100000.0F;
    const CCharacter* chosen = nullptr;
    for (const CCharacter* candidate : candidates) {
        const float opinion = viewer.GetTraitOpinionOf(*candidate);
        // The strict comparison is what keeps the first of equals: for worst and opinions of 10,
        // -5 and -5 the second candidate is taken and the third does not replace it.
        if (worst ? opinion < best : opinion > best) {
            chosen = candidate;
            best = opinion;
        }
    }
    return IdOf(chosen);
}

bool IsMale(const CCharacter& character)
{
    return character.GetGender() == CCharacter::kMale;
}

/// His children who resolve and are male, in the child list's order.
Candidates Sons(const CCharacter& character)
{
    Candidates sons;
    for (const CRef<CCharacter>& child : character.GetChildren()) {
        CCharacter* son = child.Get();
        if (son != nullptr && IsMale(*son)) {
            sons.push_back(son);
        }
    }
    return sons;
}

/// The rulers of his vassal countries who resolve, men only when asked.
Candidates Vassals(CCharacter& character, bool menOnly)
{
    Candidates vassals;
    for (const CRef<CCharacter>& entry : character.GetVassals()) {
        CCharacter* vassal = entry.Get();
        if (vassal != nullptr && (!menOnly || IsMale(*vassal))) {
            vassals.push_back(vassal);
        }
    }
    return vassals;
}

/// His country's courtiers, the knights only when asked: grown men.
Candidates Courtiers(const CCharacter& character, bool knightsOnly)
{
    Candidates courtiers;
    CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        return courtiers;
    }
    for (CCharacter* courtier : country->GetCourtiers()) {
        // Null is ruled out before the courtier is read. Without knightsOnly, women and children
        // are candidates too.
        if (courtier != nullptr && (!knightsOnly || (IsMale(*courtier) && courtier->IsAdult()))) {
            courtiers.push_back(courtier);
        }
    }
    return courtiers;
}

/// "random_courtier": the k-th courtier for k = GameRand() % the list's count, with
/// no other condition.
CTQID DrawCourtier(const CCharacter& character)
{
    CTQCountry* country = character.GetCountry();
    if (country == nullptr || country->GetCourtiers().IsEmpty()) {
        return CTQID{};
    }
    // The remainder is taken over the whole list and the walk below counts every entry, so the two
    // agree: with 4 entries and a draw of 10 the index is 2, the third entry. The empty list has
    // to be ruled out first, or this would divide by zero.
    const auto index = static_cast<std::uint32_t>(GameRand()) % country->GetCourtiers().GetCount();
    std::uint32_t position = 0;
    for (const CCharacter* courtier : country->GetCourtiers()) {
        if (position++ == index) {
            return IdOf(courtier);
        }
    }
    return CTQID{};
}

bool Contains(const CList<CRef<CCharacter>>& list, const CCharacter& character)
{
    for (const CRef<CCharacter>& entry : list) {
        if (entry.GetId() == character.GetId()) {
            return true;
        }
    }
    return false;
}

/// The rulers of the countries around his, in slot order. A neighbour is a worldly
/// ruler outside his own realm whose capital area touches his; the random choice also
/// takes the rulers whose capital lies in his capital's region, but only of his faith.
Candidates Neighbours(CCharacter& character, bool randomChoice)
{
    Candidates neighbours;
    const CTQCountry* own = character.GetCountry();
    CTQLandArea* ownArea = own != nullptr ? own->GetCapitalArea() : nullptr;
    if (ownArea == nullptr) {
        return neighbours;
    }
    const CProvince* ownCapital = own->GetCapital();
    // His vassal list is rebuilt on each call: keep one copy for the walk.
    const CList<CRef<CCharacter>> ownVassals = character.GetVassals();
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
        // Leaves out the character himself and both sides of vassalage: rulers in his vassal list,
        // and rulers who have him in theirs. The null test stands first because the later ones
        // read the ruler.
        if (ruler == nullptr || ruler == &character || Contains(ownVassals, *ruler) ||
            Contains(ruler->GetVassals(), character)) {
            continue;
        }
        CTQLandArea* area = country->GetCapitalArea();
        const CTitle* primary = ruler->GetPrimaryTitle();
        if (area == nullptr || primary == nullptr || primary->IsChurchRealm()) {
            continue;
        }
        if (randomChoice && ruler->IsOfOtherFaith(character)) {
            continue;
        }
        // Touching areas are enough for either choice. Only the random one goes on to compare
        // regions: a ruler whose capital shares the region but whose area does not touch can be
        // drawn for kw_random_neighbor, but is not weighed for kw_worst_neighbor or
        // kw_best_neighbor.
        bool near = area->FindNeighbour(ownArea) != nullptr;
        if (!near && randomChoice) {
            const CProvince* capital = country->GetCapital();
            near = capital != nullptr && ownCapital != nullptr && capital->GetRegionIndex() == ownCapital->GetRegionIndex();
        }
        if (near) {
            neighbours.push_back(ruler);
        }
    }
    return neighbours;
}

CTQID PrimaryHeir(const CCharacter& character)
{
    if (character.GetPrimaryTitle() == nullptr) {
        return CTQID{};
    }
    const CList<CRef<CCharacter>> heirs = character.GetHeirs();
    // Only the head of the list counts: when it does not resolve, the answer is the null id and
    // not the second heir.
    return heirs.IsEmpty() ? CTQID{} : IdOf(heirs.GetHead()->data.Get());
}

/// Any heir who resolves, the first included, once there are two entries at least.
CTQID OtherHeir(const CCharacter& character)
{
    if (character.GetPrimaryTitle() == nullptr) {
        return CTQID{};
    }
    const CList<CRef<CCharacter>> heirs = character.GetHeirs();
    // The count is of entries, before they are resolved: with two entries of which one resolves,
    // that one is sure to be drawn.
    if (heirs.GetCount() < 2) {
        return CTQID{};
    }
    Candidates candidates;
    for (const CRef<CCharacter>& heir : heirs) {
        if (CCharacter* resolved = heir.Get()) {
            candidates.push_back(resolved);
        }
    }
    return DrawFrom(candidates);
}

// The position is one of the office constants of CCharacter that Resolve passes. A missing country
// and a null councillor both end as the null id.
CTQID Councillor(const CCharacter& character, std::int32_t position)
{
    const CTQCountry* country = character.GetCountry();
    return IdOf(country != nullptr ? country->GetCouncillor(position) : nullptr);
}

CTQID CrusadeTargetOwner(const CCharacter& character)
{
    const CCrusade* crusade = GetCrusade();
    // The character's country is only a precondition; the owner found below does not depend on it.
    // A target of 0 is taken as no target and is not looked up.
    if (character.GetCountry() == nullptr || crusade == nullptr || crusade->GetTarget() == 0) {
        return CTQID{};
    }
    const CProvince* target = FindProvince(crusade->GetTarget());
    const CTQCountry* owner = target != nullptr ? target->GetOwner() : nullptr;
    return IdOf(owner != nullptr ? owner->GetRuler() : nullptr);
}

CTQID Pope()
{
    CPapacy* papacy = GetPapacy();
    return IdOf(papacy != nullptr ? papacy->GetPope() : nullptr);
}

CTQID PapalController()
{
    const CPapacy* papacy = GetPapacy();
    return IdOf(papacy != nullptr ? papacy->GetController() : nullptr);
}

// Maps a target keyword to one person, seen from the character given. Three kinds of answer meet
// here: fixed relations such as kw_father, draws such as kw_random_son, which advance the
// generator, and choices by opinion such as kw_worst_son, which do not. Resolving a drawn target
// twice can therefore name two different people, so a caller that needs the same person throughout
// has to keep the id.
CTQID Resolve(CCharacter& x, std::uint32_t target)
{
    switch (target) {
    case kw_this:
        return x.GetId();
    case kw_father:
        return CharacterIdOr(x.GetFatherId());
    case kw_mother:
        return CharacterIdOr(x.GetMotherId());
    case kw_spouse:
        return CharacterIdOr(x.GetFirstPartnerId());
    case kw_liege:
        return IdOf(x.GetLiege());
    case kw_ruler: {
        const CTQCountry* country = x.GetCountry();
        return IdOf(country != nullptr ? country->GetRuler() : nullptr);
    }
    case kw_chancellor:
        return Councillor(x, CCharacter::kChancellor);
    case kw_steward:
        return Councillor(x, CCharacter::kSteward);
    case kw_marshal:
        return Councillor(x, CCharacter::kMarshal);
    case kw_spymaster:
        return Councillor(x, CCharacter::kSpymaster);
    case kw_chaplain:
        return Councillor(x, CCharacter::kChaplain);
    case kw_primary_heir:
        return PrimaryHeir(x);
    case kw_other_heir:
        return OtherHeir(x);
    case kw_random_son:
        return DrawFrom(Sons(x));
    case kw_worst_son:
        return ByOpinion(x, Sons(x), true);
    case kw_best_son:
        return ByOpinion(x, Sons(x), false);
    case kw_random_vassal:
        // The draw takes men only, while the worst and best vassal below are chosen from men and
        // women: a vassal list of one woman gives nobody here but can give her there.
        return DrawFrom(Vassals(x, true));
    case kw_worst_vassal:
        return ByOpinion(x, Vassals(x, false), true);
    case kw_best_vassal:
        return ByOpinion(x, Vassals(x, false), false);
    case kw_random_courtier:
        return DrawCourtier(x);
    case kw_worst_courtier:
        return ByOpinion(x, Courtiers(x, false), true);
    case kw_best_courtier:
        return ByOpinion(x, Courtiers(x, false), false);
    case kw_knight:
        return DrawFrom(Courtiers(x, true));
    case kw_random_neighbor:
        return DrawFrom(Neighbours(x, true));
    case kw_worst_neighbor:
        return ByOpinion(x, Neighbours(x, false), true);
    case kw_best_neighbor:
        return ByOpinion(x, Neighbours(x, false), false);
    // Both keywords mean the same draw, so kw_any_enemy also names one person and not a group.
    case kw_any_enemy:
    case kw_random_enemy:
        return DrawFrom(GetWarEnemies(x));
    case kw_papacy:
        return Pope();
    case kw_controller:
        return PapalController();
    case kw_crusade_target_owner:
        return CrusadeTargetOwner(x);
    default:
        return CTQID{};
    }
}

} // namespace

CTQID ResolveEffectTarget(const TQEventScope& scope, std::uint32_t target)
{
    CCharacter* character = GetCharacter(scope);
    return character != nullptr ? Resolve(*character, target) : CTQID{};
}

// Target 0 stands for no target keyword and gives the scope's own character directly; kw_this
// reaches him too, by way of his id. With a random target each call makes a new draw when there
// are candidates.
CCharacter* GetEffectCharacter(const TQEventScope& scope, std::uint32_t target)
{
    if (target == 0) {
        return GetCharacter(scope);
    }
    return CRef<CCharacter>(ResolveEffectTarget(scope, target)).Get();
}

// Keeps two failures apart: the empty optional means that the scope has no character, while a null
// id inside it means that he exists but the target found nobody.
std::optional<CTQID> GetEffectCharacterId(const TQEventScope& scope, std::uint32_t target)
{
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr) {
        return std::nullopt;
    }
    return target == 0 ? character->GetId() : ResolveEffectTarget(scope, target);
}

std::uint32_t ReadTargetKeyword(const CScriptReader& reader)
{
    const CToken& value = RequireValue(reader);
    // Only a value whose id is kTokenString is reported. A keyword that is no target, such as
    // kw_gold, passes this test and later ends in the default case of Resolve as the null id.
    if (value.id == kTokenString) {
        reader.ScriptError("Unknown target-type for event-effect.");
    }
    return value.id;
}
