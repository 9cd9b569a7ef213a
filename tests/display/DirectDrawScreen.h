/** @file DirectDrawScreen.h Tests on a real screen through the DirectDraw object, set up as the game sets up its video. */
#pragma once

#include "display/GameWindowFixture.h"
#include "platform/ddraw/DirectDraw.h"
#include "platform/ddraw/DisplayState.h"

#include <cstdint>
#include <cstring>

/// The game window, the DirectDraw object and its second interface made as the game makes
/// them, the display state of a fresh run; gone again (the device before the window).
class DirectDrawScreen : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        Tarsk::ResetDisplayState();
        void* object = nullptr;
        ASSERT_EQ(Windows::DirectDrawCreateEx(nullptr, &object, Windows::IID_IDirectDraw7, nullptr), Windows::DD_OK);
        directDraw_ = static_cast<Windows::IDirectDraw7*>(object);
        ASSERT_EQ(directDraw_->SetCooperativeLevel(window_, Windows::DDSCL_NORMAL), Windows::DD_OK);
        void* second = nullptr;
        ASSERT_EQ(directDraw_->QueryInterface(Windows::IID_IDirectDraw2, &second), Windows::DD_OK);
        directDraw2_ = static_cast<Windows::IDirectDraw2*>(second);
    }
    void TearDown() override
    {
        if (directDraw2_ != nullptr) {
            directDraw2_->Release();
        }
        if (directDraw_ != nullptr) {
            directDraw_->Release();
        }
        Tarsk::ResetDisplayState();
        GameWindowFixture::TearDown();
    }

    /// The game's screen of 1024 x 768 in a window: the first primary opens the window at
    /// its own size, the mode then sets the game's.
    Windows::IDirectDrawSurface7* OpenGameScreen()
    {
        Windows::IDirectDrawSurface7* first = Create(Windows::DDSCAPS_PRIMARYSURFACE, 0, 0);
        first->Release();
        directDraw_->SetCooperativeLevel(window_, Windows::DDSCL_NORMAL | Windows::DDSCL_NOWINDOWCHANGES);
        directDraw2_->SetDisplayMode(1024, 768, 16, 0, 0);
        return Create(Windows::DDSCAPS_PRIMARYSURFACE, 0, 0);
    }

    Windows::IDirectDrawSurface7* Create(Windows::DWORD caps, Windows::DWORD width, Windows::DWORD height)
    {
        Windows::DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        description.dwFlags = Windows::DDSD_CAPS | Windows::DDSD_WIDTH | Windows::DDSD_HEIGHT;
        description.dwWidth = width;
        description.dwHeight = height;
        description.ddsCaps.dwCaps = caps;
        Windows::IDirectDrawSurface7* surface = nullptr;
        EXPECT_EQ(directDraw2_->CreateSurface(&description, &surface, nullptr), Windows::DD_OK);
        return surface;
    }

    /// Calls the pixel function with the address of each pixel (x, y) of the surface.
    template <typename Paint>
    static void PaintSurface(Windows::IDirectDrawSurface7* surface, Paint paint)
    {
        Windows::DDSURFACEDESC2 locked;
        locked.dwSize = sizeof(locked);
        ASSERT_EQ(surface->Lock(nullptr, &locked, Windows::DDLOCK_WAIT | Windows::DDLOCK_WRITEONLY, nullptr),
                  Windows::DD_OK);
        for (Windows::DWORD y = 0; y < locked.dwHeight; ++y) {
            auto* row = static_cast<std::uint8_t*>(locked.lpSurface) + static_cast<std::ptrdiff_t>(y) * locked.lPitch;
            for (Windows::DWORD x = 0; x < locked.dwWidth; ++x) {
                const std::uint16_t pixel = paint(static_cast<int>(x), static_cast<int>(y));
                std::memcpy(row + x * 2, &pixel, sizeof(pixel));
            }
        }
        surface->Unlock(nullptr);
    }

    /// The 5-bit channels of what the window shows at (x, y).
    std::array<int, 3> Shown5(int x, int y)
    {
        std::array<int, 3> shown = Shown(x, y);
        for (int& channel : shown) {
            channel >>= 3;
        }
        return shown;
    }

    Windows::IDirectDraw7* directDraw_ = nullptr;
    Windows::IDirectDraw2* directDraw2_ = nullptr;
};
