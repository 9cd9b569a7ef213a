/** @file CClaimIconBoxEntry.h A claim in an overlap box: one picture of the claimed title's holder with the title's arms over his lower right quarter. */
#pragma once

#include "data/CList.h"
#include "data/CTQID.h"
#include "widgets/CBoxEntry.h"

#include <memory>

class CCharacter;
class CSprite;

/// The holder's portrait and the title's coat of arms composed once, when the entry is
/// made, into a picture of its own: 192 x 192 at full size. A title nobody holds gives
/// its arms alone; an id that names no claim, no picture. It takes no input.
class CClaimIconBoxEntry : public CBoxEntry {
public:
    explicit CClaimIconBoxEntry(CTQID claimId);
    ~CClaimIconBoxEntry() override;

    int HandleEvent(CTQEvent*) override { return kBoxEntryNotMine; }
    CSprite* GetDrawable() override { return picture_.get(); }
    /// "CLAIM_INFO_IRO" with the title's name and the holder's full name, in one text
    /// that the next entry's tooltip overwrites; null for a claim gone or a title
    /// nobody holds.
    const char* GetTooltip(CPoint point) override;
    const char* GetDropDownText(CPoint) override { return nullptr; }

private:
    std::unique_ptr<CSprite> picture_;
    CTQID claimId_;
};

/// One entry for each of the character's claims that still names a claim, in his list's order.
CList<CBoxEntry*> MakeClaimIconBoxEntries(const CCharacter& character);
