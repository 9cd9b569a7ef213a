/** @file CCharacterTriggerEffect.cpp Posting and describing the trigger of another scripted event. */
#include "script/CCharacterTriggerEffect.h"

#include "core/CRef.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CCharacter.h"
#include "script/CNewGameEvent.h"
#include "script/CScriptedEventManager.h"
#include "script/EffectTargets.h"
#include "script/EffectText.h"

int CCharacterTriggerEffect::ReadField(CScriptReader& reader)
{
    switch (reader.GetLhs().id) {
    case kw_value:
        eventId_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
        return 0;
    case kw_for:
        target_ = ReadTargetKeyword(reader);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

void CCharacterTriggerEffect::Execute(const TQEventScope& scope)
{
    resolved_ = ResolveEffectTarget(scope, target_);
    const CNewGameEvent* event = FindScriptedEvent(eventId_);
    CScriptedEventManager* manager = GetScriptedEventManager();
    if (resolved_ == CTQID{} || event == nullptr || manager == nullptr) {
        return;
    }
    // The event set off is a decision of its own: its scope takes a fresh seed from the
    // draws of the effect that sets it off, so that it does not repeat their dice.
    manager->PostTriggerEvent(*event, TQEventScope::ForCharacter(resolved_));
}

void CCharacterTriggerEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    resolved_ = ResolveEffectTarget(scope, target_);
    const CCharacter* character = CRef<CCharacter>(resolved_).Get();
    const CNewGameEvent* event = FindScriptedEvent(eventId_);
    if (character != nullptr && event != nullptr) {
        AppendEffectText(text, "EE_TRIGGER_EVENT", event->GetName().c_str(), character->GetFullName().c_str());
    }
}
