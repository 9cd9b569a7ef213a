/** @file ExportTQ2Scenario.h Exporting the running game as a scenario of the second scenario format. */
#pragma once

/// Loads the conversion tables, condenses the game into the export records and writes
/// the file of that name (a game path; it lands in the data folder unless it names a
/// folder), replacing one that exists. The game is only read. When a duchy or kingdom
/// has no conversion entry (logged to savedebug.txt) or the file cannot be created, no
/// file is written; true when the file was written whole.
bool ExportTQ2Scenario(const char* fileName);
