/** @file CMessageHistoryList.h The history band at the foot of the game screen: dated lines, newest at the bottom, and the button that hides it. */
#pragma once

#include "data/CList.h"
#include "graphics/CDrawable.h"
#include "widgets/MessageHistoryBand.h"

#include <cstdint>
#include <memory>

class CGameLogEntry;
class CNewListBox;
class CSpriteList;
class CTQBtn;
struct CHistoryLog;

/// The records in the order they came, oldest first, each shown as one game log entry
/// of the line list in the same order; every line also goes to history.txt. The button
/// (key "m", latching) is down while the band is hidden. Built for the screen size of
/// the moment.
class CMessageHistoryList : public CList<CHistoryLog*>, public CDrawable, public MessageHistoryBand {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\Message_Ena_Disa.bmp";
    static constexpr const char* kLineFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kHeadingFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr std::int32_t kButtonKey = 109;
    /// The local player keeps no more lines than this past a tick.
    static constexpr std::uint32_t kMaxLines = 100;

    CMessageHistoryList();
    ~CMessageHistoryList() override;
    CMessageHistoryList(const CMessageHistoryList&) = delete;
    CMessageHistoryList& operator=(const CMessageHistoryList&) = delete;

    /// Appends the record, which the history then owns, writes its text to history.txt
    /// and shows it at the bottom of the band; the type is -1 for lines that do not come
    /// from the message handler.
    void AddEntry(CHistoryLog* record, std::int32_t messageType);
    /// A record of the text, leading nowhere.
    void AddEntry(const char* text, std::int32_t messageType) override;
    /// The first line and its record go, if there is one.
    void RemoveOldestEntry();
    /// The band is shown and the point is at or below its top edge, whatever its x.
    bool IsPointOver(std::int32_t x, std::int32_t y) const;
    /// 3 when the button took the event, else the line list's answer while shown, else 0.
    int HandleEvent(CTQEvent* event) override;
    /// Pass 0 only: the band darkened, its lines and its grey top line while shown, and
    /// the button always.
    int Draw(std::int32_t pass) override;
    void RestoreShown() override;
    /// Hides the band while the chat line is typed, keeping the shown flag for RestoreShown.
    void SetAsideShown();

    bool IsShown() const { return shown_ != 0; }
    std::int32_t GetBandHeight() const { return bandHeight_; }
    CTQBtn& GetButton() { return *button_; }
    CNewListBox& GetLines() { return *lines_; }

private:
    /// The band's top edge on the screen.
    std::int32_t BandTop() const;

    std::unique_ptr<CTQBtn> button_;
    std::unique_ptr<CNewListBox> lines_;
    std::unique_ptr<CSpriteList> sprites_;
    std::int32_t bandHeight_ = 0;
    std::int32_t shown_ = 1;
    std::int32_t savedShown_ = 1; ///< the shown flag set aside while the chat input is open
    std::int32_t left_ = 0;       ///< x0: the band's left edge
};

/// The history of the game; null while no game was set up.
CMessageHistoryList* GetMessageHistory();
/// A new, empty history in place of the last (a game is set up), installed as the band.
void ResetMessageHistory();
/// In a window: each game's set-up makes its empty history.
void InstallMessageHistory();
/// Shutdown: the hook emptied and the history gone.
void RemoveMessageHistory();
