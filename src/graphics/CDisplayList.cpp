/** @file CDisplayList.cpp The display list: every top-level drawable of a frame, by layer and pass. */
#include "graphics/CDisplayList.h"

#include "data/DebugLog.h"
#include "events/SystemReceivers.h"
#include "graphics/CDrawable.h"

#include <memory>

namespace {

// Keeps drawables in one list sorted by layer and walks it two ways: head to tail to draw, so that
// later entries cover earlier ones, and tail to head to offer events, so that what lies on top is
// asked first. Both hold a Walk, and while one is alive DropEntry only marks entries; the
// outermost Walk frees them at its end. The single list lives in this pointer, and creating or
// deleting it also sets or clears the receiver that feeds it events.
std::unique_ptr<CDisplayList> g_displayList;

} // namespace

CDisplayList::~CDisplayList()
{
    for (Node* node = entries_.GetHead(); node != nullptr; node = node->next) {
        delete node->data;
    }
}

CDisplayList::Position CDisplayList::Add(CDrawable* drawable, std::int32_t layer, std::int32_t pass)
{
    Node* node = entries_.GetHead();
    // The strict comparison stops at the first equal layer: among 100, 401 and 500, a new 401 goes
    // in before the old one. Entries removed during a walk can still be compared, as their data is
    // kept until it ends.
    while (node != nullptr && node->data->layer < layer) {
        node = node->next;
    }
    return entries_.InsertBefore(new CDrawEntry{drawable, pass, layer}, Position(node));
}

CDisplayList::Position CDisplayList::FindEntry(CDrawable* drawable, std::int32_t pass)
{
    for (Node* node = entries_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->drawable == drawable && node->data->pass == pass) {
            return Position(node);
        }
    }
    return Position();
}

void CDisplayList::DropEntry(Position position)
{
    if (walks_ > 0) {
        // The entry is freed with the node when the walk ends.
        entries_.RemoveNode(position);
        return;
    }
    delete position.node->data;
    entries_.RemoveNode(position);
}

int CDisplayList::RemoveEntry(CDrawable* drawable, std::int32_t pass)
{
    const Position position = FindEntry(drawable, pass);
    if (!position) {
        return 0;
    }
    DropEntry(position);
    return 1;
}

int CDisplayList::RemoveAndDelete(CDrawable* drawable, std::int32_t pass)
{
    // Entries under other passes alone do not count: the answer is 0 and the drawable stays alive.
    if (!FindEntry(drawable, pass)) {
        return 0;
    }
    // Entries left under its other passes would draw a deleted drawable.
    Remove(drawable);
    delete drawable;
    return 1;
}

void CDisplayList::Remove(CDrawable* drawable)
{
    for (Node* node = entries_.GetHead(); node != nullptr;) {
        // Read before the drop, which outside a walk frees the node.
        Node* next = node->next;
        if (node->deleted == 0 && node->data->drawable == drawable) {
            DropEntry(Position(node));
        }
        node = next;
    }
}

void CDisplayList::Move(CDrawable* drawable, std::int32_t layer, std::int32_t pass)
{
    if (RemoveEntry(drawable, pass) == 0) {
        DebugMessage("Couldn't remove...\n");
        return;
    }
    // This is a new entry, so even a move to its present layer puts it first among its equals,
    // below them.
    Add(drawable, layer, pass);
}

CDisplayList::Walk::Walk(CDisplayList& list) : list_(list)
{
    if (list_.walks_++ == 0) {
        list_.entries_.Lock();
    }
}

CDisplayList::Walk::~Walk()
{
    // A Draw begun inside HandleEvent takes the count from 1 to 2 and back to 1 and returns here,
    // since the outer walk still stands on these nodes.
    if (--list_.walks_ > 0) {
        return;
    }
    for (Node* node = list_.entries_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted != 0) {
            delete node->data;
            node->data = nullptr;
        }
    }
    list_.entries_.Unlock();
}

int CDisplayList::HandleEvent(CTQEvent* event)
{
    const Walk walk(*this);
    for (Node* node = entries_.GetTail(); node != nullptr; node = node->prev) {
        if (node->deleted != 0 || node->data->pass != 0 || node->data->drawable == nullptr) {
            continue;
        }
        CDrawable* drawable = node->data->drawable;
        if (drawable->HandleEvent(event) == kTakenDelete) {
            // The entries under other passes must go too before the delete, or the next Draw would
            // follow a dangling pointer.
            Remove(drawable);
            delete drawable;
            return kTaken;
        }
    }
    return 0;
}

int CDisplayList::Draw(std::int32_t)
{
    const Walk walk(*this);
    for (Node* node = entries_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->drawable != nullptr) {
            node->data->drawable->Draw(node->data->pass);
        }
    }
    return 0;
}

std::uint32_t CDisplayList::GetCount() const
{
    std::uint32_t count = 0;
    for (const Node* node = entries_.GetHead(); node != nullptr; node = node->next) {
        count += node->deleted == 0 ? 1 : 0;
    }
    return count;
}

CDisplayList* GetDisplayList()
{
    return g_displayList.get();
}

CDisplayList* CreateDisplayList()
{
    if (g_displayList == nullptr) {
        g_displayList = std::make_unique<CDisplayList>();
        CDisplayList* list = g_displayList.get();
        GetSystemReceivers().displayList = [list](CTQEvent* event) { return list->HandleEvent(event); };
    }
    return g_displayList.get();
}

void DeleteDisplayList()
{
    // The receiver holds a bare pointer to the list, so it is cleared before the list is
    // destroyed.
    GetSystemReceivers().displayList = nullptr;
    g_displayList.reset();
}
