/** @file CCharacterSetLawEffect.cpp A law instituted by a scripted event. */
#include "script/CCharacterSetLawEffect.h"

#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CLawType.h"
#include "realm/LawTable.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"

// Makes a country institute one law chosen by keyword. ReadField turns the word into a table index
// at once, and Execute and Describe test that index with IsLawIndex before they use it, so no
// Prepare step is needed.
int CCharacterSetLawEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    value_ = GetLawIndex(RequireValue(reader).id);
    return 0;
}

void CCharacterSetLawEffect::Execute(const TQEventScope& scope)
{
    CTQCountry* country = GetCountry(scope);
    if (country != nullptr && IsLawIndex(value_)) {
        country->PostInstituteLawEvent(value_);
    }
}

void CCharacterSetLawEffect::Describe(CEffectDescription& text, const TQEventScope&)
{
    // The test has to come first, because the result of GetLawType is dereferenced without a null
    // check.
    if (IsLawIndex(value_)) {
        AppendEffectText(text, "EE_INSTITUTE_LAW", GetLawType(value_)->GetName());
    }
}
