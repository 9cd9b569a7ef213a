/** @file Registry.h The Win32 registry over the user's preferences: each root a nested dictionary of them. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>

namespace Windows {

/// A registry key: one of the seven roots, or a key opened or created under one.
using HKEY = struct HKEY__*;
inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(0x80000000u);
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(0x80000001u);
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(0x80000002u);
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(0x80000003u);
inline HKEY const HKEY_PERFORMANCE_DATA = reinterpret_cast<HKEY>(0x80000004u);
inline HKEY const HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(0x80000005u);
inline HKEY const HKEY_DYN_DATA = reinterpret_cast<HKEY>(0x80000006u);

/// The kinds of value kept: text, bytes and a 32-bit number.
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

/// What a create reports: the key is new, or it was there.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Each answers 0, or kDXFailure for a key that is no live key, a name that is missing, a
// kind of value not kept, or a buffer too small.

/// The existing sub-key in *result; else *result is null.
LONG RegOpenKey(HKEY key, const char* subKey, HKEY* result);
LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, DWORD access, HKEY* result);
/// As open; a missing sub-key is made empty and the root written to the preferences.
LONG RegCreateKey(HKEY key, const char* subKey, HKEY* result);
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, char* className, DWORD options, DWORD access,
                    void* security, HKEY* result, DWORD* disposition);
/// Stores a value of kind REG_SZ (the C string), REG_BINARY (size bytes) or REG_DWORD.
LONG RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type, const std::uint8_t* data, DWORD size);
/// A text reports its length without the terminator and is copied with it when that fits;
/// bytes report their count; a number is written, the size left. With data null only the
/// size is reported. The type is not written.
LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type, std::uint8_t* data, DWORD* size);
/// Writes the preferences to disk and closes the key with every key opened under it; a
/// closed root is read again from the preferences at its next use.
LONG RegCloseKey(HKEY key);

} // namespace Windows
