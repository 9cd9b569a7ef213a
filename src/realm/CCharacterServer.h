/** @file CCharacterServer.h The character server: the lists of every character and every dynasty of the game. */
#pragma once

#include "data/CIndexedList.h"
#include "data/CList.h"

class CCharacter;
class CDynasty;
class CScriptReader;

/// Stand-in until the characters arrive: the list of all characters, which the global
/// data walks every day and locks while it purges the dead. Characters are appended as
/// they are born or made and stay listed after their death until the purge; the daily
/// walk of the living looks at each of the dead once. The server owns the characters
/// listed: those still listed go with it.
///
/// It also owns every dynasty, in the order the scenario gave them. One server exists
/// per game: from its making to its end it is the server the scenario's dynasties go
/// to and new characters take their dynasties from.
class CCharacterServer {
public:
    CCharacterServer();
    ~CCharacterServer();

    CCharacterServer(const CCharacterServer&) = delete;
    CCharacterServer& operator=(const CCharacterServer&) = delete;

    /// The server of the running game; null while there is none.
    static CCharacterServer* GetCurrent();

    CIndexedList<CCharacter*>& GetCharacters() { return characters_; }
    CList<CDynasty*>& GetDynasties() { return dynasties_; }

private:
    /// The scenario's dynasty section: a dynasty whose block reads is kept.
    static int ReadDynastyBlock(CScriptReader& reader);

    CIndexedList<CCharacter*> characters_;
    CList<CDynasty*> dynasties_;
};
