/** @file CBoxEntry.h An entry of an overlap box: a picture in a fanned row that takes the input on it and names itself. */
#pragma once

#include "core/CPoint.h"

#include <cstdint>

class CSprite;
class CTQEvent;

/// What an entry answers to an event, as its overlap box reads the answer; any other
/// value (a button's kTaken) is handled, and the entries behind it are not asked.
enum BoxEntryAnswer : int {
    kBoxEntryNotMine = 0,
    kBoxEntryGone = 1, ///< its game object has gone: the box removes and deletes it
};

/// The box lays the entries' drawables out in a row, draws them, hands them the input
/// and asks the one under the mouse for its texts. Each kind of picture (a portrait, a
/// title's arms, a trait, ...) derives from it; the entry owns its drawable.
class CBoxEntry {
public:
    CBoxEntry() = default;
    CBoxEntry(const CBoxEntry&) = delete;
    CBoxEntry& operator=(const CBoxEntry&) = delete;
    virtual ~CBoxEntry() = default;

    /// One of the answers above for an input event the box passes on.
    virtual int HandleEvent(CTQEvent* event) = 0;
    /// The picture that shows the entry; null when there is nothing to show.
    virtual CSprite* GetDrawable() = 0;
    /// The drawable's own hit test (inside its frame, not on a see-through pixel); 0
    /// without a drawable.
    virtual int HitTest(std::int32_t x, std::int32_t y);
    /// The entry's short text (a name) at the point; null when it has none.
    virtual const char* GetTooltip(CPoint point) = 0;
    /// The entry's long text (a full description) at the point; null when it has none.
    virtual const char* GetDropDownText(CPoint point) = 0;
};
