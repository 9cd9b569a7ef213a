/** @file XErrorExit.cpp The end of the program when the X server fails it. */
#include "platform/shell/XErrorExit.h"

#include "platform/shell/LogChannel.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Sends both kinds of Xlib failure, a refused request and a lost connection, through one log line
// into an end of the process that runs no exit handlers.
TARSK_FILE_LOG_CHANNEL(g_log);

[[noreturn]] void EndOnXError()
{
    // _Exit need not flush the C streams, so buffered output is written first or it could be lost.
    std::fflush(nullptr);
    std::_Exit(1);
}

int OnXError(Display* display, XErrorEvent* error)
{
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof(text));
    g_log.Error("The X server refused request %d: %s; the program ends", static_cast<int>(error->request_code), text);
    EndOnXError();
}

int OnXIOError(Display*)
{
    g_log.Error("The connection to the X server is lost; the program ends");
    EndOnXError();
}

} // namespace

namespace Tarsk {

void EndOnXServerErrors()
{
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXIOError);
}

} // namespace Tarsk
