/** @file CProvinceAddRegimentEffect.cpp Raising a country's regiment in a province. */
#include "script/CProvinceAddRegimentEffect.h"

#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/RegimentRaising.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

// Raises a regiment for a scripted country in the scope's province. ReadField gathers country,
// culture and troops; Execute creates the division on the server and then posts an army for it,
// while Describe only adds a line of text. The country comes from the script, so it need not own
// the province.
int CProvinceAddRegimentEffect::ReadField(CScriptReader& reader)
{
    switch (reader.GetLhs().id) {
    case kw_country:
        countrySlot_ = GetIdFromTag(RequireValue(reader).text);
        return 0;
    // Listed so that the field is accepted and does not reach the base reader as an unknown one.
    case kw_mercenaries:
        return 0;
    case kw_culture:
        culture_ = GetCultureIndex(RequireValue(reader).text);
        return 0;
    case kw_strength:
        RequireBlock(reader);
        strength_.Read(reader);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

void CProvinceAddRegimentEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    CTQCountry* country = GetCountryAt(countrySlot_);
    if (province == nullptr || country == nullptr || !IsServer()) {
        return;
    }
    const CProvince* capital = country->GetCapital();
    // A country without a capital still gets its regiment, with an empty commander id and default
    // advances.
    const CCharacter* commander = capital != nullptr ? capital->PickLeader() : nullptr;
    const CAdvanceTuple advances = capital != nullptr ? capital->GetAdvances() : CAdvanceTuple();
    const CTQID division = CreateDivisionAtOnce({province->GetProvinceId(), commander != nullptr ? commander->GetId() : CTQID{},
                                                 culture_, advances, strength_, false, countrySlot_});
    // Needs the id of the division just created, so it has to come second.
    PostArmyOfDivision(*country, province->GetProvinceId(), division);
}

void CProvinceAddRegimentEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    if (province != nullptr && GetCountryAt(countrySlot_) != nullptr) {
        AppendEffectText(text, "EE_PROV_ADD_REGIMENT", province->GetName());
    }
}
