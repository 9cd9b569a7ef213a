/** @file CurrentDeviceContext.h The context of the display's current Direct3D device, which the surfaces' storage rule asks for. */
#pragma once

#include "platform/shell/GLContextRef.h"

#include <functional>

namespace Tarsk {

/// Fills in the current device's context and answers true, or answers false while there
/// is no device. The device code installs it; until then there is none.
using CurrentDeviceContextQuery = std::function<bool(GLContextRef& context)>;

/// Installs the query (an empty one: no device) and returns the one it replaces.
CurrentDeviceContextQuery SetCurrentDeviceContextQuery(CurrentDeviceContextQuery query);
/// Asks the installed query; false when none is installed.
bool GetCurrentDeviceContext(GLContextRef& context);

} // namespace Tarsk
