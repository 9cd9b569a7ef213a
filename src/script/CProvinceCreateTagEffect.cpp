/** @file CProvinceCreateTagEffect.cpp Creating a country from a province. */
#include "script/CProvinceCreateTagEffect.h"

#include "core/GameState.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CountryEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

// Asks the realm to create a country out of the scope's province. ReadField turns the tag into a
// slot; Execute, on the server, checks that the slot is a real country id not yet in use and sends
// one creation event; Describe names the country to come.
int CProvinceCreateTagEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    countrySlot_ = GetIdFromTag(RequireValue(reader).text);
    return 0;
}

void CProvinceCreateTagEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    const CTQCountry* owner = GetCountry(scope);
    // An unknown tag reads as slot 0, which is no country to create.
    if (!IsServer() || province == nullptr || owner == nullptr || !IsRealCountryId(countrySlot_) ||
        GetCountryAt(countrySlot_) != nullptr) {
        return;
    }
    using D = CTQCreateCountryEventData;
    // The entry count is fixed at construction and must cover the entries set below; here it is
    // the one province at index 0.
    auto* create = new CTQCreateCountryEvent(EventEntryCount{1});
    create->SetType(CTQEVT_CREATE_COUNTRY);
    create->SetReceiver(kRealmRequestId);
    create->Set(D::country, countrySlot_);
    // The number of the scope's existing country, whereas the field before it holds the slot of
    // the new one.
    create->Set(D::value, owner->GetId().number);
    create->Set(D::holder, CTQID{});
    create->Set(D::flag, 0U);
    create->Set(D::entries.At(0), static_cast<std::uint32_t>(province->GetProvinceId()));
    ProcessEventOnServer(create);
}

void CProvinceCreateTagEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    // The name is looked up by slot, so it can be shown before the country exists.
    if (GetProvince(scope) != nullptr) {
        AppendEffectText(text, "EE_PROV_CREATE_COUNTRY", GetIdName(countrySlot_));
    }
}
