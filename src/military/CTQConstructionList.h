/** @file CTQConstructionList.h The constructions in progress in one province. */
#pragma once

#include "data/CList.h"
#include "military/CTQConstruction.h"

/// Stand-in until the constructions arrive: the list of a province's constructions.
/// The province owns them and deletes them when it takes them out. The real list also
/// passes the tick and animation events to them and draws them.
class CTQConstructionList : public CList<CTQConstruction*> {};
