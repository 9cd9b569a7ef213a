/** @file StandInDeviceTest.cpp Tests of the display device of the image tests. */
#include "platform/ddraw/StandInDevice.h"

#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace Windows;

/// The device and its second interface, with its switches cleared before and after.
class StandInDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The switches are shared by the process and already count while the device is made: with
        // refuseCreate left on, the next line would give null.
        Tarsk::GetStandInDeviceSwitches() = {};
        directDraw_ = Tarsk::MakeStandInDirectDraw();
        ASSERT_NE(directDraw_, nullptr);
        void* second = nullptr;
        // The query hands out a reference of its own, so TearDown has to release both pointers.
        ASSERT_EQ(directDraw_->QueryInterface(IID_IDirectDraw2, &second), DD_OK);
        device_ = static_cast<IDirectDraw2*>(second);
    }
    void TearDown() override
    {
        device_->Release();
        directDraw_->Release();
        Tarsk::GetStandInDeviceSwitches() = {};
    }

    // Makes a surface without naming a pixel format, so it gets the device's own 16-bit one. The
    // caller releases it.
    IDirectDrawSurface7* Offscreen(DWORD width, DWORD height, DWORD caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY)
    {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        description.dwWidth = width;
        description.dwHeight = height;
        description.ddsCaps.dwCaps = caps;
        IDirectDrawSurface7* surface = nullptr;
        // The result is not looked at: a refused surface shows as the null that `surface` still
        // holds.
        device_->CreateSurface(&description, &surface, nullptr);
        return surface;
    }

    // Writes one pixel at its byte address. The pitch counts bytes and a pixel takes two, so with
    // a pitch of 10 the pixel (1, 2) lies at 2 * 10 + 2 * 1 = 22. A failed lock ends only this
    // helper and marks the test as failed.
    static void Put(IDirectDrawSurface7* surface, LONG x, LONG y, std::uint16_t pixel)
    {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        ASSERT_EQ(surface->Lock(nullptr, &description, 0, nullptr), DD_OK);
        std::memcpy(static_cast<std::uint8_t*>(description.lpSurface) + y * description.lPitch + 2 * x, &pixel, 2);
        surface->Unlock(nullptr);
    }
    // ASSERT_EQ needs a function returning void, so a failed lock is answered with 0 here. The
    // tests therefore compare with pixels other than 0.
    static std::uint16_t Get(IDirectDrawSurface7* surface, LONG x, LONG y)
    {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        std::uint16_t pixel = 0;
        if (surface->Lock(nullptr, &description, 0, nullptr) == DD_OK) {
            std::memcpy(&pixel, static_cast<std::uint8_t*>(description.lpSurface) + y * description.lPitch + 2 * x, 2);
            surface->Unlock(nullptr);
        }
        return pixel;
    }

    IDirectDraw7* directDraw_ = nullptr;
    IDirectDraw2* device_ = nullptr;
};

TEST_F(StandInDeviceTest, ADXT1DescriptionMakesACompressedSurfaceAndAnyOtherAStandardOne)
{
    // An 8-bit picture asks for a pixel format of 8 bits without the flag: it gets 16-bit pixels.
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = 5;
    description.dwHeight = 3;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    description.ddpfPixelFormat.dwRGBBitCount = 8;
    IDirectDrawSurface7* surface = nullptr;
    ASSERT_EQ(device_->CreateSurface(&description, &surface, nullptr), DD_OK);
    // Both kinds come back as the same interface, so the cast is what tells which class was made.
    EXPECT_NE(dynamic_cast<Tarsk::IDirectDrawStandardSurfaceImp7*>(surface), nullptr);
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    ASSERT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr), DD_OK);
    EXPECT_EQ(locked.dwWidth, 5U);
    EXPECT_EQ(locked.dwHeight, 3U);
    // 5 pixels of 2 bytes make 10: an odd width gets no padding at the end of a row.
    EXPECT_EQ(locked.lPitch, 10);
    EXPECT_EQ(locked.ddpfPixelFormat.dwRGBBitCount, 16U);
    EXPECT_EQ(locked.ddpfPixelFormat.dwGBitMask, 0x03E0U); // the emulation's RGB555
    surface->Unlock(nullptr);
    surface->Release();

    // The same description is used again. With this flag set its pixel format counts, which the
    // first surface left unheeded.
    description.dwFlags |= DDSD_PIXELFORMAT;
    description.ddpfPixelFormat.dwFlags = DDPF_FOURCC;
    description.ddpfPixelFormat.dwFourCC = FOURCC_DXT1;
    ASSERT_EQ(device_->CreateSurface(&description, &surface, nullptr), DD_OK);
    EXPECT_NE(dynamic_cast<Tarsk::IDirectDrawCompressedSurfaceImp7*>(surface), nullptr);
    surface->Release();

    // Another compressed format is not refused: only DXT1 leads to the compressed class.
    description.ddpfPixelFormat.dwFourCC = MakeFourCC('D', 'X', 'T', '3');
    ASSERT_EQ(device_->CreateSurface(&description, &surface, nullptr), DD_OK);
    EXPECT_NE(dynamic_cast<Tarsk::IDirectDrawStandardSurfaceImp7*>(surface), nullptr);
    surface->Release();
}

