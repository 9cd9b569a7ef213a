/** @file SettingsDialog.h The start-up settings dialog: what it shows from "settings.cfg", and what OK writes back. */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tarsk {

/// The dialog's controls.
struct SettingsDialogControls {
    bool dontShowThisDialog = false;
    bool playBackgroundMusic = false;
    std::string serverHostname;
    bool windowedMode = false;
    bool stretchedVideoModes = false;

    bool operator==(const SettingsDialogControls&) const = default;
};

/// The controls as the file's lines set them.
SettingsDialogControls ControlsFromLines(const std::vector<std::string>& lines);

/// What OK does: the running settings and the lines take the controls (the host cut to
/// the lobby host's size); lines 0 to 4 and 8 stay.
void ApplyControls(const SettingsDialogControls& controls, std::vector<std::string>& lines);

/// Shows the dialog modally on the controls; true for OK, false for Cancel.
using SettingsDialogRunner = std::function<bool(SettingsDialogControls& controls)>;
/// Tests run the dialog without a window; an empty runner puts back the shell's window.
void SetSettingsDialogRunner(SettingsDialogRunner runner);

/// The dialog over the settings file at path, before the game window exists. Cancel
/// answers false and changes nothing; OK sets the running settings, rewrites the file
/// (a file that cannot be written is reported and left) and answers true.
bool ShowSettingsDialog(const std::string& path);

} // namespace Tarsk
