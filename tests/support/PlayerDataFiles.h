/** @file PlayerDataFiles.h The least of the data files that the local player reads as he is made, written into a test's data folder. */
#pragma once

#include "support/TempDataFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

/// An empty button file and the demo's palette of the selection marks: the player is
/// made without buttons, his pictures the missing-picture stand-in.
inline void WritePlayerDataFiles(const TempDataFolder& folder)
{
    folder.Write("db/buttons.txt", "");
    const std::filesystem::path palette = std::filesystem::path("gfx") / "palette" / "select_new.bmp";
    std::ifstream file(std::filesystem::path(BRANNOCH_DEMO_DATA) / palette, std::ios::binary);
    folder.Write(palette.generic_string(),
                 std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}
