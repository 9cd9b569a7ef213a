/** @file CProvinceRulerEffect.cpp Piety, prestige and gold for the ruler of a province's owner. */
#include "script/CProvinceRulerEffect.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "script/ScoreEffects.h"
#include "world/CProvince.h"

#include <string>

namespace {

/// The owner of the scope's province, when it has a ruler.
CTQCountry* RuledOwner(const TQEventScope& scope)
{
    // The owner comes from the province itself, not from the scope's country. A non-null result
    // has a ruler, which is why the callers use GetRuler() without a test of their own.
    const CProvince* province = GetProvince(scope);
    CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
    return owner != nullptr && owner->GetRuler() != nullptr ? owner : nullptr;
}

} // namespace

int CProvinceRulerEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id == kw_scale) {
        useScale_ = true;
        scale_ = reader.FloatOf(reader.GetRhs().text);
        return 0;
    }
    // amount_ follows the value at once, so the plain value is in place even before Prepare has
    // run.
    CFloatEventEffect::ReadField(reader);
    amount_ = GetValue();
    return 0;
}

// With a scale, this must run before Execute and Describe: only here does the scale become an
// amount. Both then use the stored amount_, so the text and the event agree even if the ruler's
// gains change in between.
void CProvinceRulerEffect::Prepare(const TQEventScope& scope)
{
    // Starting again from the value keeps a scaled amount of an earlier scope from carrying over
    // when this province has no ruled owner.
    amount_ = GetValue();
    CTQCountry* owner = RuledOwner(scope);
    // A scale wins over a value, whichever of the two was read first.
    if (useScale_ && owner != nullptr) {
        amount_ = GetScaledAmount(*owner->GetRuler(), *owner, scale_);
    }
}

void CProvinceRulerEffect::Execute(const TQEventScope& scope)
{
    if (const CTQCountry* owner = RuledOwner(scope)) {
        PostCharacterAmount(eventType_, amount_, owner->GetRuler()->GetId());
    }
}

void CProvinceRulerEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CTQCountry* owner = RuledOwner(scope)) {
        DescribeAmount(text, *owner->GetRuler(), amount_);
    }
}

// The common wording, from the text key given at construction; a derived class overrides it when
// one key is not enough.
void CProvinceRulerEffect::DescribeAmount(CEffectDescription& text, const CCharacter& ruler, float amount) const
{
    AppendEffectText(text, textKey_, ruler.GetFullName().c_str(), amount);
}

CProvinceRulerPietyEffect::CProvinceRulerPietyEffect() : CProvinceRulerEffect(CTQEVT_PIETY, "EE_CHAR_PIETY")
{
}

float CProvinceRulerPietyEffect::GetScaledAmount(CCharacter& ruler, CTQCountry&, float scale) const
{
    return ScaledYearlyAmount(ruler.GetMonthlyPiety(), scale);
}

void CProvinceRulerPietyEffect::DescribeAmount(CEffectDescription& text, const CCharacter& ruler, float amount) const
{
    DescribePiety(text, ruler, amount);
}

CProvinceRulerPrestigeEffect::CProvinceRulerPrestigeEffect()
    : CProvinceRulerEffect(CTQEVT_PRESTIGE, "EE_CHAR_PRESTIGE")
{
}

float CProvinceRulerPrestigeEffect::GetScaledAmount(CCharacter& ruler, CTQCountry&, float scale) const
{
    return ScaledYearlyAmount(ruler.GetMonthlyPrestige(), scale);
}

CProvinceRulerGoldEffect::CProvinceRulerGoldEffect() : CProvinceRulerEffect(CTQEVT_GOLD, "EE_CHAR_GOLD")
{
}

float CProvinceRulerGoldEffect::GetScaledAmount(CCharacter&, CTQCountry& owner, float scale) const
{
    // A month's income, not a year's: an income of 20 with a scale of 0.5 gives 10.
    return MonthlyIncome(owner) * scale;
}
