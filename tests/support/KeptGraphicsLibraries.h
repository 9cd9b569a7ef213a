/** @file KeptGraphicsLibraries.h Keeps the graphics stack's libraries loaded to the end of a program that draws. */
#pragma once

#include <dlfcn.h>

/// Opens, never to close, the libraries that SDL and Mesa open and close again as windows
/// and contexts come and go (mesaDriver: the path of Mesa's driver). Kept loaded, they are
/// still there when LeakSanitizer looks at the leaks at exit, and its suppressions can name
/// them. A library this system lacks is not opened later either.
inline void KeepGraphicsLibrariesLoaded(const char* mesaDriver)
{
    const char* const libraries[] = {
        mesaDriver,          "libGLX_mesa.so.0", "libX11.so.6",     "libXext.so.6",
        "libXcursor.so.1",   "libXi.so.6",       "libXrandr.so.2",  "libXss.so.1",
        "libXinerama.so.1",  "libXxf86vm.so.1",  "libdbus-1.so.3",
    };
    for (const char* library : libraries) {
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
}
