/** @file CFrontendOptions.cpp The options box: its rows built from the settings and the scenario, written back on Accept and sent to the session. */
#include "frontend/CFrontendOptions.h"

#include "core/CConfig.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "frontend/COptionEntry.h"
#include "frontend/MakeFrontEndButton.h"
#include "frontend/SendSettingsToSession.h"
#include "game/CTQGlobal.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

#include <algorithm>

namespace {

// Shows the game options as a list of rows and carries the player's choices back into the
// settings. Build has to run before there are rows to click: it first puts the scenario's imposed
// values into the settings, then makes the rows from them. HandleEvent answers 1 when a button
// closes the box, with accepted_ telling how. On the server Accept runs WriteSettings, which reads
// the rows back by position, so the order in which Build adds them is a contract between the two.
// A client can look through the rows but has just an OK button that writes nothing.
constexpr std::int32_t kButtonsX = 644;
constexpr std::int32_t kAcceptY = 232;
constexpr std::int32_t kCancelY = 256;
constexpr std::int32_t kBoxX = 544;
constexpr std::int32_t kBoxY = 60;
constexpr std::int32_t kRowsX = 552;
constexpr std::int32_t kRowsY = 68;
constexpr std::int32_t kRowsWidth = 158;
constexpr std::int32_t kRowsHeight = 222;
constexpr std::int32_t kHeaderX = 760;
constexpr std::int32_t kHeaderY = 36;
constexpr std::int32_t kValues = 5;

// The hardest difficulty is the last value of the settings but the first row's first text.
constexpr const char* kDifficultyKeys[kValues] = {"FE_DIFFI5", "FE_DIFFI4", "FE_DIFFI3", "FE_DIFFI2", "FE_DIFFI1"};
constexpr const char* kAggressivenessKeys[kValues] = {"FEOPT_AI_LEVEL1", "FEOPT_AI_LEVEL2", "FEOPT_AI_LEVEL3",
                                                      "FEOPT_AI_LEVEL4", "FEOPT_AI_LEVEL5"};
constexpr const char* kSpeedKeys[kValues] = {"FEOPT_GAMESPEED2", "FEOPT_GAMESPEED3", "FEOPT_GAMESPEED4",
                                             "FEOPT_GAMESPEED5", "FEOPT_GAMESPEED6"};
constexpr const char* kAutosaveKeys[kValues] = {"FEOPT_AUTOSAVE1", "FEOPT_AUTOSAVE2", "FEOPT_AUTOSAVE3",
                                                "FEOPT_AUTOSAVE4", "FEOPT_AUTOSAVE5"};
constexpr const char* kOnOffKeys[2] = {"FEOPT_OFF", "FEOPT_ON"};

bool IsClick(CTQBtn* button, CTQEvent* event)
{
    // The button has to handle the event before WasReleased is asked, as the release may come from
    // this very event. A null button counts as not clicked.
    return button != nullptr && button->HandleEvent(event) != 0 && button->WasReleased();
}

/// The scenario's own values where it imposes them, into the settings.
void ImposeScenarioValues(const CTQScenarioInformation& scenario, ConfigBlock& block)
{
    // A value of kNotSet leaves the player's own setting as it is.
    if (scenario.GetAiAggressiveness() != CTQScenarioInformation::kNotSet) {
        block.SetAiAggressiveness(scenario.GetAiAggressiveness());
    }
    if (scenario.GetDifficulty() != CTQScenarioInformation::kNotSet) {
        block.SetDifficulty(scenario.GetDifficulty());
    }
    if (scenario.GetGameSpeed() != CTQScenarioInformation::kNotSet) {
        // The scenario counts speeds from 0, the settings from kLowestSpeed, hence the shift.
        block.SetGameSpeed(scenario.GetGameSpeed() + CFrontendOptions::kLowestSpeed);
    }
}

/// The scenario that imposes values, when the last one read does.
const CTQScenarioInformation* ImposingScenario()
{
    const CTQGlobal* global = GetGlobal();
    const CTQScenarioInformation* scenario = global != nullptr ? global->GetScenarioInfo() : nullptr;
    // Null stands for no global, no scenario read, or an option mode other than 1; Build then
    // leaves the settings and all rows free.
    return scenario != nullptr && scenario->GetOptionMode() == 1 ? scenario : nullptr;
}

} // namespace

