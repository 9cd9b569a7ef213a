/** @file GameWindowFixture.h Tests on a real screen: the video started and the game window made at 1024 x 768. */
#pragma once

#include "display/ShownPixel.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/win32/WindowCreation.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

/// The video started for each test, and the game window made at 1024 x 768.
class GameWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = Windows::CreateWindowEx(0, "GameWindow", "Game", 0, 0, 0, 1024, 768, nullptr, nullptr, nullptr,
                                          nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override
    {
        if (window_ != nullptr) {
            Windows::DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Tarsk::GameWindowWrapper& Wrapper() { return *static_cast<Tarsk::GameWindowWrapper*>(window_); }

    std::array<int, 3> Shown(int x, int y) { return ShownPixel(Wrapper().GetGameWindow(), x, y); }

    Windows::HWND window_ = nullptr;
};
