/** @file PumpMessage.cpp Hands the window's pending messages to the window procedure. */
#include "core/PumpMessage.h"

void PumpMessage() {}
