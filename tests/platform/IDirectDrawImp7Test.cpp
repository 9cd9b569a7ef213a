/** @file IDirectDrawImp7Test.cpp The DirectDraw object on a display of the test's own: modes, interfaces, surface kinds and the mode list. */
#include "platform/ddraw/IDirectDrawImp7.h"

#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/Direct3D.h"
#include "platform/ddraw/DisplayState.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawFrontSurfaceImp7.h"
#include "platform/ddraw/IDirectDrawGLSurfaceImp7.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/StartupSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Windows;

/// What the window's display was asked, kept outside the device the wrapper owns.
struct DisplayLog {
    int applied = 0;
    int presented = 0;
    // Each state is stored as a copy, because Apply receives a reference that its caller may go on
    // changing.
    std::vector<Tarsk::ScreenState> states;
    std::vector<int> bestModeBits;
    std::vector<bool> bestModeStretched;
};

class LoggingDisplay : public Tarsk::DisplayDevice {
public:
    // Only a reference to the log is kept, so the log must outlive the display. The fixture sees
    // to it by declaring log_ before wrapper_ and by dropping the wrapper in TearDown.
    explicit LoggingDisplay(DisplayLog& log) : log_(log) {}
    // The answer is the size and depth that were asked for, so no request fails for want of a
    // mode. The log records what was asked, not what was found.
    std::optional<Tarsk::DisplayMode> BestMode(int, int bits, int wide, int high, int, bool stretched) override
    {
        log_.bestModeBits.push_back(bits);
        log_.bestModeStretched.push_back(stretched);
        return Tarsk::DisplayMode{wide, high, bits, 60};
    }
    Tarsk::DisplayMode CurrentMode(int) override { return Tarsk::DisplayMode{1024, 768, 32, 60}; }
    bool HasPixelFormat(const Tarsk::ScreenState&, int) override { return true; }
    void Apply(Tarsk::ScreenState& state, int) override
    {
        ++log_.applied;
        log_.states.push_back(state);
    }
    void GiveBack(const Tarsk::ScreenState&) override {}
    void Close() override {}
    void Present() override { ++log_.presented; }
    void Raise() override {}
    // There is no SDL window behind this display, so code run by these tests has to cope with a
    // null one.
    SDL_Window* Window() override { return nullptr; }
    std::optional<RECT> ContentRect() override { return std::nullopt; }
    std::optional<RECT> FrameRect() override { return std::nullopt; }

private:
    DisplayLog& log_;
};

/// A game window without a screen, the object the game makes, and the display state of a
/// fresh run; the mode list reads a display of the test's depth.
class IDirectDrawImp7Test : public testing::Test {
protected:
    // The display state is shared by the whole process and is reset first: a mode left by another
    // test would keep a primary from opening the window. The wrapper is never handed to the
    // DirectDraw object, which still reaches its display, so it must exist before a mode is set.
    void SetUp() override
    {
        Tarsk::ResetDisplayState();
        wrapper_ = std::make_unique<Tarsk::GameWindowWrapper>(1024, 768, std::make_unique<LoggingDisplay>(log_));
        void* object = nullptr;
        ASSERT_EQ(DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr), DD_OK);
        // A void pointer carries no type, so it has to be cast to the very interface that was
        // asked for. A cast to another base of the same object could give a wrong address.
        directDraw_ = static_cast<IDirectDraw7*>(object);
        void* second = nullptr;
        ASSERT_EQ(directDraw_->QueryInterface(IID_IDirectDraw2, &second), DD_OK);
        directDraw2_ = static_cast<IDirectDraw2*>(second);
    }
    // The objects and the display state go while the wrapper and its display still exist. The mode
    // query and the startup settings are global too, and are put back so that the next test starts
    // from the defaults.
    void TearDown() override
    {
        directDraw2_->Release();
        directDraw_->Release();
        Tarsk::ResetDisplayState();
        Tarsk::SetDisplayModeQuery(nullptr);
        Tarsk::RunningStartupSettings() = Tarsk::StartupSettings();
        wrapper_.reset();
    }

    // The description is taken by reference because CreateSurface writes into it: the size for a
    // primary, the alpha flag for a GL surface. A failure is reported but does not end the test,
    // so the result can be null. The caller releases the surface.
    IDirectDrawSurface7* Create(DDSURFACEDESC2& description)
    {
        IDirectDrawSurface7* surface = nullptr;
        EXPECT_EQ(directDraw2_->CreateSurface(&description, &surface, nullptr), DD_OK);
        return surface;
    }

    // No size is given and none is flagged, which leaves CreateSurface to find one.
    static DDSURFACEDESC2 Primary()
    {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        description.dwFlags = DDSD_CAPS;
        description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
        return description;
    }

    DisplayLog log_;
    std::unique_ptr<Tarsk::GameWindowWrapper> wrapper_;
    IDirectDraw7* directDraw_ = nullptr;
    IDirectDraw2* directDraw2_ = nullptr;
};

