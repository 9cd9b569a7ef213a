/** @file CharacterTargetConditions.h The conditions that move from a character to his family, his lords, his court, the rulers and his enemies. */
#pragma once

#include "script/CCharacterScopeCondition.h"

#include <cstdint>

/// "father": his father.
class CCharacterFatherCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "mother": his mother.
class CCharacterMotherCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "spouse": the partner of his first marriage.
class CCharacterSpouseCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "liege": his liege.
class CCharacterLiegeCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "ruler_csc": the ruler of his country.
class CCharacterRulerCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "realm_ruler": the ruler of his top country.
class CCharacterRealmRulerCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "chancellor_csc": his country's chancellor.
class CCharacterChancellorCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "steward_csc": his country's steward.
class CCharacterStewardCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "marshal_csc": his country's marshal.
class CCharacterMarshalCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "spymaster_csc": his country's spymaster.
class CCharacterSpymasterCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "chaplain_csc": his country's chaplain.
class CCharacterChaplainCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "papacy_csc": the pope.
class CCharacterPapacyCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "controller_csc": the controller of the papacy.
class CCharacterPapalControllerCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "primary_heir": the first of his heirs, when he holds a title.
class CCharacterPrimaryHeirCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_courtier": every courtier of his country, dead or child ones too, in court order.
class CCharacterAnyCourtierCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_vassal": his vassals that are in the game.
class CCharacterAnyVassalCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_child": his children that are in the game.
class CCharacterAnyChildCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_allied_ruler": the characters he is allied with.
class CCharacterAnyAlliedRulerCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_ruler": the ruler of every real country, in slot order.
class CCharacterAnyRulerCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_same_religion_ruler": as "any_ruler", the rulers of his religion.
class CCharacterAnySameReligionRulerCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_same_culture_ruler": as "any_ruler", the rulers of his culture.
class CCharacterAnySameCultureRulerCondition : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_enemy" and "random_enemy": the enemy of each war of his country, in war order.
class CCharacterAnyEnemyCsc : public CCharacterScopeCondition<CCharacter> {
protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;
};

/// "any_precursor": his father, the father's father and so on, at most "max" (1 when
/// not given; taken as 0..50) of them, up to the first father not in the game.
class CCharacterAnyPrecursorCondition : public CCharacterScopeCondition<CCharacter> {
public:
    int ReadField(CScriptReader& reader) override;

protected:
    std::vector<CCharacter*> Targets(CCharacter& character) const override;

private:
    std::int32_t max_ = 1;
};
