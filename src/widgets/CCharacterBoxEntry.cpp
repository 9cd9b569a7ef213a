/** @file CCharacterBoxEntry.cpp A character's portrait in an overlap box. */
#include "widgets/CCharacterBoxEntry.h"

#include "core/CRef.h"
#include "graphics/CPortrait.h"
#include "realm/CCharacter.h"
#include "widgets/CharacterWindowOpener.h"

// Ties a character's id to a portrait made once in the constructor. Input goes to that portrait,
// while each text request resolves the id again, so the texts turn null once the character is gone
// even though the portrait is still held.
CCharacterBoxEntry::CCharacterBoxEntry(CTQID id) : id_(id)
{
    if (CCharacter* character = CRef<CCharacter>(id_).Get()) {
        portrait_ = std::make_unique<CPortrait>(*character);
    }
}

CCharacterBoxEntry::~CCharacterBoxEntry() = default;

int CCharacterBoxEntry::HandleEvent(CTQEvent* event)
{
    if (portrait_ == nullptr) {
        return kBoxEntryNotMine;
    }
    const int answer = portrait_->HandleEvent(event);
    // Read only after the portrait has handled the event, so that the flag reflects this event.
    if (portrait_->WasReleased()) {
        if (CCharacter* character = portrait_->GetCharacter()) {
            OpenCharacterWindow(*character);
        }
    }
    return answer;
}

CSprite* CCharacterBoxEntry::GetDrawable()
{
    return portrait_.get();
}

const char* CCharacterBoxEntry::GetTooltip(CPoint)
{
    const CCharacter* character = CRef<CCharacter>(id_).Get();
    return character != nullptr ? character->GetName() : nullptr;
}

const char* CCharacterBoxEntry::GetDropDownText(CPoint)
{
    CCharacter* character = CRef<CCharacter>(id_).Get();
    if (character == nullptr) {
        return nullptr;
    }
    // The member keeps the characters alive after the return; the next call replaces them, so the
    // pointer must not be kept across calls.
    text_ = character->GetTooltipText();
    return text_.c_str();
}