// The cancel and accept buttons are borrowed from the caller, which must keep them alive as long
// as this box; the OK button is the box's own.
CFrontendOptions::CFrontendOptions(CTQBtn* cancel, CTQBtn* accept)
    : box_(std::make_unique<CSprite>(kBoxFile)), cancel_(cancel), accept_(accept),
      ok_(MakeFrontEndButton(kOkFile, "FEOPT_OK", 0, kButtonsX, kAcceptY))
{
}

CFrontendOptions::~CFrontendOptions() = default;

void CFrontendOptions::Build()
{
    if (accept_ != nullptr) {
        accept_->SetPosition(kButtonsX, kAcceptY);
    }
    if (cancel_ != nullptr) {
        cancel_->SetPosition(kButtonsX, kCancelY);
    }
    box_->SetPosition(kBoxX, kBoxY);
    ok_->SetPosition(kButtonsX, kAcceptY);

    // current_ points at a row of the list about to be replaced, so it is cleared before the new
    // list is made.
    current_ = nullptr;
    rows_ = std::make_unique<CNewListBox>(kRowsWidth, kRowsHeight, 0, 0);
    rows_->SetPosition(kRowsX, kRowsY);
    rows_->SetClearClickOnRelease(false);

    CConfig* config = GetConfig();
    // Without a config the list stays empty but exists, so events and drawing still work.
    if (config == nullptr) {
        return;
    }
    ConfigBlock& block = config->GetBlock();
    const CTQScenarioInformation* scenario = ImposingScenario();
    if (scenario != nullptr) {
        // This must precede the rows, which take their starting values from the block.
        ImposeScenarioValues(*scenario, block);
    }

    CFont* font = CFontDB::GetFont(GetFontDatabase(), kLabelFont);
    const auto addRow = [&](const char* label, std::int32_t value, std::int32_t count, const char* const* keys,
                            std::int32_t id) {
        auto* row = new COptionEntry(font, label, value, count, keys, id);
        rows_->AddEntry(row);
        return row;
    };
    COptionEntry* difficulty =
        addRow(LookupText("FEOPT_DIFFICULTY"), block.GetDifficulty(), kValues, kDifficultyKeys, kDifficultyRow);
    COptionEntry* aggressiveness = addRow(LookupText("FEOPT_AIAGGRE"), block.GetAiAggressiveness(), kValues,
                                          kAggressivenessKeys, kAggressivenessRow);
    // The row's value is an index into five texts, so the speed is shifted and clamped to 0 to 4.
    // A stored speed of kLowestSpeed + 6 shows as 4, and Accept then stores kLowestSpeed + 4.
    COptionEntry* speed = addRow(LookupText("FEOPT_GAMESPEED"),
                                 std::clamp(block.GetGameSpeed() - kLowestSpeed, 0, kValues - 1), kValues, kSpeedKeys,
                                 kGameSpeedRow);
    addRow(LookupText("FEOPT_AUTOSAVE"), block.GetAutosave(), kValues, kAutosaveKeys, kAutosaveRow);
    // These rows share one id, so FindRow can reach only the first of them; WriteSettings pairs
    // them with the options by order instead.
    for (const CParseOption* option : config->GetParseOptions()) {
        addRow(option->text, option->status != 0 ? 1 : 0, 2, kOnOffKeys, kNamedOptionRow);
    }

    if (scenario != nullptr) {
        // An imposed value is shown but its row is disabled. Autosave and the named options are
        // not imposed and stay enabled.
        aggressiveness->SetEnabled(scenario->GetAiAggressiveness() == CTQScenarioInformation::kNotSet);
        difficulty->SetEnabled(scenario->GetDifficulty() == CTQScenarioInformation::kNotSet);
        speed->SetEnabled(scenario->GetGameSpeed() == CTQScenarioInformation::kNotSet);
    }
}

