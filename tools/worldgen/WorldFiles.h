/** @file WorldFiles.h Writers of the demo world's files (their formats are described in DemoWorld.h). */
#pragma once

#include "DemoWorld.h"

#include <string>

/// The province list, one record per slot 0..1003 after a header.
std::string MakeProvinceList(const CDemoWorld& world);
/// The spread-neighbour pairs after a header.
std::string MakeSpreadNeighbours(const CDemoWorld& world);
/// The texts of the province name keys and the area keys.
std::string MakeProvinceTexts(const CDemoWorld& world);
/// The fill seeds of provinces 1..1003.
std::string MakeSeedList(const CDemoWorld& world);

/// Writes every file of the demo world below the folder, making its subfolders; throws
/// std::runtime_error naming the file that could not be written.
void WriteWorldFiles(const CDemoWorld& world, const std::string& folder);
