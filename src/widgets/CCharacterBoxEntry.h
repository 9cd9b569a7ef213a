/** @file CCharacterBoxEntry.h A character's portrait in an overlap box, which opens his window when clicked. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CBoxEntry.h"

#include <memory>
#include <string>

class CPortrait;

/// Keeps the character by id only, so the entry never holds a dangling pointer; its
/// portrait is made once, for the character the id named then.
class CCharacterBoxEntry : public CBoxEntry {
public:
    /// With a portrait when the id names a character; without one (nothing to show)
    /// otherwise.
    explicit CCharacterBoxEntry(CTQID id);
    ~CCharacterBoxEntry() override;

    /// The portrait's answer; a click completed on it opens the character window on him.
    int HandleEvent(CTQEvent* event) override;
    CSprite* GetDrawable() override;
    /// His name, without his dynasty; null once the id no longer resolves.
    const char* GetTooltip(CPoint point) override;
    /// His full description; null once the id no longer resolves.
    const char* GetDropDownText(CPoint point) override;

    CTQID GetCharacterId() const { return id_; }

private:
    CTQID id_;
    std::unique_ptr<CPortrait> portrait_;
    std::string text_; ///< the last text handed out
};
