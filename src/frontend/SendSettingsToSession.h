/** @file SendSettingsToSession.h The host's game settings and option list, sent to the session's players. */
#pragma once

class CConfig;

/// "APPSET_OPTIONS" with the nine setting words and "_CTQEVT_SET_OPTIONS_" with the
/// option list, to the session only; nothing outside a connected session.
void SendSettingsToSession(CConfig& config);
