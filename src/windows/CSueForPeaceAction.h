/** @file CSueForPeaceAction.h Suing for peace from the action window: listed, never available until the peace windows come. */
#pragma once

#include "windows/CAction.h"

/// Stand-in until the peace windows: the base action with its name and icon, so the
/// list shows it greyed and it can never be picked.
class CSueForPeaceAction : public CAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_peace.bmp";

    /// The name is already looked up and stays the caller's.
    explicit CSueForPeaceAction(const char* name);
};
