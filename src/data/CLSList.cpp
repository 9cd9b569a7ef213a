/** @file CLSList.cpp The block of the save tree: a list of nodes written between braces. */
#include "data/CLSList.h"

#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/SaveTokens.h"

#include <algorithm>

namespace {

/// Deeper blocks stay on one line, however long, so that deep trees do not drift right.
constexpr int kDeepestLinedDepth = 2;
/// Shorter blocks stay on one line.
constexpr std::uint32_t kFewestLinedEntries = 4;

// Ends the line, then writes one indent of four blanks per step: 3 steps give 12 blanks. The first
// failing mark stops it.
int WriteLineStart(CScriptReader& writer, int steps)
{
    const int result = WriteSaveMark(writer, kTokenLineEnd);
    if (result != 0) {
        return result;
    }
    for (int i = 0; i < steps; ++i) {
        const int indent = WriteSaveMark(writer, kTokenIndent);
        if (indent != 0) {
            return indent;
        }
    }
    return 0;
}

} // namespace

CLSList::~CLSList()
{
    // A node added twice holds two references and stands here twice, so it is released once per
    // occurrence.
    for (CLScript* element : elements_) {
        element->Release();
    }
}

CLScript* CLSList::Add(CLScript* node)
{
    if (node != nullptr) {
        node->AddReference();
        elements_.push_back(node);
    }
    return node;
}

bool CLSList::Remove(CLScript* node)
{
    const auto at = std::find(elements_.begin(), elements_.end(), node);
    if (at == elements_.end()) {
        return false;
    }
    // The pointer leaves the list before the release, which may destroy the node.
    elements_.erase(at);
    node->Release();
    return true;
}

bool CLSList::Contains(const CLScript* node) const
{
    return std::find(elements_.begin(), elements_.end(), node) != elements_.end();
}

int CLSList::Write(CScriptReader& writer, int depth)
{
    int result = WriteSaveMark(writer, kTokenOpen);
    if (result != 0) {
        return result;
    }
    // The size test must come before front(), which is undefined on an empty list. Only the first
    // element's class counts: at depth 1, four entries led by a symbol are lined, three entries or
    // four integers are not.
    const bool lined = depth <= kDeepestLinedDepth && elements_.size() >= kFewestLinedEntries &&
                       !elements_.front()->IsLiteral();
    if (lined && (result = WriteLineStart(writer, depth + 1)) != 0) {
        return result;
    }
    for (CLScript* element : elements_) {
        result = element->Write(writer, depth + 1);
        if (result == 0 && lined) {
            // Runs after the last element too, so the closing brace gets its own line: 8 blanks in
            // for a list at depth 1.
            result = WriteLineStart(writer, depth + 1);
        }
        if (result != 0) {
            return result;
        }
    }
    return WriteSaveMark(writer, kTokenClose);
}
