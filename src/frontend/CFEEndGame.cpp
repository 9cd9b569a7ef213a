/** @file CFEEndGame.cpp The end-game picture. */
#include "frontend/CFEEndGame.h"

#include "graphics/CSprite.h"
#include "network/CDirectPlay.h"

CFEEndGame::CFEEndGame() : picture_(std::make_unique<CSprite>(kPictureFile))
{
    // The session pointer can be null; then only the release is skipped, and the picture is made
    // and shown all the same.
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ReleaseLobby();
    }
}

CFEEndGame::~CFEEndGame() = default;

int CFEEndGame::HandleEvent(CTQEvent*)
{
    return 0;
}

int CFEEndGame::Draw(std::int32_t pass)
{
    picture_->SetPosition(0, 0);
    picture_->Draw(pass);
    return 0;
}
