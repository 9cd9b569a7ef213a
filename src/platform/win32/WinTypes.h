/** @file WinTypes.h The Win32 value types that the game's window, thread and file calls are written in. */
#pragma once

#include <cstdint>

namespace Windows {

using BOOL = std::int32_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using WPARAM = std::uint32_t;
using LPARAM = std::uint32_t;
using LRESULT = std::uint32_t;
using HRESULT = std::int32_t;
using LONG = std::int32_t;
/// A kernel object: a thread, a mutex, a find handle.
using HANDLE = void*;
/// The game window; the shell's window wrapper.
using HWND = void*;
using HINSTANCE = void*;
using HICON = void*;
using HCURSOR = void*;
using HBRUSH = void*;
/// A device context: what a surface lends for drawing into its pixels.
using HDC = void*;

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// What finders answer when they have nothing to hand out.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

} // namespace Windows
