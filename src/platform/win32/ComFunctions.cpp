/** @file ComFunctions.cpp COM's start-up and shutdown: nothing to do where no COM runs. */
#include "platform/win32/ComFunctions.h"

namespace Windows {

HRESULT CoInitialize(void*)
{
    return 0;
}

void CoUninitialize() {}

} // namespace Windows
