/** @file EventNames.h The names of event type ids, for traces and logs. */
#pragma once

class CTQEvent;

/// The name of the event's type id (read with GetType). For an id without a name
/// (431, and every id above 497) the text "Uknown event %d" with the id, held in one
/// buffer that the next lookup of an unnamed id overwrites.
const char* GetEventName(const CTQEvent* event);
