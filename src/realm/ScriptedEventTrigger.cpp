/** @file ScriptedEventTrigger.cpp The hook through which a character's affairs fire scripted events. */
#include "realm/ScriptedEventTrigger.h"

#include "realm/CCharacter.h"

#include <utility>

namespace {

ScriptedEventTrigger g_trigger;

} // namespace

void SetScriptedEventTrigger(ScriptedEventTrigger trigger)
{
    g_trigger = std::move(trigger);
}

void PostTriggerEvent(std::int32_t scriptedEvent, const CCharacter& character)
{
    if (g_trigger) {
        const ScriptedEventTrigger held = g_trigger;
        held(scriptedEvent, character.GetId());
    }
}
