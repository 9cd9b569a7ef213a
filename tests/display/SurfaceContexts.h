/** @file SurfaceContexts.h Two OpenGL contexts of a hidden window, for the surfaces' textures; none current afterwards. */
#pragma once

#include "platform/shell/CardSettings.h"
#include "platform/shell/GLContextRef.h"
#include "support/TempPreferences.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

/// Starts the video, opens a hidden window with two compatibility contexts that share
/// nothing, makes the first current and catches the log lines; the card settings start
/// unbound. Surfaces must be released before the fixture ends.
class SurfaceContexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        window_ = SDL_CreateWindow("surfaces", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        for (GLContextRef& context : contexts_) {
            SDL_GLContext made = SDL_GL_CreateContext(window_);
            ASSERT_NE(made, nullptr) << SDL_GetError();
            MakeContextRef(context, made, window_);
        }
        MakeContextCurrent(contexts_[0]);
        Tarsk::CardSettings::Shared() = Tarsk::CardSettings();
    }
    void TearDown() override
    {
        MakeContextCurrent(GLContextRef{});
        for (GLContextRef& context : contexts_) {
            if (context.context != nullptr) {
                SDL_GL_DeleteContext(context.context);
            }
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        Tarsk::CardSettings::Shared() = Tarsk::CardSettings();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The lines of the OpenGL error check.
    std::vector<std::string> GLErrorLines()
    {
        std::vector<std::string> errors;
        for (const std::string& line : prefs_.AllLines()) {
            if (line.find("gl has err") != std::string::npos) {
                errors.push_back(line);
            }
        }
        return errors;
    }

    /// The lines of the OpenGL error check as one text, empty when there were none.
    std::string GLErrors()
    {
        std::string text;
        for (const std::string& line : GLErrorLines()) {
            text += line + "\n";
        }
        return text;
    }

    TempPreferences prefs_;
    SDL_Window* window_ = nullptr;
    GLContextRef contexts_[2];
};

/// The bound texture's level 0 of the target, read in the format and type.
template <typename T>
std::vector<T> ReadTexture(GLenum target, GLenum format, GLenum type, std::size_t count)
{
    std::vector<T> read(count);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(target, 0, format, type, read.data());
    return read;
}
