/** @file CLawTupleSuccession.cpp Who may inherit under a law set, and the walk through the family and the court for heirs. */
#include "realm/CLawTuple.h"

#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "realm/CBreakCondition.h"
#include "realm/CCharacter.h"

#include <algorithm>
#include <utility>

namespace {

/// Candidates with their power ratings, each asked once.
using RatedCandidates = std::vector<std::pair<float, CCharacter*>>;

/// The order of heirs: the higher power rating first; equal ratings keep the order in
/// which they came, so every machine lists them alike.
void SortCandidates(RatedCandidates& candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
}

void AddRated(RatedCandidates& candidates, CCharacter* character)
{
    candidates.emplace_back(character->GetPowerRating(), character);
}

bool IsPope(const CCharacter& character)
{
    CPapacy* papacy = GetPapacy();
    return papacy != nullptr && papacy->GetPope() == &character;
}

bool IsOnPath(const std::vector<const CCharacter*>& path, const CCharacter& character)
{
    return std::find(path.begin(), path.end(), &character) != path.end();
}

} // namespace

// Does not ask whether the character is alive, excommunicated or pope. A dead son is therefore no
// heir himself, yet SearchDescendants still goes on to his children; so does a woman's line under
// a semisalic law.
bool CLawTuple::CanInherit(const CCharacter& character) const
{
    if (character.HasTrait(CCharacter::kTraitBastard) && !GetLaw(kElectiveLaw)) {
        return false;
    }
    if (!GetLaw(kSalicPrimogenitureLaw) && !GetLaw(kSalicConsanguinityLaw) && !GetLaw(kSalicGavelkindLaw)) {
        return true;
    }
    return character.GetGender() == CCharacter::kMale;
}

bool CLawTuple::IsCandidate(CCharacter& character) const
{
    if (character.HasTrait(CCharacter::kTraitBastard) && !GetLaw(kElectiveLaw)) {
        return false;
    }
    if (character.GetGender() != CCharacter::kMale) {
        // Relies on the succession laws being numbered without gaps, with the elective law last.
        for (int law = kSalicPrimogenitureLaw; law <= kElectiveLaw; ++law) {
            if (GetLaw(law)) {
                return false;
            }
        }
    }
    if (character.HasTrait(CCharacter::kTraitExcommunicated) || IsPope(character)) {
        return false;
    }
    return character.IsAlive();
}

bool CLawTuple::IsGenerationalSuccession() const
{
    for (int law = kSalicConsanguinityLaw; law <= kElectiveLaw; ++law) {
        if (GetLaw(law)) {
            return true;
        }
    }
    return false;
}

void CLawTuple::AddCandidate(CCharacter& character, CandidateList& list) const
{
    const CRef<CCharacter> reference(&character);
    // The walk can meet a character more than once; the first place in the list stands.
    if (IsCandidate(character) && !list.Contains(reference)) {
        list.AddTail(reference);
    }
}

bool CLawTuple::SearchDescendants(CCharacter& c, CandidateList& list, const CBreakCondition& stop,
                                  const CCharacter* excluded, FamilyPath& path) const
{
    // Asked once per parent, not per child: with 2 heirs listed, 5 new eligible children of a
    // generational law make 7 before the condition is asked again.
    if (stop.IsMet(static_cast<int>(list.GetCount()), c)) {
        return true;
    }
    RatedCandidates kept;
    for (const CRef<CCharacter>& reference : c.GetChildren()) {
        CCharacter* child = reference.Get();
        if (child != nullptr && (CanInherit(*child) || IsCandidate(*child))) {
            kept.emplace_back(0.0F, child);
        }
    }
    // Under the other laws the ratings stay 0 and the children keep the order of GetChildren.
    if (GetLaw(kSalicConsanguinityLaw) || GetLaw(kSemisalicConsanguinityLaw) || GetLaw(kElectiveLaw)) {
        for (auto& [rating, child] : kept) {
            rating = child->GetPowerRating();
        }
        SortCandidates(kept);
    }

    path.push_back(&c);
    bool stopped = false;
    const bool generational = IsGenerationalSuccession();
    for (const auto& [rating, child] : kept) {
        AddCandidate(*child, list);
        // Primogeniture goes down each line before the next sibling: sons A and B, with A's son
        // A1, give A, A1, B.
        if (!generational && child != excluded && CanInherit(*child) && !IsOnPath(path, *child) &&
            SearchDescendants(*child, list, stop, nullptr, path)) {
            // Leaves the loop rather than the method, so that the path is still popped below.
            stopped = true;
            break;
        }
    }
    // Siblings are all listed by now, but deeper levels go line by line: with A1 and his son A2
    // under A, and B1 under B, the order is A, B, A1, A2, B1.
    if (generational && !stopped) {
        for (const auto& [rating, child] : kept) {
            // The excluded child needs no test here, since CollectCandidates put him on the path
            // before climbing to his father.
            if (!IsOnPath(path, *child) && SearchDescendants(*child, list, stop, nullptr, path)) {
                stopped = true;
                break;
            }
        }
    }
    path.pop_back();
    return stopped;
}

