/** @file WindowFunctions.cpp Window classes and the window calls that have nothing to do beside the shell's one game window. */
#include "platform/win32/WindowFunctions.h"

namespace Windows {

UINT RegisterClassEx(const WNDCLASSEX*)
{
    return 1;
}

UINT RegisterClass(const WNDCLASS*)
{
    return 1;
}

BOOL UnregisterClass(const char*, HINSTANCE)
{
    return 0;
}

BOOL ShowWindow(HWND, int)
{
    return 0;
}

BOOL UpdateWindow(HWND)
{
    return 0;
}

BOOL ActivateWindow(HWND)
{
    return 0;
}

int GetOwnerWindow()
{
    return -5;
}

int GetSystemMetrics(int)
{
    return 0;
}

HICON LoadIcon(HINSTANCE, const char*)
{
    return nullptr;
}

HANDLE LoadImage(HINSTANCE, const char*, UINT, int, int, UINT)
{
    return INVALID_HANDLE_VALUE;
}

void* GetStockObject(int)
{
    return nullptr;
}

} // namespace Windows
