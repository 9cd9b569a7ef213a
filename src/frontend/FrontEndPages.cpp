/** @file FrontEndPages.cpp The page of each id of the front end. */
#include "frontend/FrontEndPages.h"

#include "frontend/CFrontEndMain.h"
#include "frontend/CFrontEndSinglePlayer.h"
#include "frontend/CNewFrontEnd.h"

void InstallFrontEndPages(CNewFrontEnd& frontEnd, std::uint32_t startPicture, Windows::HWND window)
{
    frontEnd.SetPageFactory([startPicture, window](std::int32_t id, const char* background,
                                                   CFrontEndPageBase*) -> std::unique_ptr<CFrontEndPageBase> {
        switch (id) {
        case CNewFrontEnd::kSinglePlayerPage:
            return std::make_unique<CFrontEndSinglePlayer>(background);
        default:
            // Stand-ins until their pages come: the multiplayer pages, the lobby, the
            // tutorial, the winner, loser and credits pages each show the main menu, so
            // that no way through the menus ends on a page that is not there.
            return std::make_unique<CFrontEndMain>(startPicture, window);
        }
    });
}
