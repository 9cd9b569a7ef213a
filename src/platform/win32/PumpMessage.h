/** @file PumpMessage.h Hands the window's pending messages to the window procedure. */
#pragma once

/// Keeps the window answering during long loads. Until the platform's message queue
/// exists there are no messages, so it returns at once.
void PumpMessage();
