/** @file CRealmWindow.cpp The information window of the realm map mode. */
#include "windows/CRealmWindow.h"

#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFontDB.h"
#include "widgets/CBoxEntry.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CAdvancesTab.h"
#include "windows/CLawsTab.h"
#include "windows/CTQPlayer.h"

namespace {

// Builds and runs the realm window: two tabs, one of them current, and a seal button that applies
// the current tab's choice. Refresh saves the map view and goes back to the laws tab, and OnHide
// restores the view, so the two belong in pairs. HandleEvent first sets which buttons are enabled,
// then offers the event to one part after another, while Draw and the text methods turn to the
// current tab. The ruler's portrait is made anew at each Refresh and may be absent.
constexpr std::int32_t kPortraitSide = 64;

/// A tab button with its caption in each frame: dark red but white on the disabled
/// frame, which marks the current tab.
std::unique_ptr<CTQBtn> TabButton(const char* file, const char* captionKey)
{
    auto button = std::make_unique<CTQBtn>(file, 0, -1);
    // The caption goes into the picture: other users of the file keep theirs clean.
    button->ReloadImage();
    const std::uint16_t red = CVideo::MakeColor(120, 33, 15);
    button->DrawCaption(LookupText(captionKey), CFontDB::GetFont(GetFontDatabase(), CRealmTab::kFont), red, red, red,
                        CVideo::MakeColor(255, 255, 255));
    return button;
}

} // namespace

CRealmWindow::CRealmWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner),
      background_(std::make_unique<CSprite>("gfx\\interface\\realm_bground.bmp")),
      lawsButton_(TabButton("gfx\\interface\\realm_tab1.bmp", "IW_REALM_LAWS")),
      advancesButton_(TabButton("gfx\\interface\\realm_tab2.bmp", "IW_REALM_ADVANCES")),
      seal_(std::make_unique<CTQBtn>("gfx\\interface\\button_seal.bmp", 0, -1)),
      lawsTab_(std::make_unique<CLawsTab>(owner)), advancesTab_(std::make_unique<CAdvancesTab>(owner))
{
}

CRealmWindow::~CRealmWindow() = default;

CRealmTab& CRealmWindow::GetCurrentTab() const
{
    if (currentTab_ == kAdvancesTab) {
        return *advancesTab_;
    }
    return *lawsTab_;
}

CTQBtn& CRealmWindow::CurrentTabButton() const
{
    return currentTab_ == kAdvancesTab ? *advancesButton_ : *lawsButton_;
}

void CRealmWindow::Refresh()
{
    // Saved before the tabs can repaint the map with their choices, so that OnHide brings back the
    // view from before the visit.
    owner_.PushMapView();
    portrait_.reset();
    // The tabs paint their choices on the map again at their next draw.
    owner_.SetShownLaw(-1);
    owner_.SetShownAdvanceGroup(-1);
    CTQCountry& realm = CRealmTab::RealmOf(owner_);
    // The portrait's place is fixed here, from where the window stands now; Draw sets only its
    // surface.
    portrait_ = MakeArmyPortrait(realm.GetRuler(), GetX() + 96, GetY() + 68, kPortraitSide);
    owner_.SetHeaderText(realm.GetName());
    currentTab_ = kLawsTab;
}

void CRealmWindow::OnHide()
{
    owner_.PopMapView();
}

int CRealmWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    background_->SetSurface(screen);
    background_->SetPosition(x, y + 28);
    background_->Draw(pass);
    if (portrait_ != nullptr) {
        portrait_->SetSurface(screen);
        portrait_->Draw(0);
    }
    const struct {
        CTQBtn* button;
        std::int32_t dx;
        std::int32_t dy;
    } buttons[] = {{lawsButton_.get(), 20, 136}, {advancesButton_.get(), 88, 136}, {seal_.get(), 88, 524}};
    for (const auto& b : buttons) {
        b.button->SetSurface(screen);
        b.button->SetPosition(x + b.dx, y + b.dy);
        b.button->Draw(pass);
    }
    // The tab's origin lies 20 above the window's. With the window at y = 100 the tab gets 80, and
    // the base tab's Draw puts the radio list at 80 + 184 = 264.
    GetCurrentTab().Draw(screen, x, y - 20);
    return 0;
}

int CRealmWindow::HandleEvent(CTQEvent* event)
{
    // Enabled anew at each event, because the code below only ever disables: without this a button
    // disabled for an earlier tab or law would stay so.
    for (CTQBtn* button : {lawsButton_.get(), advancesButton_.get(), seal_.get()}) {
        button->Enable();
    }
    const std::int32_t law = lawsTab_->GetChosenLaw();
    // A negative law is not passed to CanChangeLaw and leaves the seal enabled; on the advances
    // tab the law plays no part.
    if (currentTab_ == kLawsTab && law >= 0 && !owner_.CanChangeLaw(law)) {
        seal_->Disable();
    }
    CurrentTabButton().Disable();

    // The tab goes first, so that Apply works on the selection as this very event leaves it. Its
    // answer is not used, so the seal gets the event in either case.
    GetCurrentTab().HandleEvent(event);
    int answer = seal_->HandleEvent(event);
    if (seal_->WasReleased()) {
        GetCurrentTab().Apply();
    }
    if (answer == kNotTaken) {
        answer = advancesButton_->HandleEvent(event);
        if (advancesButton_->WasReleased()) {
            currentTab_ = kAdvancesTab;
        }
    }
    if (answer == kNotTaken) {
        answer = lawsButton_->HandleEvent(event);
        if (lawsButton_->WasReleased()) {
            currentTab_ = kLawsTab;
        }
    }
    if (answer == kNotTaken && portrait_ != nullptr) {
        answer = portrait_->HandleEvent(event);
        // The portrait sits in no box that could remove it, so its request to go is answered as an
        // event taken; the window keeps it until the next Refresh.
        if (answer == kBoxEntryGone) {
            answer = kTaken;
        }
    }
    return answer != kNotTaken ? answer : CInformationWindow::HandleEvent(event);
}

const char* CRealmWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    if (seal_->HitTest(x, y) == 0) {
        return GetCurrentTab().GetCursorTooltip(x, y);
    }
    if (currentTab_ == kAdvancesTab) {
        return LookupText("REALM_ADVANCE_SEAL");
    }
    const std::int32_t law = lawsTab_->GetChosenLaw();
    // Without a chosen law there is no effect to describe, so even over the seal the tab's own
    // tooltip is used.
    return law >= 0 ? owner_.GetLawChangeEffectText(law) : lawsTab_->GetCursorTooltip(x, y);
}

const char* CRealmWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    return GetCurrentTab().GetCursorDropDown(x, y);
}
