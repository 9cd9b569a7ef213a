/** @file ProfileFunctions.h The Win32 profile (".ini") functions over preference dictionaries of "file#section". */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

/// The value of key in the section of the file's dictionary (or the default, cut to the
/// buffer): the length of the value or of the default; 0 when no dictionary name can be
/// made of the section and file.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                              DWORD size, const char* file);
/// The leading integer of the value; the default when there is none.
UINT GetPrivateProfileInt(const char* section, const char* key, std::int32_t defaultValue, const char* file);
/// Stores the value and writes the preferences: 1, or 0 when they could not be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

} // namespace Windows
