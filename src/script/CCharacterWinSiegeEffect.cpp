/** @file CCharacterWinSiegeEffect.cpp A siege won by a scripted event. */
#include "script/CCharacterWinSiegeEffect.h"

#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "events/CountryEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "military/CTQUnit.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <memory>

// Picks one besieged province for the scope's country and asks the server to end that siege.
// Prepare must run first: it leaves the province's id in provinceId_, which Describe and Execute
// then share, so both speak of the same siege. The value 0 means that none was found and keeps
// both silent.
void CCharacterWinSiegeEffect::Prepare(const TQEventScope& scope)
{
    provinceId_ = 0;
    CTQCountry* country = GetCountry(scope);
    if (country == nullptr) {
        return;
    }
    for (const CTQUnit* army : country->GetUnits()) {
        const CProvince* province = army->GetProvince();
        // Armies in provinces 12, 40 and 51 with occupied values 0.0, 0.25 and 0.5 give 40: the
        // first above zero wins, not the highest.
        if (province != nullptr && province->GetProvinceId() != 0 && province->GetOccupied() > 0.0F) {
            provinceId_ = province->GetProvinceId();
            return;
        }
    }
}

void CCharacterWinSiegeEffect::Execute(const TQEventScope& scope)
{
    const CTQCountry* country = GetCountry(scope);
    if (provinceId_ < 1 || country == nullptr) {
        return;
    }
    using D = CTQIntCountryEventData;
    auto event = std::make_unique<CTQIntCountryEvent>();
    event->SetType(CTQEVT_WIN_SIEGE);
    event->SetReceiver(kRealmRequestId);
    event->Set(D::value, provinceId_);
    event->Set(D::country, country->GetId().number);
    // release() gives up ownership, so the unique_ptr does not delete an event that is now queued.
    QueueEventOnServer(event.release());
}

void CCharacterWinSiegeEffect::Describe(CEffectDescription& text, const TQEventScope&)
{
    if (const CProvince* province = provinceId_ >= 1 ? FindProvince(provinceId_) : nullptr) {
        AppendEffectText(text, "EE_WIN_SIEGE", province->GetName());
    }
}
