/** @file IDirectDrawGLSurfaceImp7Test.cpp The GL surface without a screen: its alpha flag, the blits it refuses and its drawn area. */
#include "platform/ddraw/IDirectDrawGLSurfaceImp7.h"
#include "platform/ddraw/NativeBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using namespace Windows;

// The surface comes back with a reference that the caller must release. The constructor also
// writes into the description, which is lost here because it is a local.
Tarsk::IDirectDrawGLSurfaceImp7* MakeGLSurface(DWORD width, DWORD height)
{
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = width;
    description.dwHeight = height;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY;
    return new Tarsk::IDirectDrawGLSurfaceImp7(nullptr, &description);
}

// Rows are lPitch bytes apart and a pixel takes 2, so (2, 1) lies at lPitch + 4. The pitch is used
// because it need not equal width * 2. A refused lock gives 0; ASSERT_EQ cannot be used in a
// function that returns a value.
std::uint16_t PixelAt(Tarsk::IDirectDrawGLSurfaceImp7& surface, int x, int y)
{
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    std::uint16_t pixel = 0;
    if (surface.Lock(nullptr, &locked, 0, nullptr) == DD_OK) {
        std::memcpy(&pixel, static_cast<std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + x * 2, 2);
        surface.Unlock(nullptr);
    }
    return pixel;
}

void SetPixelAt(Tarsk::IDirectDrawGLSurfaceImp7& surface, int x, int y, std::uint16_t pixel)
{
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(surface.Lock(nullptr, &locked, 0, nullptr), DD_OK);
    std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + x * 2, &pixel, 2);
    surface.Unlock(nullptr);
}

TEST(IDirectDrawGLSurfaceImp7Test, ConstructionTellsTheCallerThePixelsCarryAlpha)
{
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = 4;
    description.dwHeight = 4;
    auto* surface = new Tarsk::IDirectDrawGLSurfaceImp7(nullptr, &description);
    // The caller's record receives the alpha flag alone. The surface's own format, read below,
    // holds that flag together with DDPF_RGB.
    EXPECT_EQ(description.ddpfPixelFormat.dwFlags, DDPF_ALPHAPIXELS);
    DDPIXELFORMAT format;
    format.dwSize = sizeof(format);
    ASSERT_EQ(surface->GetPixelFormat(&format), DD_OK);
    EXPECT_EQ(format.dwFlags, DDPF_ALPHAPIXELS | DDPF_RGB);
    EXPECT_EQ(format.dwRGBBitCount, 16U);
    surface->Release();
}

TEST(IDirectDrawGLSurfaceImp7Test, BlitsAndFillsWithoutWhatTheyNeedAreRefused)
{
    auto* surface = MakeGLSurface(4, 4);
    auto* source = MakeGLSurface(4, 4);
    RECT rect{0, 0, 2, 2};
    DDBLTFX effects;
    effects.dwSize = sizeof(effects);
    effects.dwFillColor = 0x7C00;
    struct Case {
        RECT* destination;
        IDirectDrawSurface7* from;
        RECT* sourceRect;
        DWORD flags;
        DDBLTFX* effects;
        HRESULT result;
    };
    // All rows run on the same two surfaces, in order. The refused ones miss a needed argument or
    // carry one too many, and the DDROPS row shows a call accepted with no argument at all.
    const Case cases[] = {
        {nullptr, source, nullptr, 0, nullptr, Tarsk::kDXFailure},               // a source needs a destination
        {&rect, source, nullptr, 0, &effects, Tarsk::kDXFailure},                // and no effects
        {&rect, nullptr, &rect, DDBLT_COLORFILL, &effects, Tarsk::kDXFailure},   // a fill has no source rectangle
        {&rect, nullptr, nullptr, 0, &effects, Tarsk::kDXFailure},               // no source, no fill
        {nullptr, nullptr, nullptr, DDBLT_COLORFILL, &effects, Tarsk::kDXFailure}, // a fill needs a rectangle
        {&rect, nullptr, nullptr, DDBLT_COLORFILL, nullptr, Tarsk::kDXFailure},  // and its colour
        {&rect, nullptr, nullptr, DDBLT_COLORFILL, &effects, DD_OK},
        {&rect, source, &rect, 0, nullptr, DD_OK},                               // a source never locked draws nothing
        {nullptr, nullptr, nullptr, DDBLT_DDROPS, nullptr, DD_OK},
    };
    for (const Case& c : cases) {
        // On failure the message shows the flags in hex, then two digits for whether a source and
        // a destination were given.
        EXPECT_EQ(surface->Blt(c.destination, c.from, c.sourceRect, c.flags, c.effects), c.result)
            << std::hex << c.flags << " " << (c.from != nullptr) << (c.destination != nullptr);
    }
    // ColorFill makes these checks itself, so calling it without going through Blt is refused in
    // the same way.
    EXPECT_EQ(surface->ColorFill(nullptr, 0, &effects), Tarsk::kDXFailure);
    EXPECT_EQ(surface->ColorFill(&rect, 0, nullptr), Tarsk::kDXFailure);
    source->Release();
    surface->Release();
}

