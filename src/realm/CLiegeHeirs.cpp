/** @file CLiegeHeirs.cpp Finding a liege's heirs once for a pass over his vassals. */
#include "realm/CLiegeHeirs.h"

#include "realm/CCharacter.h"

const CList<CRef<CCharacter>>& CLiegeHeirs::Of(const CCharacter& liege)
{
    if (&liege != liege_) {
        heirs_ = liege.GetHeirs();
        liege_ = &liege;
    }
    return heirs_;
}
