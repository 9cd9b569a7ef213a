/** @file CTQCombatList.h The battles fought in one province. */
#pragma once

#include "data/CList.h"
#include "military/CTQCombat.h"

#include <cstdint>
#include <functional>

/// A list of combats. A province's own list, made on its first combat and deleted when
/// it empties, owns its combats: when it goes it ends each one still listed and deletes
/// it. A passing list made to walk some combats owns none and frees only its nodes.
class CTQCombatList : public CList<CTQCombat*> {
public:
    explicit CTQCombatList(bool owning = false) : owning_(owning ? 1 : 0) {}
    ~CTQCombatList() override;

    CTQCombatList(const CTQCombatList&) = delete;
    CTQCombatList& operator=(const CTQCombatList&) = delete;

    bool IsOwning() const { return owning_ != 0; }

private:
    std::uint32_t owning_; ///< 1: the combats belong to the list
};

/// Runs the step on every battle of the game, province by province in id order and in
/// each province's list order. The step must not end a battle.
void ForEachCombat(const std::function<void(CTQCombat&)>& step);
