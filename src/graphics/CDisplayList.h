/** @file CDisplayList.h The display list: every top-level drawable of a frame, by layer and pass. */
#pragma once

#include "data/CList.h"

#include <cstdint>

class CDrawable;
class CTQEvent;

/// One place of a drawable in the display list; a drawable may have several, one per
/// pass it is drawn under.
struct CDrawEntry {
    CDrawable* drawable; ///< not owned
    std::int32_t pass;
    std::int32_t layer;
};

/// The frame step draws it once a frame, the lowest layer first. It owns its entries,
/// never the drawables. Entries stay in ascending layer order; among equal layers the
/// newest comes first, so it is drawn below the older ones.
///
/// The list is locked while it is walked, so that a drawable may add or remove entries
/// (its own too) while it draws or takes an event; removed entries are passed over.
class CDisplayList {
public:
    using Position = CList<CDrawEntry*>::Position;

    CDisplayList() = default;
    ~CDisplayList();
    CDisplayList(const CDisplayList&) = delete;
    CDisplayList& operator=(const CDisplayList&) = delete;

    /// Inserts a new entry before the first one whose layer is the same or higher.
    Position Add(CDrawable* drawable, std::int32_t layer, std::int32_t pass);
    /// Removes the first entry of the drawable under the pass, keeping the drawable: 1,
    /// or 0 when there is none.
    int RemoveEntry(CDrawable* drawable, std::int32_t pass);
    /// The same, and deletes the drawable, which leaves all its other entries too.
    int RemoveAndDelete(CDrawable* drawable, std::int32_t pass);
    /// Removes every entry of the drawable, whatever its pass.
    void Remove(CDrawable* drawable);
    /// Moves the drawable's entry under the pass to the layer. An entry that is not
    /// there reports "Couldn't remove...\n" and nothing changes.
    void Move(CDrawable* drawable, std::int32_t layer, std::int32_t pass);

    /// Offers the event to the drawables of pass 0, from the last entry to the first.
    /// A drawable answering 1 leaves the list, is deleted and ends the walk with 3; every
    /// other answer lets the walk go on. 0 at the end.
    int HandleEvent(CTQEvent* event);
    /// Each entry's drawable drawn under the entry's pass, first to last; the argument
    /// is not used. 0.
    int Draw(std::int32_t pass);

    /// The entries in the list, those removed during a walk not counted.
    std::uint32_t GetCount() const;

private:
    using Node = CList<CDrawEntry*>::Node;

    /// The first live entry of the drawable under the pass.
    Position FindEntry(CDrawable* drawable, std::int32_t pass);
    /// Locks the list for a walk, nested walks included, and frees the entries removed
    /// meanwhile when the outermost walk ends.
    class Walk {
    public:
        explicit Walk(CDisplayList& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        CDisplayList& list_;
    };
    /// Unlinks the entry and frees it, or marks it while a walk runs.
    void DropEntry(Position position);

    CList<CDrawEntry*> entries_;
    std::uint32_t walks_ = 0;
};

/// The display list of the run, made by start-up before the interface; null before and
/// after. While it exists it takes the animation ticks (SystemReceivers::displayList).
CDisplayList* GetDisplayList();
/// Makes it (a second call keeps the first).
CDisplayList* CreateDisplayList();
void DeleteDisplayList();
