/** @file PlayerDataFiles.h The least of the data files that the local player reads as he is made, written into a test's data folder. */
#pragma once

#include "support/TempDataFolder.h"

#include <filesystem>

/// An empty button file and the demo's palettes (the selection marks', the ruler's
/// portrait's): the player is made without buttons, his pictures the missing-picture
/// stand-in.
inline void WritePlayerDataFiles(const TempDataFolder& folder)
{
    folder.Write("db/buttons.txt", "");
    folder.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "palette", "gfx/palette");
}