TEST_F(IDirectDrawImp7Test, APrimaryBeforeAnyModeOpensTheWindowAt800By600AndTakesThatSize)
{
    DDSURFACEDESC2 description = Primary();
    IDirectDrawSurface7* primary = Create(description);
    // The chosen size is written back into the caller's description, although the size flags were
    // never set there.
    EXPECT_EQ(description.dwWidth, 800U);
    EXPECT_EQ(description.dwHeight, 600U);
    ASSERT_EQ(log_.applied, 1);
    EXPECT_EQ(log_.states[0].mWide, 800);
    EXPECT_EQ(log_.states[0].mHigh, 600);
    // No cooperative level has been set in this test, and without one the window is not full
    // screen.
    EXPECT_EQ(log_.states[0].mFullscreen, 0);
    const Tarsk::DisplayState& display = Tarsk::GetDisplayState();
    EXPECT_EQ(display.width, 800U);
    EXPECT_EQ(display.height, 600U);
    EXPECT_EQ(display.modeSet, 1U);
    // The device draws into a hidden 16-bit surface of the mode's size, with its pixels.
    Tarsk::IDirect3DDeviceImp7* device = Tarsk::GetCurrentDevice();
    ASSERT_NE(device, nullptr);
    IDirectDrawSurface7* target = nullptr;
    ASSERT_EQ(device->GetRenderTarget(&target), DD_OK);
    ASSERT_NE(target, nullptr);
    // The hidden surface is converted to the interface type first, so that both sides compare the
    // same base of the object.
    EXPECT_EQ(target, static_cast<IDirectDrawSurface7*>(display.hiddenSurface));
    DDSURFACEDESC2 hidden;
    hidden.dwSize = sizeof(hidden);
    target->GetSurfaceDesc(&hidden);
    EXPECT_EQ(hidden.dwWidth, 800U);
    EXPECT_EQ(hidden.dwHeight, 600U);
    EXPECT_EQ(hidden.ddpfPixelFormat.dwRGBBitCount, 16U);
    // The pixels are there without a Lock: the description alone already gives their address.
    EXPECT_NE(hidden.lpSurface, nullptr);
    EXPECT_NE(dynamic_cast<Tarsk::IDirectDrawFrontSurfaceImp7*>(primary), nullptr);

    // Once a mode is set a primary of no size takes the mode's, and sets none.
    DDSURFACEDESC2 again = Primary();
    IDirectDrawSurface7* second = Create(again);
    EXPECT_EQ(again.dwWidth, 800U);
    EXPECT_EQ(again.dwHeight, 600U);
    // The count is still 1, so the second primary took 800 x 600 from the display state and did
    // not open the window again.
    EXPECT_EQ(log_.applied, 1);
    second->Release();
    primary->Release();
}

