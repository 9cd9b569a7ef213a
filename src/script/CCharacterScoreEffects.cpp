/** @file CCharacterScoreEffects.cpp Working out, posting and describing the piety, prestige and gold effects. */
#include "script/CCharacterScoreEffects.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "script/ScoreEffects.h"

// Works out an amount of piety, prestige or gold and posts it to the scope's character. Piety and
// prestige share a base that reads, scales and posts, while their own classes supply the event
// type, the monthly income and the text; gold stands apart, with a mode for each way of reckoning.
// Prepare starts again from the values read and leaves a result that Execute and Describe share,
// so an amount that depends on income needs Prepare first.
int CCharacterIncomeEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_scale) {
        useScale_ = true;
        scale_ = reader.FloatOf(reader.GetRhs().text);
        return 0;
    }
    const int result = CFloatEventEffect::ReadField(reader);
    // Copied after whatever field the base has read, so that GetAmount gives the number read even
    // before any Prepare.
    amount_ = GetValue();
    return result;
}

void CCharacterIncomeEffect::Prepare(const TQEventScope& scope)
{
    // Prepare runs again for each showing and execution: start from what was read.
    amount_ = GetValue();
    const CTQCountry* country = GetCountry(scope);
    // The income is that of the country's ruler, although the amount goes to the scope's
    // character, who may be another man. Without a country or a ruler the number read stands, even
    // when a scale was given.
    CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
    if (useScale_ && ruler != nullptr) {
        amount_ = ScaledYearlyAmount(GetMonthlyIncome(*ruler), scale_);
    }
}

void CCharacterIncomeEffect::Execute(const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        PostCharacterAmount(type_, amount_, character->GetId());
    }
}

CCharacterPietyEffect::CCharacterPietyEffect() : CCharacterIncomeEffect(CTQEVT_PIETY)
{
}

void CCharacterPietyEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        DescribePiety(text, *character, GetAmount());
    }
}

float CCharacterPietyEffect::GetMonthlyIncome(CCharacter& ruler) const
{
    return ruler.GetMonthlyPiety();
}

CCharacterPrestigeEffect::CCharacterPrestigeEffect() : CCharacterIncomeEffect(CTQEVT_PRESTIGE)
{
}

void CCharacterPrestigeEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        AppendEffectText(text, "EE_CHAR_PRESTIGE", character->GetFullName().c_str(), GetAmount());
    }
}

float CCharacterPrestigeEffect::GetMonthlyIncome(CCharacter& ruler) const
{
    return ruler.GetMonthlyPrestige();
}

int CCharacterGoldEffect::ReadField(CScriptReader& reader)
{
    const CToken& value = reader.GetRhs();
    switch (reader.GetLhs().id) {
    case kw_value:
        // A word other than the two keywords changes neither the mode nor the number.
        if (RequireValue(reader).id == kw_last_month) {
            mode_ = Mode::kLastMonth;
        } else if (value.id == kw_last_year) {
            mode_ = Mode::kLastYear;
        } else if (value.id == kTokenNumber) {
            mode_ = Mode::kNumber;
            value_ = reader.FloatOf(value.text);
            // Mirrored at once, so that a fixed amount is right even if Prepare has not run.
            amount_ = value_;
        }
        return 0;
    case kw_scale:
        // The mode is overwritten but value_ stays: "value = 50" followed by "scale = 0.5" works
        // by scale, with 50 left as the fallback for a character without a country.
        mode_ = Mode::kScale;
        scale_ = reader.FloatOf(value.text);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

void CCharacterGoldEffect::Prepare(const TQEventScope& scope)
{
    // This is the final amount for a plain number, and also for the income modes when there is no
    // country to measure; it is 0 if no number was read.
    amount_ = value_;
    CTQCountry* country = GetCountry(scope);
    if (mode_ == Mode::kNumber || country == nullptr) {
        return;
    }
    const float monthly = MonthlyIncome(*country);
    switch (mode_) {
    case Mode::kLastMonth:
        amount_ = monthly;
        break;
    case Mode::kLastYear:
        amount_ = monthly * 12.0F;
        break;
    case Mode::kScale:
        // With a monthly income of 10 and a scale of 0.5 this gives 10 * 12 * 0.5 = 60, where
        // "last_year" would give 120.
        amount_ = monthly * 12.0F * scale_;
        break;
    // Already dealt with by the early return above; listed so that the switch covers every mode.
    case Mode::kNumber:
        break;
    }
}

void CCharacterGoldEffect::Execute(const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        PostCharacterAmount(CTQEVT_GOLD, amount_, character->GetId());
    }
}

void CCharacterGoldEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CCharacter* character = GetCharacter(scope)) {
        AppendEffectText(text, "EE_CHAR_GOLD", character->GetFullName().c_str(), amount_);
    }
}
