/** @file CharacterStateConditions.h The tests of a character's state, offices and titles that take no value. */
#pragma once

#include "script/CCharacterCondition.h"

/// "is_alive": the character is alive.
class CCharacterIsAliveCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "ruler": the character rules the country of his realm.
class CCharacterRulerCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "is_independent": a ruler without a liege.
class CCharacterIsIndependentCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "is_vassal": the character has a liege.
class CCharacterIsVassalCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "has_vassal": the character has vassals.
class CCharacterHasVassalCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "is_married": the partner of the first marriage is in the game.
class CCharacterIsMarriedCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "pregnant": the character carries a child.
class CCharacterPregnantCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "command": the character commands troops.
class CCharacterCommandCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "combat": the army of the troops he commands is in a battle.
class CCharacterCombatCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "siege": the army of the troops he commands stands where a siege goes on.
class CCharacterSiegeCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "atwar": the character rules a country at war.
class CCharacterIsAtWarCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "on_crusade": the crusade runs and his country is at war with the owner of its target.
class CCharacterOnCrusadeCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "ai": his country is played by the computer.
class CCharacterAICondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "papacy": the character controls the papacy.
class CCharacterIsPapalControllerCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "county": his primary title is a county.
class CCharacterCountyCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "duchy": his primary title is a duchy.
class CCharacterDuchyCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "kingdom": his primary title is a kingdom.
class CCharacterKingdomCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "chancellor": his court position is chancellor.
class CCharacterChanchellorCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "steward": his court position is steward.
class CCharacterStewardCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "marshal": his court position is marshal.
class CCharacterMarshalCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "spymaster": his court position is spymaster.
class CCharacterSpymasterCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};

/// "chaplain": his court position is chaplain.
class CCharacterChaplainCondition : public CCharacterCondition {
protected:
    bool Test(CCharacter& character) const override;
};
