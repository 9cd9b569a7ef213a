/** @file CharacterFamilyConditions.h The tests of a character's family, realm and wars. */
#pragma once

#include "script/CCharacterCondition.h"

/// "same_religion": the character shares the religion of his upper liege. Holds with
/// no character or no liege: a ruler answers to nobody's faith.
class CCharacterSameReligionCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "ruler_child": no ruler himself, and his father or his mother is the living ruler
/// of the character's own country.
class CCharacterRulerChildCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "is_primary_heir": the character is the first heir of his titled father.
class CCharacterIsPrimaryHeirCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "is_other_heir": the character is an heir of his titled father, but not the first.
class CCharacterIsOtherHeirCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "enemy_has_mercenaries": the country of an enemy in one of the wars has an army
/// holding a mercenary division.
class CCharacterEnemyHasMercsCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "enemy_same_religion": the enemy of every war is of the character's religion.
/// Holds with no character or no war.
class CCharacterEnemySameReligionCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};
