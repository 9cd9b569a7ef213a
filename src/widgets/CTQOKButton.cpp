/** @file CTQOKButton.cpp The OK button of a plain notice. */
#include "widgets/CTQOKButton.h"

#include "data/CNewText.h"
#include "graphics/CFontDB.h"

CTQOKButton::CTQOKButton() : CTQGenericButton(LookupText("OK"), CFontDB::GetFont(GetFontDatabase(), kDefaultFont), 0)
{
    SetHotkey(kEnter);
}
