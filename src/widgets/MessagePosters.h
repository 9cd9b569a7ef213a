/** @file MessagePosters.h The provinces', characters' and countries' messages handed to the message handler. */
#pragma once

/// Installs the posters of the three lower layers, each posting a message by its type's
/// posting operation; called once at start-up.
void InstallMessagePosters();
/// Removes them again: messages are dropped.
void RemoveMessagePosters();
