/** @file PollEventsDaily.cpp The console's switch of the daily pass. */
#include "script/PollEventsDaily.h"

namespace {

int pollEventsDaily = 0;

} // namespace

int GetPollEventsDaily()
{
    return pollEventsDaily;
}

void SetPollEventsDaily(int value)
{
    pollEventsDaily = value;
}
