/** @file IDirectDrawStandardSurfaceImp7Test.cpp The standard surface without a context: memory, locks, copies, fills, formats, device context, screenshot. */
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include "support/HeldSurface.h"
#include "support/TempDataFolder.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Windows;
using Tarsk::IDirectDrawStandardSurfaceImp7;
using Surface = HeldSurface<IDirectDrawStandardSurfaceImp7>;

// The surface goes straight from new into its holder, and InitSurface runs before any other call
// because size and pixel format come from the description. The null first argument is the context,
// which these tests do without.
Surface MakeSurface(const DDSURFACEDESC2& description)
{
    Surface surface(new IDirectDrawStandardSurfaceImp7);
    surface->InitSurface(nullptr, &description);
    return surface;
}

Surface MakeSurface(DWORD width, DWORD height)
{
    return MakeSurface(SurfaceDescription(width, height));
}

/// The locked pixels, as 16-bit words of the given row, the surface unlocked again.
std::vector<std::uint16_t> Row(IDirectDrawStandardSurfaceImp7& surface, DWORD y, DWORD count)
{
    DDSURFACEDESC2 locked;
    // DirectDraw reads dwSize to learn how much of the structure it may fill, so it is set before
    // the call.
    locked.dwSize = sizeof(locked);
    // The words start as zeros and stay zeros if Lock fails. The caller must therefore hold no
    // lock on the surface, or the row comes back blank instead of showing the pixels.
    std::vector<std::uint16_t> row(count);
    if (surface.Lock(nullptr, &locked, 0, nullptr) == 0) {
        // The row is found by the pitch in bytes: in a 16-bit surface 4 pixels wide, row 1 starts
        // 8 bytes in. Two bytes a pixel are assumed, so this does not suit 32-bit surfaces.
        std::memcpy(row.data(), static_cast<const std::uint8_t*>(locked.lpSurface) + y * locked.lPitch, count * 2);
        surface.Unlock(nullptr);
    }
    return row;
}

// Numbers the words upwards from the given value, so that a pixel's value tells its place: 4 by 3
// filled from 1 gives rows 1 to 4, 5 to 8 and 9 to 12. A failing ASSERT_EQ leaves this helper but
// not the test that called it.
void FillWith(IDirectDrawStandardSurfaceImp7& surface, std::uint16_t first)
{
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    ASSERT_EQ(surface.Lock(nullptr, &locked, 0, nullptr), 0);
    auto* pixels = static_cast<std::uint16_t*>(locked.lpSurface);
    // The texture height is read after Lock because the first lock is what fixes the texture size.
    // A pitch of 8 bytes is 4 words, times 3 rows makes 12.
    const std::size_t count = static_cast<std::size_t>(locked.lPitch) / 2 * surface.GetTextureHeight();
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i] = static_cast<std::uint16_t>(first + i);
    }
    surface.Unlock(nullptr);
}

TEST(StandardSurfaceTest, TheFirstLockFixesTheTextureSizeAndPitch)
{
    struct Case {
        DWORD width;
        DWORD height;
        DWORD bits;
        std::uint32_t textureWidth;
        std::uint32_t textureHeight;
        LONG pitch;
    };
    // The pitch is the width times the pixel size with no padding: 5 pixels of 16 bits take 10
    // bytes, 3 pixels of 32 bits take 12. Odd sizes such as 5 by 3 are not rounded up to a power
    // of two either. A bit count of 0 gives two bytes a pixel.
    const Case cases[] = {
        {1024, 768, 0, 1024, 768, 2048}, {256, 256, 0, 256, 256, 512}, {5, 3, 0, 5, 3, 10}, {3, 2, 32, 3, 2, 12},
    };
    for (const Case& c : cases) {
        Surface surface = MakeSurface(SurfaceDescription(c.width, c.height, c.bits));
        EXPECT_EQ(surface->GetTextureWidth(), 0U);
        DDSURFACEDESC2 locked;
        locked.dwSize = sizeof(locked);
        ASSERT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), 0);
        EXPECT_EQ(surface->GetTextureWidth(), c.textureWidth) << c.width;
        EXPECT_EQ(surface->GetTextureHeight(), c.textureHeight) << c.width;
        EXPECT_EQ(locked.lPitch, c.pitch) << c.width;
        EXPECT_NE(locked.lpSurface, nullptr);
        surface->Unlock(nullptr);
    }
}

