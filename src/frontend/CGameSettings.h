/** @file CGameSettings.h The in-game settings page: game speed, autosave and the two volumes, and the way to the message settings. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>

class CFrontEndEntry;
class CNewListBox;
class CSettingBtnEntry;
class CSettingSliderEntry;
class CSprite;
class CTQEvent;
class CTQGenericButton;

/// The Options sub-page of the in-game options page, drawn over its background. Its four
/// rows change the game speed, the autosave interval and the effects' and music's
/// volumes; a moving slider is heard at once, but nothing is kept until OK, which writes
/// the four settings and saves the settings file. CANCEL puts the kept volumes back.
class CGameSettings : public CDrawable {
public:
    static constexpr const char* kHeaderFont = "gfx\\fonts\\Lafayette30.bmp";
    static constexpr const char* kRowFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr std::int32_t kVolumeMaximum = 100;

    /// The list, the buttons and the four rows, from the settings, placed on the page's
    /// background (not owned).
    explicit CGameSettings(CSprite* parent);
    ~CGameSettings() override;

    /// The message settings while they are open; else the volumes of the rows applied,
    /// then the list, OK, CANCEL and INGAME_MESSAGES in turn. The answer of the part
    /// that took the event, else 0.
    int HandleEvent(CTQEvent* event) override;
    /// The message settings alone while open; else the header, the two lines, the
    /// rows and the three buttons. 0.
    int Draw(std::int32_t pass) override;

    /// OK or CANCEL ended the page: its owner deletes it.
    bool IsDone() const { return done_ != 0; }
    bool AreMessageSettingsOpen() const { return messageSettingsOpen_ != 0; }
    CSettingBtnEntry& GetSpeedRow() const { return *speedRow_; }
    CSettingBtnEntry& GetAutosaveRow() const { return *autosaveRow_; }
    CSettingSliderEntry& GetEffectsRow() const { return *effectsRow_; }
    CSettingSliderEntry& GetMusicRow() const { return *musicRow_; }
    CTQGenericButton& GetOkButton() const { return *ok_; }
    CTQGenericButton& GetCancelButton() const { return *cancel_; }
    CTQGenericButton& GetMessagesButton() const { return *messages_; }

private:
    /// The four rows' values into the settings, the settings file written.
    void Commit();
    /// The open row follows the one the list picked.
    void MarkSelectedRow();

    CSprite* parent_;
    std::uint32_t messageSettingsOpen_ = 0;
    std::int32_t gameSpeed_ = 0;   ///< settings word 312
    std::int32_t effectsVolume_ = 0; ///< word 313
    std::int32_t musicVolume_ = 0; ///< word 314
    std::int32_t autosave_ = 0;    ///< word 315
    std::unique_ptr<CNewListBox> list_;
    CSettingBtnEntry* speedRow_ = nullptr;
    CSettingBtnEntry* autosaveRow_ = nullptr;
    CSettingSliderEntry* effectsRow_ = nullptr;
    CSettingSliderEntry* musicRow_ = nullptr;
    CFrontEndEntry* marked_ = nullptr;
    std::uint32_t done_ = 0;
    std::unique_ptr<CTQGenericButton> ok_;
    std::unique_ptr<CTQGenericButton> cancel_;
    std::unique_ptr<CTQGenericButton> messages_;
};
