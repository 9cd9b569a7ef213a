/** @file CharacterValueConditions.cpp The tests of a character's values. */
#include "script/CharacterValueConditions.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"

// Each class here answers one question about a character, on one of two paths. The integer
// conditions override Test and do the whole comparison themselves, against GetValue. The float
// conditions override Measure and hand back only the figure, so the comparison with the value lies
// outside these methods. Figures that belong to a realm come through GetCountry, which may give
// null, so those methods check it before they read anything.
bool CCharacterAgeCondition::Test(CCharacter& character) const
{
    return character.GetAge() >= GetValue();
}

bool CCharacterBadboyCondition::Test(CCharacter& character) const
{
    const CTQCountry* country = character.GetCountry();
    // A character without a country fails even for a value of 0. The comparison is made in float:
    // 4.9 fails against 5, 5.0 passes.
    return country != nullptr && country->GetBadboy() >= static_cast<float>(GetValue());
}

bool CCharacterCourtSizeCondition::Test(CCharacter& character) const
{
    CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        return false;
    }
    std::int32_t count = 0;
    for (CCharacter* courtier : country->GetCourtiers()) {
        // A child or a dead courtier is not counted: one living adult, one living child and one
        // dead adult give 1, which meets 1 and fails 2.
        if (courtier->IsAdult() && courtier->IsAlive()) {
            ++count;
        }
    }
    return count >= GetValue();
}

std::int32_t CCharacterGenderCondition::ReadValue(CScriptReader& reader) const
{
    // Stores the gender's code, not the keyword, since Test compares the value with GetGender for
    // equality, not as a minimum.
    return RequireValue(reader).id == kw_male ? CCharacter::kMale : CCharacter::kFemale;
}

bool CCharacterGenderCondition::Test(CCharacter& character) const
{
    return character.GetGender() == static_cast<std::uint32_t>(GetValue());
}

std::optional<float> CCharacterHealthCondition::Measure(CCharacter& character) const
{
    return character.GetAttributes().GetHealth();
}

std::optional<float> CCharacterFertilityCondition::Measure(CCharacter& character) const
{
    return character.GetAttributes().GetFertility();
}

std::optional<float> CCharacterMartialCondition::Measure(CCharacter& character) const
{
    return character.GetAttributes().GetMartial();
}

std::optional<float> CCharacterDiplomacyCondition::Measure(CCharacter& character) const
{
    return character.GetAttributes().GetDiplomacy();
}

std::optional<float> CCharacterIntrigueCondition::Measure(CCharacter& character) const
{
    return character.GetAttributes().GetIntrigue();
}

std::optional<float> CCharacterStewardshipCondition::Measure(CCharacter& character) const
{
    return character.GetAttributes().GetStewardship();
}

std::optional<float> CCharacterLoyaltyCondition::Measure(CCharacter& character) const
{
    return character.GetLoyalty();
}

std::optional<float> CCharacterGoldCondition::Measure(CCharacter& character) const
{
    return character.GetScore().GetGold();
}

std::optional<float> CCharacterPietyCondition::Measure(CCharacter& character) const
{
    return character.GetScore().GetPiety();
}

std::optional<float> CCharacterPrestigeCondition::Measure(CCharacter& character) const
{
    return character.GetScore().GetPrestige();
}

std::optional<float> CCharacterEfficiencyCondition::Measure(CCharacter& character) const
{
    const CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        // Without a country there is no figure at all, which an empty optional keeps apart from a
        // measured 0.
        return std::nullopt;
    }
    return country->GetDemesneFactor(0.0F);
}
