/** @file SaveGameName.h The save of a name: where a save given by name alone is written, and which names are refused. */
#pragma once

#include <string>

/// A plain name: not empty, and without a folder separator ("/" or "\"), a drive's ":"
/// or "..", so that the save it names stays in the saves' folder.
bool IsPlainSaveName(const std::string& name);

/// The game path of the save of a plain name: "scenarios\save games\NAME.tqg".
std::string SaveGamePathOfName(const std::string& name);
