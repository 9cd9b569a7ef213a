/** @file CLiegeHeirs.h The heirs of a liege, found once for a pass over his vassals. */
#pragma once

#include "core/CRef.h"
#include "data/CList.h"

class CCharacter;

/// The heirs of the last liege asked, found afresh whenever another liege is asked: a
/// pass that weighs the loyalty of every vassal of a realm, changing nothing on the
/// way, finds its liege's heirs once instead of once per vassal.
class CLiegeHeirs {
public:
    const CList<CRef<CCharacter>>& Of(const CCharacter& liege);

private:
    const CCharacter* liege_ = nullptr;
    CList<CRef<CCharacter>> heirs_;
};
