/** @file BoxWindowReading.h Reading the boxes back in tests: the lines of a text box and the open box of a class. */
#pragma once

#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"

#include <string>
#include <vector>

namespace box_test {

using Lines = std::vector<std::string>;

/// The texts of the box's lines, first to last.
inline Lines LinesOf(const CNewListBox& box)
{
    Lines lines;
    for (CNewListBoxEntry* entry : box) {
        lines.push_back(static_cast<CNewListBoxString*>(entry)->GetFullText());
    }
    return lines;
}

/// The box of the class that the interface's windows hold; null when none.
template <class Box>
Box* OpenBox()
{
    return static_cast<Box*>(GetInterface()->GetWindows().FindFirst(
        [](CDrawable& window) { return dynamic_cast<Box*>(&window) != nullptr; }));
}

} // namespace box_test
