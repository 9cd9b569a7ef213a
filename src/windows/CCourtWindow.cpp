/** @file CCourtWindow.cpp The local player's court: the list of courtiers, the chosen one in full and his appointment. */
#include "windows/CCourtWindow.h"

#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CCharacterListBox.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CDropDown.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTraitBoxEntry.h"
#include "windows/CTQPlayer.h"
#include "windows/ViewCountry.h"
#include "windows/WindowText.h"

#include <iterator>

namespace {

// Lists the player's living adult courtiers and lets him appoint the chosen one to a court
// position. Refresh refills the list and clicks its first row; from then on the clicked row is
// what the other methods take as the chosen courtier. Draw compares him with selected_ and has the
// portrait, arms and traits rebuilt when he has changed. OnSelectionChanged sets the drop-down to
// the position he holds and notes it in shownPosition_, by which Draw greys the appoint button.
// With an empty list just a notice is shown, and events go straight to the base window.
constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kBoldFont = "gfx\\fonts\\proformaB12.bmp";
constexpr const char* kHeadingFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr std::int32_t kFullSize = 0;
constexpr std::int32_t kHalfSize = 1;
constexpr std::int32_t kFitCaption = 0;
constexpr std::int32_t kTextBoxWidth = 200;
constexpr std::int32_t kTextBoxHeight = 300;
/// APPOINT's tooltip by the position the drop-down offers, 0 to 6.
constexpr const char* kAppointTexts[] = {"APP_NONE", "APP_COUR", "APP_CHAN", "APP_STEW",
                                         "APP_MARS", "APP_SPYM", "APP_CHAP"};

CFont* Font(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

/// A text in black in a list box of its own at the point, drawn and gone.
void DrawTextBox(const char* text, std::int32_t x, std::int32_t y)
{
    CNewListBox box(kTextBoxWidth, kTextBoxHeight, 0, 0);
    box.SetSurface(CVideo::GetDrawingImage());
    box.SetColour(CVideo::MakeColor(0, 0, 0));
    box.SetPosition(x, y);
    box.AddText(text);
    box.Draw(0);
}

void DrawSprite(CSprite& sprite, std::int32_t x, std::int32_t y)
{
    sprite.SetSurface(CVideo::GetDrawingImage());
    sprite.SetPosition(x, y);
    sprite.Draw(0);
}

} // namespace

CCourtWindow::CCourtWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner), courtList_(std::make_unique<CCharacterListBox>(214, 224, 0, 0, this)),
      positions_(std::make_unique<CDropDown>(120, 200, 0)),
      appoint_(std::make_unique<CTQGenericButton>(LookupText("APPOINT"), Font(kFont), kFitCaption)),
      background_(std::make_unique<CSprite>("gfx\\interface\\court_bground.bmp")),
      prestigeIcon_(std::make_unique<CSprite>("gfx\\interface\\icon_prestige.bmp")),
      pietyIcon_(std::make_unique<CSprite>("gfx\\interface\\icon_piety.bmp")),
      moneyIcon_(std::make_unique<CSprite>("gfx\\interface\\icon_money.bmp"))
{
    // The clicked row is where the window reads the choice from at each draw and event, so letting
    // go of the mouse button must not clear it.
    courtList_->SetClearClickOnRelease(false);
    // The position itself is stored as the entry's value, so GetSelectedValue can be passed on as
    // a court position without translation.
    for (std::int32_t position = CCharacter::kCourtier; position <= CCharacter::kChaplain; ++position) {
        positions_->AddEntry(GetCourtPositionName(position), position, true);
    }
    positions_->FitOpenHeight(200);
}

CCourtWindow::~CCourtWindow() = default;

void CCourtWindow::Refresh()
{
    owner_.SetHeaderText(owner_.GetName());
    RebuildCourtList();
}

void CCourtWindow::RebuildCourtList()
{
    courtList_->DeleteEntries();
    for (CCharacter* courtier : owner_.GetCourtiers()) {
        if (courtier != nullptr && courtier->IsAlive() && courtier->IsAdult()) {
            courtList_->AddEntry(new CCharacterListBoxEntry(courtier));
        }
    }
    courtList_->ScrollToTop();
    // With no courtiers the method stops here, and selected_ and the pictures keep their former
    // state. Draw, HandleEvent and the two text methods test for an empty list before they would
    // use them.
    if (courtList_->IsEmpty()) {
        return;
    }
    // The first row is clicked by code so that a courtier is chosen at once. Bringing selected_ up
    // to date here spares the next Draw from taking him for a new choice and building his pictures
    // a second time.
    courtList_->SetClickedEntry(courtList_->GetHead()->data);
    selected_ = GetClickedCharacter();
    ShowSelectedCharacter();
}

CCharacter* CCourtWindow::GetClickedCharacter() const
{
    // No clicked row gives null, as does a row of another kind.
    const auto* line = dynamic_cast<const CCharacterListBoxEntry*>(courtList_->GetClickedEntry());
    return line != nullptr ? line->GetCharacter() : nullptr;
}

