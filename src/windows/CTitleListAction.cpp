/** @file CTitleListAction.cpp The panel and the claim message of the actions with one list of titles. */
#include "windows/CTitleListAction.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "widgets/CMessageHandler.h"
#include "windows/ActionPanel.h"
#include "windows/CActionWindow.h"
#include "windows/CTQPlayer.h"

#include <string>

// Keeps a list of the viewed ruler's titles, offers input to it before the base action, and draws
// a sentence about the picked title. RebuildCandidates fills the list that HandleInput and
// DrawPanel then work on. PostClaimMessage does not read the list: its caller hands it the title.
CTitleListAction::~CTitleListAction() = default;

void CTitleListAction::RebuildCandidates()
{
    CCharacter* viewed = GetActionSides().viewedRuler;
    candidates_.Rebuild(TitlesOf(viewed), viewed);
}

int CTitleListAction::HandleInput(CTQEvent* event)
{
    const int taken = candidates_.HandleInput(event);
    return taken != 0 ? taken : CAction::HandleInput(event);
}

void CTitleListAction::DrawPanel(std::int32_t x, std::int32_t y, CImage* surface, const char* key,
                                 const CCharacter* holder, std::int32_t textLeft)
{
    // Drawn from back to front: the parchment goes over the base panel, and the sentence comes
    // last so that nothing here covers it.
    CAction::Draw(x, y, surface);
    DrawActionParchment(y + 516, y + 610);
    candidates_.Draw(x, y + 328, surface);
    const CTitle* title = candidates_.GetSelected();
    if (title != nullptr && holder != nullptr) {
        // The title's name lives in the title module's buffer until its next naming.
        const std::string titleName = title->GetFullName(*holder);
        const std::string text = FormatText(LookupText(key), titleName.c_str(), holder->GetFullName().c_str());
        DrawActionText(text.c_str(), x + textLeft, y + 526, 200, 108, CVideo::MakeColor(0, 0, 0), true, surface);
    }
}

void CTitleListAction::PostClaimMessage(std::int32_t type, const CTitle& title)
{
    const CCharacter* ruler = GetActionSides().ourRuler;
    if (ruler == nullptr) {
        return;
    }
    // Copied into a string, as in DrawPanel, because a later naming of a title may overwrite the
    // buffer before the message is posted.
    const std::string titleName = title.GetFullName(*ruler);
    CMessageHandler::PostMessage3(type, GetActionSides().local->GetId().number, "", titleName.c_str(),
                                  ruler->GetFullName().c_str());
}
