/** @file CFrontEndConnection.cpp The connection page's name line and its four ways on. */
#include "frontend/CFrontEndConnection.h"

#include "core/CConfig.h"
#include "data/CopyText.h"
#include "drawing/CVideo.h"
#include "frontend/CFrontEndMain.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/MakeFrontEndButton.h"
#include "frontend/MakeLabelledBox.h"
#include "frontend/QueuePointerMove.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CEditBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/KeyCodes.h"

namespace {

// Offers three ways to connect and a way back, together with a field for the player's name. An
// event goes to the base page, then to the name field, then to the buttons; a released button
// stores its target page, commits the name and ends the page with kTakenDelete. Until then the
// typed text lives in the field alone, and name_ holds the last committed one.
constexpr std::int32_t kBack = 3;

/// One button: its label, its row, its key and the page it leads to (-1: back).
struct SConnectionButton {
    const char* label;
    std::int32_t y;
    std::int32_t keyCode;
    std::int32_t nextPage;
};

// Row order is button order: kBack must remain the index of the BACK row, whose -1 is never copied
// into nextPage_.
constexpr SConnectionButton kConnectionButtons[CFrontEndConnection::kButtons] = {
    {"FECONNBTN_IPX", 250, 108, CNewFrontEnd::kLocalNetworkPage},
    {"FECONNBTN_KELMAR", 290, 101, CNewFrontEnd::kLobbyPage},
    {"FECONNBTN_TCPIP", 330, 105, CNewFrontEnd::kTcpIpPage},
    {"FEBTN_BACK", 370, kEscapeKey, -1},
};

} // namespace

CFrontEndConnection::CFrontEndConnection(std::uint32_t startPicture)
    : CFrontEndPageBase(CFrontEndMain::StartPictureFile(startPicture))
{
    // Done before the field is made, because name_ supplies its first text.
    if (const CConfig* config = GetConfig()) {
        CopyText(name_.data(), name_.size(), config->GetBlock().GetPlayerName());
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const SConnectionButton& row = kConnectionButtons[i];
        buttons_[i] = MakeCentredButton(kButtonFile, row.label, row.keyCode, row.y);
    }
    nameBox_ = MakeLabelledBox(kBoxFile, 410, "FECONN_ENTERNAME", "gfx\\fonts\\proformaB12.bmp", 11);
    // Placed relative to the box, which must exist by now: a box at (100, 410) puts the field at
    // (130, 448).
    nameEdit_ = std::make_unique<CEditBox>(nameBox_->GetX() + 30, nameBox_->GetY() + 38, 115, 16,
                                           CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\Lafayette30.bmp"),
                                           CVideo::GetDrawingImage(), name_.data());
    nameEdit_->SetTextColour("%777");
    QueuePointerMove();
}

CFrontEndConnection::~CFrontEndConnection() = default;

int CFrontEndConnection::HandleEvent(CTQEvent* event)
{
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        return startUp;
    }
    // The field comes before the buttons, so a key it takes cannot also act as a button's key.
    if (const int answer = nameEdit_->HandleEvent(event); answer != 0) {
        if (nameEdit_->IsEntered()) {
            // Cleared at once, or the next event the field takes would count as another Return.
            nameEdit_->ClearEntered();
            TakeName();
        }
        return answer;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The result is ignored; only a release counts, and a mere press lets the loop go on to
        // the next button.
        buttons_[i]->HandleEvent(event);
        if (!buttons_[i]->WasReleased()) {
            continue;
        }
        if (i == kBack) {
            SetForward(false);
        } else {
            nextPage_ = kConnectionButtons[i].nextPage;
        }
        // A name typed but never committed with Return is the player's name all the same.
        TakeName();
        return kTakenDelete;
    }
    return 0;
}

void CFrontEndConnection::TakeName()
{
    // Changes only name_; the config is not written here.
    CopyText(name_.data(), name_.size(), nameEdit_->GetText().c_str());
}

int CFrontEndConnection::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    // The box goes first because the field lies on top of it.
    nameBox_->Draw(pass);
    nameEdit_->Draw(pass);
    for (const std::unique_ptr<CTQBtn>& button : buttons_) {
        button->Draw(pass);
    }
    return 0;
}

std::int32_t CFrontEndConnection::GetPageId() const
{
    return CNewFrontEnd::kConnectionPage;
}

std::int32_t CFrontEndConnection::GetNextPage() const
{
    return nextPage_;
}

const char* CFrontEndConnection::GetPlayerName() const
{
    return name_.data();
}
