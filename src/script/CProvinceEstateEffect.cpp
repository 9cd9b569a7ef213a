/** @file CProvinceEstateEffect.cpp Changing an estate's power or loyalty in a province. */
#include "script/CProvinceEstateEffect.h"

#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"

#include <memory>

// Changes to an estate's power or loyalty run through one Execute and one Describe; the derived
// constructors supply only an event type and a text key. Execute posts a float event addressed to
// the province's id and does not touch the province itself, while Describe puts the same value
// into words. Both look the province up from the scope anew and do nothing when there is none.
void CProvinceEstateEffect::Execute(const TQEventScope& scope)
{
    const CProvince* province = GetProvince(scope);
    if (province == nullptr) {
        return;
    }
    // The unique_ptr owns the event while it is filled in; release() then hands the bare pointer
    // to the queue.
    auto event = std::make_unique<CTQFloatEvent>();
    event->SetType(eventType_);
    event->SetReceiver(province->GetId());
    event->Set(CTQFloatEventData::value, GetValue());
    // The province applies it as it arrives: the authoritative machine, which alone
    // executes the effects, sends it to every machine.
    QueueEventLocalAndNet(event.release());
}

void CProvinceEstateEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (const CProvince* province = GetProvince(scope)) {
        AppendEffectText(text, textKey_, province->GetName(), static_cast<double>(GetValue()));
    }
}

// The power effects send the event types named PRIVILEGES, though their text keys say POWER; the
// loyalty effects use LOYALTY in both.
CProvinceNoblePowerEffect::CProvinceNoblePowerEffect()
    : CProvinceEstateEffect(CTQEVT_NOBLE_PRIVILEGES, "EE_PROV_NOBLE_POWER")
{
}

CProvinceNobleLoyaltyEffect::CProvinceNobleLoyaltyEffect()
    : CProvinceEstateEffect(CTQEVT_NOBLE_LOYALTY, "EE_PROV_NOBLE_LOYALTY")
{
}

CProvinceClergyPowerEffect::CProvinceClergyPowerEffect()
    : CProvinceEstateEffect(CTQEVT_CLERGY_PRIVILEGES, "EE_PROV_CLERGY_POWER")
{
}

CProvinceClergyLoyaltyEffect::CProvinceClergyLoyaltyEffect()
    : CProvinceEstateEffect(CTQEVT_CLERGY_LOYALTY, "EE_PROV_CLERGY_LOYALTY")
{
}

CProvinceBurgherPowerEffect::CProvinceBurgherPowerEffect()
    : CProvinceEstateEffect(CTQEVT_BURGHER_PRIVILEGES, "EE_PROV_BURGHER_POWER")
{
}

CProvinceBurgherLoyaltyEffect::CProvinceBurgherLoyaltyEffect()
    : CProvinceEstateEffect(CTQEVT_BURGHER_LOYALTY, "EE_PROV_BURGHER_LOYALTY")
{
}

CProvincePeasantPowerEffect::CProvincePeasantPowerEffect()
    : CProvinceEstateEffect(CTQEVT_PEASANT_PRIVILEGES, "EE_PROV_PEASANT_POWER")
{
}

CProvincePeasantLoyaltyEffect::CProvincePeasantLoyaltyEffect()
    : CProvinceEstateEffect(CTQEVT_PEASANT_LOYALTY, "EE_PROV_PEASANT_LOYALTY")
{
}
