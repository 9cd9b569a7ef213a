/** @file SaveGameFile.h Putting a save and its option file into the data folder without ever losing the old save. */
#pragma once

/// Writes the running game into a new file beside the game path and only then puts it
/// in the old file's place, so a failed write leaves the old save whole. Whether the
/// save was written.
bool SaveGameFile(const char* path);

/// Whether the option file a game names may be written: a name that fits its field,
/// ends in ".cfg" and is neither "settings.cfg" nor "config.tq" (the game's own
/// settings files); the file access keeps it inside the data folder.
bool IsWritableOptionFile(const char* path);

/// Writes the settings block to the game's option file when it may be written.
void WriteOptionFile(const char* path);
