/** @file FrontEndStandIn.cpp Stand-in of the front end: whether it is active, and the game it chose. */
#include "app/FrontEndStandIn.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/SkipBlock.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "scenario/CTQScenarioInformation.h"

namespace {

bool g_keepOpen = false;

} // namespace

// The active flag is the game state's, which the figures left over from a game read too.
void FrontEndStandIn::Open()
{
    SetFrontEndActive(true);
}

void FrontEndStandIn::RunFrame()
{
    if (!g_keepOpen) {
        SetFrontEndActive(false);
    }
}

bool FrontEndStandIn::IsActive()
{
    return IsFrontEndActive();
}

void FrontEndStandIn::KeepOpen(bool keep)
{
    g_keepOpen = keep;
}

void FrontEndStandIn::Release()
{
    SetFrontEndActive(false);
}

void FrontEndStandIn::ChooseFirstNation(const char* gameFile)
{
    ResetCountryControl();
    CScriptReader reader;
    reader.Open(gameFile, "r");
    // The header leads the file; what stands before it is passed over.
    for (int read = reader.ReadStatement(); read != CScriptReader::kEndOfFile; read = reader.ReadStatement()) {
        if (read == CScriptReader::kBlockEnd) {
            // A "}" that closes nothing is taken, or the walk would stand on it.
            reader.GetLexer()->GetToken();
            continue;
        }
        if (read != CScriptReader::kStatement || reader.GetRhs().id != kTokenOpen) {
            continue;
        }
        if (reader.GetLhs().id != kw_header) {
            SkipBlock(reader, "the end of the file inside a block");
            continue;
        }
        CTQScenarioInformation header;
        header.Read(reader);
        if (!header.GetNationOrder().empty()) {
            SetCountryController(header.GetNationOrder().front(), kLocalPlayerController);
        }
        break;
    }
    reader.Close();
}
