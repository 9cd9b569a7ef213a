/** @file CTraitTuple.cpp A character's set of traits: its sums over the trait table and its block. */
#include "realm/CTraitTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CTraitType.h"
#include "realm/TraitBlock.h"

#include <cstddef>

// Keeps a set of traits as one bit per trait number and answers from it. The sums walk the numbers
// upwards and, for each held trait, add one part of its record in the trait table. Write turns the
// set bits into statements, and Read sets bits again through AddTrait. The range check in the
// three bit methods keeps a bad number off the bitset, whose test, set and reset throw on one.
bool CTraitTuple::HasTrait(int index) const
{
    return IsTraitIndex(index) && flags_.test(static_cast<std::size_t>(index));
}

void CTraitTuple::AddTrait(int index)
{
    if (IsTraitIndex(index)) {
        flags_.set(static_cast<std::size_t>(index));
    }
}

void CTraitTuple::RemoveTrait(int index)
{
    if (IsTraitIndex(index)) {
        flags_.reset(static_cast<std::size_t>(index));
    }
}

CAttributeTuple CTraitTuple::GetAttributeBonus() const
{
    CAttributeTuple bonus;
    for (int index = 0; index < kTraitCount; ++index) {
        if (HasTrait(index)) {
            bonus.Add(GetTraitType(index)->GetAttributes());
        }
    }
    return bonus;
}

CSimpleScore CTraitTuple::GetPeriodicScore() const
{
    CSimpleScore score(0.0F, 0.0F, 0.0F);
    for (int index = 0; index < kTraitCount; ++index) {
        if (HasTrait(index)) {
            score.Add(GetTraitType(index)->GetPeriodicScore());
        }
    }
    return score;
}

float CTraitTuple::GetGeneralOpinion() const
{
    float opinion = 0.0F;
    for (int index = 0; index < kTraitCount; ++index) {
        if (HasTrait(index)) {
            opinion += GetTraitType(index)->GetOpinionOf();
        }
    }
    return opinion;
}

float CTraitTuple::GetOpinionTowards(const CTraitTuple& other) const
{
    float opinion = 0.0F;
    for (int own = 0; own < kTraitCount; ++own) {
        if (!HasTrait(own)) {
            continue;
        }
        const CTraitFloatTuple& terms = GetTraitType(own)->GetOpinion();
        float sum = 0.0F;
        for (int theirs = 0; theirs < kTraitCount; ++theirs) {
            if (other.HasTrait(theirs)) {
                // The row belongs to the trait held here and the column to the other's, so
                // swapping the two sets can change the result. With traits 2 and 5 here and trait
                // 7 there, it is entry 7 of record 2 plus entry 7 of record 5.
                sum += terms.GetValue(theirs);
            }
        }
        // Each row is summed by itself first; float addition rounds by order, so adding entries
        // straight to the total could change the last digits.
        opinion += sum;
    }
    return opinion;
}

CLScript* CTraitTuple::Write()
{
    auto* block = new CLSList(flags_.count());
    for (int index = 0; index < kTraitCount; ++index) {
        if (HasTrait(index)) {
            block->Add(new CLSymbol(GetTraitKeyword(index), new CLBool(1)));
        }
    }
    return block;
}

int CTraitTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a trait set")) {
        // The key is resolved before the value is looked at, so an unknown trait is fatal even
        // when its value is not "yes".
        const int index = TraitOfKey(reader);
        if (RequireValue(reader).id == kw_yes) {
            AddTrait(index);
        }
    }
    return 0;
}
