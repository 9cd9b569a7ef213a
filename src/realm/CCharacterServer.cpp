/** @file CCharacterServer.cpp The character server's list of characters. */
#include "realm/CCharacterServer.h"

#include "realm/CCharacter.h"

CCharacterServer::~CCharacterServer()
{
    characters_.Unlock();
    for (CCharacter* character : characters_) {
        delete character;
    }
}
