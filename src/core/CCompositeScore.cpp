/** @file CCompositeScore.cpp Arithmetic and the block of a score kept by source of income. */
#include "core/CCompositeScore.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <cstddef>
#include <cstdint>

CCompositeScore CCompositeScore::CCompositeScoreTerm(int term, const CSimpleScore& score)
{
    CCompositeScore composite;
    composite.AddTerm(term, score);
    return composite;
}

CCompositeScore CCompositeScore::CCompositeScoreNegated(const CCompositeScore& score)
{
    CCompositeScore negated;
    for (std::size_t i = 0; i < negated.terms_.size(); ++i) {
        negated.terms_[i] = CSimpleScore::CSimpleScoreNegated(score.terms_[i]);
    }
    return negated;
}

void CCompositeScore::AddTerm(int term, const CSimpleScore& score)
{
    if (IsTerm(term)) {
        terms_[static_cast<std::size_t>(term)].Add(score);
    }
}

void CCompositeScore::MultiplyBy(const CScore& other)
{
    // The other score may be this one: each term then sees the total as it stands.
    for (CSimpleScore& term : terms_) {
        term.MultiplyBy(other);
    }
}

CSimpleScore CCompositeScore::GetTotal() const
{
    CSimpleScore total;
    for (const CSimpleScore& term : terms_) {
        total.Add(term);
    }
    return total;
}

void CCompositeScore::Read(CScriptReader& reader)
{
    while (NextField(reader)) {
        // The keywords of the saved terms follow income_tax_peasants in term order.
        const std::uint32_t key = reader.GetLhs().id;
        if (key < kw_income_tax_peasants || key >= kw_income_tax_peasants + kSavedTerms) {
            UnknownField(reader);
        }
        RequireBlock(reader, "score term is not a block");
        terms_[key - kw_income_tax_peasants].Read(reader);
    }
}

CLScript* CCompositeScore::Write()
{
    auto* block = new CLSList;
    for (int term = 0; term < kSavedTerms; ++term) {
        CSimpleScore& score = terms_[static_cast<std::size_t>(term)];
        if (!score.IsZero()) {
            block->Add(new CLSymbol(kw_income_tax_peasants + static_cast<std::uint32_t>(term), score.Write()));
        }
    }
    return block;
}
