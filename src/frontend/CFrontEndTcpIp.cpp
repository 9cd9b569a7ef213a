/** @file CFrontEndTcpIp.cpp The TCP/IP page's host and join, the search for the host and its version check. */
#include "frontend/CFrontEndTcpIp.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "frontend/CFrontEndMain.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/MakeFrontEndButton.h"
#include "frontend/MakeLabelledBox.h"
#include "frontend/ConnectionSteps.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "platform/win32/WinSock.h"
#include "widgets/CEditBox.h"
#include "widgets/CMessageBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/KeyCodes.h"

#include <string>

namespace {

// Lets the player host a TCP/IP session or join one at a typed address. HandleEvent offers each
// event to the buttons and then to the address line; a released button leads to Host, Join or the
// way back. These answer kTaken to stay on the page and kTakenDelete to leave it, and Host and
// Join set nextPage_ before they leave, since GetNextPage reports it. The address travels between
// the edit line and the settings through KeepAddress.
constexpr std::size_t kHost = 0;
constexpr std::size_t kJoin = 1;
constexpr Windows::WORD kWinsockVersion = 257;

struct STcpIpButton {
    const char* label;
    std::int32_t y;
    std::int32_t keyCode;
};

// A row's index is also the button's index in buttons_, which HandleEvent compares with kHost and
// kJoin; a moved row needs those constants moved with it.
constexpr STcpIpButton kTcpIpButtons[CFrontEndTcpIp::kButtons] = {
    {"FETCPIPXBTN_HOST", 250, 104},
    {"FETCPIPXBTN_JOIN", 290, 106},
    {"FEBTN_BACK", 330, kEscapeKey},
};

} // namespace

CFrontEndTcpIp::CFrontEndTcpIp(std::uint32_t startPicture)
    : CFrontEndPageBase(CFrontEndMain::StartPictureFile(startPicture))
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const STcpIpButton& row = kTcpIpButtons[i];
        buttons_[i] = MakeCentredButton(kButtonFile, row.label, row.keyCode, row.y);
    }
    addressBox_ = MakeLabelledBox(kBoxFile, 370, "FETCPIPX_IPADDRESS", "gfx\\fonts\\Lafayette30.bmp", 11);
    const CConfig* config = GetConfig();
    // The edit line is placed relative to the box's own position, so it follows when the box is
    // moved. Without a config the line starts empty.
    addressEdit_ = std::make_unique<CEditBox>(addressBox_->GetX() + 30, addressBox_->GetY() + 38, 115, 32,
                                              CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\Lafayette30.bmp"),
                                              CVideo::GetDrawingImage(),
                                              config != nullptr ? config->GetBlock().GetHostAddress() : "");
    addressEdit_->SetTextColour("%777");
    // Renewing comes first because the connection belongs to the session object; the other order
    // would throw away the connection just started.
    RenewSession();
    CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise, "");
}

CFrontEndTcpIp::~CFrontEndTcpIp() = default;

int CFrontEndTcpIp::HandleEvent(CTQEvent* event)
{
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        return startUp;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->HandleEvent(event);
        // A released button returns at once, so the buttons after it and the address line do not
        // see that event.
        if (!buttons_[i]->WasReleased()) {
            continue;
        }
        switch (i) {
        case kHost:
            return Host();
        case kJoin:
            return Join();
        default:
            // Going back leaves nextPage_ at -1; the direction is told through SetForward instead.
            KeepAddress();
            SetForward(false);
            return kTakenDelete;
        }
    }
    if (const int answer = addressEdit_->HandleEvent(event); answer != 0) {
        if (addressEdit_->IsEntered()) {
            // The mark is cleared so that one confirmation stores the address once. Confirming
            // stores the text but does not join.
            addressEdit_->ClearEntered();
            KeepAddress();
        }
        return answer;
    }
    // Reached only by events that nothing above took, so Join's state follows the text at the next
    // such event.
    if (addressEdit_->GetText().empty()) {
        buttons_[kJoin]->Disable();
    } else {
        buttons_[kJoin]->Enable();
    }
    return 0;
}

int CFrontEndTcpIp::Host()
{
    if (!CNetwork::HostSession(SettingsPlayerName())) {
        RenewSession();
        return kTaken;
    }
    CNetwork::ClearPlayers();
    KeepAddress();
    nextPage_ = CNewFrontEnd::kHostPage;
    return kTakenDelete;
}

int CFrontEndTcpIp::Join()
{
    Windows::WSADATA data;
    // Only a probe that Winsock 1.1 (257 is 0x0101) can be started. Winsock counts start-ups, so a
    // successful one is paired with the cleanup below; a failed one needs none.
    if (Windows::WSAStartup(kWinsockVersion, &data) != 0) {
        return kTaken;
    }
    Windows::WSACleanup();
    KeepAddress();
    // The file is written before any connection attempt, so the address is kept even when the join
    // fails.
    if (CConfig* config = GetConfig()) {
        config->WriteConfigFile();
    }
    RenewSession();
    const std::string address = addressEdit_->GetText();
    if (!CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise, address.c_str())) {
        return kTaken;
    }
    if (!SearchForSession()) {
        ReleaseSessionLobby();
        new CMessageBox(LookupText("FETCP_FAIL"), FormatText(LookupText("FETCP_FAILTEXT"), address.c_str()).c_str(),
                        kFailSeconds);
        return kTaken;
    }
    const CDirectPlay* session = GetDirectPlay();
    // Entry 0 is the session whose version is checked, and the same index goes to JoinSession
    // below; the two must stay equal.
    const CDirectPlay::FoundSession* found = session != nullptr ? session->GetFoundSession(0) : nullptr;
    if (found == nullptr || !IsSameVersionAsHere(found->userWord1, found->userWord2)) {
        new CMessageBox(LookupText("FETCP_FAIL"), LookupText("QL_WRONG_VERSION"), kFailSeconds);
        return kTaken;
    }
    // Zero means success here, the opposite of HostSession and InitializeConnection.
    if (CNetwork::JoinSession(SettingsPlayerName(), 0) != 0) {
        ReleaseSessionLobby();
        return kTaken;
    }
    nextPage_ = CNewFrontEnd::kClientPage;
    return kTakenDelete;
}

void CFrontEndTcpIp::KeepAddress()
{
    if (CConfig* config = GetConfig()) {
        config->SetConfigSecondName(addressEdit_->GetText().c_str());
    }
}

int CFrontEndTcpIp::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    addressBox_->Draw(pass);
    addressEdit_->Draw(pass);
    for (const std::unique_ptr<CTQBtn>& button : buttons_) {
        button->Draw(pass);
    }
    return 0;
}

std::int32_t CFrontEndTcpIp::GetPageId() const
{
    return CNewFrontEnd::kTcpIpPage;
}

std::int32_t CFrontEndTcpIp::GetNextPage() const
{
    return nextPage_;
}