TEST(StandardSurfaceTest, LocksDoNotNestAndUnlocksDoNotGoBelowZero)
{
    Surface surface = MakeSurface(4, 4);
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    EXPECT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), 0);
    void* const pixels = locked.lpSurface;
    // The refused lock must not be counted. If it were, the second Unlock below would succeed
    // instead of giving -2020.
    EXPECT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), -2020);
    EXPECT_EQ(surface->Unlock(nullptr), 0);
    EXPECT_EQ(surface->Unlock(nullptr), -2020);
    // The count stayed at 0 and the memory keeps its address.
    locked.lpSurface = nullptr;
    // The pointer was cleared before this call, so finding the old address in it shows that this
    // Lock wrote it.
    EXPECT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), 0);
    EXPECT_EQ(locked.lpSurface, pixels);
    EXPECT_EQ(surface->Unlock(nullptr), 0);
}

TEST(StandardSurfaceTest, ASurfaceWithoutPixelsToHaveCannotBeLocked)
{
    // A zero width or height leaves no bytes to hold. The third case is about overflow: 0x80000000
    // pixels of two bytes make 0x100000000 bytes, which is 0 in 32 bits.
    const DDSURFACEDESC2 empties[] = {SurfaceDescription(0, 4), SurfaceDescription(4, 0),
                                      SurfaceDescription(0x80000000U, 1)};
    for (const DDSURFACEDESC2& description : empties) {
        Surface surface = MakeSurface(description);
        DDSURFACEDESC2 locked;
        locked.dwSize = sizeof(locked);
        EXPECT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), -2020) << description.dwWidth;
        EXPECT_EQ(locked.lpSurface, nullptr);
    }
}

// Lock records the pointer and pitch in the surface's own description, not just in the caller's.
// GetSurfaceDesc can thus still tell them after Unlock; 6 pixels of two bytes give the pitch of
// 12.
TEST(StandardSurfaceTest, ALockWithoutADescriptionStillSetsThePixelsAndPitch)
{
    Surface surface = MakeSurface(6, 2);
    ASSERT_EQ(surface->Lock(nullptr, nullptr, 0, nullptr), 0);
    surface->Unlock(nullptr);
    DDSURFACEDESC2 told;
    told.dwSize = sizeof(told);
    surface->GetSurfaceDesc(&told);
    EXPECT_NE(told.lpSurface, nullptr);
    EXPECT_EQ(told.lPitch, 12);
}

