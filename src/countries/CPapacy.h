/** @file CPapacy.h The papacy: the head of the church, as far as the global data reads and saves it. */
#pragma once

#include "data/CLSList.h"
#include "data/CLScripter.h"

class CScriptReader;

/// Stand-in until the papacy arrives: it takes its block of a game file whole and keeps
/// nothing of it yet, so it saves an empty block.
class CPapacy : public CLScripter {
public:
    /// Takes the block, its "{" already taken, up to and including its "}". 0.
    int Read(CScriptReader& reader);
    /// The papacy's block.
    CLSList* Write() override;
};

/// The papacy of the running game; null while none exists.
CPapacy* GetPapacy();
/// Makes the papacy of a game, deleting any earlier one.
CPapacy* CreatePapacy();
/// Deletes the papacy and clears the pointer.
void DeletePapacy();
