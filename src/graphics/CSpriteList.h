/** @file CSpriteList.h A drawable made of drawables: it owns them, draws them in order and offers them events from the top. */
#pragma once

#include "core/CTQObjectList.h"
#include "graphics/CDrawable.h"

#include <cstdint>
#include <functional>

/// The parts of a window, or the windows of the interface. The list owns its members:
/// destroying it deletes every member still listed. The last member is drawn last, so
/// on top, and is offered an event first.
class CSpriteList : public CDrawable {
public:
    CSpriteList() = default;
    CSpriteList(const CSpriteList&) = delete;
    CSpriteList& operator=(const CSpriteList&) = delete;

    /// Takes the member at the end: drawn last.
    void Append(CDrawable* member);
    /// Takes the member at the beginning: drawn first.
    void Prepend(CDrawable* member);
    /// Takes the member off the list, not deleting it; a pointer that is no member is left alone.
    void Unlink(CDrawable* member);
    /// Takes every member off the list, deleting none: for a list of members it does not own.
    void UnlinkAll();
    /// Removes the member and deletes it; a pointer that is no member is left alone.
    void RemoveAndDelete(CDrawable* member);
    std::uint32_t GetCount() const;
    bool Contains(CDrawable* member) const;
    /// The first member, from the beginning or from the end, that the test accepts; null for none.
    CDrawable* FindFirst(const std::function<bool(CDrawable&)>& test) const;
    CDrawable* FindLast(const std::function<bool(CDrawable&)>& test) const;

    /// Offers the event from the last member to the first until one takes it: 1 deletes
    /// the member, 2 moves it to the end; 3 once taken, 0 when no member took it.
    int HandleEvent(CTQEvent* event) override;
    /// Each member's Draw under the pass, first to last; 0.
    int Draw(std::int32_t pass) override;
    /// The same, last to first.
    int DrawReverse(std::int32_t pass);

private:
    CTQObjectList members_; ///< only drawables are ever added
};
