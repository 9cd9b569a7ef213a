/** @file SessionConnected.h Whether a connected network session links this machine to others. */
#pragma once

/// Answers whether a network session exists and is connected.
using SessionConnectedQuery = bool (*)();

/// The network session installs its answer when it is created and removes it (null)
/// when it goes; with none installed there is no session.
void SetSessionConnectedQuery(SessionConnectedQuery query);

/// True only while a network session exists and is connected.
bool IsSessionConnected();
