/** @file SetUpPageParts.h What the multiplayer host and client pages share: their buttons, chat and player list, the owner's release, the headings. */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class CEditBox;
class CFrontEndPageBase;
class CNewListBox;
class CTQBtn;

/// The seven buttons of both pages, in order OPTIONS, START, ACCEPT, BACK, the
/// information panels' BACK, the options box's BACK, CANCEL: labelled, without keys,
/// OPTIONS a toggle; OPTIONS, BACK and START at their places along the bottom, the
/// others parked off the screen for the boxes that take them.
std::array<std::unique_ptr<CTQBtn>, 7> MakeSetUpButtons();
/// The chat's lines at (290, 480), 680 x 154.
std::unique_ptr<CNewListBox> MakeChatList();
/// The chat's line at (290, 650), 740 wide, up to 256 characters, empty, white.
std::unique_ptr<CEditBox> MakeChatEdit();
/// The player rows at (30, 506), 216 wide, 16 rows high and a pixel.
std::unique_ptr<CNewListBox> MakePlayerList();

/// When there is an owner, hands it "_CTQEVT_GAME_STARTED_", deletes it and forgets it:
/// the lobby that opened the page lets go of its connection once, and goes.
void ReleaseOwnerPage(CFrontEndPageBase*& owner);

/// The text in the headings' font, white, centred on x, at y.
void DrawSetUpHeading(const char* text, std::int32_t x, std::int32_t y);
/// The headings over the scenarios and over the players with the session's count.
void DrawSetUpHeadings();
/// The session's player count; 0 without a session.
std::int32_t SessionPlayerCount();
