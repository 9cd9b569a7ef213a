/** @file CFrontEndSinglePlayer.cpp The single-player page: the file lists, the panels they open, the options box and the way into the game. */
#include "frontend/CFrontEndSinglePlayer.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndEntry.h"
#include "frontend/CFrontendInfo.h"
#include "frontend/CFrontendOptions.h"
#include "frontend/CFrontendScenario.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/ListFilesByExtension.h"
#include "frontend/MakeFrontEndButton.h"
#include "frontend/QueuePointerMove.h"
#include "frontend/SettingChangeLines.h"
#include "frontend/TakeLocalCountry.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

#include <string>

namespace {

constexpr const char* kHeadingFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr std::int32_t kListX = 36;
constexpr std::int32_t kListWidth = 194;
constexpr std::int32_t kButtonY = 724;
// Buttons are made outside the screen and stay there until they are given a position.
constexpr std::int32_t kOffScreen = -100;

std::unique_ptr<CFEListBox> MakeFileList(std::int32_t y, std::int32_t height, const char* folder, bool details)
{
    auto list = std::make_unique<CFEListBox>(kListWidth, height);
    list->SetPosition(kListX, y);
    // A click beside the rows keeps the file chosen.
    list->SetClearClickOnRelease(false);
    ListFilesByExtension(*list, folder, "tqg", details);
    return list;
}

// The cast relies on every row being a CFrontEndEntry, so rows of another type must not be added
// to the file lists.
void ClearChosenMarks(CFEListBox& list)
{
    for (CNewListBox::EntryNode* node = list.GetHead(); node != nullptr; node = node->next) {
        static_cast<CFrontEndEntry*>(node->data)->SetChosen(false);
    }
}

/// Whether the event is a left-button release on the row.
bool IsReleaseOn(const CTQEvent* event, const CNewListBoxEntry& row)
{
    // The cast gives null for an event that carries no pointer position, which then counts as no
    // release.
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    return input != nullptr && input->GetType() == CTQEVT_MOUSELBUP &&
           row.HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y));
}

void DrawCentred(const char* key, std::int32_t x, std::int32_t y, bool shadowed)
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kHeadingFont);
    CImage* screen = CVideo::GetDrawingImage();
    if (font == nullptr || screen == nullptr) {
        return;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    if (shadowed) {
        font->DrawTextCenteredInColor(LookupText(key), x, y, screen, white, nullptr);
    } else {
        font->DrawTextCentered(LookupText(key), x, y, screen, white, nullptr);
    }
}

} // namespace

CFrontEndSinglePlayer::CFrontEndSinglePlayer(const char* background)
    : CFrontEndPageBase(background),
      options_(MakeFrontEndButton(kButtonFile, "FEBTN_OPTIONS", 0, kOffScreen, kOffScreen)),
      start_(MakeFrontEndButton(kButtonFile, "FEBTN_START", 0, kOffScreen, kOffScreen)),
      back_(MakeFrontEndButton(kButtonFile, "FEBTN_BACK", 0, kOffScreen, kOffScreen)),
      optionsAccept_(MakeFrontEndButton(kButtonFile, "FEBTN_ACCEPT", 0, kOffScreen, kOffScreen)),
      optionsBack_(MakeFrontEndButton(kButtonFile, "FEBTN_BACK", 0, kOffScreen, kOffScreen))
{
    // Options works as a switch: it stays down after a click, so IsDown tells whether the box is
    // to open, and closing the box has to call SetUp.
    options_->SetAutoRelease(false);
    options_->SetPosition(280, kButtonY);
    start_->SetPosition(768, kButtonY);
    back_->SetPosition(524, kButtonY);
    scenarios_ = MakeFileList(110, 220, kScenarioFolder, true);
    saves_ = MakeFileList(502, 237, kSaveFolder, false);
    QueuePointerMove();
    // The box gets plain pointers while the page keeps owning both buttons, so they must not be
    // replaced as long as the box exists.
    optionsBox_ = std::make_unique<CFrontendOptions>(optionsBack_.get(), optionsAccept_.get());
    messages_ = std::make_unique<CNewListBox>(680, 160, 0, 0);
    messages_->SetPosition(290, 480);
}

CFrontEndSinglePlayer::~CFrontEndSinglePlayer() = default;

