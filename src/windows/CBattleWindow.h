/** @file CBattleWindow.h The information window of a battle under way: its phase, and for each side its leader, morale, men, regiments and troops. */
#pragma once

#include "core/CPoint.h"
#include "data/CTQID.h"
#include "widgets/CTQStatusBar.h"
#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>

class COverlapBox;
class CTQCombat;
class CTQCombatant;
class CTQPlayer;

/// Follows the combat of the first army the local player has selected. It keeps the
/// combat by id: once the battle is over the window draws nothing of it, and input turns
/// the panel back to the selection's window. Between refreshes it keeps the boxes it
/// made; a regiment whose division has gone leaves its box at the next input.
class CBattleWindow : public CInformationWindow {
public:
    /// The owner is the local player; not owned.
    explicit CBattleWindow(CTQPlayer* owner);
    ~CBattleWindow() override;

    /// A move order of the selection first; then, in a battle, the regiments, the
    /// phase's sound and the leaders.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// Takes the combat of the first selected army; nothing without one.
    void Refresh() override;
    /// A regiment's name, else the troop type of the row under the point.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    /// A regiment's leader and troops, else the description of the row's troop type.
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    CTQID GetCombatId() const { return combat_; }
    /// The side's row of regiments; null before the first refresh.
    COverlapBox* GetRegiments(bool attacker) const
    {
        return attacker ? attackerRegiments_.get() : defenderRegiments_.get();
    }

private:
    /// The combat shown while it exists.
    CTQCombat* FindCombat() const;
    /// The phase's sound, started at most once every 480 ticks for the whole program.
    static void PlayPhaseSound(std::int32_t phase);
    /// The troop row (0..6) under the screen row; -1 for none.
    static std::int32_t TroopRowAt(std::int32_t y);
    void DrawSide(CTQCombatant& side, bool attacker);
    /// The text of a regiment's box under the point while the battle lasts, else the
    /// text of the troop row under it.
    using BoxText = const char* (COverlapBox::*)(CPoint);
    const char* TextAt(std::int32_t x, std::int32_t y, BoxText boxText, const char* (*rowText)(int));

    CTQPlayer* owner_;
    CSprite background_;
    CSprite phases_;
    CTQStatusBar attackerBar_;
    CTQStatusBar defenderBar_;
    CTQID combat_{};
    std::unique_ptr<COverlapBox> attackerLeader_;
    std::unique_ptr<COverlapBox> attackerRegiments_;
    std::unique_ptr<COverlapBox> defenderLeader_;
    std::unique_ptr<COverlapBox> defenderRegiments_;
};
