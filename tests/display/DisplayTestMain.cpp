/** @file DisplayTestMain.cpp The display tests' entry: one connection to the X server for the whole run, the graphics libraries kept loaded. */
#include <SDL.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

/// The libraries that SDL and Mesa open and close again as windows and contexts come and
/// go. Kept loaded, they are still there when LeakSanitizer looks at the leaks at exit and
/// the suppressions can name them.
constexpr const char* kKeptLibraries[] = {
    BRANNOCH_MESA_DRIVER, "libGLX_mesa.so.0", "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6",
    "libXrandr.so.2", "libXss.so.1", "libXinerama.so.1", "libXxf86vm.so.1", "libdbus-1.so.3",
};

} // namespace

int main(int argc, char** argv)
{
    for (const char* library : kKeptLibraries) {
        // A library this system lacks is not opened later either.
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
    // The virtual server starts afresh whenever its last client leaves, and refuses
    // connections meanwhile: the video stays up from here to the end, so the tests' own
    // starts and stops only nest. Only X will do: another driver would draw nowhere the
    // tests can look.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "The display tests need an X server: %s\n", SDL_GetError());
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}