TEST_F(IDirectDrawImp7Test, TheSameSizeOpensTheWindowAgainOnlyWhenTheFullScreenRequestChanged)
{
    // The setting is read when a mode is looked up; it comes back below as the stretched argument
    // of BestMode.
    Tarsk::RunningStartupSettings().stretchedVideo = true;
    EXPECT_EQ(directDraw_->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
    EXPECT_EQ(directDraw2_->SetDisplayMode(1024, 768, 16, 0, 0), DD_OK);
    // The wrapper was built at 1024 x 768 too, yet the first request still opens the window: the
    // size it starts with does not count as a mode.
    ASSERT_EQ(log_.applied, 1);
    Tarsk::IDirect3DDeviceImp7* first = Tarsk::GetCurrentDevice();
    ASSERT_NE(first, nullptr);

    EXPECT_EQ(directDraw2_->SetDisplayMode(1024, 768, 16, 0, 0), DD_OK);
    EXPECT_EQ(log_.applied, 1);
    // Setting the same mode again keeps the device as well, so pointers to it and whatever was set
    // on it stay good.
    EXPECT_EQ(Tarsk::GetCurrentDevice(), first);

    // 19: exclusive, full screen, reboot allowed; only bit 0 counts, and only from the next mode.
    EXPECT_EQ(directDraw_->SetCooperativeLevel(nullptr, 19), DD_OK);
    // The cooperative level is only remembered. The window changes when the next SetDisplayMode
    // finds that the request differs from what was applied.
    EXPECT_EQ(log_.applied, 1);
    EXPECT_EQ(directDraw2_->SetDisplayMode(1024, 768, 16, 0, 0), DD_OK);
    ASSERT_EQ(log_.applied, 2);
    EXPECT_EQ(log_.states[1].mFullscreen, 1);
    // There is one entry after two openings, so only one of them looked for a best mode. It asked
    // for the 16 bits given to SetDisplayMode, not the 32 of the current mode.
    EXPECT_EQ(log_.bestModeBits, std::vector<int>{16});
    EXPECT_EQ(log_.bestModeStretched, std::vector<bool>{true});
    EXPECT_NE(Tarsk::GetCurrentDevice(), nullptr);
    // Opening the window again replaces the device. From here on the old pointer serves only as an
    // address to compare with, and code that keeps a device across a mode change must fetch it
    // again.
    EXPECT_NE(Tarsk::GetCurrentDevice(), first);
    EXPECT_EQ(Tarsk::GetDisplayState().fullScreenApplied, 1U);

    // 12: a window again, at a new size.
    EXPECT_EQ(directDraw_->SetCooperativeLevel(nullptr, 12), DD_OK);
    EXPECT_EQ(directDraw2_->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
    ASSERT_EQ(log_.applied, 3);
    EXPECT_EQ(log_.states[2].mFullscreen, 0);
    EXPECT_EQ(log_.states[2].mWide, 800);
}

TEST_F(IDirectDrawImp7Test, EveryQueryMakesASeparateObjectAndAnUnknownIdNone)
{
    // The cast takes two steps on purpose. The pointer was given out as an IDirectDraw2, and only
    // from that type can the compiler find the start of the whole object; going straight from void
    // to the class would skip the adjustment.
    auto count = [](void* object) {
        return static_cast<Tarsk::IDirectDrawImp7*>(static_cast<IDirectDraw2*>(object))->GetReferenceCount();
    };
    void* a = nullptr;
    void* b = nullptr;
    ASSERT_EQ(directDraw_->QueryInterface(IID_IDirectDraw2, &a), DD_OK);
    ASSERT_EQ(directDraw_->QueryInterface(IID_IDirectDraw2, &b), DD_OK);
    EXPECT_NE(a, b);
    EXPECT_NE(a, static_cast<void*>(directDraw2_));
    // COM objects usually answer a query with themselves and one more reference. Here each answer
    // is a new object with a count of 1, and the asker's count does not move, so every result
    // needs a Release of its own.
    EXPECT_EQ(count(a), 1U);
    EXPECT_EQ(count(b), 1U);
    EXPECT_EQ(static_cast<Tarsk::IDirectDrawImp7*>(directDraw_)->GetReferenceCount(), 1U);
    // Releasing one leaves the other and the asker working.
    static_cast<IDirectDraw2*>(a)->Release();
    DDSURFACEDESC2 description;
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = 4;
    description.dwHeight = 4;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    IDirectDrawSurface7* surface = nullptr;
    EXPECT_EQ(static_cast<IDirectDraw2*>(b)->CreateSurface(&description, &surface, nullptr), DD_OK);
    ASSERT_NE(surface, nullptr);
    surface->Release();
    static_cast<IDirectDraw2*>(b)->Release();

    void* direct3D = nullptr;
    EXPECT_EQ(directDraw_->QueryInterface(IID_IDirect3D7, &direct3D), DD_OK);
    ASSERT_NE(direct3D, nullptr);
    static_cast<IDirect3D7*>(direct3D)->Release();

    // The pointer starts at a known address to show that a refused query does not write to it. A
    // caller cannot rely on finding null after a failure and has to check the result.
    void* untouched = &description;
    EXPECT_EQ(directDraw_->QueryInterface(IID{0x12345678}, &untouched), Tarsk::kDXFailure);
    EXPECT_EQ(untouched, &description);
}

// This runs outside the fixture, without a window wrapper of its own, so making the object needs
// none.
TEST(DirectDrawCreateExTest, OnlyTheSeventhInterfaceIsMade)
{
    int marker = 0;
    void* object = &marker;
    // The second interface is refused here although QueryInterface provides it: the way to it
    // leads through the seventh.
    EXPECT_EQ(DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw2, nullptr), Tarsk::kDXFailure);
    EXPECT_EQ(object, &marker);
    ASSERT_EQ(DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr), DD_OK);
    auto* made = static_cast<IDirectDraw7*>(object);
    EXPECT_NE(dynamic_cast<Tarsk::IDirectDrawImp7*>(made), nullptr);
    // Release returns the references left, so 0 means that the object was handed out with exactly
    // one.
    EXPECT_EQ(made->Release(), 0U);
}

