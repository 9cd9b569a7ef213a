/** @file ListFilesByExtension.h The front end's listing of the game files of a folder into a file list. */
#pragma once

class CNewListBox;

/// Appends a file row to the list for every file of the folder (a game path; null for
/// the current folder) whose name ends in "." and the extension, in the order the
/// folder gives them. A row shows the name up to its first "."; with details on, the
/// file's first statement, when it is "name", gives the text shown instead. Files
/// without a name before the first ".", and files whose path would not fit the
/// pages' 256-byte result name, are left out. A folder that cannot be read lists
/// nothing. Always 1.
int ListFilesByExtension(CNewListBox& list, const char* folder, const char* extension, bool details);
