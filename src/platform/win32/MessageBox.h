/** @file MessageBox.h Win32's modal message box, shown as the system's alert over the game window. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace Windows {

/// Button sets of the type's low four bits.
constexpr UINT MB_OK = 0;
constexpr UINT MB_YESNOCANCEL = 3;
constexpr UINT MB_YESNO = 4;
/// What the buttons answer.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Shows the text (literally: '%' is no format) under the caption with the type's buttons,
/// the game window windowed meanwhile and the cursor shown. OK answers IDOK; yes, no and
/// cancel IDYES, IDNO and IDCANCEL. Any other button set shows one "unsupported" button
/// and answers 0, as does an alert that cannot be shown. The owner does not matter.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

} // namespace Windows

namespace Tarsk {

/// Shows an alert and answers the index of the button pressed (0 the default, then the
/// alternate and the other), or -1 when it cannot be shown or was closed without one.
using AlertFunction =
    std::function<int(const std::string& caption, const std::string& text, const std::vector<std::string>& buttons)>;
/// Tests answer alerts themselves; an empty function puts back the system's alert.
void SetAlertFunction(AlertFunction alert);

} // namespace Tarsk
