/** @file FrontEndPages.cpp The page of each id of the front end. */
#include "frontend/FrontEndPages.h"

#include "frontend/CFrontCredits.h"
#include "frontend/CFrontEndClient.h"
#include "frontend/CFrontEndConnection.h"
#include "frontend/CFrontEndHost.h"
#include "frontend/CFrontEndIpx.h"
#include "frontend/CFrontEndKelmar.h"
#include "frontend/CFrontEndLoser.h"
#include "frontend/CFrontEndMain.h"
#include "frontend/CFrontEndSinglePlayer.h"
#include "frontend/CFrontEndTcpIp.h"
#include "frontend/CFrontEndTutorial.h"
#include "frontend/CFrontEndWinner.h"
#include "frontend/CNewFrontEnd.h"

// Gives the controller a factory that builds the page of an id afresh on each call and hands it
// over as a unique_ptr, so the receiver owns it. The start picture and the window are fixed when
// the factory is installed, while the background and the owner come with each request. Which of
// these a page gets depends on its case.
void InstallFrontEndPages(CNewFrontEnd& frontEnd, std::uint32_t startPicture, Windows::HWND window)
{
    // The captures are copies, so the factory can still be called after this function has
    // returned.
    frontEnd.SetPageFactory([startPicture, window](std::int32_t id, const char* background,
                                                   CFrontEndPageBase* owner) -> std::unique_ptr<CFrontEndPageBase> {
        switch (id) {
        case CNewFrontEnd::kMainPage:
            return std::make_unique<CFrontEndMain>(startPicture, window);
        case CNewFrontEnd::kSinglePlayerPage:
            return std::make_unique<CFrontEndSinglePlayer>(background);
        case CNewFrontEnd::kTutorialPage:
            return std::make_unique<CFrontEndTutorial>(background);
        case CNewFrontEnd::kWinnerPage:
            return std::make_unique<CFrontEndWinner>(background);
        case CNewFrontEnd::kLoserPage:
            return std::make_unique<CFrontEndLoser>(background);
        case CNewFrontEnd::kConnectionPage:
            // The connection pages are built from the start picture alone; the background and the
            // owner passed in are not used for them.
            return std::make_unique<CFrontEndConnection>(startPicture);
        case CNewFrontEnd::kLocalNetworkPage:
            return std::make_unique<CFrontEndIpx>(startPicture);
        case CNewFrontEnd::kTcpIpPage:
            return std::make_unique<CFrontEndTcpIp>(startPicture);
        case CNewFrontEnd::kClientPage:
            // The owner goes on as a raw pointer to the client and host pages only;
            // ReleaseOwnerPage is what deletes such an owner.
            return std::make_unique<CFrontEndClient>(background, owner);
        case CNewFrontEnd::kHostPage:
            return std::make_unique<CFrontEndHost>(background, owner);
        case CNewFrontEnd::kCreditsPage:
            // The credits show the start picture the main menu shows.
            return std::make_unique<CFrontCredits>(CFrontEndMain::StartPictureFile(startPicture));
        case CNewFrontEnd::kLobbyPage:
            return std::make_unique<CFrontEndKelmar>(background);
        default:
            // An id without a case gives null, not a fallback page, so a new page id needs a case
            // here.
            return nullptr;
        }
    });
}
