/** @file CAIStats.cpp The one set of counts of the computer countries' doings. */
#include "ai/CAIStats.h"

CAIStats& GetAIStats()
{
    static CAIStats stats;
    return stats;
}
