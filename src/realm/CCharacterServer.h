/** @file CCharacterServer.h The character server: the lists of every character and every dynasty of the game. */
#pragma once

#include "data/CIndexedList.h"
#include "data/CList.h"
#include "realm/CCourtIndex.h"

#include <span>

class CCharacter;
class CDynasty;
class CScriptReader;
class CTQEvent;

/// The list of all characters, which the global data walks every day and locks while
/// it purges the dead. Characters are appended as they are born or made and stay
/// listed after their death until the purge; the daily walk of the living looks at
/// each of the dead once. The server owns the characters listed: those still listed go
/// with it.
///
/// It also owns every dynasty, in the order the scenario gave them. One server exists
/// per game: from its making to its end it is the server the scenario's dynasties go
/// to and new characters take their dynasties from.
///
/// On the authoritative machine it is the one authority over changes to characters:
/// the requests addressed to its id {2, 10} are checked here and turned into the
/// events that every machine's characters then apply. Whoever makes it installs its
/// handler on that channel and its walk of the living in the router, and removes both
/// when it goes.
class CCharacterServer {
public:
    CCharacterServer();
    ~CCharacterServer();

    CCharacterServer(const CCharacterServer&) = delete;
    CCharacterServer& operator=(const CCharacterServer&) = delete;

    /// The server of the running game; null while there is none.
    static CCharacterServer* GetCurrent();

    /// Walked, and purged of the forgotten dead, here; appended to by AddCharacter only,
    /// so that the courts follow.
    CIndexedList<CCharacter*>& GetCharacters() { return characters_; }
    /// Appends the character to the list, which owns him from now on, and enters him at
    /// his court.
    void AddCharacter(CCharacter* character);
    /// The listed characters by their courts; a character deleted leaves it.
    const CCourtIndex& GetCourts() const { return courts_; }

    /// A request, on the authoritative machine only: checked against the characters as
    /// they stand and, when it passes, turned into the event of its type for the
    /// character (or country) concerned, queued or run at once for every machine. A
    /// request that fails its check, names what does not exist or carries a value
    /// outside its range is dropped; from another machine only what a player's own
    /// actions post is taken (see CharacterRequestTrust). 0.
    int HandleEvent(CTQEvent* event);
    CList<CDynasty*>& GetDynasties() { return dynasties_; }

private:
    /// The scenario's dynasty section: a dynasty whose block reads is kept.
    static int ReadDynastyBlock(CScriptReader& reader);

    CCourtIndex courts_;
    CIndexedList<CCharacter*> characters_;
    CList<CDynasty*> dynasties_;
};

/// Hands the event to every living character of the table, in order. 0.
int SendEventToAllCharacters(CTQEvent* event, std::span<CCharacter* const> living);
