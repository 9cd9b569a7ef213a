/** @file CBanMsg.h The box a player thrown out of a session by its host sees. */
#pragma once

#include "widgets/CMessageBox.h"

/// "BAN_HEADER" over "BAN_TEXT", for 666 seconds. The client page makes it as it goes
/// back and lets it go: the box lives on the interface until its OK button or its
/// countdown closes it, after the page that made it is gone.
class CBanMsg : public CMessageBox {
public:
    CBanMsg();
};
