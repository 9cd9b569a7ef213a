/** @file PathSeparators.h Between the game's backslash paths and the system's slashes. */
#pragma once

namespace Tarsk {

/// Turns every '\' of the path into '/', in place; returns the path (null stays null).
char* ToSlashes(char* path);

/// Turns every '/' of the path into '\', in place; returns the path (null stays null).
char* ToBackslashes(char* path);

/// The text behind the last '\' of the path, or when it has none behind the last '/';
/// null for a bare name or a null path.
const char* FilePart(const char* path);

} // namespace Tarsk