TEST(IDirectDrawGLSurfaceImp7Test, TheDrawnAreaGrowsToHoldEveryWellFormedRectangle)
{
    struct Case {
        RECT first, second, expected;
    };
    // The area takes the smaller left and top and the larger right and bottom. In the third row
    // the lefts 10 and 5 give 5, the tops 10 and 12 give 10, the rights 20 and 15 give 20, and the
    // bottoms 20 and 24 give 24.
    const Case cases[] = {
        {{10, 10, 20, 20}, {30, 5, 40, 15}, {10, 5, 40, 20}},
        {{10, 10, 20, 20}, {12, 12, 14, 14}, {10, 10, 20, 20}},
        {{10, 10, 20, 20}, {5, 12, 15, 24}, {5, 10, 20, 24}},
        {{10, 10, 20, 20}, {40, 5, 30, 15}, {10, 10, 20, 20}},  // inverted: left out
        {{20, 10, 10, 20}, {30, 5, 40, 15}, {30, 5, 40, 15}},   // an inverted first is no area
    };
    for (const Case& c : cases) {
        auto* surface = MakeGLSurface(64, 64);
        const RECT empty = surface->GetPendingArea();
        // No area is marked by a right edge below the left one. Zeros would not do, since a
        // rectangle at 0, 0 would pull each later union to the corner.
        EXPECT_LT(empty.right, empty.left);
        surface->DidDraw(c.first);
        surface->DidDraw(c.second);
        const RECT& area = surface->GetPendingArea();
        EXPECT_EQ(area.left, c.expected.left);
        EXPECT_EQ(area.top, c.expected.top);
        EXPECT_EQ(area.right, c.expected.right);
        EXPECT_EQ(area.bottom, c.expected.bottom);
        surface->Release();
    }
}

TEST(IDirectDrawGLSurfaceImp7Test, DrawingStartsOnOpaqueBlackAndTheFlushLeavesOnlyWhatWasDrawnOpaque)
{
    auto* surface = MakeGLSurface(8, 4);
    surface->WillDraw();
    // The first WillDraw fills the whole surface with 0x8000, black with the alpha bit set, as
    // both corners show.
    EXPECT_EQ(PixelAt(*surface, 0, 0), 0x8000);
    EXPECT_EQ(PixelAt(*surface, 7, 3), 0x8000);
    // Drawing writes its colours without the alpha bit.
    SetPixelAt(*surface, 2, 1, 0x7C00);
    surface->DidDraw(RECT{0, 0, 100, 100});
    // Later drawing before the flush keeps what is there.
    surface->WillDraw();
    EXPECT_EQ(PixelAt(*surface, 2, 1), 0x7C00);

    surface->FlushDrawnArea();
    EXPECT_LT(surface->GetPendingArea().right, surface->GetPendingArea().left);
    // Both results are the old pixel with bit 15 flipped: the drawn 0x7C00 becomes 0xFC00 and is
    // opaque, while the untouched 0x8000 becomes 0x0000 and is transparent. This is why drawing
    // has to leave the alpha bit clear.
    EXPECT_EQ(PixelAt(*surface, 2, 1), 0xFC00);
    EXPECT_EQ(PixelAt(*surface, 0, 0), 0x0000);
    // The area is cut to the surface: its last column and row stay as they were.
    EXPECT_EQ(PixelAt(*surface, 7, 0), 0x8000);
    EXPECT_EQ(PixelAt(*surface, 0, 3), 0x8000);

    // Nothing pending: a flush changes nothing.
    surface->FlushDrawnArea();
    // A second flip would turn 0xFC00 back into 0x7C00, so the flush must empty the pending area
    // when it is done.
    EXPECT_EQ(PixelAt(*surface, 2, 1), 0xFC00);
    surface->Release();
}

TEST(IDirectDrawGLSurfaceImp7Test, DrawingThroughTheDeviceContextIsToldToTheSurface)
{
    auto* surface = MakeGLSurface(8, 4);
    SetPixelAt(*surface, 1, 1, 0x1234);
    HDC context = nullptr;
    ASSERT_EQ(surface->GetDC(&context), DD_OK);
    // The device context handed out here is a NativeBitmap behind an HDC, which lets the test call
    // its drawing hooks directly.
    auto* bitmap = static_cast<Tarsk::NativeBitmap*>(context);
    bitmap->BeginDrawing();
    // BeginDrawing reaches the surface's WillDraw: the 0x1234 written above has given way to
    // opaque black.
    EXPECT_EQ(PixelAt(*surface, 1, 1), 0x8000);
    const RECT changed{2, 1, 5, 3};
    // EndDrawing passes its rectangle on, and as the first one since the surface was made it
    // becomes the pending area unchanged.
    bitmap->EndDrawing(&changed);
    const RECT& area = surface->GetPendingArea();
    EXPECT_EQ(area.left, 2);
    EXPECT_EQ(area.top, 1);
    EXPECT_EQ(area.right, 5);
    EXPECT_EQ(area.bottom, 3);
    surface->Release();
}

} // namespace
