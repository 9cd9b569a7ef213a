/** @file WindowCreation.cpp The one game window as the shell's window wrapper. */
#include "platform/win32/WindowCreation.h"

#include "platform/shell/GameWindowWrapper.h"

namespace {

/// The wrapper a handle names: only the one wrapper is a window.
Tarsk::GameWindowWrapper* WrapperOf(Windows::HWND window)
{
    Tarsk::GameWindowWrapper* wrapper = Tarsk::GetWindowWrapper();
    return window == wrapper ? wrapper : nullptr;
}

} // namespace

namespace Windows {

HWND CreateWindowEx(DWORD, const char*, const char*, DWORD, int, int, int width, int height, HWND, void*, HINSTANCE,
                    void*)
{
    if (Tarsk::GetWindowWrapper() != nullptr) {
        return nullptr;
    }
    return new Tarsk::GameWindowWrapper(width, height, Tarsk::MakeDisplayDevice());
}

BOOL DestroyWindow(HWND window)
{
    if (Tarsk::GameWindowWrapper* wrapper = WrapperOf(window)) {
        wrapper->Close();
        delete wrapper;
    }
    return 1;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    const Tarsk::GameWindowWrapper* wrapper = WrapperOf(window);
    if (wrapper == nullptr || rect == nullptr) {
        return 0;
    }
    *rect = wrapper->ClientRect();
    return 1;
}

BOOL GetWindowRect(HWND window, RECT* rect)
{
    const Tarsk::GameWindowWrapper* wrapper = WrapperOf(window);
    if (wrapper == nullptr || rect == nullptr) {
        return 0;
    }
    *rect = wrapper->WindowRect();
    return 1;
}

} // namespace Windows
