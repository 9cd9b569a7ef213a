/** @file PollEventsDaily.h The console's switch that lets the daily pass test scripted events every few days. */
#pragma once

/// The switch "pollEventsDaily": 0 at start; the console's "eureka" toggles it
/// outside multiplayer games. While it is set the shortest mean time to happen is 4
/// days instead of 1440, so that the daily pass tests every event almost daily.
int GetPollEventsDaily();
void SetPollEventsDaily(int value);
