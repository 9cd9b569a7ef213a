/** @file CharacterNameConditions.cpp The tests of a character against named things. */
#include "script/CharacterNameConditions.h"

#include "countries/CTQCountry.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "script/ConditionValues.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// Whether a province of the country's demesne passes the test.
template <typename Test>
bool AnyDemesneProvince(const CTQCountry& country, Test test)
{
    // Stops at the first province that passes. Ids that the province table does not know are
    // skipped, and an empty demesne gives false.
    for (const std::int32_t id : country.GetDemesne()) {
        const CProvince* province = FindProvince(id);
        if (province != nullptr && test(*province)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t CCharacterTraitCondition::ReadValue(CScriptReader& reader) const
{
    // The trait read here is the number that Test compares through GetValue; the same pairing
    // holds for the other conditions below, so a change to one side needs the other changed too.
    return ReadTraitValue(reader);
}

bool CCharacterTraitCondition::Test(CCharacter& character) const
{
    return character.HasTrait(GetValue());
}

std::int32_t CCharacterFatherTraitCondition::ReadValue(CScriptReader& reader) const
{
    return ReadTraitValue(reader);
}

bool CCharacterFatherTraitCondition::Test(CCharacter& character) const
{
    const CCharacter* father = character.GetFather();
    // A character without a father fails the test, whichever trait is asked for.
    return father != nullptr && father->HasTrait(GetValue());
}

std::int32_t CCharacterReligionCondition::ReadValue(CScriptReader& reader) const
{
    return ReadReligionValue(reader);
}

bool CCharacterReligionCondition::Test(CCharacter& character) const
{
    return character.GetReligion() == GetValue();
}

std::int32_t CCharacterCultureCondition::ReadValue(CScriptReader& reader) const
{
    return ReadCultureValue(reader);
}

bool CCharacterCultureCondition::Test(CCharacter& character) const
{
    return character.GetCulture() == GetValue();
}

std::int32_t CCharacterRulerReligionCondition::ReadValue(CScriptReader& reader) const
{
    return ReadReligionValue(reader);
}

bool CCharacterRulerReligionCondition::Test(CCharacter& character) const
{
    const CCharacter* above = GetUpperLiege(character);
    // Without an upper liege this is false, whereas the same_religion condition holds in that
    // case. An event that must also fire for independent rulers cannot rely on this test alone.
    return above != nullptr && above->GetReligion() == GetValue();
}

std::int32_t CCharacterRulerCultureCondition::ReadValue(CScriptReader& reader) const
{
    return ReadCultureValue(reader);
}

bool CCharacterRulerCultureCondition::Test(CCharacter& character) const
{
    const CCharacter* above = GetUpperLiege(character);
    // As with the liege's religion, having no upper liege means false.
    return above != nullptr && above->GetCulture() == GetValue();
}

std::int32_t CCharacterTitleCondition::ReadValue(CScriptReader& reader) const
{
    return ReadTagValue(reader);
}

bool CCharacterTitleCondition::Test(CCharacter& character) const
{
    const CTitle* title = LookupTitle(GetValue());
    // The title is looked up anew at each test, so the answer follows its current holder. The
    // holder is compared by address, not by id as in the heir tests, and a tag that finds no title
    // gives false.
    return title != nullptr && title->GetHolder() == &character;
}

std::int32_t CCharacterRegionCondition::ReadValue(CScriptReader& reader) const
{
    return ReadRegionValue(reader);
}

bool CCharacterRegionCondition::Test(CCharacter& character) const
{
    const CTQCountry* country = character.GetCountry();
    // One demesne province in the region is enough. Only the demesne of the character's own
    // country is searched, so land held by his vassals does not count unless it is in that list.
    return country != nullptr &&
           AnyDemesneProvince(*country, [this](const CProvince& p) { return p.GetRegionIndex() == GetValue(); });
}

std::int32_t CCharacterHasAdvanceCondition::ReadValue(CScriptReader& reader) const
{
    // The keyword is stored as an index into the advance table, and Test turns it back into the
    // advance type with GetAdvanceType.
    return GetAdvanceIndex(RequireValue(reader).id);
}

bool CCharacterHasAdvanceCondition::Test(CCharacter& character) const
{
    const CTQCountry* country = character.GetCountry();
    const CAdvanceType* advance = GetAdvanceType(GetValue());
    // The advance must be checked for null before the search, because the lambda dereferences it
    // for each province. A single province with the advance satisfies the condition; the whole
    // demesne need not have it.
    return country != nullptr && advance != nullptr &&
           AnyDemesneProvince(*country, [advance](const CProvince& p) { return p.HasAdvance(*advance); });
}

bool CCharacterHasLawCondition::Evaluate(const TQEventScope& scope) const
{
    // The country comes straight from the scope, not through a character as in the tests above,
    // and a scope without a country gives false. All laws of the set are required, so two out of
    // three fail.
    const CTQCountry* country = GetCountry(scope);
    return country != nullptr && HasEveryLaw(GetSet(), *country);
}

bool CCharacterProvinceHasEffectCondition::Evaluate(const TQEventScope& scope) const
{
    const CTQCountry* country = GetCountry(scope);
    const CProvince* capital = country != nullptr ? country->GetCapital() : nullptr;
    // Only the capital is examined: an effect present in another province of the country does not
    // help, and effects spread over several provinces are not added up. A country without a
    // capital fails.
    return capital != nullptr && HasEveryEffect(GetSet(), *capital);
}
