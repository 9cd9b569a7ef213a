/** @file QueuePointerMove.h The pointer's place queued as a mouse move for a page just built. */
#pragma once

/// Queues a mouse move to the pointer's current place, addressed to the system, so that
/// the buttons of a new page see where the pointer stands before the player moves it.
void QueuePointerMove();
