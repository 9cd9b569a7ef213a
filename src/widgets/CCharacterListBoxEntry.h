/** @file CCharacterListBoxEntry.h A character's line in a list box: a small portrait, his name and his title or court position. */
#pragma once

#include "core/CPoint.h"
#include "data/CTQID.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <string>

class CCharacter;

/// Keeps the character by id only, so a line never holds a dangling pointer: once the id
/// no longer resolves the line draws nothing and has no tooltip. The portrait is composed
/// anew at every draw, so it always shows him as he is now.
class CCharacterListBoxEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kWidth = 200;
    static constexpr std::int32_t kHeight = 32;
    static constexpr const char* kNameFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr const char* kLineFont = "gfx\\fonts\\proforma12.bmp";

    /// The line of the character; of nobody for null.
    explicit CCharacterListBoxEntry(CCharacter* character);

    /// The portrait, his name with his dynasty and, below it, his primary title's full
    /// name or else his court position, white or, under the pointer, light tan. 0.
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;
    /// His portrait's tooltip text; null once the id no longer resolves.
    virtual const char* GetTooltip(CPoint point);
    /// Null: a line has no long text.
    virtual const char* GetDropDownText(CPoint point);

    /// The character of the line while his id resolves, else null.
    CCharacter* GetCharacter() const;
    CTQID GetCharacterId() const { return id_; }

private:
    CTQID id_;
    std::string tooltip_; ///< the last tooltip handed out
};
