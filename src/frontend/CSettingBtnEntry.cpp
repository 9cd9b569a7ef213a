/** @file CSettingBtnEntry.cpp The radio row of the game settings page: its buttons below the list, locked in a network game. */
#include "frontend/CSettingBtnEntry.h"

#include "core/GameState.h"
#include "drawing/CVideo.h"
#include "game/CTQGame.h"
#include "graphics/CFont.h"
#include "widgets/CTQMenuBtn.h"

CSettingBtnEntry::CSettingBtnEntry(CFont* font, const char* label, std::int32_t chosen, std::int32_t count,
                                   const char* const* valueKeys, std::int32_t id, std::int32_t pageX,
                                   std::int32_t pageY, std::int32_t* value)
    : COptionEntry(font, label, chosen, count, valueKeys, id), value_(value)
{
    for (std::int32_t k = 0; k < GetValueCount(); ++k) {
        GetButton(k)->SetOffset(pageX + kButtonsX, pageY + kButtonsY + kButtonSpacing * k);
    }
}

int CSettingBtnEntry::HandleEvent(CTQEvent* event)
{
    // The host's speed and autosave hold for every machine of a running network game.
    SetEnabled(!(IsGameRunning() && IsMultiplayerGame() && GetId() != kAlwaysLiveRow));
    COptionEntry::HandleEvent(event);
    if (IsChosen() && value_ != nullptr) {
        *value_ = GetValue();
    }
    return 0;
}

int CSettingBtnEntry::Draw(std::int32_t pass)
{
    CFrontEndEntry::Draw(pass);
    CFont* font = GetFont();
    if (surface_ == nullptr || font == nullptr) {
        return 0;
    }
    font->DrawTextRight(ValueText(GetValue()), x_ + kValueRight, y_, surface_, CVideo::MakeColor(255, 255, 255),
                        nullptr);
    if (IsChosen()) {
        DrawChoices();
    }
    return 0;
}