int CFrontendOptions::HandleEvent(CTQEvent* event)
{
    if (IsServer()) {
        if (IsClick(accept_, event)) {
            accepted_ = 1;
            WriteSettings();
            return 1;
        }
        if (IsClick(cancel_, event)) {
            accepted_ = 0;
            return 1;
        }
    } else if (IsClick(ok_.get(), event)) {
        accepted_ = 1;
        return 1;
    }
    // No list exists until Build has run.
    if (rows_ == nullptr) {
        return 0;
    }
    const int answer = rows_->HandleEvent(event);
    if (answer == 0) {
        return 0;
    }
    auto* selected = dynamic_cast<COptionEntry*>(rows_->GetClickedEntry());
    // The first click on a row makes it current, a further one marks it chosen, and a click on
    // another row takes the mark away: A, A, B leaves A unmarked and B current but not yet chosen.
    if (selected != nullptr && selected == current_) {
        current_->SetChosen(true);
    } else if (selected != nullptr) {
        if (current_ != nullptr) {
            current_->SetChosen(false);
        }
        current_ = selected;
    }
    return answer;
}

int CFrontendOptions::Draw(std::int32_t pass)
{
    if (CFont* font = CFontDB::GetFont(GetFontDatabase(), kLabelFont)) {
        font->DrawText(LookupText("FEOPT_HEADER"), kHeaderX, kHeaderY, CVideo::GetDrawingImage(),
                       CVideo::MakeColor(255, 255, 255), nullptr);
    }
    box_->Draw(pass);
    // The same test as in HandleEvent, so the buttons drawn are the ones that react. OK and Accept
    // share one position, and only one of them is drawn.
    if (IsServer()) {
        if (cancel_ != nullptr) {
            cancel_->Draw(pass);
        }
        if (accept_ != nullptr) {
            accept_->Draw(pass);
        }
    } else {
        ok_->Draw(pass);
    }
    if (rows_ != nullptr) {
        rows_->Draw(pass);
    }
    return 0;
}

COptionEntry* CFrontendOptions::FindRow(std::int32_t id) const
{
    if (rows_ == nullptr) {
        return nullptr;
    }
    for (CNewListBoxEntry* entry : *rows_) {
        auto* row = dynamic_cast<COptionEntry*>(entry);
        if (row != nullptr && row->GetId() == id) {
            return row;
        }
    }
    return nullptr;
}

void CFrontendOptions::WriteSettings()
{
    CConfig* config = GetConfig();
    if (config == nullptr || rows_ == nullptr) {
        return;
    }
    ConfigBlock& block = config->GetBlock();
    // The first four rows in their order, then one per named option while both last.
    auto node = rows_->GetHead();
    // Steps over entries that are not option rows and moves on before returning, so each call
    // gives the following row; past the end it keeps giving null.
    const auto next = [&node]() -> COptionEntry* {
        while (node != nullptr) {
            auto* row = dynamic_cast<COptionEntry*>(node->data);
            node = node->next;
            if (row != nullptr) {
                return row;
            }
        }
        return nullptr;
    };
    COptionEntry* difficulty = next();
    COptionEntry* aggressiveness = next();
    COptionEntry* speed = next();
    COptionEntry* autosave = next();
    // The rows are fetched in sequence, so a fourth row proves the first three are there too. With
    // fewer, nothing is written or sent.
    if (autosave == nullptr) {
        return;
    }
    block.SetDifficulty(difficulty->GetValue());
    block.SetAiAggressiveness(aggressiveness->GetValue());
    // Undoes the shift made in Build: row value 2 is stored as kLowestSpeed + 2.
    block.SetGameSpeed(speed->GetValue() + kLowestSpeed);
    block.SetAutosave(autosave->GetValue());
    for (CParseOption* option : config->GetParseOptions()) {
        COptionEntry* row = next();
        if (row == nullptr) {
            // Options without a row of their own keep their status.
            break;
        }
        option->status = row->GetValue() != 0 ? 1 : 0;
    }
    // Sent last, so the session gets the settings with every row already written.
    SendSettingsToSession(*config);
}
