/** @file SdlInput.h SDL input events made by hand, and the window messages that the view queued for them. */
#pragma once

#include "platform/win32/MessageQueue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

/// A queued window message without the parts the view always leaves 0.
struct WindowMessage {
    Windows::UINT message;
    Windows::WPARAM wParam;
    Windows::LPARAM lParam;
    bool operator==(const WindowMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const WindowMessage& m)
{
    return out << std::hex << "{0x" << m.message << ", 0x" << m.wParam << ", 0x" << m.lParam << "}" << std::dec;
}

inline SDL_Event MotionEvent(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

inline SDL_Event ButtonEvent(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event KeyEvent(bool down, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

inline SDL_Event TextEvent(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

inline SDL_Event FocusEvent(bool gained)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

/// Takes every queued message, checking what the view's messages all carry: the window
/// handle 0xFFFFFFFC, time 0 and point 0.
inline std::vector<WindowMessage> TakeViewMessages()
{
    std::vector<WindowMessage> messages;
    Windows::MSG msg;
    while (Windows::PeekMessage(&msg, nullptr, 0, 0, Windows::PM_REMOVE) == 1) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(msg.hwnd), 0xFFFFFFFCu);
        EXPECT_EQ(msg.time, 0u);
        EXPECT_EQ(msg.pt.x, 0);
        EXPECT_EQ(msg.pt.y, 0);
        messages.push_back(WindowMessage{msg.message, msg.wParam, msg.lParam});
    }
    return messages;
}

/// Pushes the events into SDL's queue and hands each to `handle` as the run loop does (a
/// key-down takes its text event from the queue itself); answers the messages queued.
template <typename Handler>
std::vector<WindowMessage> FeedEvents(std::vector<SDL_Event> events, Handler handle)
{
    for (SDL_Event& event : events) {
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Until SDL's queue is empty: what the handling pushes comes in SDL's next round of polls.
    SDL_Event event;
    for (;;) {
        if (SDL_PollEvent(&event) == 1) {
            handle(event);
        } else if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) != SDL_TRUE) {
            break;
        }
    }
    return TakeViewMessages();
}
