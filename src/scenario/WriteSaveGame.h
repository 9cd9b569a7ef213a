/** @file WriteSaveGame.h Writing the running game as a game file that the scenario reader loads again. */
#pragma once

class CLScript;
class CScriptReader;

/// Writes every section of the running game through the writer open on the file: the
/// name, the header, the global data, every province slot, the relations, the
/// characters, every title that was ever held, the dynasties' include line, the
/// countries, the events' include line, the interface (single-player games only) and
/// the combats. The first failed write skips every later section but the two include
/// lines. 0, or -2 for a failed write.
int WriteSaveGame(CScriptReader& writer);

/// The "interface" section: the mouse position, the map's centre and zoom, the parts the
/// tutorial has started (tutorial only) and the ten control groups "group1".."group9", "group0".
CLScript* WriteInterfaceState();
