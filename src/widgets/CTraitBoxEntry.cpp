/** @file CTraitBoxEntry.cpp A trait's icon in an overlap box. */
#include "widgets/CTraitBoxEntry.h"

#include "graphics/CSprite.h"
#include "realm/CCharacter.h"
#include "realm/CTraitType.h"
#include "realm/TraitTable.h"

CTraitBoxEntry::CTraitBoxEntry(const CTraitType& trait) : icon_(std::make_unique<CSprite>(kIconFile))
{
    icon_->SetFrameCount(kIconCount);
    // Only the frame number is kept, not the trait itself; Trait() looks the trait up again from
    // it, so setting another frame would change both texts as well.
    icon_->SetFrame(trait.GetIndex());
}

CTraitBoxEntry::~CTraitBoxEntry() = default;

int CTraitBoxEntry::HandleEvent(CTQEvent*)
{
    return kBoxEntryNotMine;
}

CSprite* CTraitBoxEntry::GetDrawable()
{
    return icon_.get();
}

const CTraitType* CTraitBoxEntry::Trait() const
{
    return GetTraitType(icon_->GetFrame());
}

const char* CTraitBoxEntry::GetTooltip(CPoint)
{
    const CTraitType* trait = Trait();
    return trait != nullptr ? trait->GetName() : nullptr;
}

const char* CTraitBoxEntry::GetDropDownText(CPoint)
{
    const CTraitType* trait = Trait();
    return trait != nullptr ? trait->GetDescription() : nullptr;
}

CList<CBoxEntry*> MakeTraitBoxEntries(const CCharacter& character)
{
    CList<CBoxEntry*> entries;
    // Walking the indexes, not the character's own traits, gives the order. An index without a
    // trait type is passed over, since the entry's constructor needs a real one.
    for (int index = 0; index < CTraitBoxEntry::kIconCount; ++index) {
        const CTraitType* trait = GetTraitType(index);
        if (trait != nullptr && character.GetTraits().HasTrait(index)) {
            // The entries are made with new and nothing here deletes them, so that falls to
            // whoever takes the list.
            entries.AddTail(new CTraitBoxEntry(*trait));
        }
    }
    return entries;
}
