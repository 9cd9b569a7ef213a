/** @file ScriptedEventTrigger.h How a character's affairs fire a scripted event for a character. */
#pragma once

class CCharacter;

#include <cstdint>

/// Fires the scripted event of the number (an id of kind 18) for the character: the
/// trigger event (477) with a fresh character scope, queued here and for every machine;
/// nothing when the event files define no such event. Called on the authoritative
/// machine only, which draws the scope's seed.
///
/// Stand-in until the scripted-event manager arrives: it posts the trigger event the
/// manager's PostTriggerEvent posts, but builds the scope itself (kind 0, the
/// character's id, a seed from GameRand) instead of the manager's scope operations.
void PostTriggerEvent(std::int32_t scriptedEvent, const CCharacter& character);
