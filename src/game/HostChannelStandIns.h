/** @file HostChannelStandIns.h The character channel as far as the provinces' days need it answered. */
#pragma once

/// Stand-in until the characters' creation and inheritance handlers arrive behind the
/// character server {2, 10}, so that a game runs headless with its vacant counties
/// carried through: "_CTQEVT_CHARACTER_CREATION_" (444) makes the character at the
/// court the record names; "_CTQEVT_INHERIT_" (442) makes the heir holder of the
/// record's titles. Installing takes the channel of the host event handler
/// (ChannelTable.h), in place of a character server's; the characters made belong to
/// the stand-in and go when it is removed.
void InstallHostChannelStandIns();
/// Empties the channel and deletes what the stand-in made.
void RemoveHostChannelStandIns();
