/** @file IDirectDrawCompressedSurfaceImp7Test.cpp The DXT1 surface without a context: which descriptions it takes, its size and locks. */
#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"

#include "support/HeldSurface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

using namespace Windows;
using Tarsk::IDirectDrawCompressedSurfaceImp7;
using Surface = HeldSurface<IDirectDrawCompressedSurfaceImp7>;

// The flags are a parameter of their own so that a test can pair the DXT1 code with a flag that
// does not announce a code, as DDPF_RGB does in the refused list.
DDSURFACEDESC2 FourCC(DWORD width, DWORD height, DWORD code, DWORD flags = DDPF_FOURCC)
{
    DDSURFACEDESC2 description = SurfaceDescription(width, height, 0);
    description.dwFlags |= DDSD_PIXELFORMAT;
    description.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    description.ddpfPixelFormat.dwFlags = flags;
    description.ddpfPixelFormat.dwFourCC = code;
    return description;
}

TEST(CompressedSurfaceTest, DXT1TakesEightBytesForEachWholeOrPartBlock)
{
    struct Case {
        DWORD width;
        DWORD height;
        std::uint32_t bytes;
    };
    // A block covers 4 x 4 pixels and each side is rounded up to whole blocks. 5 x 4 gives 2 x 1
    // blocks and 16 bytes, 6 x 6 gives 2 x 2 and 32, and 64 x 64 gives 16 x 16 and 2048. An empty
    // surface is accepted with size 0.
    const Case cases[] = {{64, 64, 2048}, {6, 6, 32}, {2, 2, 8}, {4, 4, 8}, {5, 4, 16}, {0, 0, 0}};
    for (const Case& c : cases) {
        Surface surface(new IDirectDrawCompressedSurfaceImp7);
        const DDSURFACEDESC2 description = FourCC(c.width, c.height, 0x31545844);
        ASSERT_EQ(surface->InitSurface(nullptr, &description), 0);
        EXPECT_EQ(surface->GetDataSize(), c.bytes) << c.width << " x " << c.height;
    }
}

TEST(CompressedSurfaceTest, OnlyADXT1FourCCIsTaken)
{
    // The last entry guards the rounding: in 32 bits 0xFFFFFFFF + 3 wraps to 2, which divides to 0
    // blocks and would pass for the empty surface accepted above.
    const DDSURFACEDESC2 refused[] = {
        FourCC(8, 8, MakeFourCC('D', 'X', 'T', '3')),
        FourCC(8, 8, 0x31545844, DDPF_RGB),
        SurfaceDescription(8, 8, 16),
        SurfaceDescription(8, 8),
        FourCC(0xFFFFFFFFU, 0xFFFFFFFFU, 0x31545844), // more blocks than a size can count
    };
    for (const DDSURFACEDESC2& description : refused) {
        Surface surface(new IDirectDrawCompressedSurfaceImp7);
        EXPECT_EQ(surface->InitSurface(nullptr, &description), -2020);
    }
}

TEST(CompressedSurfaceTest, ALockHandsOutTheBlocksOnceAtATime)
{
    Surface surface(new IDirectDrawCompressedSurfaceImp7);
    const DDSURFACEDESC2 description = FourCC(8, 4, 0x31545844);
    ASSERT_EQ(surface->InitSurface(nullptr, &description), 0);
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    ASSERT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), 0);
    // 8 x 4 pixels are two blocks of 8 bytes.
    EXPECT_EQ(locked.dwLinearSize, 16U);
    EXPECT_EQ(locked.dwWidth, 8U);
    ASSERT_NE(locked.lpSurface, nullptr);
    std::memset(locked.lpSurface, 0xAB, 16);

    DDSURFACEDESC2 second;
    // The pattern makes any write visible: a refused lock must leave the caller's record alone, so
    // the width still reads 0x5C5C5C5C.
    std::memset(static_cast<void*>(&second), 0x5C, sizeof(second));
    second.dwSize = sizeof(second);
    EXPECT_EQ(surface->Lock(nullptr, &second, 0, nullptr), -2020);
    EXPECT_EQ(second.dwWidth, 0x5C5C5C5CU);
    EXPECT_EQ(surface->Lock(nullptr, nullptr, 0, nullptr), -2020);
    EXPECT_EQ(surface->Unlock(nullptr), 0);
    // The refused locks were not counted, so one Unlock balances the one that succeeded and the
    // next has nothing to undo.
    EXPECT_EQ(surface->Unlock(nullptr), -2020);

    DDSURFACEDESC2 again;
    again.dwSize = sizeof(again);
    ASSERT_EQ(surface->Lock(nullptr, &again, 0, nullptr), 0);
    // A new lock returns the same memory with its contents kept, up to byte 15, the last of the
    // 16.
    EXPECT_EQ(again.lpSurface, locked.lpSurface);
    EXPECT_EQ(static_cast<unsigned char*>(again.lpSurface)[15], 0xAB);
    surface->Unlock(nullptr);
}

TEST(CompressedSurfaceTest, NoBlocksNoUpload)
{
    Surface surface(new IDirectDrawCompressedSurfaceImp7);
    const DDSURFACEDESC2 description = FourCC(4, 4, 0x31545844);
    surface->InitSurface(nullptr, &description);
    // The surface was initialised but never locked, so nobody has filled any blocks. The failure
    // comes as an exception, not a result code, and leaves the texture name at 0.
    EXPECT_THROW(surface->upload(GLContextRef{}), std::runtime_error);
    EXPECT_EQ(surface->GetName(), 0U);
}

} // namespace