TEST_F(StandInDeviceTest, SwitchesGiveRGB565NoVideoMemoryAndBusyLocks)
{
    Tarsk::GetStandInDeviceSwitches().rgb565 = true;
    Tarsk::GetStandInDeviceSwitches().noVideoMemory = true;
    // Only a request for video memory fails; the next surface asks for system memory and is made.
    EXPECT_EQ(Offscreen(4, 4, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY), nullptr);
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    ASSERT_NE(surface, nullptr);
    DDPIXELFORMAT format;
    format.dwSize = sizeof(format);
    ASSERT_EQ(surface->GetPixelFormat(&format), DD_OK);
    // In RGB565 green has six bits above the five of blue, which gives 0x07E0, and red the top
    // five, 0xF800. In RGB555 green would be 0x03E0.
    EXPECT_EQ(format.dwGBitMask, 0x07E0U);
    EXPECT_EQ(format.dwRBitMask, 0xF800U);
    // Set after the surface was made, so the switch must take effect at the moment of locking.
    Tarsk::GetStandInDeviceSwitches().busyLocks = true;
    DDSURFACEDESC2 description;
    EXPECT_EQ(surface->Lock(nullptr, &description, 0, nullptr), DDERR_SURFACEBUSY);
    surface->Release();
}

TEST_F(StandInDeviceTest, ALostSurfaceLocksAgainOnceRestored)
{
    IDirectDrawSurface7* surface = Offscreen(2, 2);
    ASSERT_NE(surface, nullptr);
    Tarsk::LoseSurface(surface);
    DDSURFACEDESC2 description;
    EXPECT_EQ(surface->Lock(nullptr, &description, 0, nullptr), DDERR_SURFACELOST);
    // A second try shows that a failed lock does not bring the surface back; that takes Restore.
    EXPECT_EQ(surface->Lock(nullptr, &description, 0, nullptr), DDERR_SURFACELOST);
    EXPECT_EQ(surface->Restore(), DD_OK);
    EXPECT_EQ(surface->Lock(nullptr, &description, 0, nullptr), DD_OK);
    surface->Unlock(nullptr);
    surface->Release();
}

