/** @file NetEventLock.cpp The lock around sending and rebuilding game events. */
#include "events/NetEventLock.h"

Windows::CRITICAL_SECTION NetEventLock;
