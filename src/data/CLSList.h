/** @file CLSList.h The block of the save tree: a list of nodes written between braces. */
#pragma once

#include "data/CLLiteral.h"
#include "data/CNodePool.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// The entries of a block, in the order in which they are written. The list holds one
/// reference to each element and releases them all when destroyed.
///
/// Layout: "{ ", the elements, "} ". A list of at least four symbols at depth 2 or less
/// puts every element on its own line, indented four blanks per level below the
/// list's depth, and its closing brace on a line of the same indentation; every
/// other list stays on the current line.
class CLSList : public CLLiteral {
public:
    using Elements = std::vector<CLScript*, CNodePoolAllocator<CLScript*>>;

    CLSList() : CLLiteral(kKindList) {}
    /// A list that will hold about `expected` elements: its block is taken once, not
    /// grown from one pointer as the elements come.
    explicit CLSList(std::size_t expected) : CLLiteral(kKindList) { elements_.reserve(expected); }
    ~CLSList() override;

    /// Appends the node and takes a reference to it (null is ignored). Returns the node.
    CLScript* Add(CLScript* node);
    /// Takes the first occurrence of the node out of the list and releases one reference
    /// of it. False, and nothing released, when the node is no element.
    bool Remove(CLScript* node);
    bool Contains(const CLScript* node) const;
    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(elements_.size()); }

    /// The elements, first to last.
    Elements::const_iterator begin() const { return elements_.begin(); }
    Elements::const_iterator end() const { return elements_.end(); }

    const CLSList* AsSList() const override { return this; }
    int Write(CScriptReader& writer, int depth) override;

private:
    /// One block of pointers, not a node per element: a save builds and frees millions.
    Elements elements_;
};
