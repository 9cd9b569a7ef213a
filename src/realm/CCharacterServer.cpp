/** @file CCharacterServer.cpp The character server's lists of characters and dynasties. */
#include "realm/CCharacterServer.h"

#include "data/CScriptReader.h"
#include "realm/CCharacter.h"
#include "realm/CDynasty.h"

#include <memory>

namespace {

CCharacterServer* current = nullptr;

} // namespace

CCharacterServer::CCharacterServer()
{
    current = this;
    SetDynastyBlockReader(&CCharacterServer::ReadDynastyBlock);
}

CCharacterServer::~CCharacterServer()
{
    if (current == this) {
        current = nullptr;
        SetDynastyBlockReader(nullptr);
    }
    characters_.Unlock();
    for (CCharacter* character : characters_) {
        delete character;
    }
    for (CDynasty* dynasty : dynasties_) {
        delete dynasty;
    }
}

CCharacterServer* CCharacterServer::GetCurrent()
{
    return current;
}

int CCharacterServer::ReadDynastyBlock(CScriptReader& reader)
{
    auto dynasty = std::make_unique<CDynasty>();
    const int result = dynasty->Read(reader);
    if (result == 0) {
        current->dynasties_.AddTail(dynasty.release());
    }
    return result;
}
