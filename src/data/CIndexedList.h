/** @file CIndexedList.h A list that remembers which of its elements its daily pass must see again. */
#pragma once

#include "data/CCountedList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

/// A list walked by one daily pass that, for most elements, has nothing to do: the
/// pass decides for each element it sees whether it must see it again, and the next
/// pass sees only those and the elements appended since, in list order. The dead need
/// no second look from the walk of the living, nor marriages from the walk of truces
/// and alliances.
///
/// The list follows its own changes as long as elements are only appended at the tail
/// and removed by the pass itself. After a removal by anyone else, or an insertion
/// elsewhere than at the tail, the next pass sees the whole list again, so that the
/// index never holds a node that is gone.
template <typename T>
class CIndexedList : public CCountedList<T> {
public:
    using Node = typename CList<T>::Node;
    using Position = typename CList<T>::Position;

    CIndexedList() = default;
    // The index names this list's own nodes.
    CIndexedList(const CIndexedList&) = delete;
    CIndexedList& operator=(const CIndexedList&) = delete;

    /// The daily pass: calls keep(element, position) for every element the last pass
    /// kept and every element appended since, in list order, or for every element when
    /// the list could not follow its changes; nodes marked deleted are left out. The
    /// element is seen again by the next pass when keep returns true. Keep may remove
    /// the node of the position it is given (and then returns false), but no other.
    /// The index holds a copy of each kept element beside its node, so that the pass
    /// reads no node it has kept: elements are never replaced in their nodes.
    template <typename Keep>
    void VisitKept(Keep keep)
    {
        Node* appended = nullptr;
        if (Follows(appended)) {
            // No node was removed or marked since the last pass: none kept is deleted.
            std::size_t stay = 0;
            for (const Kept& kept : kept_) {
                if (keep(kept.element, Position(kept.node))) {
                    kept_[stay++] = kept;
                }
            }
            kept_.resize(stay);
        } else {
            kept_.clear();
            appended = this->GetHead();
        }
        VisitAppended(appended, keep);
    }

    /// The daily pass of a list whose kept elements are known to answer as before,
    /// but for those in changed (sorted by std::less, duplicates allowed): in list
    /// order, recheck(element, position) is called for each kept element in changed,
    /// then keep(element, position) for every element appended since; each returns
    /// whether the next pass sees the element again, as in VisitKept. False, and
    /// nothing is called, when the list could not follow its changes: the caller then
    /// runs VisitKept.
    template <typename Recheck, typename Keep>
    bool VisitChanged(std::span<const T> changed, Recheck recheck, Keep keep)
    {
        Node* appended = nullptr;
        if (!Follows(appended)) {
            return false;
        }
        if (!changed.empty()) {
            std::size_t stay = 0;
            for (const Kept& kept : kept_) {
                if (!std::binary_search(changed.begin(), changed.end(), kept.element, std::less<>()) ||
                    recheck(kept.element, Position(kept.node))) {
                    kept_[stay++] = kept;
                }
            }
            kept_.resize(stay);
        }
        VisitAppended(appended, keep);
        return true;
    }

    /// Calls see(element) for every element the next pass would visit, in list order:
    /// for a pass that keeps every element of some kind, every element of that kind
    /// still listed.
    template <typename See>
    void ForEachKept(See see)
    {
        Node* appended = nullptr;
        if (Follows(appended)) {
            for (const Kept& kept : kept_) {
                see(kept.element);
            }
        } else {
            appended = this->GetHead();
        }
        for (; appended != nullptr; appended = appended->next) {
            if (appended->deleted == 0) {
                see(appended->data);
            }
        }
    }

private:
    /// The end of a pass: the elements from first on, then the list as walked.
    template <typename Keep>
    void VisitAppended(Node* first, Keep& keep)
    {
        while (first != nullptr) {
            Node* next = first->next;
            if (first->deleted == 0 && keep(first->data, Position(first))) {
                kept_.push_back(Kept{first, first->data});
            }
            first = next;
        }
        // Every removal since the pass began was its own.
        walked_ = true;
        walkedTail_ = this->GetTail();
        walkedCount_ = this->GetCount();
        walkedRemovals_ = this->GetRemovals();
    }

    /// Whether the index still describes the list; when it does, first is the first
    /// node appended since the last pass, null when none was.
    bool Follows(Node*& first)
    {
        if (!walked_ || this->GetRemovals() != walkedRemovals_ || this->GetCount() < walkedCount_) {
            return false;
        }
        // No node was removed, so the last pass's tail is still listed: the list
        // follows when every node added since lies behind it.
        first = walkedTail_ != nullptr ? walkedTail_->next : this->GetHead();
        std::uint32_t appended = 0;
        for (const Node* node = first; node != nullptr; node = node->next) {
            ++appended;
        }
        return appended == this->GetCount() - walkedCount_;
    }

    struct Kept {
        Node* node;
        T element;
    };

    std::vector<Kept> kept_;        ///< in list order
    Node* walkedTail_ = nullptr;    ///< the tail when the last pass ended
    std::uint32_t walkedCount_ = 0; ///< the count when the last pass ended
    std::uint32_t walkedRemovals_ = 0; ///< GetRemovals when the last pass ended
    bool walked_ = false;
};
