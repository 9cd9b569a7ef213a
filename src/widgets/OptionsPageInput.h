/** @file OptionsPageInput.h The in-game options page as the interface routes input to it: modal while it is open. */
#pragma once

#include "events/SystemReceivers.h"

/// The page installs its input handler while it is open and empties it when it closes;
/// empty, no options page is open.
void SetOptionsPageInput(EventHook handler);
const EventHook& GetOptionsPageInput();
