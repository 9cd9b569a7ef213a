/** @file HostChannelStandIns.h The realm-command and character channels as far as the provinces' days need them answered. */
#pragma once

/// Stand-ins until the realm-command server {2, 6} arrives, and until the characters'
/// creation and inheritance handlers arrive behind the character server {2, 10}, so
/// that a game runs headless with its constructions, vacant counties and estate
/// revolts carried through:
/// - {2, 6}: "_CTQEVT_CREATE_DIVISION_" (104) makes the division the record names;
///   "_CTQEVT_CREATE_PROVINCE_IMPROVEMENT_" (449) completes the improvement through
///   the province.
/// - {2, 10}: "_CTQEVT_CHARACTER_CREATION_" (444) makes the character at the court the
///   record names; "_CTQEVT_INHERIT_" (442) makes the heir holder of the record's titles.
/// Installing takes both channels of the host event handler (ChannelTable.h), in place
/// of a character server's; the divisions and characters made belong to the stand-ins
/// and go when they are removed.
void InstallHostChannelStandIns();
/// Empties both channels and deletes what the stand-ins made.
void RemoveHostChannelStandIns();
