/** @file PumpMessage.cpp Serves one waiting window message during long loads. */
#include "platform/win32/PumpMessage.h"

#include "platform/win32/MessageQueue.h"

Windows::LRESULT PumpMessage()
{
    Windows::MSG message;
    if (Windows::PeekMessage(&message, nullptr, 0, 0, 0) == 0) {
        return 0;
    }
    if (Windows::GetMessage(&message, nullptr, 0, 0) == 0) {
        return 0;
    }
    Windows::TranslateMessage(&message);
    return Windows::DispatchMessage(&message);
}
