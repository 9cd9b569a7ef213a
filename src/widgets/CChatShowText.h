/** @file CChatShowText.h The received chat lines over the map, each shown for 18 seconds and kept in the message history. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPlayerInfoTimer;
class CTQChatEvent;

/// The local player's display of the chat lines he receives: each line is also written
/// into the message history, and leaves the screen once its countdown has run out.
class CChatShowText : public CDrawable {
public:
    /// How long a line stays on screen.
    static constexpr std::int32_t kLineSeconds = 18;

    CChatShowText();
    ~CChatShowText() override;

    /// A chat line is shown; the clock's animation tick drops the lines whose time is up.
    /// Always 0: the display takes no event from anybody.
    int HandleEvent(CTQEvent* event) override;
    /// The lines from 16 pixels below two lines of the font, white over a black shadow.
    int Draw(std::int32_t pass) override;

    /// The line as shown: a player's lines begin with his name and country. A sender that
    /// is no player slot (the session's own notices, or a peer's id) shows the text alone.
    static std::string ComposeLine(const CTQChatEvent& chat);

    /// The lines shown, oldest first.
    std::vector<std::string> GetLines() const;

private:
    struct ChatText {
        std::string line;
        std::unique_ptr<CPlayerInfoTimer> countdown;
    };

    std::vector<ChatText> lines_;
};
