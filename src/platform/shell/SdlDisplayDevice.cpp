/** @file SdlDisplayDevice.cpp The game window on SDL: display modes, pixel formats, the window and its OpenGL context. */
#include "platform/shell/DisplayDevice.h"

#include "platform/shell/GLContextRef.h"
#include "platform/shell/LocalizedStrings.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/osExcept.h"
#include "platform/win32/Sleep.h"

#include <GL/gl.h>

namespace {

// Drives one SDL window and its OpenGL context through their whole life. BestMode, CurrentMode and
// HasPixelFormat answer questions without touching that window. The first Apply makes window and
// context together, and later ones reuse them for a new mode or size. GiveBack only hides the
// window, while Close destroys both, after which Apply can start again. Present and the other
// window calls do nothing, or answer with nothing, while there is no window.
TARSK_FILE_LOG_CHANNEL(g_log);

/// What a full-screen switch waits for the display to settle.
constexpr Windows::DWORD kSettleMilliseconds = 2000;
/// Failures report the source the way the wrapper's do.
constexpr const char* kSourceName = "GameWindowWrapper";

/// The pixel format SDL is asked for at a number of bits; 0 leaves the desktop's.
Uint32 FormatForBits(int bits)
{
    switch (bits) {
    case 15:
        return SDL_PIXELFORMAT_RGB555;
    case 16:
        return SDL_PIXELFORMAT_RGB565;
    case 24:
    case 32:
        // RGB888 takes 4 storage bytes in SDL, so a mode asked for with 24 bits comes back from
        // ModeOf as 32; the 15-bit format takes 2 bytes and comes back as 16.
        return SDL_PIXELFORMAT_RGB888;
    default:
        return 0;
    }
}

Tarsk::DisplayMode ModeOf(const SDL_DisplayMode& mode)
{
    return Tarsk::DisplayMode{mode.w, mode.h, static_cast<std::int32_t>(SDL_BYTESPERPIXEL(mode.format)) * 8,
                              mode.refresh_rate};
}

/// The context and window attributes SDL makes the next window's pixel format from.
void SetAttributes(const Tarsk::ScreenState& state)
{
    // SDL takes the sizes as minimums: up to 16 bits asks for 5, 6 and 5 bits of red, green and
    // blue, anything deeper for 8 each.
    const bool deep = state.mColorBits > 16;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, deep ? 8 : 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, deep ? 8 : 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, deep ? 8 : 5);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, state.mDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, state.mStencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, state.mAntiAlias != 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, state.mAntiAlias);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The emulated devices draw with the fixed pipeline.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

[[noreturn]] void Fail(const char* message, int code, int line)
{
    // SDL's own reason goes only to the log; the exception carries the fixed message, the code and
    // the line the caller passed.
    g_log.Error("%s", SDL_GetError());
    throw Tarsk::osExcept(message, code, kSourceName, line);
}

class SdlDisplayDevice final : public Tarsk::DisplayDevice {
public:
    // Close nulls what it frees, so a device closed earlier has nothing left to free here.
    ~SdlDisplayDevice() override { Close(); }

