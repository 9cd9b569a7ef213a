/** @file CText.h A plain binary search tree of tagged texts with ids; the tokenizer's keyword tree. */
#pragma once

#include <cstdint>
#include <memory>

/// A node of an unbalanced binary search tree ordered by tag, compared without regard
/// to the case of A-Z. An empty tree is a root node without a tag; a node owns its
/// tag, its text and both subtrees.
class CText {
public:
    /// An empty node: no tag, no text, no children, id 0.
    CText();
    ~CText();

    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    /// Stores copies of tag and text with the id in the node the tag leads to, making
    /// empty nodes on the way. A tag already present is fatal.
    void Insert(const char* tag, const char* text, std::int32_t id);
    /// The id stored under the tag (any case of A-Z), or -1.
    std::int32_t FindIdByTag(const char* tag) const;

private:
    std::unique_ptr<char[]> tag_;
    std::unique_ptr<char[]> text_;
    std::unique_ptr<CText> left_;  ///< smaller tags
    std::unique_ptr<CText> right_; ///< greater tags
    std::int32_t id_ = 0;
};