void CCourtWindow::ShowSelectedCharacter()
{
    // The old pictures go first, so that without a chosen courtier none of the previous one's
    // remain.
    portrait_.reset();
    arms_.reset();
    traits_.reset();
    CCharacter* character = GetClickedCharacter();
    if (character == nullptr) {
        return;
    }
    // The places given here are provisional: DrawCharacter moves the portrait, and Draw the
    // traits, to places counted from the window's corner.
    portrait_ = std::make_unique<COverlapBox>(100, 100, 64, 64, new CCharacterBoxEntry(character->GetId()), kHalfSize, 0);
    arms_ = std::make_unique<CCoatOfArms>(*character);
    arms_->SetZoom(kHalfSize);
    traits_ = std::make_unique<COverlapBox>(0, 0, 88, 36, MakeTraitBoxEntries(*character), kFullSize, 0);
}

void CCourtWindow::OnSelectionChanged()
{
    if (const CCharacter* character = GetClickedCharacter()) {
        // Noting the same position that the drop-down is set to makes the two equal, which
        // disables the appoint button in Draw. For a courtier in position 2 it stays grey until
        // another value, say 4, is picked.
        shownPosition_ = character->GetCourtPosition();
        positions_->SelectByValue(shownPosition_);
    }
}

int CCourtWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    DrawSprite(*background_, x, y + 24);
    // This compares the shown position with the picked one; whether the courtier is fit for it is
    // tested in HandleEvent, which sets the button again for the event at hand.
    if (shownPosition_ == positions_->GetSelectedValue()) {
        appoint_->Disable();
    } else {
        appoint_->Enable();
    }
    if (courtList_->IsEmpty()) {
        DrawTextBox(LookupText("IW_COURT_EMPTY"), x + 16, y + 192);
        return 0;
    }
    CCharacter* character = GetClickedCharacter();
    // A click on another row shows here as a different pointer, and the pictures are rebuilt
    // before DrawCharacter uses them.
    if (character != nullptr && character != selected_) {
        ShowSelectedCharacter();
    }
    selected_ = character;
    if (character != nullptr) {
        DrawCharacter(*character, x, y);
    }
    CImage* screen = CVideo::GetDrawingImage();
    courtList_->SetSurface(screen);
    courtList_->SetPosition(x, y + 388);
    courtList_->Draw(pass);
    DrawSprite(*appoint_, x + 148, y + 316);
    // Drawn after the court list, so that the list does not paint over the drop-down when it is
    // open.
    positions_->SetSurface(screen);
    positions_->SetPosition(x + 16, y + 316);
    positions_->Draw(pass);
    if (traits_ != nullptr) {
        traits_->SetSurface(screen);
        traits_->SetPosition(x + 128, y + 240);
        traits_->Draw(pass);
    }
    return 0;
}

void CCourtWindow::DrawCharacter(CCharacter& character, std::int32_t x, std::int32_t y)
{
    CImage* screen = CVideo::GetDrawingImage();
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    if (portrait_ != nullptr) {
        portrait_->SetSurface(screen);
        portrait_->SetPosition(x + 52, y + 92);
        portrait_->Draw(0);
    }
    if (arms_ != nullptr) {
        DrawSprite(*arms_, x + 124, y + 92);
    }
    if (CFont* heading = Font(kHeadingFont)) {
        const std::string age = FormatWindowText(LookupText("AGE"), character.GetAge());
        heading->DrawTextCentered(FormatLiteral("%s, %s", character.GetName(), age.c_str()).c_str(), x + 120, y + 64,
                                  screen, white, nullptr);
    }
    DrawSprite(*prestigeIcon_, x + 52, y + 164);
    DrawSprite(*pietyIcon_, x + 104, y + 164);
    DrawSprite(*moneyIcon_, x + 156, y + 164);
    CFont* bold = Font(kBoldFont);
    // Prints a number rounded to a whole one, so 12.7 appears as 13. The scores and the attributes
    // below share it, and a missing bold font leaves them out.
    const auto value = [&](float number, std::int32_t at, std::int32_t row) {
        if (bold != nullptr) {
            bold->DrawTextInColor(FormatLiteral("%.f", static_cast<double>(number)).c_str(), at, row, screen, white,
                                  nullptr);
        }
    };
    const CSimpleScore& score = character.GetScore();
    value(score.GetPrestige(), x + 76, y + 168);
    value(score.GetPiety(), x + 124, y + 168);
    value(score.GetGold(), x + 176, y + 168);
    DrawTextBox(character.GetTitlesText().c_str(), x + 16, y + 192);
    const CAttributeTuple attributes = character.GetAttributes();
    const struct {
        float value;
        const char* label;
    } rows[] = {{attributes.GetMartial(), "MARTIAL"},
                {attributes.GetDiplomacy(), "DIPLOMACY"},
                {attributes.GetIntrigue(), "INTRIGUE"},
                {attributes.GetStewardship(), "STEWARDSHIP"}};
    CFont* font = Font(kFont);
    // Four rows 18 apart start at 240, 258, 276 and 294 below the window's top, which keeps them
    // above the drop-down at 316. A fifth would begin at 312 and run into it.
    std::int32_t row = y + 240;
    for (const auto& attribute : rows) {
        value(attribute.value, x + 104, row);
        if (font != nullptr) {
            font->DrawText(LookupText(attribute.label), x + 20, row, screen, black, nullptr);
        }
        row += 18;
    }
}

