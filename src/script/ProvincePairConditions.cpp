/** @file ProvincePairConditions.cpp The tests of a pair of provinces. */
#include "script/ProvincePairConditions.h"

#include "countries/CTQCountry.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

namespace {

/// Both provinces of the pair are there and alike in what the getter reads.
template <typename Getter>
bool BothAlike(const TQEventScope& scope, Getter getter)
{
    const CProvince* first = GetProvince(scope);
    const CProvince* second = GetSecondProvince(scope);
    // A missing province makes the test false, but equal answers from the getter always count as
    // alike, including two null pointers.
    return first != nullptr && second != nullptr && (first->*getter)() == (second->*getter)();
}

} // namespace

bool CFromProvinceCondition::Evaluate(const TQEventScope& scope) const
{
    // The list sees a single province, so its conditions are ordinary province conditions and know
    // nothing of the pair.
    return HoldsFor(scope, GetProvince(scope));
}

bool CToProvinceCondition::Evaluate(const TQEventScope& scope) const
{
    return HoldsFor(scope, GetSecondProvince(scope));
}

bool CProvinceXProvinceSameRulerCondition::Evaluate(const TQEventScope& scope) const
{
    // Two unowned provinces both give a null owner and therefore pass.
    return BothAlike(scope, &CProvince::GetOwner);
}

bool CProvinceXProvinceSameRealmCondition::Evaluate(const TQEventScope& scope) const
{
    const CProvince* first = GetProvince(scope);
    const CProvince* second = GetSecondProvince(scope);
    CTQCountry* firstOwner = first != nullptr ? first->GetOwner() : nullptr;
    CTQCountry* secondOwner = second != nullptr ? second->GetOwner() : nullptr;
    // Provinces of one and the same owner fail here, though they share a top liege; that case is
    // left to "same_ruler". Two different vassals under one top liege pass.
    return firstOwner != nullptr && secondOwner != nullptr && firstOwner != secondOwner &&
           firstOwner->GetTopLiege() == secondOwner->GetTopLiege();
}

bool CProvinceXProvinceSameCultureCondition::Evaluate(const TQEventScope& scope) const
{
    return BothAlike(scope, &CProvince::GetCulture);
}

bool CProvinceXProvinceSameReligionCondition::Evaluate(const TQEventScope& scope) const
{
    return BothAlike(scope, &CProvince::GetReligion);
}
