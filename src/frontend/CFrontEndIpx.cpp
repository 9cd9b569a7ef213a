/** @file CFrontEndIpx.cpp The local-network page's search rounds, its list of sessions and its host and join. */
#include "frontend/CFrontEndIpx.h"

#include "core/CConfig.h"
#include "events/CTQTimer.h"
#include "frontend/CFrontEndMain.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/MakeFrontEndButton.h"
#include "frontend/MakeLabelledBox.h"
#include "frontend/ConnectionSteps.h"
#include "graphics/CSprite.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "widgets/CDropDown.h"
#include "widgets/CTQBtn.h"
#include "widgets/KeyCodes.h"

namespace {

// Runs the local-network page, where a session is hosted or a found one joined. HandleEvent asks
// for sessions again at each event past the countdown, and the answers arrive through a listener
// set in the constructor, which fills the drop-down list. The value selected there decides whether
// JOIN is enabled and which session Press joins. Press either sets nextPage_ and ends the page, or
// renews the session and stays.
constexpr std::size_t kHost = 0;
constexpr std::size_t kJoin = 1;

} // namespace

CFrontEndIpx::CFrontEndIpx(std::uint32_t startPicture)
    : CFrontEndPageBase(CFrontEndMain::StartPictureFile(startPicture))
{
    buttons_[kHost] = MakeCentredButton(kBigButtonFile, "FETCPIPXBTN_HOST", 104, 250);
    box_ = MakeLabelledBox(kBoxFile, 290, "FETCPIPX_CHOOSEGAME", "gfx\\fonts\\proformaB12.bmp", 10);
    buttons_[kJoin] = MakeCentredButton(kButtonFile, "FETCPIPXBTN_JOIN", 106, 354);
    buttons_[kJoin]->Disable();
    buttons_[2] = MakeCentredButton(kBigButtonFile, "FEBTN_BACK", kEscapeKey, 410);
    sessionList_ = std::make_unique<CDropDown>(box_->GetWidth() - 32, 200, 0);
    sessionList_->SetPosition(box_->GetX() + 14, box_->GetY() + 26);
    if (CTQTimer* clock = GetTimer()) {
        clock->Stop();
    }
    RenewSession();
    CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise, "");
    // The search's answers come back to the page while it lives.
    SetFoundSessionListener([this](const char* name, std::int32_t index, bool sameVersion) {
        if (sameVersion) {
            AddSession(name, index);
        } else {
            AddWrongVersionSession(name);
        }
    });
}

CFrontEndIpx::~CFrontEndIpx()
{
    // The listener holds a pointer to this page, so it must be removed before the page is gone, or
    // a late answer would call into freed memory.
    SetFoundSessionListener(nullptr);
}

int CFrontEndIpx::HandleEvent(CTQEvent* event)
{
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        buttons_[kHost]->SetUp();
        return startUp;
    }
    // The page never waits for answers: each event asks again, and what answers comes
    // back through AddSession while the page is shown.
    CNetwork::EnumSessions();
    if (const int answer = sessionList_->HandleEvent(event); answer != 0) {
        return answer;
    }
    // -1 means that no session is selected. The test is repeated at each event that gets this far,
    // so JOIN follows the list.
    if (sessionList_->GetSelectedValue() == -1) {
        buttons_[kJoin]->Disable();
    } else {
        buttons_[kJoin]->Enable();
    }
    // While the list is open the buttons get no events, so a click meant for the list cannot also
    // press a button.
    if (!sessionList_->IsClosed()) {
        return 0;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->HandleEvent(event);
        if (buttons_[i]->WasReleased()) {
            return Press(i);
        }
    }
    return 0;
}

int CFrontEndIpx::Press(std::size_t button)
{
    switch (button) {
    case kHost:
        // HostSession reports failure with false, whereas JoinSession below reports it with a
        // nonzero result. In both cases the session is renewed and the page stays for another try.
        if (!CNetwork::HostSession(SettingsPlayerName())) {
            RenewSession();
            return kTaken;
        }
        CNetwork::ClearPlayers();
        nextPage_ = CNewFrontEnd::kHostPage;
        return kTakenDelete;
    case kJoin:
        if (CNetwork::JoinSession(SettingsPlayerName(), sessionList_->GetSelectedValue()) != 0) {
            RenewSession();
            return kTaken;
        }
        nextPage_ = CNewFrontEnd::kClientPage;
        return kTakenDelete;
    default:
        // BACK leaves nextPage_ alone and only marks the direction as backward.
        SetForward(false);
        return kTakenDelete;
    }
}

void CFrontEndIpx::AddSession(const char* name, std::int32_t index)
{
    // The index is kept as the entry's value; GetSelectedValue returns it and JoinSession receives
    // it.
    sessionList_->AddEntry(name, index, true);
}

void CFrontEndIpx::AddWrongVersionSession(const char* name)
{
    // The label is given no index, so the session is shown without a value to join by.
    sessionList_->AddLabel(name);
}

int CFrontEndIpx::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    box_->Draw(pass);
    for (const std::unique_ptr<CTQBtn>& button : buttons_) {
        button->Draw(pass);
    }
    sessionList_->Draw(pass);
    return 0;
}

std::int32_t CFrontEndIpx::GetPageId() const
{
    return CNewFrontEnd::kLocalNetworkPage;
}

std::int32_t CFrontEndIpx::GetNextPage() const
{
    return nextPage_;
}
