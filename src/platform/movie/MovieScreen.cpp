/** @file MovieScreen.cpp A movie's picture drawn with OpenGL in the game window's own context. */
#define GL_GLEXT_PROTOTYPES 1
#include "platform/movie/MovieScreen.h"

#include "platform/shell/GLContextRef.h"
#include "platform/shell/GameWindowWrapper.h"

#include <SDL_opengl.h>

namespace Tarsk {

SDL_Point MoviePictureOrigin(int windowWidth, int windowHeight, int width, int height)
{
    return SDL_Point{static_cast<int>(static_cast<float>(windowWidth) / 2.0F - static_cast<float>(width) / 2.0F),
                     static_cast<int>(static_cast<float>(windowHeight) / 2.0F - static_cast<float>(height) / 2.0F)};
}

void ShowMoviePicture(SDL_Window* window, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    // The game window's context, whichever the game had current: it gets its own back.
    GLContextRef previous;
    GetCurrentContextRef(previous);
    EnsureMainContextCurrent();
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GL_GetDrawableSize(window, &windowWidth, &windowHeight);
    const SDL_Point origin = MoviePictureOrigin(windowWidth, windowHeight, width, height);
    // The game's drawing state (scissor, blending, tests, masks, textures, its pixel
    // unpacking) is the game's: whatever the movie changes is put back.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // From the picture's top left downward: OpenGL counts window rows from the bottom.
    glWindowPos2i(origin.x, windowHeight - origin.y);
    glPixelZoom(1.0F, -1.0F);
    glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPopClientAttrib();
    glPopAttrib();
    PresentFrame();
    EnsureContextCurrent(previous);
}

} // namespace Tarsk
