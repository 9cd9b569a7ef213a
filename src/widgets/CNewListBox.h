/** @file CNewListBox.h A list box of text lines. */
#pragma once

#include <string>
#include <vector>

/// Stand-in until the window framework arrives: the texts added, each kept as one line.
/// The real box word-wraps each text to its width and scrolls.
class CNewListBox {
public:
    /// Adds a text below those already there.
    void AddText(const char* text) { lines_.emplace_back(text != nullptr ? text : ""); }
    const std::vector<std::string>& GetLines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
