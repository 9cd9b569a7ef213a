/** @file CFrontEndMain.cpp The main menu's buttons, where they lead, and the version text. */
#include "frontend/CFrontEndMain.h"

#include "drawing/CVideo.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/MakeFrontEndButton.h"
#include "game/CompatibilityRecord.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CNetwork.h"
#include "platform/win32/MessageQueue.h"
#include "widgets/CTQBtn.h"
#include "widgets/KeyCodes.h"

namespace {

// Index of the exit row in kMainButtons; it must change if the rows are reordered.
constexpr std::int32_t kExit = 3;
constexpr const char* kVersionFont = "gfx\\fonts\\proforma12.bmp";

/// One button of the menu: its label, its row, its key and the page it leads to (-1:
/// none, the exit).
struct SMainButton {
    const char* label;
    std::int32_t y;
    std::int32_t keyCode;
    std::int32_t nextPage;
};

// The row number is also the index into buttons_ and the one GetButton takes. A missing row would
// still compile, leaving a null label and zeros in the last place.
constexpr SMainButton kMainButtons[CFrontEndMain::kButtons] = {
    {"FEMAINBTN_SINGLE", 250, 's', CNewFrontEnd::kSinglePlayerPage},
    {"FEMAINBTN_MULTIPLAYER", 290, 'm', CNewFrontEnd::kConnectionPage},
    {"FEMAINBTN_CREDITS", 330, 'c', CNewFrontEnd::kCreditsPage},
    {"FEMAINBTN_EXIT", 370, kEscapeKey, -1},
    {"FEMAINBTN_TUTORIAL", 410, 't', CNewFrontEnd::kTutorialPage},
};

} // namespace

const char* CFrontEndMain::StartPictureFile(std::uint32_t startPicture)
{
    switch (startPicture) {
    case 1:
        return "GFX\\interface\\frontend\\bg_start1.bmp";
    case 2:
        return "GFX\\interface\\frontend\\bg_start2.bmp";
    default:
        return "GFX\\interface\\frontend\\bg_start.bmp";
    }
}

CFrontEndMain::CFrontEndMain(std::uint32_t startPicture, Windows::HWND window)
    : CFrontEndPageBase(StartPictureFile(startPicture)), window_(window)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const SMainButton& row = kMainButtons[i];
        buttons_[i] = MakeFrontEndButton(kButtonFile, row.label, row.keyCode, 0, row.y);
        // The button is first made at x 0, because centring it on kCentreX needs the finished
        // button.
        buttons_[i]->SetPosition(CentredLeft(*buttons_[i], kCentreX), row.y);
    }
    // Whoever was in a session before is gone once the player is back at the menu.
    CNetwork::ClearPlayers();
}

CFrontEndMain::~CFrontEndMain() = default;

int CFrontEndMain::HandleEvent(CTQEvent* event)
{
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        return startUp;
    }
    int answer = 0;
    for (std::size_t i = 0; i < buttons_.size() && answer == 0; ++i) {
        answer = buttons_[i]->HandleEvent(event);
        // The release is tested even when the button answered 0, and before the loop condition
        // looks at the answer.
        if (!buttons_[i]->WasReleased()) {
            continue;
        }
        if (i == kExit) {
            // The window's shutdown ends the program; the page stays until then.
            Windows::SendMessage(window_, Windows::WM_DESTROY, 0, 0);
            return answer;
        }
        // Set before the page reports that it is done, because the controller then asks
        // GetNextPage where to go.
        nextPage_ = kMainButtons[i].nextPage;
        return kTakenDelete;
    }
    return answer;
}

int CFrontEndMain::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    for (const std::unique_ptr<CTQBtn>& button : buttons_) {
        button->Draw(pass);
    }
    // Without the font or a drawing image the version text is left out and the rest of the menu is
    // still drawn.
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kVersionFont);
    CImage* screen = CVideo::GetDrawingImage();
    if (font != nullptr && screen != nullptr) {
        // The text ends two pixels from the right edge: at a width of 1024 its right end is at
        // 1022.
        font->DrawTextRightInColor(GetCompatibilityRecord().text, CVideo::GetWidth() - 2, 1, screen,
                                   CVideo::MakeColor(240, 220, 176), nullptr);
    }
    return 0;
}

std::int32_t CFrontEndMain::GetPageId() const
{
    return CNewFrontEnd::kMainPage;
}

// Stays -1 until a button that leads to a page has been released.
std::int32_t CFrontEndMain::GetNextPage() const
{
    return nextPage_;
}
