/** @file ScriptedEventTrigger.cpp The trigger of a scripted event for a character. */
#include "realm/ScriptedEventTrigger.h"

#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "core/TQEventScope.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "realm/CCharacter.h"

namespace {

/// The scope kind of a character.
constexpr std::int32_t kCharacterScope = 0;

} // namespace

void PostTriggerEvent(std::int32_t scriptedEvent, const CCharacter& character)
{
    const CTQID id{kScriptedEventKind, scriptedEvent};
    if (FindIdentity(id) == nullptr) {
        return;
    }
    TQEventScope scope;
    scope.kind = kCharacterScope;
    scope.firstId = character.GetId();
    scope.seed = static_cast<std::uint32_t>(GameRand());
    auto* trigger = new CTQTriggerEventEvent;
    trigger->SetType(CTQEVT_TRIGGER_EVENT);
    trigger->SetReceiver(id);
    trigger->Set(CTQTriggerEventEventData::scope, scope);
    QueueEventLocalAndNet(trigger);
}
