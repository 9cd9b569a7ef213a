/** @file DisplayTestMain.cpp The display tests' entry: keeps the graphics libraries loaded to the end. */
#include <gtest/gtest.h>

#include <dlfcn.h>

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
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
