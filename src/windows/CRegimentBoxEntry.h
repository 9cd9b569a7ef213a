/** @file CRegimentBoxEntry.h A regiment of a battle in an overlap box: its leader's portrait, marked while it is routed. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CBoxEntry.h"

#include <memory>
#include <string>

class CPortrait;

/// Keeps the division by id only: once the division has gone, the entry asks its box to
/// remove it at the next event. The portrait is made once, for the leader the division
/// had then.
class CRegimentBoxEntry : public CBoxEntry {
public:
    /// With a portrait when the id names a division with a leader; without one (nothing
    /// to show) otherwise.
    explicit CRegimentBoxEntry(CTQID division);
    ~CRegimentBoxEntry() override;

    /// kBoxEntryGone once the division has gone; else the portrait's answer, a click
    /// completed on it making its character the character window's current one, and
    /// the portrait's battle marks set anew from the division's state.
    int HandleEvent(CTQEvent* event) override;
    CSprite* GetDrawable() override;
    /// The division's name; null once it has gone.
    const char* GetTooltip(CPoint point) override;
    /// The division's leader and troops, a line each; null once it has gone.
    const char* GetDropDownText(CPoint point) override;

private:
    CTQID division_;
    std::unique_ptr<CPortrait> portrait_;
    std::string text_; ///< the last text handed out
};
