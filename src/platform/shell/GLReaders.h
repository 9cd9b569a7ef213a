/** @file GLReaders.h Where the kit reads OpenGL's error flags and strings, so that tests can play a driver. */
#pragma once

#include <GL/gl.h>

namespace Tarsk {

using GLErrorReader = GLenum (*)();
using GLStringReader = const char* (*)(GLenum name);

/// glGetError, or the reader a test installed.
GLenum ReadGLError();
/// glGetString as text (null when the driver has none), or the reader a test installed.
const char* ReadGLString(GLenum name);
/// Installs readers; null puts back OpenGL's own.
void SetGLReaders(GLErrorReader errors, GLStringReader strings);

} // namespace Tarsk
