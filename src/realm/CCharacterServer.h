/** @file CCharacterServer.h The character server: the list of every character of the game. */
#pragma once

#include "data/CList.h"

class CCharacter;

/// Stand-in until the characters arrive: the list of all characters, which the global
/// data walks every day and locks while it purges the dead. The server owns the
/// characters listed: those still listed go with it.
class CCharacterServer {
public:
    CCharacterServer() = default;
    ~CCharacterServer();

    CCharacterServer(const CCharacterServer&) = delete;
    CCharacterServer& operator=(const CCharacterServer&) = delete;

    CList<CCharacter*>& GetCharacters() { return characters_; }

private:
    CList<CCharacter*> characters_;
};
