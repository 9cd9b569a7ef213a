/** @file CTQCombatList.h The battles and sieges fought in one province. */
#pragma once

#include "data/CList.h"

class CTQCombat;

/// Stand-in until the combats arrive: the list of a province's combats, which it does
/// not own; the province makes it on the first combat and deletes it when it empties.
class CTQCombatList : public CList<CTQCombat*> {};
