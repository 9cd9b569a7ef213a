/** @file CFEListBox.cpp The front end's file list box. */
#include "frontend/CFEListBox.h"

CFEListBox::CFEListBox(std::int32_t width, std::int32_t height) : CNewListBox(width, height, 0, 0) {}

CFEListBox::~CFEListBox() = default;
