/** @file TakeHostSettings.h The host's game settings and option list, taken over by a machine that joined its session. */
#pragma once

#include "frontend/SettingChangeLines.h"

class CConfig;
class CTQOptionsEvent;
class CTQSetOptionsEvent;

/// The host's "APPSET_OPTIONS": its AI aggressiveness, difficulty and game speed become
/// this machine's (each kept within its range), so that every machine builds and plays
/// the same game. The three as they were before, for the lines that tell the change.
SShownSettings TakeHostSettings(CConfig& config, const CTQSetOptionsEvent& settings);

/// The host's "_CTQEVT_SET_OPTIONS_": its values, in order, become those of this
/// machine's option list, for as many entries as both have.
void TakeHostOptions(CConfig& config, const CTQOptionsEvent& options);
