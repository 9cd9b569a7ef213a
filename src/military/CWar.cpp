/** @file CWar.cpp The war's block in a game file and a save, and what an inheritance does to a war. */
#include "military/CWar.h"

#include "core/GameState.h"
#include "core/SkipBlock.h"
#include "countries/GlobalWarList.h"
#include "data/CLSList.h"

CWar::CWar() : startDate_(GetCurrentDate()) {}

int CWar::Read(CScriptReader& reader)
{
    SkipBlock(reader, "War : unexpected end of file");
    return 0;
}

CLSList* CWar::Write()
{
    return new CLSList;
}

void CWar::ReplaceParticipant(const CCharacter* old, CCharacter* successor)
{
    if (old == defender_) {
        defender_ = successor;
    } else if (old == attacker_) {
        attacker_ = successor;
    }
}

CWar* CWar::Merge(CWar* first, CWar* second)
{
    if (first == nullptr || second == nullptr || first == second) {
        return first != nullptr ? first : second;
    }
    CWar* kept = first->startDate_ > second->startDate_ ? second : first;
    CWar* gone = kept == first ? second : first;
    RemoveGlobalWar(gone);
    return kept;
}
