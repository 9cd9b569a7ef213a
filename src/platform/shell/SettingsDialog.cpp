/** @file SettingsDialog.cpp The start-up settings dialog: what it shows from "settings.cfg", and what OK writes back. */
#include "platform/shell/SettingsDialog.h"

#include "platform/shell/SettingsDialogWindow.h"
#include "platform/shell/SettingsFile.h"
#include "platform/shell/StartupSettings.h"
#include "platform/shell/TarskAssert.h"

#include <utility>

namespace {

// Carries the settings from file to dialog and back. ShowSettingsDialog reads the lines, turns
// them into controls and hands those to g_runner, or to the shell's window when none is set. On
// OK, ApplyControls updates the running settings and the lines together, and the lines are written
// out. Lines without a control pass through as they were read.
Tarsk::SettingsDialogRunner g_runner;

/// The text without one leading and one trailing double quote, each only when present.
std::string Unquoted(std::string text)
{
    if (!text.empty() && text.back() == '"') {
        text.pop_back();
    }
    if (!text.empty() && text.front() == '"') {
        text.erase(0, 1);
    }
    return text;
}

/// At most max bytes of UTF-8 text, never ending inside a character.
std::string CutUtf8(const std::string& text, std::size_t max)
{
    if (text.size() <= max) {
        return text;
    }
    // Steps back while the first byte left out continues a character. With "ab€c" and max 4, bytes
    // 4 and 3 are continuations and byte 2 starts the "€", so "ab" remains.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

namespace Tarsk {

SettingsDialogControls ControlsFromLines(const std::vector<std::string>& lines)
{
    SettingsDialogControls controls;
    // The lines must hold every index used here, as ReadSettingsLines ensures. Comparisons are
    // exact: the music word carries its quotes in the file, the others have none.
    controls.dontShowThisDialog = lines[kDialogLine] != "SHOW_SETTINGS_DIALOG";
    controls.playBackgroundMusic = lines[kMusicLine] == "\"MUSIC_ON\"";
    controls.serverHostname = Unquoted(lines[kLobbyHostLine]);
    controls.stretchedVideoModes = lines[kStretchedLine] == "STRETCHED_VIDEO";
    controls.windowedMode = lines[kWindowLine] == "WINDOWED_MODE";
    return controls;
}

void ApplyControls(const SettingsDialogControls& controls, std::vector<std::string>& lines)
{
    StartupSettings& settings = RunningStartupSettings();
    // The line is built from the cut host, so file and running settings agree.
    settings.lobbyHost = CutUtf8(controls.serverHostname, kMaxLobbyHost);
    lines[kLobbyHostLine] = "\"" + settings.lobbyHost + "\"";
    lines[kDialogLine] = controls.dontShowThisDialog ? "NO_SETTINGS_DIALOG" : "SHOW_SETTINGS_DIALOG";
    settings.showSettingsDialog = !controls.dontShowThisDialog;
    lines[kMusicLine] = controls.playBackgroundMusic ? "\"MUSIC_ON\"" : "\"MUSIC_OFF\"";
    settings.musicOff = !controls.playBackgroundMusic;
    lines[kStretchedLine] = controls.stretchedVideoModes ? "STRETCHED_VIDEO" : "NO_STRETCHED_VIDEO";
    settings.stretchedVideo = controls.stretchedVideoModes;
    lines[kWindowLine] = controls.windowedMode ? "WINDOWED_MODE" : "FULLSCREEN_MODE";
    settings.windowedMode = controls.windowedMode;
}

void SetSettingsDialogRunner(SettingsDialogRunner runner)
{
    g_runner = std::move(runner);
}

bool ShowSettingsDialog(const std::string& path)
{
    std::vector<std::string> lines = ReadSettingsLines(path);
    SettingsDialogControls controls = ControlsFromLines(lines);
    const bool pressedOK = g_runner ? g_runner(controls) : RunSettingsDialogWindow(controls);
    if (!pressedOK) {
        // The runner changed only the local controls, so dropping them undoes every edit.
        return false;
    }
    ApplyControls(controls, lines);
    if (!WriteSettingsLines(path, lines)) {
        ReportAssert("file", __FILE__, __LINE__);
    }
    return true;
}

} // namespace Tarsk
