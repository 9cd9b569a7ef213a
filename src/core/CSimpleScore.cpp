/** @file CSimpleScore.cpp Arithmetic, display text and the block of a simple score. */
#include "core/CSimpleScore.h"

#include "core/CCompositeScore.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Converts a right side as "%f" does; a text that holds no number leaves the amount,
/// while a block in its place and a number beyond the range of a float are script
/// errors.
void ReadAmount(const CScriptReader& reader, float& amount)
{
    const char* text = reader.GetRhs().text;
    char* end = nullptr;
    std::strtof(text, &end);
    if (end != text || reader.GetRhs().id == kTokenOpen) {
        amount = reader.ScannedFloatOf(text);
    }
}

/// Adds "key = amount" for an amount that is not zero.
void AddAmount(CLSList& block, std::uint32_t keyword, float amount)
{
    if (amount != 0.0F) {
        block.Add(new CLSymbol(keyword, new CLFloat(amount)));
    }
}

/// Appends "%.2f %s " for an amount that is not zero, as far as the buffer has room.
void AppendAmount(char* buffer, std::size_t size, float amount, const char* key)
{
    if (amount == 0.0F) {
        return;
    }
    const std::size_t used = std::strlen(buffer);
    std::snprintf(buffer + used, size - used, "%.2f %s ", static_cast<double>(amount), LookupText(key));
}

} // namespace

CSimpleScore::CSimpleScore(float goldAmount, float prestigeAmount, float pietyAmount)
    : gold_(goldAmount), prestige_(prestigeAmount), piety_(pietyAmount)
{
}

CSimpleScore CSimpleScore::CSimpleScoreOf(const CScore& score)
{
    return CSimpleScore(score.GetGold(), score.GetPrestige(), score.GetPiety());
}

CSimpleScore CSimpleScore::CSimpleScoreScaled(const CSimpleScore& score, float factor)
{
    return CSimpleScore(score.gold_ * factor, score.prestige_ * factor, score.piety_ * factor);
}

CSimpleScore CSimpleScore::CSimpleScoreNegated(const CSimpleScore& score)
{
    return CSimpleScore(-score.gold_, -score.prestige_, -score.piety_);
}

CSimpleScore CSimpleScore::CSimpleScoreTerm(const CCompositeScore& score, int term)
{
    return CCompositeScore::IsTerm(term) ? score.terms_[static_cast<std::size_t>(term)] : CSimpleScore();
}

void CSimpleScore::Add(const CSimpleScore& other)
{
    gold_ += other.gold_;
    prestige_ += other.prestige_;
    piety_ += other.piety_;
}

void CSimpleScore::MultiplyBy(const CScore& other)
{
    gold_ *= other.GetGold();
    prestige_ *= other.GetPrestige();
    piety_ *= other.GetPiety();
}

bool CSimpleScore::IsZero() const
{
    return gold_ == 0.0F && prestige_ == 0.0F && piety_ == 0.0F;
}

void CSimpleScore::Format(char* buffer, std::size_t size) const
{
    if (size == 0) {
        return;
    }
    buffer[0] = 0;
    AppendAmount(buffer, size, gold_, "SCOREGOLD");
    AppendAmount(buffer, size, prestige_, "PRESTIGE");
    AppendAmount(buffer, size, piety_, "PIETY");
}

void CSimpleScore::Read(CScriptReader& reader)
{
    while (NextField(reader)) {
        switch (reader.GetLhs().id) {
        case kw_gold:
            ReadAmount(reader, gold_);
            break;
        case kw_prestige:
            ReadAmount(reader, prestige_);
            break;
        case kw_piety:
            ReadAmount(reader, piety_);
            break;
        default:
            UnknownField(reader);
        }
    }
}

CLScript* CSimpleScore::Write()
{
    auto* block = new CLSList;
    AddAmount(*block, kw_gold, gold_);
    AddAmount(*block, kw_prestige, prestige_);
    AddAmount(*block, kw_piety, piety_);
    return block;
}
