/** @file CSpriteList.cpp A drawable made of drawables. */
#include "graphics/CSpriteList.h"

// Leaves linking, removal and event delivery to members_, and walks its nodes directly to count,
// search and draw. A node flagged as deleted can still be in the chain, so each walk here skips
// it. Contains is built on FindFirst, and the two drawing methods differ only in the end they
// start from.
void CSpriteList::Append(CDrawable* member)
{
    members_.AddTail(member);
}

void CSpriteList::Prepend(CDrawable* member)
{
    members_.AddHead(member);
}

void CSpriteList::Unlink(CDrawable* member)
{
    members_.Unlink(member);
}

void CSpriteList::UnlinkAll()
{
    members_.RemoveAll();
}

void CSpriteList::RemoveAndDelete(CDrawable* member)
{
    members_.RemoveAndDelete(member);
}

std::uint32_t CSpriteList::GetCount() const
{
    // Counted by a full walk on each call, so the cost grows with the list.
    std::uint32_t count = 0;
    for (const CTQObjectList::Node* node = members_.GetHead(); node != nullptr; node = node->next) {
        count += node->deleted == 0 ? 1 : 0;
    }
    return count;
}

bool CSpriteList::Contains(CDrawable* member) const
{
    // Compares addresses only, so the pointer asked about is never followed; null matches nothing.
    return FindFirst([member](const CDrawable& listed) { return &listed == member; }) != nullptr;
}

CDrawable* CSpriteList::FindFirst(const std::function<bool(CDrawable&)>& test) const
{
    for (const CTQObjectList::Node* node = members_.GetHead(); node != nullptr; node = node->next) {
        auto* member = static_cast<CDrawable*>(node->data);
        // The flag is tested first, so the test never sees a deleted member.
        if (node->deleted == 0 && test(*member)) {
            return member;
        }
    }
    return nullptr;
}

CDrawable* CSpriteList::FindLast(const std::function<bool(CDrawable&)>& test) const
{
    for (const CTQObjectList::Node* node = members_.GetTail(); node != nullptr; node = node->prev) {
        auto* member = static_cast<CDrawable*>(node->data);
        if (node->deleted == 0 && test(*member)) {
            return member;
        }
    }
    return nullptr;
}

int CSpriteList::HandleEvent(CTQEvent* event)
{
    return members_.HandleEvent(event);
}

int CSpriteList::Draw(std::int32_t pass)
{
    // The next node is read after the member has drawn, so a Draw must not free its own node.
    for (CTQObjectList::Node* node = members_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            static_cast<CDrawable*>(node->data)->Draw(pass);
        }
    }
    return 0;
}

int CSpriteList::DrawReverse(std::int32_t pass)
{
    for (CTQObjectList::Node* node = members_.GetTail(); node != nullptr; node = node->prev) {
        if (node->deleted == 0) {
            static_cast<CDrawable*>(node->data)->Draw(pass);
        }
    }
    return 0;
}
