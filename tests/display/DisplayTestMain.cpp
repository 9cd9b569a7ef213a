/** @file DisplayTestMain.cpp The display tests' entry: one connection to the X server for the whole run, the graphics libraries kept loaded. */
#include "support/KeptGraphicsLibraries.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    KeepGraphicsLibrariesLoaded(BRANNOCH_MESA_DRIVER);
    // The virtual server starts afresh whenever its last client leaves, and refuses
    // connections meanwhile: the video stays up from here to the end, so the tests' own
    // starts and stops only nest. Only X will do: another driver would draw nowhere the
    // tests can look.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The program's start-up opens the sound: on a test machine there is no card to open.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "The display tests need an X server: %s\n", SDL_GetError());
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}
