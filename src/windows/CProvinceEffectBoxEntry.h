/** @file CProvinceEffectBoxEntry.h A province effect in the province window's row of effect icons. */
#pragma once

#include "graphics/CSprite.h"
#include "widgets/CBoxEntry.h"

#include <string>

class CProvinceEffectType;

/// The effect's icon, the frame of its index in the strip of 15; the entry finds its
/// effect again from the frame. It takes no input.
class CProvinceEffectBoxEntry : public CBoxEntry {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\province_modifier_icons.bmp";

    explicit CProvinceEffectBoxEntry(const CProvinceEffectType& effect);

    int HandleEvent(CTQEvent*) override { return kBoxEntryNotMine; }
    CSprite* GetDrawable() override { return &icon_; }
    /// The effect's name, a line end, then what its modifier changes; valid until the
    /// entry's next text.
    const char* GetTooltip(CPoint point) override;
    /// The effect's explanation.
    const char* GetDropDownText(CPoint point) override;

private:
    /// The effect of the frame shown; null for a frame outside the effects.
    const CProvinceEffectType* GetEffect() const;

    CSprite icon_;
    std::string text_;
};
