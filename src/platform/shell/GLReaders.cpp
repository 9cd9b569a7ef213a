/** @file GLReaders.cpp OpenGL's error flags and strings, or a test's. */
#include "platform/shell/GLReaders.h"

namespace {

GLenum DriverError()
{
    return glGetError();
}

const char* DriverString(GLenum name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

Tarsk::GLErrorReader g_errors = DriverError;
Tarsk::GLStringReader g_strings = DriverString;

} // namespace

namespace Tarsk {

GLenum ReadGLError()
{
    return g_errors();
}

const char* ReadGLString(GLenum name)
{
    return g_strings(name);
}

void SetGLReaders(GLErrorReader errors, GLStringReader strings)
{
    g_errors = errors != nullptr ? errors : DriverError;
    g_strings = strings != nullptr ? strings : DriverString;
}

} // namespace Tarsk
