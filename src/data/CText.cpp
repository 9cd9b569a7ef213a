/** @file CText.cpp The keyword tree's binary search tree of tagged texts. */
#include "data/CText.h"

#include "data/FatalError.h"
#include "platform/win32/WinStrings.h"

#include <cstring>

namespace {

// The size counts the closing NUL, so the memcpy brings the terminator along. The text must not be
// null, because strlen reads it.
std::unique_ptr<char[]> CopyText(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

} // namespace

CText::CText() = default;

CText::~CText() = default;

void CText::Insert(const char* tag, const char* text, std::int32_t id)
{
    CText* node = this;
    // Stops at a node without a tag, which is either the still empty root or the child made in the
    // previous round.
    while (node->tag_ != nullptr) {
        const int order = Windows::stricmp(tag, node->tag_.get());
        if (order == 0) {
            FatalError(" Duplicate string in text database %s", tag);
        }
        std::unique_ptr<CText>& child = order < 0 ? node->left_ : node->right_;
        if (child == nullptr) {
            child = std::make_unique<CText>();
        }
        node = child.get();
    }
    node->tag_ = CopyText(tag);
    // A null text is stored as an empty string; the tag has no such fallback and must not be null.
    node->text_ = CopyText(text != nullptr ? text : "");
    node->id_ = id;
}

std::int32_t CText::FindIdByTag(const char* tag) const
{
    if (tag == nullptr) {
        return -1;
    }
    const CText* node = this;
    // The tag test covers an empty tree, whose root exists but has nothing to compare.
    while (node != nullptr && node->tag_ != nullptr) {
        const int order = Windows::stricmp(tag, node->tag_.get());
        if (order == 0) {
            return node->id_;
        }
        node = order < 0 ? node->left_.get() : node->right_.get();
    }
    return -1;
}
