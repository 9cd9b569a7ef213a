/** @file CFrontEndGameOver.cpp The end of a game's page: its OK button, its title and its picture. */
#include "frontend/CFrontEndGameOver.h"

#include "drawing/CVideo.h"
#include "frontend/CFEEndGame.h"
#include "frontend/MakeFrontEndButton.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "widgets/CTQBtn.h"

namespace {

/// Where the OK button waits until the page's first event.
constexpr std::int32_t kOffScreen = -100;

} // namespace

// Runs the page shown when a game ends: the OK button sees an event first, and the end-game
// picture gets only what the button left. The button starts off screen and is placed by
// HandleEvent, so it shows up only after the first event. Draw puts the title before or after the
// picture according to titleOnTop_.
CFrontEndGameOver::CFrontEndGameOver(const char* background, bool titleOnTop)
    : CFrontEndPageBase(background), ok_(MakeFrontEndButton(kButtonFile, "FEOPT_OK", kReturnKey, kOffScreen, kOffScreen)),
      picture_(std::make_unique<CFEEndGame>()), titleOnTop_(titleOnTop)
{
}

CFrontEndGameOver::~CFrontEndGameOver() = default;

void CFrontEndGameOver::RenewPicture()
{
    picture_ = std::make_unique<CFEEndGame>();
}

int CFrontEndGameOver::HandleEvent(CTQEvent* event)
{
    // Placed ahead of the countdown's early return, so the button is in position even while the
    // countdown runs. A button 200 wide lands at x 412 (512 - 100).
    ok_->SetPosition(kOkCentreX - ok_->GetWidth() / 2, kOkY);
    if (const int countdown = CFrontEndPageBase::HandleEvent(event); countdown != 0) {
        return countdown;
    }
    const int answer = ok_->HandleEvent(event);
    if (answer == 0) {
        picture_->HandleEvent(event);
        return 0;
    }
    // A press alone is answered but does not end the page; only the release does.
    if (!ok_->WasReleased()) {
        return answer;
    }
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ReleaseLobby();
    }
    return 1;
}

int CFrontEndGameOver::Draw(std::int32_t pass)
{
    if (!titleOnTop_) {
        DrawTitle();
    }
    picture_->Draw(pass);
    if (titleOnTop_) {
        DrawTitle();
    }
    ok_->Draw(pass);
    return 0;
}

void CFrontEndGameOver::DrawTitle() const
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kTitleFont);
    if (font == nullptr || title_ == nullptr) {
        return;
    }
    font->DrawTextCenteredInColor(title_, kTitleX, kTitleY, CVideo::GetDrawingImage(), CVideo::MakeColor(255, 255, 255),
                                  nullptr);
}
