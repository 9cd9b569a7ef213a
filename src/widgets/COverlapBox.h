/** @file COverlapBox.h A row of small pictures fanned out like cards inside a fixed rectangle, the one under the mouse brought to the front. */
#pragma once

#include "core/CPoint.h"
#include "data/CList.h"
#include "graphics/CDrawable.h"

#include <cstdint>
#include <vector>

class CBoxEntry;
class CImage;
class CTQEvent;

/// Lays its entries' pictures out once, side by side with at most 5 pixels between them,
/// or overlapping so that the row spans the box when they do not fit. Moving the mouse
/// over a picture stacks the row anew: that one in front, then its earlier neighbours
/// from the nearest back, then the later ones from the nearest on. Input, hit tests and
/// texts go to the front first. The box owns its entries; one whose game object has gone
/// is dropped at the next event. Built complete: windows make a new box when what they
/// show changes.
class COverlapBox : public CDrawable {
public:
    /// A row of the one entry; an entry with nothing to show is deleted and the box stays
    /// empty. Zoom 0 is full size, 1 half, 2 a quarter; right to left, the row starts at
    /// the right edge.
    COverlapBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, CBoxEntry* entry,
                std::int32_t zoom, std::uint32_t rightToLeft);
    /// A row of the list's entries in list order; the list itself stays the caller's.
    /// An entry with nothing to show is deleted rather than placed.
    COverlapBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                const CList<CBoxEntry*>& entries, std::int32_t zoom, std::uint32_t rightToLeft);
    ~COverlapBox() override;

    /// Restacks on a mouse movement over a picture, then offers the event to the entries
    /// from the front until one takes it: that answer, 0 when none did.
    int HandleEvent(CTQEvent* event) override;
    /// Every picture from the back to the front, on the surface each was given; 0.
    int Draw(std::int32_t pass) override;
    /// The short text of the front picture at the point; null off every picture.
    const char* GetTooltip(CPoint point);
    /// The long text of the front picture at the point; null off every picture.
    const char* GetDropDownText(CPoint point);

    /// The point lies in the box's rectangle (right and bottom edges outside).
    bool IsInside(std::int32_t x, std::int32_t y) const;
    /// Every picture draws on the surface from now on.
    void SetSurface(CImage* surface);
    /// Moves the box with its pictures.
    void SetPosition(std::int32_t x, std::int32_t y);

    CImage* GetSurface() const { return surface_; }
    /// The entries front first.
    const std::vector<CBoxEntry*>& GetDisplayOrder() const { return display_; }

private:
    /// Places the entries that have a picture in a row and deletes the others.
    void Layout(const std::vector<CBoxEntry*>& entries, std::int32_t zoom);
    /// The display order after the mouse came onto the entry at the layout position.
    void BringToFront(std::size_t hovered);
    /// The front entry whose picture holds the point; null when none does.
    CBoxEntry* EntryAt(CPoint point) const;
    /// Takes the entry out of both orders and deletes it.
    void Remove(CBoxEntry* entry);

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t x_;
    std::int32_t y_;
    std::uint32_t rightToLeft_;
    std::vector<CBoxEntry*> layout_;  ///< as placed, never reordered
    std::vector<CBoxEntry*> display_; ///< front first; owns the entries
    CImage* surface_ = nullptr;
};
