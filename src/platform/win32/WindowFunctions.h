/** @file WindowFunctions.h Window classes and the window calls that have nothing to do beside the shell's one game window. */
#pragma once

#include "platform/win32/MessageQueue.h"

namespace Windows {

struct WNDCLASSEX {
    UINT cbSize = 0;
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
    HICON hIconSm = nullptr;
};

/// WNDCLASSEX without its size and small icon.
struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

/// 1. Messages go to the window procedure that the game installs with the message queue,
/// never to a class's, so no class is kept.
UINT RegisterClassEx(const WNDCLASSEX* windowClass);
/// 1, as RegisterClassEx.
UINT RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(const char* className, HINSTANCE instance);
/// The shell shows and draws its window itself: these answer 0.
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
BOOL ActivateWindow(HWND window);
/// -5: the owner that the game names for its alerts.
int GetOwnerWindow();
/// 0 for every index: the window has no caption or frame to allow for.
int GetSystemMetrics(int index);
/// No icons or cursors are loaded: 0.
HICON LoadIcon(HINSTANCE instance, const char* id);
/// -1: no image is loaded.
HANDLE LoadImage(HINSTANCE instance, const char* id, UINT type, int width, int height, UINT flags);
void* GetStockObject(int index);

} // namespace Windows
