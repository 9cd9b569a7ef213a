/** @file CGameSettings.cpp The in-game settings page: its rows from the settings, the volumes heard at once and kept on OK. */
#include "frontend/CGameSettings.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "frontend/CSettingBtnEntry.h"
#include "frontend/CSettingSliderEntry.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "platform/sound/SoundVolumes.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"

namespace {

// Edits game speed, autosave and two volumes on a working copy, which lives in the page's fields
// and its slider rows until OK. The constructor fills that copy from the configuration and hands
// the rows pointers into it. Each event first sends the sliders' volumes to the sound layer, then
// is offered to the list and the buttons until one answers. OK commits the copy and writes the
// file, CANCEL restores the configured volumes, and both set done_ for the owner to see. While the
// message settings are open, events and drawing go to the message handler instead.
constexpr std::int32_t kSpeeds = 8;
constexpr std::int32_t kAutosaves = 5;
// The count is passed to the row together with this table, so the two must agree: with fewer
// strings than kSpeeds the last entries would be null.
constexpr const char* kSpeedKeys[kSpeeds] = {"FEOPT_GAMESPEED0", "FEOPT_GAMESPEED1", "FEOPT_GAMESPEED2",
                                             "FEOPT_GAMESPEED3", "FEOPT_GAMESPEED4", "FEOPT_GAMESPEED5",
                                             "FEOPT_GAMESPEED6", "FEOPT_GAMESPEED7"};
constexpr const char* kAutosaveKeys[kAutosaves] = {"FEOPT_AUTOSAVE1", "FEOPT_AUTOSAVE2", "FEOPT_AUTOSAVE3",
                                                   "FEOPT_AUTOSAVE4", "FEOPT_AUTOSAVE5"};
// Row ids are not unique here: the speed row and both sliders use 0. Tell the rows apart by their
// pointers.
constexpr std::int32_t kSpeedRowId = 0;
constexpr std::int32_t kAutosaveRowId = 3;
constexpr std::int32_t kSliderRowId = 0;

// All positions are offsets from the parent's top left corner. The rules and the list share their
// edges: 62 + 228 = 290. CANCEL covers 88 to 168 and OK starts at 182, which leaves 14 pixels
// between them.
constexpr std::int32_t kHeaderY = 31;
constexpr std::int32_t kLineLeft = 62;
constexpr std::int32_t kLineRight = 290;
constexpr std::int32_t kUpperLineY = 62;
constexpr std::int32_t kLowerLineY = 189;
constexpr std::int32_t kListX = 62;
constexpr std::int32_t kListY = 72;
constexpr std::int32_t kListWidth = 228;
constexpr std::int32_t kListHeight = 188;
constexpr std::int32_t kOkX = 182;
constexpr std::int32_t kCancelX = 88;
constexpr std::int32_t kButtonsY = 403;
constexpr std::int32_t kMessagesY = 374;
constexpr std::int32_t kButtonWidth = 80;
constexpr std::int32_t kMessagesWidth = 176;

std::uint16_t HeadingColour()
{
    return CVideo::MakeColor(240, 220, 176);
}

CFont* Font(const char* name)
{
    return CFontDB::GetFont(GetFontDatabase(), name);
}

std::unique_ptr<CTQGenericButton> MakeButton(const char* key, std::int32_t width, std::int32_t x, std::int32_t y)
{
    auto button = std::make_unique<CTQGenericButton>(LookupText(key), Font(CGameSettings::kRowFont), width);
    button->SetPosition(x, y);
    return button;
}

/// The volumes the sound layer plays at from now on.
void ApplyVolumes(std::int32_t effects, std::int32_t music)
{
    SetEffectsVolume(effects);
    SetMusicVolume(music);
}

} // namespace

CGameSettings::CGameSettings(CSprite* parent) : parent_(parent)
{
    // Without a parent the page is laid out from the screen's origin with a width of 0.
    const std::int32_t px = parent != nullptr ? parent->GetX() : 0;
    const std::int32_t py = parent != nullptr ? parent->GetY() : 0;
    const std::int32_t pw = parent != nullptr ? parent->GetWidth() : 0;
    list_ = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
    list_->SetPosition(px + kListX, py + kListY);
    ok_ = MakeButton("OK", kButtonWidth, px + kOkX, py + kButtonsY);
    cancel_ = MakeButton("CANCEL", kButtonWidth, px + kCancelX, py + kButtonsY);
    messages_ = MakeButton("INGAME_MESSAGES", kMessagesWidth, px + kCancelX, py + kMessagesY);

    // This must come before the rows are made, as they take their starting values from these
    // fields. Without a configuration the fields stay 0.
    if (const CConfig* config = GetConfig()) {
        const ConfigBlock& block = config->GetBlock();
        gameSpeed_ = block.GetGameSpeed();
        effectsVolume_ = block.GetSoundVolume();
        musicVolume_ = block.GetMusicVolume();
        autosave_ = block.GetAutosave();
    }
    CFont* font = Font(kRowFont);
    // The row is given the address of gameSpeed_, through which its choice gets back to the page;
    // the page must therefore stay in place as long as the row is in use. speedRow_ is a plain
    // pointer to the row handed to the list.
    speedRow_ = new CSettingBtnEntry(font, LookupText("FEOPT_GAMESPEED"), gameSpeed_, kSpeeds, kSpeedKeys, kSpeedRowId,
                                     px, py, &gameSpeed_);
    list_->AddEntry(speedRow_);
    autosaveRow_ = new CSettingBtnEntry(font, LookupText("FEOPT_AUTOSAVE"), autosave_, kAutosaves, kAutosaveKeys,
                                        kAutosaveRowId, px, py, &autosave_);
    list_->AddEntry(autosaveRow_);
    // The slider runs up to kVolumeMaximum. Its current value is read from the row with GetValue,
    // both for the preview and in Commit.
    effectsRow_ = new CSettingSliderEntry(font, LookupText("OPTION_SFXVOLUME"), &effectsVolume_, kVolumeMaximum, px,
                                          py, pw, kSliderRowId);
    list_->AddEntry(effectsRow_);
    musicRow_ = new CSettingSliderEntry(font, LookupText("OPTION_MUSICVOLUME"), &musicVolume_, kVolumeMaximum, px, py,
                                        pw, kSliderRowId);
    list_->AddEntry(musicRow_);
}

