/** @file CPapacy.h The papacy: the head of the church, as far as the global data reads and saves it. */
#pragma once

#include "core/CRef.h"
#include "data/CLSList.h"
#include "data/CLScripter.h"
#include "data/CList.h"

class CCharacter;
class CScriptReader;

/// Stand-in until the papacy arrives: it takes its block of a game file whole and keeps
/// nothing of it yet, so it saves an empty block. The pope, the character who controls
/// the papacy and the candidates for the succession are set directly.
class CPapacy : public CLScripter {
public:
    /// Takes the block, its "{" already taken, up to and including its "}". 0.
    int Read(CScriptReader& reader);
    /// The papacy's block.
    CLSList* Write() override;

    /// Null while the see is vacant.
    CCharacter* GetPope() const { return pope_; }
    void SetPope(CCharacter* pope) { pope_ = pope; }
    /// The ruler who holds the papacy in his power; null when none does.
    CCharacter* GetController() const { return controller_; }
    void SetController(CCharacter* controller) { controller_ = controller; }
    /// Who may follow the pope, in order.
    CList<CRef<CCharacter>>& GetCandidates() { return candidates_; }

private:
    CCharacter* pope_ = nullptr;
    CCharacter* controller_ = nullptr;
    CList<CRef<CCharacter>> candidates_;
};

/// The papacy of the running game; null while none exists.
CPapacy* GetPapacy();
/// Makes the papacy of a game, deleting any earlier one.
CPapacy* CreatePapacy();
/// Deletes the papacy and clears the pointer.
void DeletePapacy();