TEST_F(StandInDeviceTest, FastCopiesSkipTheKeyOnlyWhenOneIsSetAndStopAtTheEdges)
{
    IDirectDrawSurface7* source = Offscreen(2, 1);
    IDirectDrawSurface7* target = Offscreen(3, 2);
    // The filling colour is neither of the two source pixels, so a pixel the copy left alone can
    // be told from a written one.
    for (LONG x = 0; x < 3; ++x) {
        Put(target, x, 0, 0x1111);
        Put(target, x, 1, 0x1111);
    }
    // In RGB555 this is full green, the colour that serves as the key further down, and the next
    // is full red.
    Put(source, 0, 0, 0x03E0);
    Put(source, 1, 0, 0x7C00);
    // The right and bottom edges are exclusive, so this covers the whole 2 by 1 source.
    RECT all{0, 0, 2, 1};
    // No key set: pure green is copied like any colour; the second pixel lies past the edge.
    ASSERT_EQ(target->BltFast(2, 0, source, &all, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(Get(target, 2, 0), 0x03E0);
    // The second source pixel would fall on column 3 of a target 3 wide. With no padding between
    // rows, a copy that ran on would land here, at the start of the next row.
    EXPECT_EQ(Get(target, 0, 1), 0x1111);
    // The low and high ends are equal, so the key is this single colour. It belongs to the source
    // surface, not to the target.
    DDCOLORKEY key{0x03E0, 0x03E0};
    ASSERT_EQ(source->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    ASSERT_EQ(target->BltFast(0, 1, source, &all, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    // The green pixel is skipped and the old colour shows, while the red one beside it is copied.
    EXPECT_EQ(Get(target, 0, 1), 0x1111);
    EXPECT_EQ(Get(target, 1, 1), 0x7C00);
    // Without the key flag the key is copied.
    ASSERT_EQ(target->BltFast(0, 1, source, &all, DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(Get(target, 0, 1), 0x03E0);
    source->Release();
    target->Release();
}

TEST_F(StandInDeviceTest, TheModeSizesThePrimaryAndFlipKeepsItsPixels)
{
    ASSERT_EQ(device_->SetDisplayMode(6, 4, 16, 0, 0), DD_OK);
    // Only the depth differs from the call before, so 8 bits are the reason for the refusal.
    EXPECT_NE(device_->SetDisplayMode(6, 4, 8, 0, 0), DD_OK);
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    // No width or height is given: the primary surface takes its size from the display mode, which
    // must therefore be set first.
    description.dwFlags = DDSD_CAPS;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    IDirectDrawSurface7* primary = nullptr;
    ASSERT_EQ(device_->CreateSurface(&description, &primary, nullptr), DD_OK);
    DDSURFACEDESC2 told;
    told.dwSize = sizeof(told);
    primary->GetSurfaceDesc(&told);
    EXPECT_EQ(told.dwWidth, 6U);
    EXPECT_EQ(told.dwHeight, 4U);
    // The last pixel of the last row, which exists only if the surface really is 6 by 4.
    Put(primary, 5, 3, 0x1234);
    // The count belongs to the process and may already stand above zero, so the checks compare
    // against its value here.
    const std::uint32_t flips = Tarsk::GetFlipCount();
    EXPECT_EQ(primary->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(Tarsk::GetFlipCount(), flips + 1);
    EXPECT_EQ(Get(primary, 5, 3), 0x1234);
    IDirectDrawSurface7* offscreen = Offscreen(2, 2);
    // Flipping an offscreen surface also answers DD_OK, but it must not raise the count.
    EXPECT_EQ(offscreen->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(Tarsk::GetFlipCount(), flips + 1);
    offscreen->Release();
    primary->Release();
}

// Stands outside the fixture because its SetUp clears the switches and makes a device, while this
// test needs the refusal in place before the first one is made.
TEST(StandInDeviceCreation, TakesBothCooperativeLevelsAndOnlyTheSecondInterfaceIsAsked)
{
    Tarsk::GetStandInDeviceSwitches().refuseCreate = true;
    EXPECT_EQ(Tarsk::MakeStandInDirectDraw(), nullptr);
    // Must come before the second try, which would otherwise be refused as well, and keeps the
    // switch from reaching later tests.
    Tarsk::GetStandInDeviceSwitches() = {};
    IDirectDraw7* directDraw = Tarsk::MakeStandInDirectDraw();
    ASSERT_NE(directDraw, nullptr);
    EXPECT_EQ(directDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL | DDSCL_NOWINDOWCHANGES), DD_OK);
    EXPECT_EQ(directDraw->SetCooperativeLevel(nullptr, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT), DD_OK);
    void* other = nullptr;
    EXPECT_NE(directDraw->QueryInterface(IID{99}, &other), DD_OK);
    // Release answers the references still held. Zero shows that the refused query above did not
    // add one.
    EXPECT_EQ(directDraw->Release(), 0U);
}

} // namespace
