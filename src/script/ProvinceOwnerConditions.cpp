/** @file ProvinceOwnerConditions.cpp The tests of a province's owner and its ruler. */
#include "script/ProvinceOwnerConditions.h"

#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"
#include "military/CTQUnit.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "script/CCharacterCondition.h"
#include "script/ConditionValues.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"
#include "world/CProvince.h"

namespace {

/// Whether the scope's province is the capital of the country, asked with yes or no;
/// false without a province or a country.
bool IsCapitalAsAsked(const TQEventScope& scope, const CTQCountry* country, bool yes)
{
    const CProvince* province = GetProvince(scope);
    if (province == nullptr || country == nullptr) {
        return false;
    }
    // Comparing the match with the asked answer serves both words. In province 12 with the capital
    // at 12, the match is true, so "yes" holds and "no" fails; with the capital at 13 it is the
    // other way round. The null test above comes first, so "no" also fails for a province without
    // an owner.
    return (province->GetProvinceId() == country->GetCapitalId()) == yes;
}

/// The head of the realm whose faith and culture a province is judged by: that of
/// the owner's ruler; null without a ruler.
const CCharacter* GetProvinceRealmHead(const TQEventScope& scope)
{
    const CCharacter* ruler = GetScopeRuler(scope);
    // A ruler alone is not enough: GetRealmHead gives null for one who has neither a liege nor a
    // country, so callers must test the result.
    return ruler != nullptr ? GetRealmHead(*ruler) : nullptr;
}

} // namespace

std::int32_t CProvinceDemesneCondition::ReadValue(CScriptReader& reader) const
{
    return ReadTagValue(reader);
}

bool CProvinceDemesneCondition::Evaluate(const TQEventScope& scope) const
{
    const CTQCountry* owner = GetScopeOwner(scope);
    // Only the id's number is compared, the form in which ReadValue stored the tag.
    return owner != nullptr && owner->GetId().number == GetValue();
}

bool CProvinceCapitalCondition::Evaluate(const TQEventScope& scope) const
{
    return IsCapitalAsAsked(scope, GetScopeOwner(scope), WantsYes());
}

bool CProvinceRealmCapitalCondition::Evaluate(const TQEventScope& scope) const
{
    CTQCountry* owner = GetScopeOwner(scope);
    // An owner without a liege is its own top liege, so this then agrees with "capital". For a
    // vassal the two differ: its own capital answers "capital" but not "realm_capital".
    return IsCapitalAsAsked(scope, owner != nullptr ? owner->GetTopLiege() : nullptr, WantsYes());
}

bool CProvinceAICondition::Evaluate(const TQEventScope& scope) const
{
    const CTQCountry* owner = GetScopeOwner(scope);
    // Controller number 0 stands for the computer; an unowned province is not counted as played by
    // it.
    return owner != nullptr && GetCountryController(owner->GetId().number) == 0;
}

bool CProvinceHasLawCondition::Evaluate(const TQEventScope& scope) const
{
    const CTQCountry* owner = GetScopeOwner(scope);
    // An empty set holds for every owned province, but not for an unowned one.
    return owner != nullptr && HasEveryLaw(GetSet(), *owner);
}

std::int32_t CProvinceAdvanceFocusCondition::ReadValue(CScriptReader& reader) const
{
    const int advance = GetAdvanceIndex(RequireValue(reader).id);
    // Checked while reading, so that a misspelt advance is reported there; Evaluate treats an
    // index without an advance type merely as false.
    if (!IsAdvanceIndex(advance)) {
        reader.ScriptError("Unknown advance type");
    }
    return advance;
}

bool CProvinceAdvanceFocusCondition::Evaluate(const TQEventScope& scope) const
{
    const CTQCountry* owner = GetScopeOwner(scope);
    const CAdvanceType* advance = GetAdvanceType(GetValue());
    // The focus belongs to the group, not to the single advance, so two advances of one group
    // always give the same answer for an owner.
    return owner != nullptr && advance != nullptr && owner->IsFocusAdvance(GetAdvanceTypeGroup(advance->GetGroupId()));
}

bool CProvinceRealmRegimentsCondition::Evaluate(const TQEventScope& scope) const
{
    CTQCountry* owner = GetScopeOwner(scope);
    if (owner == nullptr) {
        return false;
    }
    // Summed in 64 bits, to which the 32-bit value is widened in the comparison. Units of 3 and 4
    // divisions give 7, which meets a value of 7 but not 8. An owner without units has 0 and still
    // meets a value of 0, while an unowned province failed above.
    std::int64_t divisions = 0;
    for (const CTQUnit* unit : owner->GetUnits()) {
        divisions += unit->GetCount();
    }
    return divisions >= GetValue();
}

std::int32_t CProvinceTitleTraitCondition::ReadValue(CScriptReader& reader) const
{
    return ReadTraitValue(reader);
}

bool CProvinceTitleTraitCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* ruler = GetScopeRuler(scope);
    return ruler != nullptr && ruler->HasTrait(GetValue());
}

// Measure only supplies the number to be compared. It takes a reference, so whoever calls it must
// already have found a ruler.
float CProvinceRulerMartialCondition::Measure(const CCharacter& ruler) const
{
    return ruler.GetAttributes().GetMartial();
}

float CProvinceRulerDiplomacyCondition::Measure(const CCharacter& ruler) const
{
    return ruler.GetAttributes().GetDiplomacy();
}

float CProvinceRulerIntrigueCondition::Measure(const CCharacter& ruler) const
{
    return ruler.GetAttributes().GetIntrigue();
}

float CProvinceRulerStewardshipCondition::Measure(const CCharacter& ruler) const
{
    return ruler.GetAttributes().GetStewardship();
}

float CProvinceRulerPietyCondition::Measure(const CCharacter& ruler) const
{
    // Piety, prestige and gold come from the ruler's score, the four skills above from his
    // attributes.
    return ruler.GetScore().GetPiety();
}

float CProvinceRulerPrestigeCondition::Measure(const CCharacter& ruler) const
{
    return ruler.GetScore().GetPrestige();
}

float CProvinceRulerGoldCondition::Measure(const CCharacter& ruler) const
{
    return ruler.GetScore().GetGold();
}

std::int32_t CProvinceRulerReligionCondition::ReadValue(CScriptReader& reader) const
{
    return ReadReligionValue(reader);
}

bool CProvinceRulerReligionCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* ruler = GetScopeRuler(scope);
    // The ruler himself is judged here, whereas "same_religion" goes up to the head of the realm.
    return ruler != nullptr && ruler->GetReligion() == GetValue();
}

std::int32_t CProvinceRulerCultureCondition::ReadValue(CScriptReader& reader) const
{
    return ReadCultureValue(reader);
}

bool CProvinceRulerCultureCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* ruler = GetScopeRuler(scope);
    return ruler != nullptr && ruler->GetCulture() == GetValue();
}

bool CProvinceSameReligionCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* head = GetProvinceRealmHead(scope);
    // If the ruler's liege has a liege in turn, it is that second man's religion that counts, even
    // when others stand above him.
    return head != nullptr && GetProvince(scope)->GetReligion() == head->GetReligion();
}

bool CProvinceSameCultureCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* head = GetProvinceRealmHead(scope);
    return head != nullptr && GetProvince(scope)->GetCulture() == head->GetCulture();
}

bool CProvinceOwnerCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* ruler = GetScopeRuler(scope);
    // The order matters: the list is tried only once the ruler and his country are known, and it
    // then runs with the ruler as its character.
    return ruler != nullptr && ruler->GetCountry() != nullptr && HoldsFor(scope, ruler);
}