void CLawTuple::CollectCandidates(CCharacter& c, CandidateList& list, const CBreakCondition& stop,
                                  const CCharacter* excluded, bool dropSelf, FamilyPath& path) const
{
    if (stop.IsMet(static_cast<int>(list.GetCount()), c)) {
        return;
    }
    // On the way up this puts an eligible father ahead of his other children.
    AddCandidate(c, list);
    const bool stopped = SearchDescendants(c, list, stop, excluded, path);
    if (!stopped) {
        CCharacter* father = c.GetFather();
        if (father != nullptr && !IsOnPath(path, *father)) {
            // Must precede the climb: it keeps the father's walk from going down this line again
            // and ends a circle of fathers.
            path.push_back(&c);
            CollectCandidates(*father, list, stop, &c, false, path);
            path.pop_back();
        }
    }
    // Removal waits until the climb is over, because the father's walk offers c again as a child
    // and only his entry in the list keeps him from being added behind others. Until then he
    // counts towards the stop condition. The head is compared because a ruler who may not be an
    // heir was never listed.
    if (dropSelf && !list.IsEmpty() && list.GetHead()->data == CRef<CCharacter>(&c)) {
        list.RemoveNode(CandidateList::Position(list.GetHead()));
    }
}

void CLawTuple::CollectElectors(CCharacter& character, CandidateList& list, int limit) const
{
    RatedCandidates electors;
    CTQCountry* country = character.GetCountry();
    if (country != nullptr) {
        for (CCharacter* courtier : country->GetCourtiers()) {
            if (courtier != nullptr && courtier != &character && IsCandidate(*courtier)) {
                AddRated(electors, courtier);
            }
        }
        for (const CRef<CCharacter>& reference : character.GetVassals()) {
            CCharacter* vassal = reference.Get();
            const CTQCountry* vassalCountry = vassal != nullptr ? vassal->GetCountry() : nullptr;
            if (vassalCountry != nullptr && vassalCountry->GetGovernment() == country->GetGovernment() &&
                vassal != &character && IsCandidate(*vassal)) {
                AddRated(electors, vassal);
            }
        }
    }
    // Courtiers and vassals are ranked together; at equal ratings courtiers come first, having
    // been gathered first.
    SortCandidates(electors);
    // A negative limit becomes 0 before the cast, which would otherwise turn -1 into a huge count
    // and list everybody.
    const std::size_t count = std::min(electors.size(), static_cast<std::size_t>(std::max(limit, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        list.AddTail(CRef<CCharacter>(electors[i].second));
    }
}

CandidateList CLawTuple::GetSuccessionCandidates(const CRef<CCharacter>& character, int limit) const
{
    CandidateList result;
    CCharacter* ruler = character.Get();
    if (ruler == nullptr) {
        return result;
    }
    // The elective law wins over any other succession law set beside it, and the family is not
    // walked at all.
    if (GetLaw(kElectiveLaw)) {
        CollectElectors(*ruler, result, limit);
        return result;
    }
    FamilyPath path;
    CollectCandidates(*ruler, result, CLimitedDepth(limit), nullptr, true, path);
    return result;
}
