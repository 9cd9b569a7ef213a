/** @file CPopupDialog.cpp The yes-or-no pop-up: its buttons, its pictures, its two lists and its closing. */
#include "windows/CPopupDialog.h"

#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFontDB.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/MessageBoxButtons.h"
#include "windows/CTQPlayer.h"

namespace {

/// The area that asks the player to answer.
constexpr std::int32_t kAnswerArea = 7;
constexpr int kClose = 1;
// Not zero, so the event counts as taken, yet not 1, so the pop-up stays open.
constexpr int kTakenHere = 3;

std::unique_ptr<CTQGenericButton> MakeButton(const char* key, std::int32_t hotkey)
{
    // The caption is looked up by its key. The hotkey lets the keyboard answer too: return accepts
    // and escape declines, unless a subclass sets other keys.
    auto button =
        std::make_unique<CTQGenericButton>(LookupText(key), CFontDB::GetFont(GetFontDatabase(), CPopupDialog::kFont), 0);
    button->SetHotkey(hotkey);
    return button;
}

} // namespace

CPopupDialog::CPopupDialog(CTQPlayer* owner, std::int32_t country) : CNiceMsgBoxBase(country), owner_(owner)
{
    // The owner is kept as a plain pointer and used again in the destructor, so it must outlive
    // the pop-up or delete it first.
    if (owner_ != nullptr) {
        owner_->AddPopup(this);
    }
    accept_ = MakeButton("INVACCEPT", kReturnKey);
    decline_ = MakeButton("INVDECLINE", kEscapeKey);
    // Back on the windows once built, above every window there.
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
}

CPopupDialog::~CPopupDialog()
{
    // Whichever list deletes the pop-up, the owner is left with no pointer to it.
    if (owner_ != nullptr) {
        owner_->RemovePopup(this);
    }
}

// The base answers do nothing; HandleEvent closes the pop-up whatever an override does.
void CPopupDialog::OnAccept() {}

void CPopupDialog::OnDecline() {}

bool CPopupDialog::IsValid()
{
    // A subclass has to override this: otherwise its pop-up is never drawn and declines itself at
    // the first event.
    return false;
}

void CPopupDialog::SetLeftPicture(std::unique_ptr<COverlapBox> picture, CPoint at)
{
    // A picture set earlier is deleted by the assignment. Null is allowed and means no picture.
    left_ = {std::move(picture), at};
}

void CPopupDialog::SetRightPicture(std::unique_ptr<COverlapBox> picture, CPoint at)
{
    right_ = {std::move(picture), at};
}

void CPopupDialog::Build()
{
    // The line has to be in its area before the base build lays the areas out.
    GetArea(kAnswerArea).AddText(LookupText("POPRESP"));
    CNiceMsgBoxBase::Build();
    accept_->SetSurface(GetSurface());
    decline_->SetSurface(GetSurface());
    if (CInterface* face = GetInterface()) {
        // Listed last, when the box is complete.
        face->AddWindow(this);
    }
}

void CPopupDialog::PlaceButtons(CPoint offset)
{
    for (const auto& [button, centre] : {std::pair{accept_.get(), kAcceptCentre}, {decline_.get(), kDeclineCentre}}) {
        // Centred by halving the width: a button 100 wide goes to x = 254 - 50 = 204 for accept
        // and 58 - 50 = 8 for decline. In a box 400 high, a button 24 high gets y = 400 - 24 - 16
        // = 360.
        button->SetPosition(centre - button->GetFrameWidth() / 2,
                            GetHeight() - button->GetHeight() - kButtonMargin);
        button->SetParentOffset(offset.x, offset.y);
    }
}

int CPopupDialog::Draw(std::int32_t pass)
{
    // A stale pop-up just stays unseen here; declining and closing wait for HandleEvent, whose
    // answer gets it deleted.
    if (!IsValid()) {
        return 0;
    }
    // No offset, because the buttons are drawn on the box's own surface.
    PlaceButtons(CPoint{0, 0});
    accept_->Draw(pass);
    decline_->Draw(pass);
    for (const Picture* picture : {&left_, &right_}) {
        if (picture->picture != nullptr) {
            // Set at every drawing, since a picture may be given or replaced after Build, which
            // hands the surface to the buttons alone.
            picture->picture->SetSurface(GetSurface());
            picture->picture->Draw(pass);
        }
    }
    CWindow::Draw(pass);
    return 0;
}

bool CPopupDialog::IsInside(CPoint point) const
{
    // Both edges count as inside: at x 100 and width 300, from 100 to 400.
    return point.x >= GetX() && point.x <= GetX() + GetWidth() && point.y >= GetY() && point.y <= GetY() + GetHeight();
}

int CPopupDialog::OfferToPicture(Picture& picture, CTQEvent* event)
{
    if (picture.picture == nullptr) {
        return 0;
    }
    // Mouse events carry screen positions while the picture is placed on the box. With the window
    // at (100, 50), a picture at (20, 30) is tested at (120, 80), then put back for drawing.
    picture.picture->SetPosition(picture.at.x + GetX(), picture.at.y + GetY());
    const int answer = picture.picture->HandleEvent(event);
    picture.picture->SetPosition(picture.at.x, picture.at.y);
    return answer;
}

int CPopupDialog::HandleEvent(CTQEvent* event)
{
    // The order is validity, right click, accept, decline, left picture, right picture, then the
    // window; the first to take the event ends the walk. A question that no longer stands is
    // declined before any input reaches a button.
    if (!IsValid()) {
        OnDecline();
        return kClose;
    }
    if (event->GetType() == CTQEVT_MOUSERBUP) {
        const CTQInputEvent input(*event);
        const CPoint point{input.Get(CTQInputEventData::x), input.Get(CTQInputEventData::y)};
        // A right click outside the box falls through to the buttons and the rest.
        if (IsInside(point)) {
            MessageBoxButtons::OpenProperties(static_cast<std::int32_t>(messageType_), point);
            return kTakenHere;
        }
    }
    // Drawing left the buttons with no offset, so the window's position must be set again before
    // they test the mouse.
    PlaceButtons(CPoint{GetX(), GetY()});
    int answer = accept_->HandleEvent(event);
    // The release is checked apart from the button's answer, and kClose is returned in its place.
    // Decline sees the event only if accept answered 0, so one event cannot give both answers.
    if (accept_->WasReleased()) {
        OnAccept();
        return kClose;
    }
    if (answer == 0) {
        answer = decline_->HandleEvent(event);
        if (decline_->WasReleased()) {
            OnDecline();
            return kClose;
        }
    }
    if (answer == 0) {
        answer = OfferToPicture(left_, event);
    }
    if (answer == 0) {
        answer = OfferToPicture(right_, event);
    }
    if (answer != 0) {
        return answer;
    }
    // Without a country there are no arms to click: the window alone.
    return GetCountryAt(GetCountry()) != nullptr ? CNiceMsgBoxBase::HandleEvent(event) : CWindow::HandleEvent(event);
}
