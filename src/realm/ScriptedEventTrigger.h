/** @file ScriptedEventTrigger.h How a character's affairs fire a scripted event for a character. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <functional>

class CCharacter;

/// The scripted-event manager's firing of the event of a number (an id of kind 18)
/// for a character: it makes a fresh character scope and posts the trigger (477) here
/// and for every machine, and does nothing when the event files define no such event.
/// The manager installs it while it exists.
using ScriptedEventTrigger = std::function<void(std::int32_t scriptedEvent, CTQID character)>;

/// Installs the trigger; null takes it away.
void SetScriptedEventTrigger(ScriptedEventTrigger trigger);

/// Fires the scripted event of the number for the character through the installed
/// trigger; nothing without one. Called on the authoritative machine only, which
/// draws the scope's seed.
void PostTriggerEvent(std::int32_t scriptedEvent, const CCharacter& character);
