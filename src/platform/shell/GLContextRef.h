/** @file GLContextRef.h Naming an OpenGL context, making it current only when needed, and the main rendering context. */
#pragma once

#include <SDL.h>

/// An OpenGL context and the window it is made current on. Empty when both are null.
struct GLContextRef {
    SDL_GLContext context = nullptr;
    SDL_Window* window = nullptr;

    bool Empty() const { return context == nullptr && window == nullptr; }
    bool operator==(const GLContextRef&) const = default;
};

/// ref := {context, window}.
void MakeContextRef(GLContextRef& ref, SDL_GLContext context, SDL_Window* window);
/// ref := the main rendering context (empty until the window makes its context).
void GetMainContextRef(GLContextRef& ref);
/// The contexts current now, with the window taken from the record of the last
/// MakeContextCurrent when its context is the current one: what restores this state later.
void GetCurrentContextRef(GLContextRef& ref);
/// Makes the context current on its window (an empty one: none current) and records it.
void MakeContextCurrent(const GLContextRef& ref);
/// MakeContextCurrent unless the reference is the one recorded: every switch goes through
/// here, so the record is the truth and asking the system is saved.
void EnsureContextCurrent(const GLContextRef& ref);
void EnsureMainContextCurrent();
/// Takes the reference as the main rendering context and logs its OpenGL version; the
/// context current before stays current.
void GetGLVersion(const GLContextRef& ref);
/// Forgets the main rendering context (the window released it).
void ForgetMainContext();

/// Reports the OpenGL errors pending, one line for the first ("gl has err %s (0x%05X) from %s
/// (%s:%d)") and one for each further ("... and %s (0x%05X)"); answers the first code, 0
/// when none. GL_INVALID_OPERATION alone is no error: it is what a check between glBegin
/// and glEnd reads.
unsigned CheckGLError(const char* where, const char* sourcePath, int line);
