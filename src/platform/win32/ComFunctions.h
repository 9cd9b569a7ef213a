/** @file ComFunctions.h COM's start-up and shutdown: nothing to do where no COM runs. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

/// 0 (S_OK).
HRESULT CoInitialize(void* reserved);
void CoUninitialize();

} // namespace Windows
