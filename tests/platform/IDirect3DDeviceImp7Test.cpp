/** @file IDirect3DDeviceImp7Test.cpp The device and the Direct3D object without a display: texture formats, targets, the current device, enumerations. */
#include "platform/ddraw/IDirect3DDeviceImp7.h"

#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/CurrentDeviceContext.h"
#include "platform/ddraw/IDirect3DImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "support/HeldSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Windows;
using Tarsk::IDirect3DDeviceImp7;
using Tarsk::IDirectDrawStandardSurfaceImp7;

/// A device on a 64 x 32 standard surface that has no context yet.
class IDirect3DDeviceImp7Test : public ::testing::Test {
protected:
    // The format table is reset through the class, not through a device, so it outlives every
    // device made here. Resetting it on both sides keeps one test's table from reaching the next.
    void SetUp() override
    {
        IDirect3DDeviceImp7::ResetTextureFormatTable();
        const DDSURFACEDESC2 description = SurfaceDescription(64, 32);
        // The target gets its size before the device is built on it. The device receives a bare
        // pointer, so the fixture has to keep target_ alive for as long as the device exists.
        target_->InitSurface(nullptr, &description);
        device_ = new IDirect3DDeviceImp7(target_.get());
    }
    void TearDown() override
    {
        // The device goes here, while target_ is still alive: members of a fixture are destroyed
        // only after TearDown has run.
        device_->Release();
        IDirect3DDeviceImp7::ResetTextureFormatTable();
    }

    /// The formats a callback answering the given value sees.
    std::vector<DDPIXELFORMAT> Formats(HRESULT answer)
    {
        // The callback is a plain function pointer, so its lambda can capture nothing. The answer
        // to give and the list to fill travel through the context pointer instead.
        struct Walk {
            HRESULT answer;
            std::vector<DDPIXELFORMAT> seen;
        } walk{answer, {}};
        EXPECT_EQ(device_->EnumTextureFormats(
                      [](DDPIXELFORMAT* format, void* context) {
                          auto* w = static_cast<Walk*>(context);
                          w->seen.push_back(*format);
                          format->dwSize = 0; // a copy: the table must not end here
                          return w->answer;
                      },
                      &walk),
                  0);
        return walk.seen;
    }

    HeldSurface<IDirectDrawStandardSurfaceImp7> target_{new IDirectDrawStandardSurfaceImp7};
    IDirect3DDeviceImp7* device_ = nullptr;
};

TEST_F(IDirect3DDeviceImp7Test, TextureFormatsAreWalkedUntilTheCallbackStops)
{
    const std::vector<DDPIXELFORMAT> all = Formats(D3DENUMRET_OK);
    ASSERT_EQ(all.size(), 4u);
    struct Expected {
        DWORD flags, fourCC, bits, red, green, blue, alpha;
    };
    // The masks give the bits of each channel: 0x0F00, 0x00F0, 0x000F and 0xF000 are four bits
    // each, while 0x7C00, 0x03E0 and 0x001F are five each, with 0x8000 as a single alpha bit. Flag
    // 0x40 marks RGB and 0x41 adds alpha pixels. 0x31545844 spells DXT1 from its lowest byte up,
    // and that entry has no masks. The order of the rows is checked too.
    const Expected expected[] = {
        {0x41, 0, 16, 0x0F00, 0x00F0, 0x000F, 0xF000},
        {0x40, 0, 16, 0x7C00, 0x03E0, 0x001F, 0},
        {0x41, 0, 16, 0x7C00, 0x03E0, 0x001F, 0x8000},
        {0x04, 0x31545844, 16, 0, 0, 0, 0},
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].dwSize, 32u) << i;
        EXPECT_EQ(all[i].dwFlags, expected[i].flags) << i;
        EXPECT_EQ(all[i].dwFourCC, expected[i].fourCC) << i;
        EXPECT_EQ(all[i].dwRGBBitCount, expected[i].bits) << i;
        EXPECT_EQ(all[i].dwRBitMask, expected[i].red) << i;
        EXPECT_EQ(all[i].dwGBitMask, expected[i].green) << i;
        EXPECT_EQ(all[i].dwBBitMask, expected[i].blue) << i;
        EXPECT_EQ(all[i].dwRGBAlphaBitMask, expected[i].alpha) << i;
    }
    // Only D3DENUMRET_OK, which is 1, asks for the next format. Both 0 and 2 end the walk after
    // one entry, so a test for non-zero would be wrong. Stopping early still returns 0, which
    // Formats checks on each call.
    EXPECT_EQ(Formats(0).size(), 1u);
    EXPECT_EQ(Formats(2).size(), 1u);
    EXPECT_EQ(device_->EnumTextureFormats(nullptr, nullptr), Tarsk::kDXFailure);
}

