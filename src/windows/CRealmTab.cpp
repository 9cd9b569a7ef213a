/** @file CRealmTab.cpp The base of the realm window's tabs. */
#include "windows/CRealmTab.h"

#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/MapModes.h"
#include "widgets/CNewListBox.h"
#include "windows/CRadioListBox.h"
#include "windows/CRadioListBoxEntry.h"
#include "windows/CTQPlayer.h"
#include "world/MapDisplay.h"

// Runs what the realm window's tabs share: a radio list to choose from and a text box that
// explains the chosen row. Draw first lets the derived tab prepare its texts, which it can hand
// over only through SetTexts, then refills the box if the selected value differs from the last one
// shown, and draws the list last. The selection itself lives in the radio list and is read from
// there each time.
CRealmTab::CRealmTab(CTQPlayer& player, std::int32_t listWidth, std::int32_t listHeight)
    : player_(player), radioList_(std::make_unique<CRadioListBox>(listWidth, listHeight)),
      descriptionBox_(std::make_unique<CNewListBox>(kDescriptionWidth, kDescriptionHeight, 0, 0))
{
}

CRealmTab::~CRealmTab() = default;

CTQCountry& CRealmTab::RealmOf(CTQPlayer& player)
{
    CTQCountry* viewed = player.GetViewedCountry();
    return viewed != nullptr ? *viewed : player;
}

CRadioListBoxEntry* CRealmTab::GetSelection() const
{
    return radioList_->GetSelection();
}

int CRealmTab::HandleEvent(CTQEvent* event)
{
    const int answer = descriptionBox_->HandleEvent(event);
    return answer != 0 ? answer : radioList_->HandleEvent(event);
}

void CRealmTab::Draw(CImage* surface, std::int32_t x, std::int32_t y)
{
    Prepare();
    // Both stay unset until SetTexts first runs. Empty strings count as set, so after that the box
    // is drawn even when it has nothing to say.
    if (heading_.has_value() && description_.has_value()) {
        const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
        if (CFont* font = CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\Lafayette30.bmp")) {
            font->DrawTextCentered(heading_->c_str(), x + 120, y + 392, surface, black, nullptr);
        }
        descriptionBox_->SetSurface(surface);
        descriptionBox_->SetPosition(x + 24, y + 424);
        descriptionBox_->SetColour(black);
        // The test also records the new value as shown, so it should be made only where the box is
        // then refilled; a second call for the same row returns false.
        if (SelectionChanged()) {
            descriptionBox_->DeleteEntries();
            descriptionBox_->AddText(description_->c_str());
        }
        descriptionBox_->Draw(0);
    }
    radioList_->SetSurface(surface);
    radioList_->SetPosition(x + 28, y + 184);
    radioList_->Draw(0);
}

const char* CRealmTab::GetCursorTooltip(std::int32_t /*x*/, std::int32_t /*y*/)
{
    return nullptr;
}

const char* CRealmTab::GetCursorDropDown(std::int32_t /*x*/, std::int32_t /*y*/)
{
    return nullptr;
}

bool CRealmTab::SelectionChanged()
{
    return ValueChanged();
}

bool CRealmTab::ValueChanged()
{
    const CRadioListBoxEntry* selected = GetSelection();
    // With the values 3, 3 and 5 selected at successive calls the answers are true, false and
    // true. An unset shownValue_ equals no value, 0 included.
    if (selected == nullptr || shownValue_ == selected->GetValue()) {
        return false;
    }
    shownValue_ = selected->GetValue();
    return true;
}

void CRealmTab::ShowOnMap(std::int32_t mode)
{
    SetMapMode(player_.GetId().number, mode);
    InvalidateMap();
    player_.RequestRefresh();
}

void CRealmTab::SetTexts(const char* heading, const char* description)
{
    heading_ = heading != nullptr ? heading : "";
    description_ = description != nullptr ? description : "";
}
