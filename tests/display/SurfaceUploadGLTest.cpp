/** @file SurfaceUploadGLTest.cpp Standard and DXT1 surfaces sent to their textures, read back against the pixels written here. */
#include "platform/ddraw/CurrentDeviceContext.h"
#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include "SurfaceContexts.h"
#include "support/HeldSurface.h"

#include <array>
#include <cstring>

namespace {

using namespace Windows;
using Tarsk::IDirectDrawCompressedSurfaceImp7;
using Tarsk::IDirectDrawStandardSurfaceImp7;
using Standard = HeldSurface<IDirectDrawStandardSurfaceImp7>;
using RGBA = std::array<GLubyte, 4>;

// Writes known words into a locked surface, has it sent to a texture and compares the texels
// OpenGL gives back. Write fills a standard surface through Lock and Unlock, RedBlocks does the
// same for compressed ones, and EnsureUploaded then makes the texture in the context it is given.
// ReadTexture reads whatever is bound to the target, so a read has to follow the upload of the
// surface it checks, with no other bind between.
Standard MakeStandard(const DDSURFACEDESC2& description)
{
    Standard surface(new IDirectDrawStandardSurfaceImp7);
    surface->InitSurface(nullptr, &description);
    return surface;
}

/// Locks, copies the words in from the top left, row after row of the texture's width.
template <typename T>
void Write(IDirectDrawStandardSurfaceImp7& surface, const std::vector<T>& pixels, bool unlock = true)
{
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    ASSERT_EQ(surface.Lock(nullptr, &locked, 0, nullptr), 0);
    // One copy covers all rows because the caller supplies them at the texture's full width. The
    // vector must not hold more than the locked memory does.
    std::memcpy(locked.lpSurface, pixels.data(), pixels.size() * sizeof(T));
    // Without the unlock the surface stays locked, which lets a test look at the texture in the
    // middle of a write.
    if (unlock) {
        surface.Unlock(nullptr);
    }
}

using SurfaceUploadGLTest = SurfaceContexts;

TEST_F(SurfaceUploadGLTest, AnOddWidthSurfaceReadsBackExactly)
{
    Standard surface = MakeStandard(SurfaceDescription(5, 3));
    const std::vector<std::uint16_t> pixels = {
        0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0001, //
        0x8000, 0x1234, 0x4321, 0x0421, 0x7BDE, //
        0x0000, 0xFFFF, 0x5555, 0x2AAA, 0x7C1F,
    };
    Write(*surface, pixels);
    surface->EnsureUploaded(contexts_[0]);
    EXPECT_EQ(surface->GetTarget(), 0x84F5U);
    // A row is 5 words, 10 bytes, and OpenGL's default pack alignment of 4 would stretch it to 12.
    // ReadTexture sets the alignment to 1, so the 15 words arrive without gaps.
    EXPECT_EQ(ReadTexture<std::uint16_t>(0x84F5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 15), pixels);
    // A rectangle texture has one level only: the upload asks it for no other.
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(SurfaceUploadGLTest, ThePixelFormatChoosesHowThePixelsAreRead)
{
    struct Case {
        const char* name;
        DDSURFACEDESC2 description;
        std::uint32_t pixel;
        RGBA read;
    };
    // The 16-bit words tell the layouts apart: 0xF00F is alpha 15, red 0, green 0, blue 15 as
    // 4-4-4-4, but would give red 28 and blue 15 as 1-5-5-5. The 32-bit words hold red in the top
    // byte and alpha in the lowest; without DDPF_ALPHAPIXELS that lowest byte, 0x44, is passed
    // over and the texel reads back opaque.
    const Case cases[] = {
        {"red 0x0F00: 4-4-4-4", SurfaceDescription(2, 2, 16, DDPF_RGB, 0x0F00), 0xF00F, {0, 0, 255, 255}},
        {"red 0x7C00: 1-5-5-5", SurfaceDescription(2, 2, 16, DDPF_RGB, 0x7C00), 0xFC00, {255, 0, 0, 255}},
        {"red 0: 1-5-5-5", SurfaceDescription(2, 2, 16, DDPF_RGB, 0), 0x801F, {0, 0, 255, 255}},
        {"no format: 1-5-5-5", SurfaceDescription(2, 2), 0x83E0, {0, 255, 0, 255}},
        {"32 bits with alpha", SurfaceDescription(2, 2, 32, DDPF_RGB | DDPF_ALPHAPIXELS), 0x11223344,
         {0x11, 0x22, 0x33, 0x44}},
        {"32 bits", SurfaceDescription(2, 2, 32, DDPF_RGB), 0x11223344, {0x11, 0x22, 0x33, 0xFF}},
    };
    for (const Case& c : cases) {
        Standard surface = MakeStandard(c.description);
        // The word size must match the surface's, since Write copies raw bytes. The description
        // without a format takes the 16-bit branch.
        if (c.description.ddpfPixelFormat.dwRGBBitCount == 32) {
            Write(*surface, std::vector<std::uint32_t>(4, c.pixel));
        } else {
            Write(*surface, std::vector<std::uint16_t>(4, static_cast<std::uint16_t>(c.pixel)));
        }
        surface->EnsureUploaded(contexts_[0]);
        EXPECT_EQ(ReadTexture<RGBA>(GL_TEXTURE_2D, GL_RGBA, GL_UNSIGNED_BYTE, 4), std::vector<RGBA>(4, c.read))
            << c.name;
    }
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(SurfaceUploadGLTest, PixelsWrittenAfterTheUploadArriveWithTheUnlockAndWhole)
{
    Standard surface = MakeStandard(SurfaceDescription(4, 2));
    Write(*surface, std::vector<std::uint16_t>(8, 0x7C00));
    surface->EnsureUploaded(contexts_[0]);
    // Blue words go in over the red ones, but the surface is still locked, so UpdateTexture must
    // leave the texture red. After the Unlock the same call sends all eight.
    Write(*surface, std::vector<std::uint16_t>(8, 0x001F), false);
    surface->UpdateTexture();
    EXPECT_EQ(ReadTexture<std::uint16_t>(GL_TEXTURE_2D, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 8),
              std::vector<std::uint16_t>(8, 0x7C00));
    surface->Unlock(nullptr);
    surface->UpdateTexture();
    EXPECT_EQ(ReadTexture<std::uint16_t>(GL_TEXTURE_2D, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 8),
              std::vector<std::uint16_t>(8, 0x001F));
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(SurfaceUploadGLTest, WithRectanglesRefusedAScreenSurfaceIsPaddedToPowersOfTwo)
{
    prefs_.WriteDefaults("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                         "<key>CardSettings#default</key>\n<dict>\n"
                         "<key>GL_EXT_texture_rectangle</key><string>-1</string>\n"
                         "</dict>\n</dict>\n</plist>\n");
    // The new defaults have to be in force before the surface is made and picks its storage.
    TempPreferences::Refresh();
    const GLContextRef device = contexts_[1];
    // The surface finds the device's context through this query. Setting it hands back the one
    // before, which is restored once the lock has settled the texture's size.
    const Tarsk::CurrentDeviceContextQuery previous =
        Tarsk::SetCurrentDeviceContextQuery([device](GLContextRef& asked) {
            asked = device;
            return true;
        });
    Standard surface = MakeStandard(SurfaceDescription(1024, 768));
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    ASSERT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), 0);
    surface->Unlock(nullptr);
    Tarsk::SetCurrentDeviceContextQuery(previous);
    // 1024 is a power of two already and stays; 768 grows to 1024. The pitch is 1024 texels of 2
    // bytes, 2048.
    EXPECT_EQ(surface->GetTextureWidth(), 1024U);
    EXPECT_EQ(surface->GetTextureHeight(), 1024U);
    EXPECT_EQ(locked.lPitch, 2048);
    EXPECT_EQ(surface->GetTarget(), static_cast<std::uint32_t>(GL_TEXTURE_2D));
    surface->EnsureUploaded(device);
    GLint height = 0;
    // The query goes to the current context and its bound texture, so it relies on the upload
    // having left both in place.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(height, 1024);
}

/// A DXT1 surface whose every block is colour 0 = 0xF800 (pure red), colour 1 = 0, indices 0.
HeldSurface<IDirectDrawCompressedSurfaceImp7> RedBlocks(DWORD width, DWORD height)
{
    DDSURFACEDESC2 description = SurfaceDescription(width, height);
    description.dwFlags |= DDSD_PIXELFORMAT;
    description.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    description.ddpfPixelFormat.dwFlags = DDPF_FOURCC;
    description.ddpfPixelFormat.dwFourCC = FOURCC_DXT1;
    HeldSurface<IDirectDrawCompressedSurfaceImp7> surface(new IDirectDrawCompressedSurfaceImp7);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(surface->InitSurface(nullptr, &description), 0);
    DDSURFACEDESC2 locked;
    locked.dwSize = sizeof(locked);
    EXPECT_EQ(surface->Lock(nullptr, &locked, 0, nullptr), 0);
    // Colours are stored low byte first, so 0xF800 is 0x00, 0xF8. Colour 0 is greater than colour
    // 1, which selects the DXT1 mode without transparency, and index 0 picks colour 0 for all 16
    // texels.
    const std::uint8_t block[8] = {0x00, 0xF8, 0x00, 0x00, 0, 0, 0, 0};
    for (DWORD at = 0; at + 8 <= locked.dwLinearSize; at += 8) {
        std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + at, block, 8);
    }
    surface->Unlock(nullptr);
    return surface;
}

TEST_F(SurfaceUploadGLTest, DXT1BlocksReadBackAsTheirColourInWholeBlocks)
{
    // Side 4 is a single block. Side 6 is no multiple of 4 and needs 2 x 2 blocks, 32 bytes, of
    // which 36 texels are read back.
    const DWORD sides[] = {4, 6};
    for (DWORD side : sides) {
        auto surface = RedBlocks(side, side);
        surface->EnsureUploaded(contexts_[0]);
        EXPECT_EQ(surface->GetTarget(), static_cast<std::uint32_t>(GL_TEXTURE_2D));
        const std::size_t count = static_cast<std::size_t>(side) * side;
        EXPECT_EQ(ReadTexture<RGBA>(GL_TEXTURE_2D, GL_RGBA, GL_UNSIGNED_BYTE, count),
                  std::vector<RGBA>(count, RGBA{255, 0, 0, 255}))
            << side;
    }
    EXPECT_EQ(GLErrors(), "");
}

} // namespace
