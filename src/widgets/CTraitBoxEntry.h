/** @file CTraitBoxEntry.h A trait's icon in an overlap box, named and described by the trait it shows. */
#pragma once

#include "data/CList.h"
#include "widgets/CBoxEntry.h"

#include <memory>

class CCharacter;
class CTraitType;

/// The icon is a frame of the one strip of trait icons, in trait-index order; the
/// frame shown is the trait the entry stands for, and its texts are read from it.
class CTraitBoxEntry : public CBoxEntry {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\traits.bmp";
    /// Icons in the strip, one per trait.
    static constexpr std::int32_t kIconCount = 72;

    explicit CTraitBoxEntry(const CTraitType& trait);
    ~CTraitBoxEntry() override;

    /// 0: a click on a trait does nothing.
    int HandleEvent(CTQEvent* event) override;
    CSprite* GetDrawable() override;
    /// The trait's name; null when the trait table does not hold the trait.
    const char* GetTooltip(CPoint point) override;
    /// The trait's description; null when the trait table does not hold the trait.
    const char* GetDropDownText(CPoint point) override;

private:
    /// The trait of the frame shown.
    const CTraitType* Trait() const;

    std::unique_ptr<CSprite> icon_;
};

/// One entry for each trait the character holds, in trait-index order.
CList<CBoxEntry*> MakeTraitBoxEntries(const CCharacter& character);
