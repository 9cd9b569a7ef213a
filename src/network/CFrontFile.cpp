/** @file CFrontFile.cpp The notice a transfer's end keeps up while it works or after it failed. */
#include "network/CFrontFile.h"

#include "data/CNewText.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageBox.h"

void CFrontFile::ShowBox(const char* key)
{
    RemoveBox();
    // The box lives on the interface's windows; without an interface nobody sees one.
    if (GetInterface() != nullptr) {
        box_ = new CMessageBox(LookupText(key), CMessageBox::kLongSeconds);
    }
}

void CFrontFile::RemoveBox()
{
    CInterface* face = GetInterface();
    if (box_ != nullptr && face != nullptr && face->GetWindows().Contains(box_)) {
        face->RemoveWindow(box_);
        delete box_;
    }
    box_ = nullptr;
}
