/** @file MessageSettingsBitmaps.h The demo data's art of the message settings page: its list's background, the choice buttons and the icons of the choices. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

constexpr int kSettingsRadioSize = 12;
constexpr int kSettingsIconWidth = 16;
constexpr int kSettingsIconHeight = 12;
constexpr int kSettingsListWidth = 290;
constexpr int kSettingsListHeight = 274;

/// Adds "gfx/settings/bg_settings_listbox.bmp" (a dark panel with a light rim),
/// "gfx/settings/btn_radio.bmp" (four frames of a round button: normal, lit, chosen,
/// disabled) and the choices' icons "gfx/settings/msg_setting_log.bmp",
/// "msg_setting_box.bmp" and "msg_setting_pause.bmp" (a line, a framed box, a box with
/// two bars).
void AddMessageSettingsBitmaps(std::vector<DemoBitmap>& bitmaps);
