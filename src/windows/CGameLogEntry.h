/** @file CGameLogEntry.h A line of the history band: its text word-wrapped into display lines, an optional icon, and the clicks on it. */
#pragma once

#include "core/CPoint.h"
#include "data/CList.h"
#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <memory>
#include <string>

class CFont;
class CSprite;
struct CHistoryLog;

/// The text is wrapped once, at construction, into lines of at most the line width
/// (width - 20); a line a wrap closed ends in its last word's blank, and the lines after
/// a wrap begin with four blanks. A right click opens the properties of the line's
/// message type (none for -1); a double click leads to the record's province and map
/// mode.
class CGameLogEntry : public CList<std::string>, public CNewListBoxEntry {
public:
    static constexpr std::int32_t kTextIndent = 20;

    /// icon: a picture file or null for none.
    CGameLogEntry(CFont* font, const char* text, const char* icon, std::int32_t width, std::uint32_t value);
    ~CGameLogEntry() override;

    /// The lines' count x (the font's line height + 1).
    std::int32_t GetHeight() const override;
    /// The line width.
    std::int32_t GetWidth() const override;
    using CList<std::string>::Contains;
    /// Inclusive on every side: from (x, y) to (x + line width + 20, y + height).
    bool Contains(std::int32_t px, std::int32_t py) const;
    /// 3 when it took the event, else 0.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// The icon replaced by the file's picture, or by none.
    void SetIcon(const char* file);

    std::int32_t GetMessageType() const { return messageType_; }
    void SetMessageType(std::int32_t type) { messageType_ = type; }
    const CHistoryLog* GetRecord() const { return record_; }
    void SetRecord(const CHistoryLog* record) { record_ = record; }
    std::uint32_t GetValue() const { return value_; }
    const CSprite* GetIcon() const { return icon_.get(); }

private:
    /// The properties dialog of the line's message type, its top left at the point.
    void OpenProperties(CPoint at) const;
    void CentreMapOnRecord() const;

    std::uint32_t value_;
    std::int32_t lineWidth_;
    CFont* font_;
    std::unique_ptr<CSprite> icon_;
    std::int32_t messageType_ = -1;
    const CHistoryLog* record_ = nullptr;
};
