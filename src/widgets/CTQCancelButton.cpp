/** @file CTQCancelButton.cpp The CANCEL button of the confirm dialogs. */
#include "widgets/CTQCancelButton.h"

#include "data/CNewText.h"
#include "graphics/CFontDB.h"

CTQCancelButton::CTQCancelButton()
    : CTQGenericButton(LookupText("CANCEL"), CFontDB::GetFont(GetFontDatabase(), kDefaultFont), 0)
{
    SetHotkey(kEscapeKey);
}
