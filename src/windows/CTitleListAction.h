/** @file CTitleListAction.h The shape that the grab, revoke and usurp actions share: one list of titles and a sentence for the picked one. */
#pragma once

#include "windows/CAction.h"
#include "windows/TitleCandidateList.h"

#include <cstdint>

class CCharacter;

/// A title action whose panel is its list of candidate titles and, once one is picked,
/// a sentence on the parchment saying what will happen.
class CTitleListAction : public CAction {
public:
    using CAction::CAction;
    ~CTitleListAction() override;

    /// Every title of the viewed ruler, named as he holds it.
    void RebuildCandidates() override;
    /// The candidate list's answer when it took the input, else the base's.
    int HandleInput(CTQEvent* event) override;

    TitleCandidateList& GetCandidates() { return candidates_; }

protected:
    /// The base, the parchment from y + 516 to y + 610, the list at (x, y + 328) and, for
    /// a picked title, the text of the key with the title's name as the holder has it and
    /// the holder's full name, in a box 200 x 108 at (x + textLeft, y + 526).
    void DrawPanel(std::int32_t x, std::int32_t y, CImage* surface, const char* key, const CCharacter* holder,
                   std::int32_t textLeft);
    /// The message of the type, telling that the title is claimed for our ruler: its name
    /// as he would hold it and his full name. Nothing without a ruler.
    static void PostClaimMessage(std::int32_t type, const CTitle& title);

    TitleCandidateList candidates_;
};