TEST_F(IDirect3DDeviceImp7Test, CapsBeforeAnyWindowTellSeparateMemoriesAndHideNothing)
{
    D3DDEVICEDESC7 caps;
    // A value set beforehand shows that GetCaps overwrites the field: 77 has to come back as 0.
    caps.dwMaxTextureWidth = 77;
    EXPECT_EQ(device_->GetCaps(&caps), 0);
    // 0x4000 is the Direct3D capability bit for separate texture memories, and here it is the only
    // one set.
    EXPECT_EQ(caps.dwDevCaps, 0x4000u);
    EXPECT_EQ(caps.dwMaxTextureWidth, 0u);
    // Reading the capabilities must leave the format table whole, so all four formats are still
    // walked afterwards.
    EXPECT_EQ(Formats(D3DENUMRET_OK).size(), 4u);
    EXPECT_EQ(device_->GetCaps(nullptr), Tarsk::kDXFailure);
}

TEST_F(IDirect3DDeviceImp7Test, RenderTargetsAreKeptWithoutReferencesOrContexts)
{
    IDirectDrawSurface7* target = nullptr;
    EXPECT_EQ(device_->GetRenderTarget(&target), 0);
    EXPECT_EQ(target, target_.get());

    HeldSurface<IDirectDrawStandardSurfaceImp7> other(new IDirectDrawStandardSurfaceImp7);
    // The context is a made-up address that serves only for comparison. Nothing may make it
    // current or hand it to SDL.
    GLContextRef marked{reinterpret_cast<SDL_GLContext>(0x10), nullptr};
    other->SetRenderContext(marked);
    EXPECT_EQ(device_->SetRenderTarget(other.get(), 0), 0);
    EXPECT_EQ(device_->GetRenderTarget(&target), 0);
    EXPECT_EQ(target, other.get());
    // The count stays at the one reference held by the test. A device's target can therefore be
    // destroyed under it, and whoever sets a target must keep it alive.
    EXPECT_EQ(other->GetReferenceCount(), 1u);
    // SetRenderTarget changes the target alone. The other surface already carries a context, yet
    // the device's own stays empty until AttachRenderTarget takes it over below.
    EXPECT_TRUE(device_->GetContext().Empty());

    // A refused null leaves the earlier target in place instead of clearing it.
    EXPECT_EQ(device_->AttachRenderTarget(nullptr), Tarsk::kDXFailure);
    EXPECT_EQ(device_->GetRenderTarget(&target), 0);
    EXPECT_EQ(target, other.get());
    EXPECT_EQ(device_->AttachRenderTarget(other.get()), 0);
    EXPECT_EQ(device_->GetContext(), marked);
}

TEST_F(IDirect3DDeviceImp7Test, TheCurrentDeviceAnswersForItsContextUntilItGoes)
{
    GLContextRef asked;
    // This needs no device to be current at the start, so a test that makes one current must also
    // let it go.
    EXPECT_FALSE(Tarsk::GetCurrentDeviceContext(asked));
    GLContextRef marked{reinterpret_cast<SDL_GLContext>(0x20), nullptr};
    device_->SetDeviceContext(marked);
    // SetCurrentDevice hands back the device it replaces: null the first time, then device_ when
    // the second one takes over.
    EXPECT_EQ(Tarsk::SetCurrentDevice(device_), nullptr);
    EXPECT_EQ(Tarsk::GetCurrentDevice(), device_);
    ASSERT_TRUE(Tarsk::GetCurrentDeviceContext(asked));
    // The context comes from the device, where SetDeviceContext put it; the target surface was
    // never given one.
    EXPECT_EQ(asked, marked);

    // A device that goes while current takes itself out.
    auto* second = new IDirect3DDeviceImp7(target_.get());
    EXPECT_EQ(Tarsk::SetCurrentDevice(second), device_);
    second->Release();
    // The current device becomes null and does not fall back to device_, which is still alive. A
    // caller that wants the earlier device has to set it again.
    EXPECT_EQ(Tarsk::GetCurrentDevice(), nullptr);
    EXPECT_FALSE(Tarsk::GetCurrentDeviceContext(asked));
}