TEST_F(IDirectDrawImp7Test, TheCapabilitiesChooseTheSurfaceKind)
{
    enum Kind { kGL, kStandard, kCompressed, kPlain };
    struct Case {
        DWORD flags;
        DWORD caps;
        DWORD fourCC;
        Kind kind;
    };
    // The rows also settle which rule wins. A DXT1 format makes a compressed surface even with the
    // system memory capabilities that otherwise give a standard one, and 0x4040 yields a GL
    // surface only while DDSD_CAPS is set.
    const Case cases[] = {
        {DDSD_CAPS, 0x4040, 0, kGL},                        // off-screen plain in video memory
        {DDSD_CAPS, 0x840, 0, kStandard},                   // off-screen plain in system memory
        {DDSD_PIXELFORMAT, 0, FOURCC_DXT1, kCompressed},    // no capabilities at all
        {DDSD_CAPS | DDSD_PIXELFORMAT, 0x840, FOURCC_DXT1, kCompressed},
        {DDSD_CAPS, 0x20000, 0, kPlain},                    // the depth buffer
        {0, 0x4040, 0, kStandard},                          // capabilities not flagged do not count
    };
    for (const Case& c : cases) {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(description);
        description.dwFlags = c.flags | DDSD_WIDTH | DDSD_HEIGHT;
        description.dwWidth = 8;
        description.dwHeight = 8;
        description.ddsCaps.dwCaps = c.caps;
        // The pixel format is filled in only for the DXT1 rows. In the others it keeps its
        // defaults, so an alpha flag found there afterwards was put there by CreateSurface.
        if (c.fourCC != 0) {
            description.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
            description.ddpfPixelFormat.dwFlags = DDPF_FOURCC;
            description.ddpfPixelFormat.dwFourCC = c.fourCC;
        }
        IDirectDrawSurface7* surface = Create(description);
        ASSERT_NE(surface, nullptr);
        const bool gl = dynamic_cast<Tarsk::IDirectDrawGLSurfaceImp7*>(surface) != nullptr;
        const bool standard = dynamic_cast<Tarsk::IDirectDrawStandardSurfaceImp7*>(surface) != nullptr;
        const bool compressed = dynamic_cast<Tarsk::IDirectDrawCompressedSurfaceImp7*>(surface) != nullptr;
        EXPECT_EQ(gl, c.kind == kGL) << std::hex << c.caps;
        // The GL surface derives from the standard one, so this cast succeeds for both kinds. Code
        // that tells them apart must try the GL type first.
        EXPECT_EQ(standard, c.kind == kGL || c.kind == kStandard) << std::hex << c.caps;
        EXPECT_EQ(compressed, c.kind == kCompressed) << std::hex << c.caps;
        // The GL surface tells its caller that its pixels carry alpha.
        EXPECT_EQ((description.ddpfPixelFormat.dwFlags & DDPF_ALPHAPIXELS) != 0, c.kind == kGL) << std::hex << c.caps;
        surface->Release();
    }
    // None of these kinds needs a mode; of the surfaces made through CreateSurface here, only a
    // primary opens the window.
    EXPECT_EQ(log_.applied, 0);
}

