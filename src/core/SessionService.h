/** @file SessionService.h Time for the network session during a long load. */
#pragma once

/// A long load (the province list, the adjacency) lets the session send and receive
/// its queued packets now and then, so that the other machines do not take this one
/// for lost. The session stands above the game state: it installs its service when it
/// is made and removes it (null) when it goes.
using SessionServiceCall = void (*)();
void SetSessionService(SessionServiceCall service);
/// Runs the installed service; nothing while no session exists.
void ServiceSession();
