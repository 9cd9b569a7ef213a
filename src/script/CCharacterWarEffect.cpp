/** @file CCharacterWarEffect.cpp A war declared by a scripted event. */
#include "script/CCharacterWarEffect.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CCharacter.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"

#include <string>

// Lets a scripted event have the scope's country ask for war on the country of a target character.
// ReadField stores only the target keyword; Execute and Describe each resolve it again from the
// scope they are given, so nothing resolved is carried between calls.
int CCharacterWarEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    target_ = ReadTargetKeyword(reader);
    return 0;
}

void CCharacterWarEffect::Execute(const TQEventScope& scope)
{
    CTQCountry* country = GetCountry(scope);
    const CCharacter* enemy = GetEffectCharacter(scope, target_);
    const CTQCountry* enemyCountry = enemy != nullptr ? enemy->GetCountry() : nullptr;
    // A target without a country ends here as well, since enemyCountry is then null.
    if (country != nullptr && enemyCountry != nullptr) {
        country->PostReqSetupWarEvent(enemyCountry->GetId().number, false, false);
    }
}

void CCharacterWarEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CCharacter* enemy = GetEffectCharacter(scope, target_);
    const CTQCountry* enemyCountry = enemy != nullptr ? enemy->GetCountry() : nullptr;
    // A country found here implies that enemy is not null, so its name can be read without a
    // second test.
    if (enemyCountry != nullptr) {
        AppendEffectText(text, "EE_CHAR_WAR_ON", enemy->GetFullName().c_str(), enemyCountry->GetName());
    }
}
