/** @file WindowlessDisplay.h A display device under the game window that shows nothing and takes every state. */
#pragma once

#include "platform/shell/DisplayDevice.h"

/// One 1024 x 768 x 16 mode, every pixel format, and no window.
class WindowlessDisplay : public Tarsk::DisplayDevice {
public:
    std::optional<Tarsk::DisplayMode> BestMode(int, int, int, int, int, bool) override
    {
        return Tarsk::DisplayMode{1024, 768, 16, 60};
    }
    Tarsk::DisplayMode CurrentMode(int) override { return Tarsk::DisplayMode{1024, 768, 32, 60}; }
    bool HasPixelFormat(const Tarsk::ScreenState&, int) override { return true; }
    void Apply(Tarsk::ScreenState&, int) override {}
    void GiveBack(const Tarsk::ScreenState&) override {}
    void Close() override {}
    void Present() override {}
    void Raise() override {}
    SDL_Window* Window() override { return nullptr; }
    std::optional<Windows::RECT> ContentRect() override { return std::nullopt; }
    std::optional<Windows::RECT> FrameRect() override { return std::nullopt; }
};
