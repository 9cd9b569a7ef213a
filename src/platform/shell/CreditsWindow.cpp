/** @file CreditsWindow.cpp The credits in a window of their own. */
#include "platform/shell/CreditsWindow.h"

#include "platform/shell/LogChannel.h"
#include "platform/shell/ScrollyAboutBox.h"
#include "platform/shell/ShellFont.h"
#include "platform/shell/TarskPaths.h"
#include "platform/win32/Timer.h"

#include <SDL.h>

#include <fstream>

namespace {

// Opens a fixed-size window, reads the credits and runs an event loop of its own until the reader
// is done. Each pass draws the lines at the scroll box's offset, waits briefly for one event, lets
// Handle decide whether to go on, and polls the timers. The box holds the scroll position: the
// wheel feeds it and Draw gets only the resulting number.
TARSK_FILE_LOG_CHANNEL(creditsLog);

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kScale = 2;
constexpr int kLineHeight = 18;
constexpr SDL_Rect kTextArea{20, 20, kWidth - 40, kHeight - 90};
constexpr SDL_Rect kOKButton{kWidth - 140, kHeight - 56, 120, 36};
/// Pixels a notch of the wheel scrolls.
constexpr float kWheelStep = 18;
/// How often the window looks for events while the text scrolls.
constexpr int kPollMilliseconds = 16;

void Draw(SDL_Renderer* renderer, const std::vector<std::string>& lines, float offset)
{
    SDL_SetRenderDrawColor(renderer, 36, 32, 28, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 220, 214, 196, 255);
    SDL_RenderSetClipRect(renderer, &kTextArea);
    const int top = kTextArea.y - static_cast<int>(offset);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Tarsk::DrawShellText(renderer, kTextArea.x, top + static_cast<int>(i) * kLineHeight, lines[i], kScale);
    }
    // The button lies below the text area, so the clipping must be lifted before it is drawn.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderDrawRect(renderer, &kOKButton);
    Tarsk::DrawShellText(renderer, kOKButton.x + (kOKButton.w - Tarsk::ShellTextWidth("OK", kScale)) / 2,
                         kOKButton.y + 11, "OK", kScale);
    SDL_RenderPresent(renderer);
}

/// False once the reader is done with the credits.
bool Handle(const SDL_Event& event, Tarsk::ScrollyAboutBox& box)
{
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        return event.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
        return event.key.keysym.sym != SDLK_RETURN && event.key.keysym.sym != SDLK_ESCAPE &&
               event.key.keysym.sym != SDLK_KP_ENTER;
    case SDL_MOUSEBUTTONUP: {
        const SDL_Point point{event.button.x, event.button.y};
        // Releasing any mouse button over OK ends the credits; where the press began does not
        // matter.
        return SDL_PointInRect(&point, &kOKButton) != SDL_TRUE;
    }
    case SDL_MOUSEWHEEL:
        // A notch away from the user gives +1 and so passes -18, one line back towards the start.
        box.ScrollByHand(-event.wheel.preciseY * kWheelStep);
        return true;
    default:
        return true;
    }
}

} // namespace

namespace Tarsk {

std::vector<std::string> ReadCredits()
{
    std::vector<std::string> lines;
    std::ifstream file(GetResourcePath() + "credits.txt");
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

void RunCreditsWindow()
{
    SDL_Window* window = SDL_CreateWindow("Credits", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    // Without a window no renderer is tried, so one null check covers both failures.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        creditsLog.Error("No credits window: %s", SDL_GetError());
    } else {
        const std::vector<std::string> lines = ReadCredits();
        ScrollyAboutBox box;
        // The count becomes an int before the subtraction, since an unsigned one would wrap for
        // short texts. 100 lines give 1800 - 270 = 1530; 10 lines give -90.
        box.SetScrollLimit(static_cast<float>(static_cast<int>(lines.size()) * kLineHeight - kTextArea.h));
        box.Go();
        for (bool open = true; open;) {
            Draw(renderer, lines, box.Offset());
            SDL_Event event;
            // A timeout leaves the event unfilled, so it is handled only on 1; the next pass then
            // redraws the moved text.
            if (SDL_WaitEventTimeout(&event, kPollMilliseconds) == 1) {
                open = Handle(event, box);
            }
            PollTimers();
        }
        box.Done();
        SDL_DestroyRenderer(renderer);
    }
    // Outside the else branch, because a window whose renderer failed must be destroyed too.
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
}

} // namespace Tarsk
