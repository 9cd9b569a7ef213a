/** @file CCharacterServer.h The character server: the list of every character of the game. */
#pragma once

#include "data/CIndexedList.h"

class CCharacter;

/// Stand-in until the characters arrive: the list of all characters, which the global
/// data walks every day and locks while it purges the dead. Characters are appended as
/// they are born or made and stay listed after their death until the purge; the daily
/// walk of the living looks at each of the dead once. The server owns the characters
/// listed: those still listed go with it.
class CCharacterServer {
public:
    CCharacterServer() = default;
    ~CCharacterServer();

    CCharacterServer(const CCharacterServer&) = delete;
    CCharacterServer& operator=(const CCharacterServer&) = delete;

    CIndexedList<CCharacter*>& GetCharacters() { return characters_; }

private:
    CIndexedList<CCharacter*> characters_;
};