CGameSettings::~CGameSettings() = default;

int CGameSettings::HandleEvent(CTQEvent* event)
{
    // While the message settings are open nothing below runs, so the volumes are not applied
    // either. On kClosePage the handler's page is released and the next event reaches this page
    // again; the answer is still returned to the caller.
    if (messageSettingsOpen_ != 0) {
        CMessageHandler& handler = GetMessageHandler();
        const int answer = handler.HandleEvent(event);
        if (answer == CMessageHandler::kClosePage) {
            handler.ReleaseSettingsPage();
            messageSettingsOpen_ = 0;
        }
        return answer;
    }
    // A slider on the move is heard as it moves.
    ApplyVolumes(effectsRow_->GetValue(), musicRow_->GetValue());

    if (const int answer = list_->HandleEvent(event); answer != 0) {
        // The list has handled the event by now, so its clicked entry is up to date.
        MarkSelectedRow();
        return answer;
    }
    // OK, CANCEL and the messages act on the press, not on the release.
    if (const int answer = ok_->HandleEvent(event); answer != 0) {
        Commit();
        return answer;
    }
    if (const int answer = cancel_->HandleEvent(event); answer != 0) {
        // Undoes the preview by applying the volumes still in the configuration. The sliders keep
        // their moved values, so another event sent to this page would apply those again; the
        // owner has to stop once IsDone is true.
        if (const CConfig* config = GetConfig()) {
            ApplyVolumes(config->GetBlock().GetSoundVolume(), config->GetBlock().GetMusicVolume());
        }
        done_ = 1;
        return answer;
    }
    if (const int answer = messages_->HandleEvent(event); answer != 0) {
        messageSettingsOpen_ = 1;
        // The handler builds its page on the same parent, so it takes this page's place on the
        // background.
        GetMessageHandler().BuildSettingsPage(parent_);
        return answer;
    }
    return 0;
}

void CGameSettings::MarkSelectedRow()
{
    auto* selected = dynamic_cast<CFrontEndEntry*>(list_->GetClickedEntry());
    // The cast gives null for no selection or for a row of another type, and the old mark then
    // stays. The row already marked needs no work.
    if (selected == nullptr || selected == marked_) {
        return;
    }
    // Clearing every row before setting one keeps a single row chosen, whichever was open before.
    for (CNewListBoxEntry* entry : *list_) {
        if (auto* row = dynamic_cast<CFrontEndEntry*>(entry)) {
            row->SetChosen(false);
        }
    }
    marked_ = selected;
    marked_->SetChosen(true);
}

void CGameSettings::Commit()
{
    if (CConfig* config = GetConfig()) {
        ConfigBlock& block = config->GetBlock();
        // The radio rows keep their values up to date in the page's fields.
        block.SetGameSpeed(gameSpeed_);
        block.SetAutosave(autosave_);
        // The volumes come from the sliders themselves, the same source the preview uses, so what
        // is saved is what was heard.
        block.SetSoundVolume(effectsRow_->GetValue());
        block.SetMusicVolume(musicRow_->GetValue());
        // All four values must be in the block before the file is written.
        config->WriteConfigFile();
        ApplyVolumes(block.GetSoundVolume(), block.GetMusicVolume());
    }
    // Set even without a configuration, so OK still ends the page.
    done_ = 1;
}

int CGameSettings::Draw(std::int32_t pass)
{
    if (messageSettingsOpen_ != 0) {
        return GetMessageHandler().Draw(pass);
    }
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t px = parent_ != nullptr ? parent_->GetX() : 0;
    const std::int32_t py = parent_ != nullptr ? parent_->GetY() : 0;
    const std::int32_t pw = parent_ != nullptr ? parent_->GetWidth() : 0;
    // A missing font only costs the heading; the rest of the page is drawn all the same.
    if (CFont* font = Font(kHeaderFont)) {
        font->DrawTextCentered(LookupText("OPTIONHEADER"), px + pw / 2, py + kHeaderY, screen, HeadingColour(),
                               nullptr);
    }
    if (screen != nullptr) {
        screen->SetPenColour(HeadingColour());
        screen->DrawLine(px + kLineLeft, py + kUpperLineY, px + kLineRight, py + kUpperLineY);
        screen->DrawLine(px + kLineLeft, py + kLowerLineY, px + kLineRight, py + kLowerLineY);
    }
    // The surface is fetched anew for each draw, so the list is given the current one before it
    // draws.
    list_->SetSurface(screen);
    list_->Draw(pass);
    ok_->Draw(pass);
    cancel_->Draw(pass);
    messages_->Draw(pass);
    return 0;
}
