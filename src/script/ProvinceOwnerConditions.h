/** @file ProvinceOwnerConditions.h The tests of a province scope on the province's owner and the owner's ruler. */
#pragma once

#include "script/CProvinceCondition.h"
#include "script/CScopeCondition.h"
#include "script/CYesNoCondition.h"
#include "script/SetConditions.h"

/// "demesne": the province's owner is the country of the tag.
class CProvinceDemesneCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;

protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
};

/// "capital": with "yes" the province is its owner's capital, with any other word it is
/// an owned province that is not.
class CProvinceCapitalCondition : public CYesNoCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "realm_capital": as "capital", with the capital of the owner's top liege.
class CProvinceRealmCapitalCondition : public CYesNoCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "ai": the owner is played by the computer.
class CProvinceAICondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "has_law": the owner has every law of the set.
class CProvinceHasLawCondition : public CSetCondition<CLawTuple> {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "advance_focus": the group of the advance is one of the owner's development
/// focuses. A word that is no advance is the script error "Unknown advance type".
class CProvinceAdvanceFocusCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;

protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
};

/// "realm_regiments": the owner's armies hold at least the value of divisions.
class CProvinceRealmRegimentsCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "trait": the owner's ruler has the trait.
class CProvinceTitleTraitCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;

protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
};

/// "ruler_martial": the martial skill of the owner's ruler is at least the value.
class CProvinceRulerMartialCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_diplomacy": the diplomacy of the owner's ruler is at least the value.
class CProvinceRulerDiplomacyCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_intrigue": the intrigue of the owner's ruler is at least the value.
class CProvinceRulerIntrigueCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_stewardship": the stewardship of the owner's ruler is at least the value.
class CProvinceRulerStewardshipCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_piety": the piety of the owner's ruler is at least the value.
class CProvinceRulerPietyCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_prestige": the prestige of the owner's ruler is at least the value.
class CProvinceRulerPrestigeCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_gold": the gold of the owner's ruler is at least the value.
class CProvinceRulerGoldCondition : public CProvinceRulerFloatCondition {
protected:
    float Measure(const CCharacter& ruler) const override;
};

/// "ruler_religion": the owner's ruler is of the religion.
class CProvinceRulerReligionCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;

protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
};

/// "ruler_culture": the owner's ruler is of the culture.
class CProvinceRulerCultureCondition : public CIntCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;

protected:
    std::int32_t ReadValue(CScriptReader& reader) const override;
};

/// "same_religion": the province shares the religion of the realm's head: the owner's
/// ruler's upper liege, or the ruler himself when he has no liege.
class CProvinceSameReligionCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "same_culture": as "same_religion", with culture.
class CProvinceSameCultureCondition : public CCondition {
public:
    bool Evaluate(const TQEventScope& scope) const override;
};

/// "owner": the list holds for the owner's ruler, who must have a country.
class CProvinceOwnerCondition : public CScopeCondition {
public:
    CProvinceOwnerCondition() : CScopeCondition(TQEventScope::kCharacter) {}

    bool Evaluate(const TQEventScope& scope) const override;
};
