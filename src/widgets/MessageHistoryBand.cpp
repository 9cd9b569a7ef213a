/** @file MessageHistoryBand.cpp The game's message history as the interface finds it. */
#include "widgets/MessageHistoryBand.h"

namespace {
MessageHistoryBand* g_history = nullptr;
}

void SetMessageHistoryBand(MessageHistoryBand* history)
{
    g_history = history;
}

MessageHistoryBand* GetMessageHistoryBand()
{
    return g_history;
}