// Offers the event to the message list, the file lists, the options box, the country panel and the
// buttons in that order, and the first to take it ends the search. Start's state is worked out
// afresh on the way, so each event that gets past the countdown corrects it.
int CFrontEndSinglePlayer::HandleEvent(CTQEvent* event)
{
    if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
        return startUp;
    }
    if (optionsShown_ == 0) {
        options_->Enable();
        start_->Enable();
    } else {
        start_->Disable();
    }
    if (const int answer = messages_->HandleEvent(event); answer != 0) {
        return answer;
    }
    // Here -1 means that the event goes on to the other widgets, unlike the other handlers, where
    // 0 means that.
    if (const int answer = HandleFileLists(event); answer >= 0) {
        return answer;
    }
    if (optionsShown_ != 0) {
        start_->Disable();
        const int answer = optionsBox_->HandleEvent(event);
        // From the box this answer means that the box is done, not the page. It is turned into
        // kTaken because the controller would otherwise leave the page.
        if (answer == kTakenDelete) {
            CloseOptions();
            return kTaken;
        }
        if (answer != 0) {
            return answer;
        }
    }
    // This runs before the country panel sees the event, so a country picked now makes Start
    // usable from the next event on.
    if (chosenCountry_ == -1) {
        start_->Disable();
    }
    if (const int answer = HandleCountryPanel(event); answer != 0) {
        return answer;
    }
    // While the options box is open the three page buttons get no events, so the page cannot be
    // left from under it.
    if (optionsShown_ != 0) {
        return 0;
    }
    return HandleButtons(event);
}

int CFrontEndSinglePlayer::HandleFileLists(CTQEvent* event)
{
    for (CFEListBox* list : {scenarios_.get(), saves_.get()}) {
        if (list->HandleEvent(event) == 0) {
            continue;
        }
        // Both lists are cleared because a scenario and a saved game exclude each other;
        // ChooseFile then marks just the new row.
        ClearChosenMarks(*scenarios_);
        ClearChosenMarks(*saves_);
        const CNewListBoxEntry* picked = list->GetClickedEntry();
        if (picked == nullptr) {
            return kTaken;
        }
        // Only a release on the picked row chooses its file again: one on the scroll
        // bar keeps the country the player has picked in the file's panel.
        if (!IsReleaseOn(event, *picked)) {
            continue;
        }
        ChooseFile(*list);
        return kTaken;
    }
    return -1;
}

// Makes the clicked file the current one and resets all that depended on the previous file:
// country, info panel and options box. The list must have a clicked entry, since the row is used
// without a test.
void CFrontEndSinglePlayer::ChooseFile(CFEListBox& list)
{
    auto* row = static_cast<CFrontEndEntry*>(list.GetClickedEntry());
    row->SetChosen(true);
    // Dropped before the new panel is made; assigning alone would build the new one while the old
    // one still existed.
    countryPanel_.reset();
    const std::string path = row->GetPath();
    countryPanel_ = std::make_unique<CFrontendScenario>(path.c_str());
    chosenCountry_ = -1;
    // Keeps the path for GetResultName; a path longer than the array is cut, and the text still
    // ends with a null.
    std::snprintf(resultName_.data(), resultName_.size(), "%s", path.c_str());
    const CTQScenarioInformation* header = countryPanel_->GetInformation();
    // The file names its own option file, and reading it changes the shared settings, so choosing
    // a file also changes what the options box will show.
    if (CConfig* config = GetConfig(); config != nullptr && header != nullptr) {
        config->ReadConfigFileFrom(header->GetOptionFile());
    }
    // The box is closed here without CloseOptions, so no setting change lines are added for the
    // file being left.
    optionsShown_ = 0;
    infoPanel_.reset();
    options_->SetUp();
    start_->Disable();
}

// Compares the current settings with the copy taken when the box was opened and hands both on for
// the message list. Start is enabled again, but the next event disables it if no country is
// chosen.
void CFrontEndSinglePlayer::CloseOptions()
{
    optionsShown_ = 0;
    if (const CConfig* config = GetConfig()) {
        AddSettingChangeLines(*messages_, ShownSettingsOf(config->GetBlock()), optionsCopy_);
    }
    options_->SetUp();
    start_->Enable();
}