TEST(StandardSurfaceTest, OnlyFormatsOf16And32BitRGBLock)
{
    struct Case {
        const char* name;
        DDSURFACEDESC2 description;
        HRESULT result;
        std::uint32_t internalFormat;
        std::uint32_t format;
        std::uint32_t type;
    };
    // For 16 bits the red mask decides: 0x0F00 changes the internal format and the type, while the
    // format stays 0x80E1. A mask of 0 and a depth of 15 are handled like 0x7C00. For 32 bits the
    // alpha flag changes just the internal format. The refused formats all show the same three
    // values, 0x1908, 0x80E1 and 0x8367.
    const Case cases[] = {
        {"no pixel format", SurfaceDescription(2, 2), 0, 0x8057, 0x80E1, 0x8366},
        {"16 bits, red 0x7C00", SurfaceDescription(2, 2, 16, DDPF_RGB, 0x7C00), 0, 0x8057, 0x80E1, 0x8366},
        {"16 bits, red 0x0F00", SurfaceDescription(2, 2, 16, DDPF_RGB, 0x0F00), 0, 0x1908, 0x80E1, 0x8365},
        {"15 bits, red 0", SurfaceDescription(2, 2, 15, DDPF_RGB, 0), 0, 0x8057, 0x80E1, 0x8366},
        {"32 bits with alpha", SurfaceDescription(2, 2, 32, DDPF_RGB | DDPF_ALPHAPIXELS), 0, 0x1908, 0x1908, 0x8035},
        {"32 bits", SurfaceDescription(2, 2, 32, DDPF_RGB), 0, 0x8051, 0x1908, 0x8035},
        {"24 bits", SurfaceDescription(2, 2, 24, DDPF_RGB), -2020, 0x1908, 0x80E1, 0x8367},
        {"8 bits", SurfaceDescription(2, 2, 8, DDPF_RGB), -2020, 0x1908, 0x80E1, 0x8367},
        {"16 bits, not RGB", SurfaceDescription(2, 2, 16, DDPF_FOURCC), -2020, 0x1908, 0x80E1, 0x8367},
    };
    for (const Case& c : cases) {
        Surface surface = MakeSurface(c.description);
        DDSURFACEDESC2 locked;
        locked.dwSize = sizeof(locked);
        EXPECT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), c.result) << c.name;
        EXPECT_EQ(surface->GetInternalFormat(), c.internalFormat) << c.name;
        EXPECT_EQ(surface->GetPixelFormatGL(), c.format) << c.name;
        EXPECT_EQ(surface->GetPixelType(), c.type) << c.name;
        // A refused Lock took no count, so there is nothing to give back.
        if (c.result == 0) {
            surface->Unlock(nullptr);
        }
    }
}

TEST(StandardSurfaceTest, ASurfaceGivenNoPixelFormatTellsRGB555)
{
    Surface surface = MakeSurface(2, 2);
    DDPIXELFORMAT format;
    format.dwSize = sizeof(format);
    // The default format is there without a Lock having run first.
    ASSERT_EQ(surface->GetPixelFormat(&format), 0);
    EXPECT_EQ(format.dwFlags & DDPF_RGB, DDPF_RGB);
    EXPECT_EQ(format.dwRGBBitCount, 16U);
    EXPECT_EQ(format.dwRBitMask, 0x7C00U);
    EXPECT_EQ(format.dwGBitMask, 0x03E0U);
    EXPECT_EQ(format.dwBBitMask, 0x001FU);
    // A format that was given stays as it was.
    Surface given = MakeSurface(SurfaceDescription(2, 2, 16, DDPF_RGB, 0x0F00));
    given->GetPixelFormat(&format);
    EXPECT_EQ(format.dwRBitMask, 0x0F00U);
    // The green mask of 0 shows that the defaults are not mixed into a given format, not even
    // where one of its masks is empty.
    EXPECT_EQ(format.dwGBitMask, 0U);
}

