/** @file CFEListBox.h The list box of the front end's file lists. */
#pragma once

#include "widgets/CNewListBox.h"

#include <cstdint>

/// A list of front-end rows (files to choose); it behaves as any new list box.
class CFEListBox : public CNewListBox {
public:
    CFEListBox(std::int32_t width, std::int32_t height);
    ~CFEListBox() override;
};
