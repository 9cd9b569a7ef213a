/** @file COptMain.cpp The in-game options page: its buttons, its sub-pages, the clock it holds and the save it asks for. */
#include "frontend/COptMain.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "events/CTQTimer.h"
#include "events/SystemReceivers.h"
#include "frontend/CFileDialog.h"
#include "frontend/CGameSettings.h"
#include "frontend/MakeFrontEndButton.h"
#include "game/CTQGame.h"
#include "graphics/CDisplayList.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "network/CDirectPlay.h"
#include "scenario/ExportTQ2Scenario.h"
#include "widgets/CHints.h"
#include "widgets/CQuestionBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/OptionsPageInput.h"

#include <cstdio>

namespace {

// Set by the constructor and cleared by LetGo, which can run well before the destructor. A page
// that is closing may therefore still exist while GetOpen already returns null.
COptMain* g_open = nullptr;

constexpr std::int32_t kHeaderY = 32;
/// Each button's top below the background's; the steps are 47, and 53 before Back.
constexpr std::int32_t kButtonY[COptMain::kButtons] = {110, 157, 204, 251, 298, 351};
constexpr const char* kCaptionKeys[COptMain::kButtons] = {"OPTBTN_SAVE",  "OPTBTN_EXPORT", "OPTBTN_OPTIONS",
                                                           "OPTBTN_HINTS", "OPTBTN_QUIT",   "OPTBTN_BACK"};
// Carries the dot because EndDialog appends it straight to the dialog's file name; kExtension,
// which the dialogs receive, has none.
constexpr const char* kSavedExtension = ".tqg";
constexpr std::size_t kNameLength = 256;

/// A game that is no network session of several players stands still while the page is open.
bool HoldsTheClock()
{
    return !IsMultiplayerGame();
}

} // namespace

COptMain::COptMain() : background_(std::make_unique<CSprite>(kBackgroundFile))
{
    // Centres the picture with whole-number division: an 800 wide background on a 1024 wide screen
    // starts at (1024 - 800) / 2 = 112.
    const std::int32_t bgX = (CVideo::GetWidth() - background_->GetWidth()) / 2;
    const std::int32_t bgY = (CVideo::GetHeight() - background_->GetHeight()) / 2;
    background_->SetPosition(bgX, bgY);
    for (std::int32_t k = 0; k < kButtons; ++k) {
        auto& button = buttons_[static_cast<std::size_t>(k)];
        // Made at (0, 0) first, because CentredLeft needs the finished button to work out its left
        // edge. Only the top comes from the table: with bgY at 84, Save stands at 84 + 110 = 194.
        button = MakeFrontEndButton(kButtonFile, kCaptionKeys[k], 0, 0, 0);
        button->SetPosition(CentredLeft(*button, bgX + background_->GetWidth() / 2), bgY + kButtonY[k]);
    }
    // System events and player input arrive by separate callbacks, but both end in HandleEvent.
    // The callbacks capture this, so they must not outlive the page; LetGo clears them, at the
    // latest from the destructor.
    g_open = this;
    GetSystemReceivers().optionsPage = [this](CTQEvent* event) { return HandleEvent(event); };
    SetOptionsPageInput([this](CTQEvent* event) { return HandleInput(event); });
    if (CDisplayList* list = GetDisplayList()) {
        list->Add(this, kLayer, 0);
    }
    if (CTQTimer* clock = GetTimer(); clock != nullptr && HoldsTheClock()) {
        clock->Stop();
    }
}

COptMain::~COptMain()
{
    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(this);
    }
    // Skipped when LetGo has already run, or when a newer page has taken over g_open and the
    // callbacks, which must then stay installed.
    if (g_open == this) {
        LetGo();
    }
    // The same test as in the constructor, so a session of several players has its clock neither
    // stopped nor checked by this page.
    if (CTQTimer* clock = GetTimer(); clock != nullptr && HoldsTheClock()) {
        clock->CheckRunning();
    }
}

COptMain* COptMain::GetOpen()
{
    return g_open;
}

// Clears the pointer and both callbacks together, so that GetOpen and the event routes agree. The
// object itself stays alive and in the display list until it is deleted.
void COptMain::LetGo()
{
    g_open = nullptr;
    GetSystemReceivers().optionsPage = nullptr;
    SetOptionsPageInput(nullptr);
}

// For a country named France in 1936, with the month's text "May" and calendar day 2, the result
// is "France_1936_May_3": the day counts from 0, hence the + 1. Without a country the name starts
// with "_"; without a timer a default CDate supplies the date. Anything past 255 characters is
// cut.
std::string COptMain::DefaultSaveName()
{
    const CTQCountry* country = LocalPlayerCountry();
    const CTQTimer* clock = GetTimer();
    const CDate date = clock != nullptr ? clock->GetDate() : CDate();
    char name[kNameLength];
    std::snprintf(name, sizeof name, "%s_%d_%s_%d", country != nullptr ? country->GetName() : "",
                  static_cast<int>(date.year), LookupText(CDate::GetMonthNameKey(date.month)),
                  date.GetCalendarDay() + 1);
    return name;
}

// A game without an open session asks the plain question; in an open session the host gets a
// different text from a client.
const char* COptMain::QuitKey()
{
    const CDirectPlay* session = GetDirectPlay();
    if (session == nullptr || !session->IsSessionOpen()) {
        return "QUIT";
    }
    return IsServer() ? "QUITHOST" : "QUITCLIENT";
}

int COptMain::HandleInput(CTQEvent* event)
{
    return HandleEvent(event);
}

