/** @file CSetUpCountryArea.cpp The set-up pages' country selection, this machine's choice and its panel. */
#include "frontend/CSetUpCountryArea.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "frontend/CFrontendInfo.h"
#include "frontend/CFrontendScenario.h"
#include "frontend/SessionPlayers.h"
#include "frontend/SetUpPageParts.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CTQBtn.h"

// Keeps three things in step: the country selection of the chosen file, the country last accepted
// from it and that country's panel. Open() and Close() reset all three. A pick travels from
// HandleEvent() to the session through SetLocalCountry(), and the session's answer comes back
// through Follow(). Without a selection, events and answers are ignored and Draw() disables the
// start button.
CSetUpCountryArea::CSetUpCountryArea() = default;

CSetUpCountryArea::~CSetUpCountryArea() = default;

void CSetUpCountryArea::Open(const char* path)
{
    // The old selection is destroyed before the new one is built; the assignment alone would have
    // both alive for a moment.
    selection_.reset();
    selection_ = std::make_unique<CFrontendScenario>(path);
    chosenCountry_ = -1;
    infoPanel_.reset();
}

void CSetUpCountryArea::Close()
{
    selection_.reset();
    chosenCountry_ = -1;
    infoPanel_.reset();
}

void CSetUpCountryArea::ReadSettingsFile() const
{
    const CTQScenarioInformation* header = selection_ != nullptr ? selection_->GetInformation() : nullptr;
    if (CConfig* config = GetConfig(); config != nullptr && header != nullptr) {
        config->ReadConfigFileFrom(header->GetOptionFile());
    }
}

int CSetUpCountryArea::HandleEvent(CTQEvent* event, bool optionsOpen)
{
    if (selection_ == nullptr) {
        return 0;
    }
    // The selection goes first, and its choice is read only when it answered. An event it leaves
    // alone cannot change the country.
    const int answer = selection_->HandleEvent(event);
    if (answer == 0) {
        return infoPanel_ != nullptr && !optionsOpen ? infoPanel_->HandleEvent(event) : 0;
    }
    const std::int32_t chosen = selection_->GetChosenCountry();
    if (chosen == -1) {
        chosenCountry_ = -1;
        infoPanel_.reset();
        SetLocalCountry(-1);
    } else if (chosen != chosenCountry_) {
        // Picking the same country again neither rebuilds the panel nor tells the session a second
        // time.
        infoPanel_.reset();
        chosenCountry_ = chosen;
        infoPanel_ = std::make_unique<CFrontendInfo>(selection_->GetInformation(), chosen);
        // On a client only a wish: the host's answer decides whether it stands.
        SetLocalCountry(chosen);
    }
    return answer;
}

// The session is not told here, so an answer is not sent back as a new wish. If 5 was picked and
// -1 comes back, chosenCountry_ becomes -1, and a new pick of 5 differs from it and is sent again.
// The panel is dropped and not rebuilt until the next pick.
void CSetUpCountryArea::Follow(std::int32_t country)
{
    if (selection_ == nullptr || country == chosenCountry_) {
        return;
    }
    selection_->SelectCountry(country);
    chosenCountry_ = country;
    infoPanel_.reset();
}

void CSetUpCountryArea::Draw(std::int32_t pass, bool optionsOpen, CTQBtn& start, const char* noFileKey)
{
    if (selection_ == nullptr) {
        start.Disable();
        if (!optionsOpen) {
            DrawSetUpHeading(LookupText(noFileKey), 768, 226);
        }
        return;
    }
    if (!optionsOpen) {
        if (infoPanel_ != nullptr) {
            infoPanel_->Draw(pass);
        } else {
            DrawSetUpHeading(LookupText("FESTR_NOCOUNTRY"), 768, 226);
        }
    }
    // The countries are drawn even while the options box is open; only the panel or heading gives
    // way to it.
    selection_->Draw(pass);
}