int CCourtWindow::OfferToControls(CTQEvent* event)
{
    // The drop-down comes first, so that when open it gets a click before the rows of the list.
    // The portrait is asked last and may be missing.
    int answer = positions_->HandleEvent(event);
    if (answer == kNotTaken) {
        answer = courtList_->HandleEvent(event);
    }
    if (answer == kNotTaken && portrait_ != nullptr) {
        answer = portrait_->HandleEvent(event);
    }
    return answer == kBoxEntryGone ? kTaken : answer;
}

int CCourtWindow::HandleEvent(CTQEvent* event)
{
    if (courtList_->IsEmpty()) {
        return CInformationWindow::HandleEvent(event);
    }
    int answer = OfferToControls(event);
    // Read after the controls have had the event, since a click in the list may just have changed
    // the chosen courtier.
    CCharacter* character = GetClickedCharacter();
    // A button's flag tells of the event it was offered last: each is read only after
    // it was offered this one.
    if (answer == kNotTaken && arms_ != nullptr) {
        answer = arms_->HandleEvent(event);
        if (arms_->WasReleased()) {
            // A courtier without a country has nothing to view, but the release still counts as
            // handled by the arms.
            if (CTQCountry* country = character != nullptr ? character->GetCountry() : nullptr) {
                ViewCountry(owner_, *country);
            }
            return answer;
        }
    }
    // The button's state is settled before it is offered the event, so it reacts according to the
    // position picked now. Draw sets the state by another rule, which is why it is worked out anew
    // for each event.
    appoint_->Enable();
    const std::int32_t position = positions_->GetSelectedValue();
    if (character == nullptr || !character->IsFitForCourtPosition(position)) {
        appoint_->Disable();
    }
    if (answer == kNotTaken) {
        answer = appoint_->HandleEvent(event);
        if (character != nullptr && appoint_->WasReleased()) {
            // Updating the shown position lets the next Draw grey the button, without waiting for
            // another row to be clicked.
            shownPosition_ = position;
            // Appointing him to the position he already holds changes nothing.
            if (position != character->GetCourtPosition()) {
                character->ChangeCourtPosition(position);
            }
            return answer;
        }
    }
    return answer != kNotTaken ? answer : CInformationWindow::HandleEvent(event);
}

// Returns the key, not the text, so both callers look it up themselves; the flag picks between the
// two columns of one table.
const char* CCourtWindow::IconKey(std::int32_t x, std::int32_t y, bool longText) const
{
    const struct {
        CSprite* icon;
        const char* tooltip;
        const char* dropDown;
    } icons[] = {{prestigeIcon_.get(), "PRESTIGE", "PRESTIGE_DRO"},
                 {pietyIcon_.get(), "PIETY", "PIETY_DRO"},
                 {moneyIcon_.get(), "SCOREGOLD", "GOLD_DRO"}};
    for (const auto& icon : icons) {
        if (icon.icon->HitTest(x, y)) {
            return longText ? icon.dropDown : icon.tooltip;
        }
    }
    return nullptr;
}

const char* CCourtWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    if (courtList_->IsEmpty()) {
        return nullptr;
    }
    // The first text found wins: traits, then icons, then the list, and the appoint button last.
    if (const char* text = traits_ != nullptr ? traits_->GetTooltip(CPoint{x, y}) : nullptr) {
        return text;
    }
    if (const char* key = IconKey(x, y, false)) {
        return LookupText(key);
    }
    if (const char* text = courtList_->GetTooltip(x, y)) {
        return text;
    }
    const std::int32_t position = positions_->GetSelectedValue();
    // The position indexes the table, so it is held to 0 to 6 first; a value outside, such as -1
    // or 7, gives no tooltip.
    if (appoint_->HitTest(x, y) && position >= 0 && position < static_cast<std::int32_t>(std::size(kAppointTexts))) {
        return LookupText(kAppointTexts[position]);
    }
    return nullptr;
}

const char* CCourtWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    if (courtList_->IsEmpty()) {
        return nullptr;
    }
    if (const char* key = IconKey(x, y, true)) {
        return LookupText(key);
    }
    // The traits are asked after the icons here, and may be missing when no courtier is chosen.
    return traits_ != nullptr ? traits_->GetDropDownText(CPoint{x, y}) : nullptr;
}
