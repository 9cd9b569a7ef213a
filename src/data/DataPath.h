/** @file DataPath.h The one file lookup of the game: backslash paths, any case, inside the data folder. */
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

/// Longest path the lookup accepts, in characters.
constexpr std::size_t kMaxDataPath = 1023;

/// Replaces every backslash of the text by a slash, in place; null or empty is left alone.
void ConvertPathSeparators(char* path);

/// Makes the data folder beside the application the current directory. Tried once
/// per run: a failure is reported once on standard error and later calls only
/// repeat the answer. Returns whether the data folder is the current directory.
bool EnterDataFolder();

/// Makes another folder the data folder and enters it, in place of the one beside
/// the application; tests point it at their fixture folders.
bool UseDataFolder(const std::string& folder);

/// What a resolved path is for: reading needs every component to exist, writing
/// needs the folders and creates the last component as the game wrote it.
enum class DataPathUse { Read, Write };

/// Turns a game path ("map\id.tbl", "GFX\Interface\x.bmp") into a path of this file
/// system relative to the data folder. Each component matches its exact name first,
/// else the first name in byte order that differs only in the case of A-Z. A path
/// that is absolute, climbs out through "..", is longer than kMaxDataPath or names
/// nothing is not found (nullopt).
std::optional<std::string> ResolveDataPath(std::string_view path, DataPathUse use);

/// Opens a game path inside the data folder with a stdio mode; modes beginning with
/// 'w' or 'a' write. Enters the data folder first. Null when not found or not opened.
std::FILE* OpenDataFile(const char* path, const char* mode);