int CFrontEndSinglePlayer::HandleCountryPanel(CTQEvent* event)
{
    if (countryPanel_ == nullptr) {
        return 0;
    }
    const int answer = countryPanel_->HandleEvent(event);
    if (answer == 0) {
        // The info panel gets only events the country panel left alone, and none while the options
        // box covers its place.
        if (infoPanel_ != nullptr && optionsShown_ == 0) {
            return infoPanel_->HandleEvent(event);
        }
        return 0;
    }
    const std::int32_t chosen = countryPanel_->GetChosenCountry();
    if (chosen == -1) {
        chosenCountry_ = -1;
        countryPanel_->SelectCountry(0);
        infoPanel_.reset();
    } else if (chosen != chosenCountry_) {
        infoPanel_.reset();
        chosenCountry_ = chosen;
        infoPanel_ = std::make_unique<CFrontendInfo>(countryPanel_->GetInformation(), chosen);
    }
    return answer;
}

int CFrontEndSinglePlayer::HandleButtons(CTQEvent* event)
{
    const int optionsAnswer = options_->HandleEvent(event);
    // The release is looked at before the answer, because a finished click has to switch the box
    // whatever the button answered.
    if (options_->WasReleased()) {
        if (options_->IsDown()) {
            optionsShown_ = 1;
            if (const CConfig* config = GetConfig()) {
                // This copy is what CloseOptions later compares with, so it must be taken before
                // the player can change anything in the box.
                optionsCopy_ = ShownSettingsOf(config->GetBlock());
            }
            optionsBox_->Build();
        } else {
            optionsShown_ = 0;
        }
        return kTaken;
    }
    if (optionsAnswer != 0) {
        return optionsAnswer;
    }
    const int startAnswer = start_->HandleEvent(event);
    if (start_->WasReleased()) {
        // The country is handed over before the page reports that it is done. HandleEvent keeps
        // Start disabled while chosenCountry_ is -1, so a real country is expected here.
        TakeLocalCountry(chosenCountry_);
        return kTakenDelete;
    }
    if (startAnswer != 0) {
        return startAnswer;
    }
    const int backAnswer = back_->HandleEvent(event);
    if (back_->WasReleased()) {
        // Clearing the flag makes the controller go back; GetNextPage would name the game start
        // for this button as well.
        SetForward(false);
        return kTakenDelete;
    }
    return backAnswer;
}

void CFrontEndSinglePlayer::ShowSettingChange(std::int32_t newValue, std::int32_t oldValue,
                                              const char* const* valueKeys, std::int32_t valueCount,
                                              const char* optionKey)
{
    AddSettingChangeLine(*messages_, newValue, oldValue, valueKeys, valueCount, optionKey);
}

// Later parts are drawn over earlier ones, so the lists and buttons come last.
int CFrontEndSinglePlayer::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    messages_->Draw(pass);
    DrawCentred("FESTR_SCENARIOS", 132, 20, true);
    DrawCentred("FESTR_SAVEDGAMES", 132, 476, true);
    if (optionsShown_ != 0) {
        optionsBox_->Draw(pass);
    }
    // The right side shows one of several states: the options box if open, else the info panel of
    // the chosen country, else a prompt for a country, or for a scenario if no file is chosen yet.
    if (countryPanel_ != nullptr) {
        if (optionsShown_ == 0) {
            if (infoPanel_ != nullptr) {
                infoPanel_->Draw(pass);
            } else {
                DrawCentred("FESTR_NOCOUNTRY", 768, 220, false);
            }
        }
        countryPanel_->Draw(pass);
    } else if (optionsShown_ == 0) {
        DrawCentred("FESTR_NOSCENARIO", 768, 226, false);
    }
    scenarios_->Draw(pass);
    saves_->Draw(pass);
    options_->Draw(pass);
    start_->Draw(pass);
    back_->Draw(pass);
    return 0;
}

std::int32_t CFrontEndSinglePlayer::GetPageId() const
{
    return CNewFrontEnd::kSinglePlayerPage;
}

// The answer is the same however the page ends; the forward flag decides whether it is used.
std::int32_t CFrontEndSinglePlayer::GetNextPage() const
{
    return CNewFrontEnd::kStartGame;
}

// The pointer leads into the page's own array, so it must be read before the page is destroyed,
// and the next ChooseFile overwrites the text.
const char* CFrontEndSinglePlayer::GetResultName() const
{
    return resultName_.data();
}
