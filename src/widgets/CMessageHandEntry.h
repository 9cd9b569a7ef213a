/** @file CMessageHandEntry.h A row of the message settings page: a type's description, word-wrapped, with the icon of its current choice. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFont;
class CSprite;
class CTQEvent;

/// One message type on the settings page. Its description is cut into lines at its wrap
/// width, each continuation line starting with four blanks; a left release over it
/// marks it chosen, and the list then records it as its clicked entry.
class CMessageHandEntry : public CNewListBoxEntry {
public:
    /// The icon (a bitmap file, or null for none) is made at once; the wrap width is the
    /// width less 20.
    CMessageHandEntry(CFont* font, const char* text, const char* icon, std::int32_t width, std::int32_t messageType);
    ~CMessageHandEntry() override;

    /// Deletes the icon and, given a file, makes a new one from it.
    void SetIcon(const char* icon);

    /// The number of lines times the font's height plus one.
    std::int32_t GetHeight() const override;
    /// The wrap width.
    std::int32_t GetWidth() const override;
    /// Marks the row chosen on a left release over it; always 0.
    int HandleEvent(CTQEvent* event) override;
    /// The icon and the lines, white when chosen, yellow under the pointer.
    int Draw(std::int32_t pass) override;
    /// 1: a message-type row.
    std::uint32_t GetData() const override;

    std::int32_t GetMessageType() const { return messageType_; }
    bool IsChosen() const { return chosen_ != 0; }
    void SetChosen(bool chosen) { chosen_ = chosen ? 1 : 0; }
    const std::vector<std::string>& GetLines() const { return lines_; }
    CSprite* GetIcon() const { return icon_.get(); }

private:
    std::vector<std::string> lines_;
    std::int32_t messageType_ = 0;
    std::int32_t wrapWidth_ = 0;
    CFont* font_ = nullptr;
    std::unique_ptr<CSprite> icon_;
    std::int32_t chosen_ = 0;
};
