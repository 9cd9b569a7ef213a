/** @file CBanMsg.cpp The ban box's texts and life. */
#include "frontend/CBanMsg.h"

#include "data/CNewText.h"

CBanMsg::CBanMsg() : CMessageBox(LookupText("BAN_HEADER"), LookupText("BAN_TEXT"), kLongSeconds) {}