TEST_F(IDirect3DDeviceImp7Test, TransformsAndStatesAnswerWhatTheirRecordsAnswer)
{
    D3DMATRIX matrix{};
    matrix.m[3][0] = 7;
    EXPECT_EQ(device_->SetTransform(1, &matrix), 0);
    D3DMATRIX read{};
    EXPECT_EQ(device_->GetTransform(1, &read), 0);
    EXPECT_EQ(read.m[3][0], 7.0f);
    // The matrix is the one accepted for state 1, so it is the state number 16 that is refused.
    EXPECT_EQ(device_->SetTransform(16, &matrix), Tarsk::kDXFailure);
    EXPECT_EQ(device_->SetTransform(1, nullptr), Tarsk::kDXFailure);
    EXPECT_EQ(device_->SetTextureStageState(2, 1, 1), 0); // COLOROP DISABLE beyond the stages
    // Beyond the stages the answer depends on the value: 1 disables the stage and is accepted,
    // while 4 asks it to do something and fails.
    EXPECT_EQ(device_->SetTextureStageState(2, 1, 4), Tarsk::kDXFailure);
    EXPECT_EQ(device_->SetRenderState(152, 0), Tarsk::kDXFailure);
}

TEST_F(IDirect3DDeviceImp7Test, BeforeItsTargetHasAContextTheDeviceDrawsNothing)
{
    // Format 0x144 is a position of 4 floats, a diffuse colour of 4 bytes and one pair of texture
    // coordinates, so 4 + 1 + 2 = 7 floats for a vertex. The array holds three whole vertices, and
    // the refusal is not caused by short data.
    float vertices[3 * 7] = {};
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0x144, vertices, 3, 0), Tarsk::kDXFailure);
    // Drawing nothing fails as well: without a context, zero vertices do not count as a success.
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0x144, nullptr, 0, 0), Tarsk::kDXFailure);
    std::uint16_t indices[3] = {0, 1, 2};
    EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, nullptr, 0, 3, indices, 3, 0), Tarsk::kDXFailure);
}

TEST(IDirect3DImp7Test, OneDeviceAndOneDepthFormatAreOffered)
{
    auto* direct3D = new Tarsk::IDirect3DImp7;
    struct Seen {
        int calls = 0;
        std::string description, name;
        DWORD caps = 0;
        DDPIXELFORMAT depth;
    } seen;
    EXPECT_EQ(direct3D->EnumDevices(
                  [](char* description, char* name, D3DDEVICEDESC7* caps, void* context) {
                      auto* s = static_cast<Seen*>(context);
                      ++s->calls;
                      s->description = description;
                      s->name = name;
                      s->caps = caps->dwDevCaps;
                      return 0;
                  },
                  &seen),
              0);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.description, "Device Desc");
    EXPECT_EQ(seen.name, "Device Name");
    EXPECT_EQ(seen.caps, 0x90000u);

    EXPECT_EQ(direct3D->EnumZBufferFormats(
                  GUID{},
                  [](DDPIXELFORMAT* format, void* context) {
                      static_cast<Seen*>(context)->depth = *format;
                      return 0;
                  },
                  &seen),
              0);
    EXPECT_EQ(seen.depth.dwSize, 32u);
    // 0x400 is the depth buffer flag, so the 16 below counts depth bits and not colour bits.
    EXPECT_EQ(seen.depth.dwFlags, 0x400u);
    EXPECT_EQ(seen.depth.dwRGBBitCount, 16u);

    IDirect3DDevice7* device = nullptr;
    // Without a surface to draw on no device is made, and the caller's pointer stays null.
    EXPECT_EQ(direct3D->CreateDevice(GUID{}, nullptr, &device), Tarsk::kDXFailure);
    EXPECT_EQ(device, nullptr);
    direct3D->Release();
}

} // namespace
