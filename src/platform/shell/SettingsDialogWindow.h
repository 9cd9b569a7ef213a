/** @file SettingsDialogWindow.h The settings dialog's own window, drawn by the shell: check boxes, the lobby host and three buttons. */
#pragma once

#include "platform/shell/SettingsDialog.h"

#include <SDL.h>

namespace Tarsk {

/// Where the dialog's controls lie in its window (pixels from its top-left corner).
namespace SettingsDialogLayout {
inline constexpr int kWidth = 520;
inline constexpr int kHeight = 330;
inline constexpr SDL_Rect kMusicBox{30, 60, 460, 20};
inline constexpr SDL_Rect kWindowedBox{30, 95, 460, 20};
inline constexpr SDL_Rect kStretchedBox{30, 130, 460, 20};
inline constexpr SDL_Rect kDontShowBox{30, 165, 460, 20};
inline constexpr SDL_Rect kHostField{170, 200, 320, 24};
inline constexpr SDL_Rect kCreditsButton{30, 270, 120, 36};
inline constexpr SDL_Rect kCancelButton{250, 270, 120, 36};
inline constexpr SDL_Rect kOKButton{380, 270, 120, 36};
} // namespace SettingsDialogLayout

/// Shows the dialog in a window of its own until OK (or Return) or Cancel (Escape, or
/// closing it); the host field takes the typed text. Credits shows the credits in their
/// own window meanwhile. When no window can be made the controls stay and it answers
/// true: the game starts as the file says.
bool RunSettingsDialogWindow(SettingsDialogControls& controls);

} // namespace Tarsk
