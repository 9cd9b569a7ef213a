/** @file CTQUnitServer.h The host's one decider of marches and of the monthly attrition. */
#pragma once

class CTQEvent;

/// Stand-in until the marches arrive: the game makes and deletes it, and the global
/// data installs it on its host channel.
class CTQUnitServer {
public:
    virtual ~CTQUnitServer() = default;
    /// Takes nothing yet.
    virtual int HandleEvent(CTQEvent*) { return 0; }
};

/// The game object, which keeps the server, stands above the armies: the global data
/// installs the server when the game makes it and removes it (null) before it goes.
void SetInstalledUnitServer(CTQUnitServer* server);
/// The installed server; null while no game runs.
CTQUnitServer* GetInstalledUnitServer();
