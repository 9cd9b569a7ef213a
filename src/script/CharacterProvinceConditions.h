/** @file CharacterProvinceConditions.h The conditions that move from a character to a province: a given one, his capitals, his place, or many. */
#pragma once

#include "script/CCharacterScopeCondition.h"

#include <cstdint>

/// "province": the province of the id given by "province" (0 when not given); none
/// outside the ids 0..1003.
class CCharacterProvinceCondition : public CCharacterScopeCondition<CProvince> {
public:
    int ReadField(CScriptReader& reader) override;

protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;

private:
    std::int32_t province_ = 0;
};

/// "capital": the capital of his country, a real one.
class CCharacterCapitalCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};

/// "realm_capital": the capital of his country's top liege, his country being a real one.
class CCharacterRealmCapitalCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};

/// "location": where the army of the troops he commands stands; without troops the capital
/// of his country, a real one.
class CCharacterLocationCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};

/// "any_province": every province that a country controls, in id order.
class CCharacterAnyProvinceCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};

/// "any_same_religion_province": as "any_province", those of his religion.
class CCharacterAnySameReligionProvinceCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};

/// "any_same_culture_province": as "any_province", those of his culture.
class CCharacterAnySameCultureProvinceCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};

/// "any_demesne_province": the provinces his country controls and owns, in the order of
/// its list.
class CCharacterAnyDemesneProvinceCondition : public CCharacterScopeCondition<CProvince> {
protected:
    std::vector<CProvince*> Targets(CCharacter& character) const override;
};
