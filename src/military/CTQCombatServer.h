/** @file CTQCombatServer.h The host's one opener and closer of battles. */
#pragma once

class CTQEvent;

/// Stand-in until the battles arrive: the game makes and deletes it, and the global
/// data installs it on its host channel.
class CTQCombatServer {
public:
    virtual ~CTQCombatServer() = default;
    /// Takes nothing yet.
    virtual int HandleEvent(CTQEvent*) { return 0; }
};

/// The game object, which keeps the server, stands above the armies: the global data
/// installs the server when the game makes it and removes it (null) before it goes.
void SetInstalledCombatServer(CTQCombatServer* server);
/// The installed server; null while no game runs.
CTQCombatServer* GetInstalledCombatServer();