// The order of the tests decides who gets the event: a closing page answers 1 at once, an open
// dialog or settings page keeps the event from the buttons, and the buttons come last.
int COptMain::HandleEvent(CTQEvent* event)
{
    // Done again at each event and before the buttons see it, so neither button can act on this
    // event.
    if (IsTutorial()) {
        // A tutorial is never saved or exported.
        for (const Button locked : {kSave, kExport}) {
            GetButton(locked).SetUp();
            GetButton(locked).Disable();
        }
    }
    // Reached when an earlier event set closing_, as a confirmed dialog does: EndDialog returns
    // the dialog's own answer, and the 1 that has the page deleted follows with the next event.
    if (closing_ != 0) {
        LetGo();
        return 1;
    }
    // Either flag implies that dialog_ is set. Until the dialog both answers and is done, the page
    // reports 0 and the buttons below get nothing.
    if (saveDialogOpen_ != 0 || exportDialogOpen_ != 0) {
        const int answer = dialog_->HandleEvent(event);
        return answer != 0 && dialog_->IsDone() ? EndDialog(answer) : 0;
    }
    if (settingsOpen_ != 0) {
        const int answer = settings_->HandleEvent(event);
        // Unlike the dialogs, the settings page ends as soon as it is done, even if its answer is
        // 0. closing_ stays 0, so the player returns to the buttons.
        if (!settings_->IsDone()) {
            return 0;
        }
        settings_.reset();
        settingsOpen_ = 0;
        return answer;
    }
    for (std::int32_t k = 0; k < kButtons; ++k) {
        CTQBtn& button = GetButton(static_cast<Button>(k));
        // An answer without a release does not stop the loop, and that answer is dropped. The
        // first released button acts, and the buttons after it do not see the event.
        if (const int answer = button.HandleEvent(event); answer != 0 && button.WasReleased()) {
            return Act(static_cast<Button>(k), answer);
        }
    }
    return 0;
}

// Serves both dialogs; saveDialogOpen_ tells them apart, so it is read before the flags are
// cleared. A cancelled dialog only disappears and leaves the page open, while a confirmed one also
// closes the page.
int COptMain::EndDialog(int answer)
{
    if (dialog_->IsConfirmed()) {
        const std::string file = dialog_->GetFileName() + kSavedExtension;
        if (saveDialogOpen_ != 0) {
            // The game frame saves under the name at its end.
            if (CTQGame* game = GetGame()) {
                game->SetName(file.c_str());
                game->SetSavePending(true);
            }
        } else {
            ExportTQ2Scenario(file.c_str());
        }
        closing_ = 1;
    }
    // Destroyed only now, since the confirmation and the file name are read from it above.
    dialog_.reset();
    saveDialogOpen_ = 0;
    exportDialogOpen_ = 0;
    return answer;
}

// Opening a sub-page passes on the button's answer and keeps the page alive; the other buttons set
// closing_ and return 1.
int COptMain::Act(Button button, int answer)
{
    switch (button) {
    case kSave:
        // The dialogs and the settings page get a plain pointer to the background. background_ is
        // declared before dialog_ and settings_, so it is destroyed after them.
        dialog_ = std::make_unique<CFileDialog>(LookupText("SAVEGAME"), background_.get(), DefaultSaveName().c_str(),
                                                kSaveFolder, kExtension);
        saveDialogOpen_ = 1;
        return answer;
    case kExport:
        exportDialogOpen_ = 1;
        // The export starts with an empty name, where the save offers a ready one.
        dialog_ = std::make_unique<CFileDialog>(LookupText("EXPORTGAME"), background_.get(), "", kExportFolder,
                                                kExtension);
        return answer;
    case kOptions:
        settings_ = std::make_unique<CGameSettings>(background_.get());
        settingsOpen_ = 1;
        return answer;
    case kHints:
        CHints::Open();
        closing_ = 1;
        return 1;
    case kQuit:
        // The box is the interface's from now on; its answer goes to the local player.
        new CQuestionBox(QuitKey(), 0);
        closing_ = 1;
        // Called here instead of leaving it to the destructor, so that the page stops taking the
        // player's input as soon as the question box exists.
        LetGo();
        return 1;
    case kBack:
    case kButtons:
        break;
    }
    // Back does nothing but close. kButtons is only the count, listed in the switch to cover the
    // whole enum.
    closing_ = 1;
    return 1;
}

// A sub-page replaces the header and the buttons but is drawn over the same background. Without
// the header font only the header is missing.
int COptMain::Draw(std::int32_t pass)
{
    background_->Draw(pass);
    if (saveDialogOpen_ != 0 || exportDialogOpen_ != 0) {
        return dialog_->Draw(pass);
    }
    if (settingsOpen_ != 0) {
        return settings_->Draw(pass);
    }
    if (CFont* font = CFontDB::GetFont(GetFontDatabase(), kHeaderFont)) {
        font->DrawTextCentered(LookupText("OPTHEADER"), background_->GetX() + background_->GetWidth() / 2,
                               background_->GetY() + kHeaderY, CVideo::GetDrawingImage(),
                               CVideo::MakeColor(255, 255, 255), nullptr);
    }
    for (const auto& button : buttons_) {
        button->Draw(pass);
    }
    return 0;
}

// The border itself counts as outside: with left at 112 and a width of 800, x from 113 to 911 is
// inside, while 112 and 912 are not.
bool COptMain::IsInside(std::int32_t x, std::int32_t y) const
{
    const std::int32_t left = background_->GetX();
    const std::int32_t top = background_->GetY();
    return left < x && x < left + background_->GetWidth() && top < y && y < top + background_->GetHeight();
}
