/** @file OptionsPageInput.cpp The open options page's input handler. */
#include "widgets/OptionsPageInput.h"

#include <utility>

namespace {
EventHook g_handler;
}

void SetOptionsPageInput(EventHook handler)
{
    g_handler = std::move(handler);
}

const EventHook& GetOptionsPageInput()
{
    return g_handler;
}
