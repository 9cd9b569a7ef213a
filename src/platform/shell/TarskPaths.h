/** @file TarskPaths.h Where the application lies on disk. */
#pragma once

#include <string>

namespace Tarsk {

/// The folder that holds the executable, ending in "/".
std::string GetApplicationFolder();

} // namespace Tarsk
