/** @file CCrusade.h The crusade: the holy war that the church calls, as far as the global data reads and saves it. */
#pragma once

#include "data/CLSList.h"
#include "data/CLScripter.h"

class CScriptReader;

/// Stand-in until the crusade arrives: it takes its block of a game file whole and keeps
/// nothing of it yet, so it saves an empty block.
class CCrusade : public CLScripter {
public:
    /// Takes the block, its "{" already taken, up to and including its "}". 0.
    int Read(CScriptReader& reader);
    /// The crusade's block.
    CLSList* Write() override;
};

/// The crusade of the running game; null while none exists.
CCrusade* GetCrusade();
/// Makes the crusade of a game, deleting any earlier one.
CCrusade* CreateCrusade();
/// Deletes the crusade and clears the pointer.
void DeleteCrusade();