TEST(StandardSurfaceTest, BltCopiesWholeSurfacesOnlyWithoutRectangleOrEffects)
{
    Surface source = MakeSurface(4, 3);
    FillWith(*source, 1);
    Surface target = MakeSurface(4, 2);
    FillWith(*target, 100);
    RECT rect{0, 0, 1, 1};
    auto* effects = reinterpret_cast<DDBLTFX*>(&rect);
    // Three refusals in turn: a destination rectangle, effects, and no source at all. The row read
    // afterwards shows that none of them wrote anything.
    EXPECT_EQ(target->Blt(&rect, source.get(), nullptr, 0, nullptr), -2020);
    EXPECT_EQ(target->Blt(nullptr, source.get(), nullptr, 0, effects), -2020);
    EXPECT_EQ(target->Blt(nullptr, nullptr, nullptr, 0, nullptr), -2020);
    EXPECT_EQ(Row(*target, 0, 4), (std::vector<std::uint16_t>{100, 101, 102, 103}));

    // Equal pitches: the smaller height in one copy.
    EXPECT_EQ(target->Blt(nullptr, source.get(), &rect, 0, nullptr), 0);
    // Row 1 of a source numbered from 1, four to a row, begins at 5. The call passed a source
    // rectangle of one pixel and the whole row still arrived, so that rectangle has no effect.
    EXPECT_EQ(Row(*target, 1, 4), (std::vector<std::uint16_t>{5, 6, 7, 8}));

    // Other pitches: row by row, the smaller pitch.
    Surface narrow = MakeSurface(2, 2);
    FillWith(*narrow, 50);
    Surface wide = MakeSurface(4, 3);
    FillWith(*wide, 200);
    EXPECT_EQ(wide->Blt(nullptr, narrow.get(), nullptr, 0, nullptr), 0);
    // The narrow pitch is 4 bytes, so two words of each row are replaced and 202 and 203 remain.
    // The narrow surface has two rows, which leaves row 2 of the wide one as it was.
    EXPECT_EQ(Row(*wide, 0, 4), (std::vector<std::uint16_t>{50, 51, 202, 203}));
    EXPECT_EQ(Row(*wide, 1, 4), (std::vector<std::uint16_t>{52, 53, 206, 207}));
    EXPECT_EQ(Row(*wide, 2, 4), (std::vector<std::uint16_t>{208, 209, 210, 211}));

    // A locked source gives its error and this surface stays unlocked.
    ASSERT_EQ(source->Lock(nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(target->Blt(nullptr, source.get(), nullptr, 0, nullptr), -2020);
    // This lock succeeds just because the failed Blt left no lock behind on the target; a leftover
    // one would make it -2020.
    EXPECT_EQ(target->Lock(nullptr, nullptr, 0, nullptr), 0);
    target->Unlock(nullptr);
    source->Unlock(nullptr);
}

TEST(StandardSurfaceTest, FillsWorkTwoPixelsAtATimeInsideTheSurface)
{
    Surface surface = MakeSurface(8, 3);
    FillWith(*surface, 0);
    // The rectangle is 5 pixels wide, and whole pairs make 4: x 1 to 4 are filled, while x 5 keeps
    // 13 in row 1 and 21 in row 2. The right and bottom edges are exclusive.
    RECT five{1, 1, 6, 3};
    surface->FillRect(0x7C00, &five);
    EXPECT_EQ(Row(*surface, 0, 8), (std::vector<std::uint16_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Row(*surface, 1, 8), (std::vector<std::uint16_t>{8, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 13, 14, 15}));
    EXPECT_EQ(Row(*surface, 2, 8), (std::vector<std::uint16_t>{16, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 21, 22, 23}));

    RECT two{0, 0, 2, 1};
    surface->XorRect(0x00FF, &two);
    // 0 and 1 combined with 0x00FF give 0x00FF and 0x00FE; the third pixel lies outside the
    // rectangle.
    EXPECT_EQ(Row(*surface, 0, 3), (std::vector<std::uint16_t>{0x00FF, 0x00FE, 2}));
    // The rectangle reaches far past the surface of 8 by 3 and is cut to x 6 and 7 of row 2.
    // Without the cut the fill would write beyond the pixel memory.
    RECT beyond{6, 2, 40, 9};
    surface->FillRect(0x001F, &beyond);
    EXPECT_EQ(Row(*surface, 2, 8), (std::vector<std::uint16_t>{16, 0x7C00, 0x7C00, 0x7C00, 0x7C00, 21, 0x1F, 0x1F}));
    RECT empty{3, 0, 3, 3};
    surface->FillRect(0x001F, &empty);
    EXPECT_EQ(Row(*surface, 0, 8)[3], 3);

    surface->FillSurface(0x03E0);
    EXPECT_EQ(Row(*surface, 2, 8), std::vector<std::uint16_t>(8, 0x03E0));
}

// No Lock has run, so there is no pixel memory yet. The upload must stop with its exception before
// it takes a texture name, which is why GetName still gives 0.
TEST(StandardSurfaceTest, NoPixelsNoUploadAndNoName)
{
    Surface surface = MakeSurface(4, 4);
    try {
        surface->upload(GLContextRef{});
        FAIL() << "uploaded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Upload() with no texture data?");
    }
    EXPECT_EQ(surface->GetName(), 0U);
}

TEST(StandardSurfaceTest, TheDeviceContextIsABitmapOverThePixels)
{
    Surface locked = MakeSurface(6, 2);
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    // The lock makes the pixel memory that GetDC then wraps. Its address may be compared after
    // Unlock because the memory stays where it is.
    ASSERT_EQ(locked->Lock(nullptr, &description, 0, nullptr), 0);
    locked->Unlock(nullptr);
    HDC context = nullptr;
    ASSERT_EQ(locked->GetDC(&context), 0);
    HDC again = nullptr;
    ASSERT_EQ(locked->GetDC(&again), 0);
    EXPECT_EQ(again, context);
    // The HDC is a plain pointer to a NativeBitmap here, so this cast has to name exactly that
    // type.
    const Tarsk::OffscreenWorld* world = static_cast<Tarsk::NativeBitmap*>(context)->GetWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->pixels, description.lpSurface);
    EXPECT_EQ(world->rowBytes, 12U);
    EXPECT_EQ(world->depth, 16U);

    // Never locked: the bitmap keeps memory of its own.
    Surface fresh = MakeSurface(3, 2);
    ASSERT_EQ(fresh->GetDC(&context), 0);
    world = static_cast<Tarsk::NativeBitmap*>(context)->GetWorld();
    EXPECT_EQ(world->pixels, world->ownPixels.data());
    EXPECT_EQ(world->rowBytes, 6U);
}

TEST(StandardSurfaceTest, ABitmapThatCannotBeMadeIsAnErrorOfTheSurface)
{
    // The preferences are set up before the failing call, so that the line it logs can be read
    // back from them.
    TempPreferences prefs;
    Surface huge = MakeSurface(40000, 1);
    HDC context = nullptr;
    // The failure of the bitmap comes back as the surface's own error code, with the caller's
    // handle left null and exactly one line logged.
    EXPECT_EQ(huge->GetDC(&context), -2020);
    EXPECT_EQ(context, nullptr);
    const std::vector<std::string> lines = prefs.LinesOf("IDirectDrawStandardSurfaceImp7.cpp");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].rfind("ERROR [IDirectDrawStandardSurfaceImp7.cpp] ", 0), 0U) << lines[0];
    EXPECT_NE(lines[0].find(":QTNewGWorld ("), std::string::npos) << lines[0];
}

TEST(StandardSurfaceTest, TheScreenshotIsATrueColourTGAWithItsFirstRowOnTop)
{
    TempDataFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    // The screenshot goes to the working directory under a fixed name, so the test moves into a
    // temporary folder, and moves back before it compares anything.
    std::filesystem::current_path(folder.Root());
    Surface surface = MakeSurface(3, 2);
    FillWith(*surface, 0x1234);
    surface->WriteScreenshotTGA();
    std::ifstream file("screen.tga", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::current_path(previous);
    // After the 18 header bytes come the six pixels in memory order, low byte first: 0x1234 is
    // stored as 0x34, 0x12, and the last one, 0x1239, as 0x39, 0x12.
    const std::vector<unsigned char> expected = {
        0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 16, 0x20, // header
        0x34, 0x12, 0x35, 0x12, 0x36, 0x12, 0x37, 0x12, 0x38, 0x12, 0x39, 0x12};
    EXPECT_EQ(bytes, expected);
}

} // namespace
