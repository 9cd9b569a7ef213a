/** @file CLawTuple.h The laws a realm follows, and the heirs they name. */
#pragma once

#include "core/CRef.h"
#include "core/LawNumbers.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "realm/LawTable.h"

#include <bitset>
#include <vector>

class CBreakCondition;
class CCharacter;
class CScriptReader;

/// Heirs in order, the first heir first.
using CandidateList = CList<CRef<CCharacter>>;

/// The fifteen law flags of a country. Enacting a law repeals the others of its group
/// (the law table's groups; a law without a group repeals nothing). Copied by value.
///
/// The succession laws (0..6) turn the flags into an ordered list of heirs: a walk down
/// the ruler's family and then up through his father's other lines, or, under the
/// elective law, a choice among the court and the vassal rulers.
class CLawTuple : public CLScripter {
public:
    /// No law in force.
    CLawTuple() = default;

    /// Whether law 0..14 is in force; false for any other number. Inline: every
    /// country's budget asks its laws every day.
    bool GetLaw(int law) const { return IsLawIndex(law) && laws_.test(static_cast<std::size_t>(law)); }
    /// Repeals every law of law's group, then puts law in force; other numbers change nothing.
    void SetLaw(int law);
    /// Repeals law 0..14 alone; other numbers change nothing.
    void ClearLaw(int law);

    /// One statement "keyword = yes" per law in force, in law order: the country's "laws".
    CLScript* Write() override;
    /// Reads "keyword = value" statements up to and including the block's "}": "yes"
    /// puts the law in force and any other value repeals it, groups aside. A key that is
    /// no law and the end of the file are script errors. 0.
    int Read(CScriptReader& reader);

    // ------------------------------------------------ succession (CLawTupleSuccession.cpp)

    /// A child through whom the line goes on: no bastard but under the elective law, and
    /// a man where a salic law (0, 2, 4) is in force.
    bool CanInherit(const CCharacter& character) const;
    /// May be an heir: alive, neither excommunicated nor the pope, no bastard but under
    /// the elective law, and no woman under any succession law.
    bool IsCandidate(CCharacter& character) const;
    /// All children come before any grandchild: consanguinity, gavelkind or elective.
    bool IsGenerationalSuccession() const;
    /// Appends him when he may be an heir and is not listed yet.
    void AddCandidate(CCharacter& character, CandidateList& list) const;
    /// The heirs of the character in order, at most about `limit` of them (see
    /// CLimitedDepth); empty when the reference finds nobody.
    CandidateList GetSuccessionCandidates(const CRef<CCharacter>& character, int limit) const;

private:
    /// The characters whose lines the walk is inside: a family whose parent links come
    /// round in a circle (a bad save) is walked once.
    using FamilyPath = std::vector<const CCharacter*>;

    /// Appends the descendants of c; true when the walk is to stop.
    bool SearchDescendants(CCharacter& c, CandidateList& list, const CBreakCondition& stop,
                           const CCharacter* excluded, FamilyPath& path) const;
    /// Appends c, his descendants and then his father's other lines, up the family.
    void CollectCandidates(CCharacter& c, CandidateList& list, const CBreakCondition& stop,
                           const CCharacter* excluded, bool dropSelf, FamilyPath& path) const;
    /// The courtiers and same-government vassal rulers of the elective law.
    void CollectElectors(CCharacter& character, CandidateList& list, int limit) const;

    std::bitset<kLawCount> laws_;
};
