/** @file CChatShowText.cpp Composing, expiring and drawing the received chat lines. */
#include "widgets/CChatShowText.h"

#include "core/TagTable.h"
#include "drawing/CVideo.h"
#include "events/CTQChatEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "widgets/CTQBtn.h"
#include "widgets/MessageHistoryBand.h"
#include "windows/CPlayerInfoTimer.h"

#include <algorithm>

namespace {

// Turns each chat event into one line of text, adds it to the message history if there is one, and
// shows it until its countdown ends. HandleEvent appends new lines at the back and drops expired
// ones on animation ticks. Draw walks the same list from the front, so the oldest line is on top
// and the others move up when it goes.
constexpr const char* kFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr std::int32_t kChatSample = 25;
/// The message type of history lines that do not come from the message handler.
constexpr std::int32_t kNoMessageType = -1;
constexpr std::int32_t kLeft = 252;
constexpr std::int32_t kTopGap = 16;

} // namespace

CChatShowText::CChatShowText()
{
    SetName("d");
}

CChatShowText::~CChatShowText() = default;

std::string CChatShowText::ComposeLine(const CTQChatEvent& chat)
{
    const auto sender = static_cast<std::int32_t>(chat.Get(CTQChatEventData::sender));
    std::string line;
    CDirectPlay* session = GetDirectPlay();
    // The sender number is checked before it picks a slot; without a session, a number in range or
    // a player name, the line is the bare text.
    if (session != nullptr && sender >= 0 && sender < CDirectPlay::kMaxPlayers) {
        const CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(sender);
        if (!player.name.empty()) {
            line = player.name + " (" + GetIdName(player.country) + ") :";
        }
    }
    line += chat.GetText();
    return line;
}

int CChatShowText::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == APPMSG_CHATSTRING) {
        std::string line = ComposeLine(static_cast<const CTQChatEvent&>(*event));
        // The history must get the line before the move below gives its contents away.
        if (MessageHistoryBand* history = GetMessageHistoryBand()) {
            history->AddEntry(line.c_str(), kNoMessageType);
        }
        lines_.push_back(ChatText{std::move(line), std::make_unique<CPlayerInfoTimer>(kLineSeconds, nullptr)});
        CTQBtn::Play(kChatSample);
    } else if (event->GetType() == CTQEVT_TICK_ANIMATIONS) {
        // Each tick is passed once to each line's countdown, and an answer of 1 removes the line;
        // the rest keep their order.
        std::erase_if(lines_, [event](const ChatText& text) { return text.countdown->HandleEvent(event) == 1; });
    }
    return 0;
}

int CChatShowText::Draw(std::int32_t)
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kFont);
    CImage* screen = CVideo::GetDrawingImage();
    if (font == nullptr || screen == nullptr) {
        return 0;
    }
    const std::int32_t height = font->GetLineHeight();
    // With a line height of 30 the first line is at 2 * 30 + 16 = 76 and the next at 106.
    std::int32_t y = 2 * height + kTopGap;
    for (const ChatText& text : lines_) {
        // The copy in colour 0, one pixel right and down, is drawn first so that the white text
        // lies over it as over a shadow.
        font->DrawTextPlain(text.line.c_str(), kLeft + 1, y + 1, screen, 0, nullptr);
        font->DrawTextPlain(text.line.c_str(), kLeft, y, screen, CVideo::MakeColor(255, 255, 255), nullptr);
        y += height;
    }
    return 0;
}

std::vector<std::string> CChatShowText::GetLines() const
{
    std::vector<std::string> lines;
    for (const ChatText& text : lines_) {
        lines.push_back(text.line);
    }
    return lines;
}
