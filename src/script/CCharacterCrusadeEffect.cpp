/** @file CCharacterCrusadeEffect.cpp Starting and ending the crusades from a scripted event. */
#include "script/CCharacterCrusadeEffect.h"

#include "core/WellKnownIds.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <memory>

// Turns a number read from the script into a start-crusades event. ReadField stores the number,
// and Execute and Describe both pass through Applies first, so the text shown and the event posted
// obey the same range. Nothing is drawn or worked out beforehand, so there is no Prepare step.
int CCharacterCrusadeEffect::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_value) {
        return CEventEffect::ReadField(reader);
    }
    value_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
    return 0;
}

bool CCharacterCrusadeEffect::Applies(const TQEventScope& scope) const
{
    // The number comes from an event file: one beyond the province table names nothing.
    return GetCharacter(scope) != nullptr && value_ >= 0 && value_ < kProvinceCount;
}

void CCharacterCrusadeEffect::Execute(const TQEventScope& scope)
{
    if (!Applies(scope)) {
        return;
    }
    auto event = std::make_unique<CTQIntEvent>();
    event->SetType(CTQEVT_START_CRUSADES);
    event->SetReceiver(kSystemId);
    event->Set(CTQIntData::value, value_);
    // release() gives up ownership to the queue, so the event must be complete before this call
    // and not be touched after it.
    QueueEventLocalAndNet(event.release());
}

void CCharacterCrusadeEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    if (!Applies(scope)) {
        return;
    }
    // Zero passes Applies as the end of the crusades and has to be tested before the lookup, which
    // would treat it as a province id.
    if (value_ == 0) {
        AppendEffectText(text, "EE_CRUSADE_END");
    } else if (const CProvince* province = FindProvince(value_)) {
        AppendEffectText(text, "EE_CRUSADE_START", province->GetName());
    }
}
