/** @file PumpMessage.cpp Hands the window's pending messages to the window procedure. */
#include "platform/win32/PumpMessage.h"

void PumpMessage() {}