    std::optional<Tarsk::DisplayMode> BestMode(int display, int bits, int wide, int high, int rate,
                                               bool stretched) override
    {
        if (stretched) {
            // SDL flags no mode as stretched.
            return std::nullopt;
        }
        const SDL_DisplayMode wanted{FormatForBits(bits), wide, high, rate, nullptr};
        SDL_DisplayMode closest{};
        // SDL picks among modes at least as large as the wanted one, so the answer can be larger:
        // 1000 by 700 may give 1024 by 768. When every mode is too small it returns null, and the
        // caller gets no mode.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest) == nullptr) {
            return std::nullopt;
        }
        return ModeOf(closest);
    }

    Tarsk::DisplayMode CurrentMode(int display) override
    {
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(display, &mode) != 0) {
            // A failed query gives a mode of all zeros, not an exception, so callers can tell it
            // by its zero size.
            return Tarsk::DisplayMode{};
        }
        return ModeOf(mode);
    }

    bool HasPixelFormat(const Tarsk::ScreenState& state, int display) override
    {
        // SDL chooses the pixel format when it makes an OpenGL window, and fails without one.
        SetAttributes(state);
        // The hidden 1 by 1 window exists only to see whether SDL can make it, and no context is
        // created for it. The attributes set for it are global to SDL and stay behind, which is
        // why Make sets them again from its own state.
        SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED_DISPLAY(display),
                                             SDL_WINDOWPOS_UNDEFINED_DISPLAY(display), 1, 1,
                                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (probe == nullptr) {
            return false;
        }
        SDL_DestroyWindow(probe);
        return true;
    }

    void Apply(Tarsk::ScreenState& state, int display) override
    {
        // Colour, depth, stencil and multisample sizes enter the window's pixel format only here,
        // when it is made. A window kept from an earlier call keeps the format it got then.
        if (window_ == nullptr) {
            Make(state, display);
        }
        if (state.mFullscreen != 0) {
            g_log.Info("switching modes...");
            const SDL_DisplayMode mode{FormatForBits(state.mColorBits), state.mWide, state.mHigh,
                                       state.mFullMode ? state.mFullMode->refreshRate : 0, nullptr};
            // The display mode comes first because SDL_WINDOW_FULLSCREEN switches to the mode
            // stored in the window. If either call fails, the window goes back to windowed before
            // the exception leaves; window and context stay for a later Apply.
            if (SDL_SetWindowDisplayMode(window_, &mode) != 0 ||
                SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
                SDL_SetWindowFullscreen(window_, 0);
                Fail("Unable to change inDisplay mode.", -1, __LINE__);
            }
            Windows::Sleep(kSettleMilliseconds);
        } else {
            g_log.Info("altering for windowed...");
            // Full screen ends first, so that the size and the centring act on an ordinary window.
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, state.mWide, state.mHigh);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                  SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        }
        g_log.Info("make visible...");
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        const GLContextRef ref{context_, window_};
        // The swap interval and the gl calls below act on the current context, so it has to be
        // bound before them.
        MakeContextCurrent(ref);
        SDL_GL_SetSwapInterval(state.mForceSync);
        g_log.Info("gl reset...");
        glViewport(0, 0, state.mWide, state.mHigh);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        if (state.mAntiAlias != 0) {
            glEnable(GL_MULTISAMPLE);
        }
        // Only buffers the state asks for are cleared, and the swap then puts the cleared black
        // frame on screen before the game draws anything.
        GLbitfield buffers = GL_COLOR_BUFFER_BIT;
        if (state.mDepthBits != 0) {
            buffers |= GL_DEPTH_BUFFER_BIT;
        }
        if (state.mStencilBits != 0) {
            buffers |= GL_STENCIL_BUFFER_BIT;
        }
        glClear(buffers);
        SDL_GL_SwapWindow(window_);
        // Apply leaves no context current; Present asks for this one again before it swaps.
        MakeContextCurrent(GLContextRef{});
        g_log.Info("done.");
    }

    void GiveBack(const Tarsk::ScreenState& now) override
    {
        if (window_ == nullptr) {
            return;
        }
        // Hidden but not destroyed: window and context survive, and the next Apply shows them
        // again without calling Make.
        SDL_HideWindow(window_);
        if (now.mFullscreen != 0) {
            SDL_SetWindowFullscreen(window_, 0);
        }
    }

    void Close() override
    {
        if (context_ != nullptr) {
            ForgetMainContext();
            // The context is unbound before it is deleted, and deleted before the window it draws
            // to.
            MakeContextCurrent(GLContextRef{});
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }

    void Present() override
    {
        if (window_ == nullptr) {
            return;
        }
        EnsureContextCurrent(GLContextRef{context_, window_});
        SDL_GL_SwapWindow(window_);
    }

    void Raise() override
    {
        if (window_ != nullptr) {
            SDL_RaiseWindow(window_);
        }
    }

    SDL_Window* Window() override { return window_; }

    std::optional<Windows::RECT> ContentRect() override
    {
        if (window_ == nullptr) {
            return std::nullopt;
        }
        int wide = 0;
        int high = 0;
        SDL_GetWindowSize(window_, &wide, &high);
        // Relative to the window itself, so the corner is always 0, 0; FrameRect gives screen
        // positions instead.
        return Windows::RECT{0, 0, wide, high};
    }

    std::optional<Windows::RECT> FrameRect() override
    {
        if (window_ == nullptr) {
            return std::nullopt;
        }
        int x = 0;
        int y = 0;
        int wide = 0;
        int high = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &wide, &high);
        // Right and bottom are position plus size: a window at 100, 50 of 800 by 600 gives 100,
        // 50, 900, 650.
        return Windows::RECT{x, y, x + wide, y + high};
    }

private:
    void Make(const Tarsk::ScreenState& state, int display)
    {
        g_log.Info("creating window...");
        SetAttributes(state);
        const std::string title = Tarsk::LocalizedString("GameWrapper", "windTitle", "");
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                   SDL_WINDOWPOS_CENTERED_DISPLAY(display), state.mWide, state.mHigh,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) {
            Fail("Unable to find a pixel format matching these specifications.", -1, __LINE__);
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) {
            // Without a context the window goes too, so a non-null window_ between calls means
            // context_ is also set. Apply relies on this when it tests only window_.
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            Fail("Unable to create an OpenGL context.", -1, __LINE__);
        }
        GetGLVersion(GLContextRef{context_, window_});
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

} // namespace

namespace Tarsk {

std::unique_ptr<DisplayDevice> MakeSdlDisplayDevice()
{
    return std::make_unique<SdlDisplayDevice>();
}

} // namespace Tarsk
