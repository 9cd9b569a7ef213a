/** @file TarskAssert.cpp The platform layer's assertion report. */
#include "platform/shell/TarskAssert.h"

#include <cstdio>
#include <cstring>

namespace Tarsk {

void ReportAssert(const char* expression, const char* file, int line)
{
    const char* slash = file ? std::strrchr(file, '/') : nullptr;
    const char* name = slash ? slash + 1 : (file ? file : "");
    // The assertion channel is standard error until the platform's logging arrives.
    std::fprintf(stderr, "Assert [ERROR] %s (%s:%d)\n", expression ? expression : "", name, line);
}

} // namespace Tarsk