/// What one mode-list callback received.
struct Reported {
    int calls = 0;
    DDSURFACEDESC2 mode;
};

// The whole record is copied out, so the test can look at it once the enumeration has returned.
HRESULT Report(DDSURFACEDESC2* mode, void* context)
{
    auto* reported = static_cast<Reported*>(context);
    ++reported->calls;
    reported->mode = *mode;
    return 0;
}

TEST_F(IDirectDrawImp7Test, TheModeListIsTheDisplaysCurrentModeInTheDepthsItKnows)
{
    struct Case {
        int bits;
        HRESULT result;
        DWORD flags;
        DWORD red, green, blue, alpha;
    };
    // The last four numbers are expected in the mask fields, yet they count bits: a 16-bit mode
    // reports 5, 6 and 5, not shifted masks such as 0x7C00 in the texture formats. A depth of 24
    // is not known and fails.
    const Case cases[] = {
        {16, DD_OK, DDPF_RGB, 5, 6, 5, 0},
        {32, DD_OK, DDPF_ALPHAPIXELS | DDPF_RGB, 8, 8, 8, 8},
        {8, DD_OK, DDPF_ALPHAPIXELS | DDPF_RGB, 3, 2, 0, 0},
        {24, Tarsk::kDXFailure, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The query stands in for the display, whose own CurrentMode would say 1024 x 768. The
        // lambda refers to the loop's current case, so it must be replaced before that case is
        // gone; the next round, or the query set after the loop, does so.
        Tarsk::SetDisplayModeQuery([&c] { return Tarsk::DisplayMode{1280, 1024, c.bits, 75}; });
        Reported reported;
        EXPECT_EQ(directDraw2_->EnumDisplayModes(0, nullptr, &reported, Report), c.result) << c.bits;
        if (c.result != DD_OK) {
            // The depth is checked before anything is reported, so a failing call never reaches
            // the callback.
            EXPECT_EQ(reported.calls, 0);
            continue;
        }
        ASSERT_EQ(reported.calls, 1) << c.bits;
        const DDSURFACEDESC2& mode = reported.mode;
        // The whole record as this machine lays it out (124 bytes where pointers are 4).
        EXPECT_EQ(mode.dwSize, sizeof(DDSURFACEDESC2));
        // The flags stay 0 although size, refresh rate and pixel format are filled in. A callback
        // cannot use them to learn which fields are valid.
        EXPECT_EQ(mode.dwFlags, 0U);
        EXPECT_EQ(mode.dwWidth, 1280U);
        EXPECT_EQ(mode.dwHeight, 1024U);
        EXPECT_EQ(mode.dwRefreshRate, 75U);
        EXPECT_EQ(mode.dwBackBufferCount, 1U);
        EXPECT_EQ(mode.ddpfPixelFormat.dwSize, 32U);
        EXPECT_EQ(mode.ddpfPixelFormat.dwFlags, c.flags);
        EXPECT_EQ(mode.ddpfPixelFormat.dwRGBBitCount, static_cast<DWORD>(c.bits));
        EXPECT_EQ(mode.ddpfPixelFormat.dwRBitMask, c.red);
        EXPECT_EQ(mode.ddpfPixelFormat.dwGBitMask, c.green);
        EXPECT_EQ(mode.ddpfPixelFormat.dwBBitMask, c.blue);
        EXPECT_EQ(mode.ddpfPixelFormat.dwRGBAlphaBitMask, c.alpha);
        // A surface of the mode's size comes with it, which the object keeps and releases.
        auto* surface = static_cast<Tarsk::IDirectDrawSurfaceImp7*>(mode.lpSurface);
        // Here lpSurface points to a surface object and not to pixels. The callback's side must
        // not release it, since it holds no reference of its own.
        ASSERT_NE(dynamic_cast<Tarsk::IDirectDrawStandardSurfaceImp7*>(surface), nullptr);
        DDSURFACEDESC2 kept;
        kept.dwSize = sizeof(kept);
        surface->GetSurfaceDesc(&kept);
        EXPECT_EQ(kept.dwWidth, 1280U);
        EXPECT_EQ(kept.dwHeight, 1024U);
    }
    // A caller's own surface pointer is reported instead.
    Tarsk::SetDisplayModeQuery([] { return Tarsk::DisplayMode{1024, 768, 16, 0}; });
    // Any address will do, because the pointer is passed through and compared but never followed.
    int memory = 0;
    DDSURFACEDESC2 pattern;
    pattern.lpSurface = &memory;
    Reported reported;
    EXPECT_EQ(directDraw2_->EnumDisplayModes(0, &pattern, &reported, Report), DD_OK);
    EXPECT_EQ(reported.mode.lpSurface, &memory);

    // An empty answer means that the display has no current mode to tell, and the enumeration
    // fails instead of making one up.
    Tarsk::SetDisplayModeQuery([] { return std::optional<Tarsk::DisplayMode>(); });
    EXPECT_EQ(directDraw2_->EnumDisplayModes(0, nullptr, &reported, Report), Tarsk::kDXFailure);
}

TEST_F(IDirectDrawImp7Test, TheFrontSurfaceHasOneBackSurfaceAndFlipsBeforeAnyModeOnlyPresent)
{
    DDSURFACEDESC2 description = Primary();
    description.dwFlags |= DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = 64;
    description.dwHeight = 32;
    // Made on its own, as after a mode: no mode is set by it.
    auto* front = new Tarsk::IDirectDrawFrontSurfaceImp7;
    // InitSurface is called directly, past CreateSurface, which would have opened the window for a
    // primary when no mode is set.
    front->InitSurface(static_cast<Tarsk::IDirectDrawImp7*>(directDraw2_), &description);
    EXPECT_EQ(front->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(front->Blt(nullptr, nullptr, nullptr, 0, nullptr), DD_OK);
    // The Flip and the Blt without arguments present once each, which makes 2. Neither needs a
    // hidden surface or a device to be there.
    EXPECT_EQ(log_.presented, 2);

    DDSCAPS2 back;
    back.dwCaps = DDSCAPS_BACKBUFFER;
    IDirectDrawSurface7* first = nullptr;
    IDirectDrawSurface7* second = nullptr;
    ASSERT_EQ(front->GetAttachedSurface(&back, &first), DD_OK);
    ASSERT_EQ(front->GetAttachedSurface(&back, &second), DD_OK);
    // Both requests return the same back surface, so a caller may ask as often as it likes and
    // must not release what it gets.
    EXPECT_EQ(first, second);
    EXPECT_NE(dynamic_cast<Tarsk::IDirectDrawGLSurfaceImp7*>(first), nullptr);
    DDSURFACEDESC2 backDescription;
    backDescription.dwSize = sizeof(backDescription);
    first->GetSurfaceDesc(&backDescription);
    // The back surface takes its size from the front one, here 64 x 32.
    EXPECT_EQ(backDescription.dwWidth, 64U);
    EXPECT_EQ(backDescription.dwHeight, 32U);

    DDSCAPS2 frontCaps;
    frontCaps.dwCaps = DDSCAPS_FRONTBUFFER;
    IDirectDrawSurface7* none = nullptr;
    // Only the back buffer can be asked for. Any request must name it in its capabilities, and one
    // for the front buffer fails with the caller's pointer left as it was.
    EXPECT_EQ(front->GetAttachedSurface(&frontCaps, &none), Tarsk::kDXFailure);
    EXPECT_EQ(none, nullptr);
    // The back surface goes with the front one: it was handed out without a reference.
    front->Release();
}

} // namespace
