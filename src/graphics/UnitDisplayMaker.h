/** @file UnitDisplayMaker.h The display's figures and bars behind the game's unit display. */
#pragma once

/// Lets the armies, constructions, ports and the global data make the display's unit
/// figures and bars, and makes the bars' colour table. Once at start-up, after the
/// video; `SetUnitDisplayMaker({})` takes it back. The arrows have a maker of their own.
void InstallUnitDisplay();
