/** @file CharacterNameConditions.h The tests of a character against a named trait, faith, culture, title, region, advance, laws or province effects. */
#pragma once

#include "script/CCharacterCondition.h"
#include "script/SetConditions.h"

/// "trait": the character has the trait.
class CCharacterTraitCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "father_trait": the character's father is in the game and has the trait.
class CCharacterFatherTraitCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "religion": the character is of the religion.
class CCharacterReligionCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "culture": the character is of the culture.
class CCharacterCultureCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "ruler_religion": the character has a liege, and his upper liege is of the religion.
class CCharacterRulerReligionCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "ruler_culture": the character has a liege, and his upper liege is of the culture.
class CCharacterRulerCultureCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "title": the character holds the title of the tag.
class CCharacterTitleCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "region": some province of his country's demesne lies in the region.
class CCharacterRegionCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "has_advance": some province of his country's demesne has the advance; an advance
/// that is not known is had nowhere.
class CCharacterHasAdvanceCondition : public CCharacterIntCondition {
protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
    bool Test(CCharacter& character) const override;
};

/// "has_law": his country has every law of the set.
class CCharacterHasLawCondition : public CSetCondition<CLawTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "has_province_effect": the capital of his country carries every effect of the set.
class CCharacterProvinceHasEffectCondition : public CSetCondition<CProvinceEffectTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};
