/** @file CharacterValueConditions.h The tests of a character's age, attributes, loyalty, score and realm against a value. */
#pragma once

#include "script/CCharacterCondition.h"

/// "age": the character's age in whole years is at least the value.
class CCharacterAgeCondition : public CCharacterIntCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "badboy": the badboy value of his country is at least the value.
class CCharacterBadboyCondition : public CCharacterIntCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "court": his country has at least the value of adult courtiers alive.
class CCharacterCourtSizeCondition : public CCharacterIntCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "gender": the character is a man for the value "male", a woman for any other word.
class CCharacterGenderCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "health": its health is at least the value.
class CCharacterHealthCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "fertility": its fertility is at least the value.
class CCharacterFertilityCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "martial": its martial skill is at least the value.
class CCharacterMartialCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "diplomacy": its diplomacy is at least the value.
class CCharacterDiplomacyCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "intrigue": its intrigue is at least the value.
class CCharacterIntrigueCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "stewardship": its stewardship is at least the value.
class CCharacterStewardshipCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "loyalty": its loyalty is at least the value.
class CCharacterLoyaltyCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "gold": its gold is at least the value.
class CCharacterGoldCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "piety": its piety is at least the value.
class CCharacterPietyCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "prestige": its prestige is at least the value.
class CCharacterPrestigeCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};

/// "efficiency": the demesne factor of its country is at least the value.
class CCharacterEfficiencyCondition : public CCharacterFloatCondition {
protected:
    std::optional<float> Measure(CCharacter& character) const override;
};
