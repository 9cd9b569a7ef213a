/** @file SInheritance.h What an heir receives: titles, claims and wars, and a score. */
#pragma once

#include "core/CSimpleScore.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

/// Stand-in until inheritance arrives: the record that the inherit event carries, built
/// by whoever hands titles on. Its lists hold ids in the order they were added.
struct SInheritance {
    std::uint32_t id = 0;
    CSimpleScore score;
    CList<CTQID> titles;
    CList<CTQID> claims;
    CList<CTQID> wars;
};

/// Appends a title's id to the record's titles.
void InheritanceAddTitle(SInheritance& inheritance, CTQID title);
