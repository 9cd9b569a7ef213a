/** @file CMessageHistoryList.cpp The history band: its lines, history.txt, the button that hides it and its drawing. */
#include "widgets/CMessageHistoryList.h"

#include "drawing/CImage.h"
#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSpriteList.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"
#include "windows/CGameLogEntry.h"

namespace {

/// The band and the button start here on a screen 1024 wide, past the side panel.
constexpr std::int32_t kPanelScreenWidth = 1024;
// Left edge of the band and its button on the 1024 screen; on other widths they start at 0.
constexpr std::int32_t kPanelLeft = 244;
/// The lines of the band: five font lines, and the width they wrap at.
constexpr std::int32_t kVisibleLines = 5;
// Equals kPanelLeft plus 40, so at 1024 the text wraps at 740, exactly the width of the list box.
// The same amount is taken off at other widths.
constexpr std::int32_t kLineMargin = 284;
/// Each new line scrolls the band this many steps towards its end.
constexpr int kScrollSteps = 5;
/// The band's top edge lies this far above the band height.
constexpr std::int32_t kBandGap = 16;

// The sole owner of the band; SetMessageHistoryBand is given a plain pointer to it.
std::unique_ptr<CMessageHistoryList> g_history;

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

// A missing font counts as height 0.
std::int32_t LineHeightOf(const char* file)
{
    const CFont* font = FindFont(file);
    return font != nullptr ? font->GetLineHeight() : 0;
}

// The shared pointer is cleared before the band is deleted, so it never points at a deleted
// object.
void DeleteMessageHistory()
{
    SetMessageHistoryBand(nullptr);
    g_history.reset();
}

} // namespace

// The layout is fixed here from the screen size and the font heights. With a line of 14 and a
// heading of 20 on a screen 768 high, bandHeight_ is 90, BandTop gives 662 and the lines start at
// 768 - (98 - 7), that is 677.
CMessageHistoryList::CMessageHistoryList()
    : button_(std::make_unique<CTQBtn>(kButtonFile, 0, kButtonKey)), sprites_(std::make_unique<CSpriteList>())
{
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    const std::int32_t line = LineHeightOf(kLineFont);
    bandHeight_ = kVisibleLines * line + LineHeightOf(kHeadingFont);
    const bool panel = width == kPanelScreenWidth;
    left_ = panel ? kPanelLeft : 0;
    lines_ = std::make_unique<CNewListBox>(panel ? width - kPanelLeft - 40 : width - 40, kVisibleLines * line, 1, 0);
    lines_->SetPosition(panel ? 252 : 8, height - (7 * line - line / 2));
    // The button latches: down while the band is hidden.
    button_->SetAutoRelease(false);
    button_->SetPosition(left_, BandTop() + 1);
}

// The lines go first because their entries were given pointers to the records. The list holds only
// pointers, so each record is deleted before RemoveAll drops the nodes.
CMessageHistoryList::~CMessageHistoryList()
{
    lines_.reset();
    for (CHistoryLog* record : static_cast<CList<CHistoryLog*>&>(*this)) {
        delete record;
    }
    RemoveAll();
}

std::int32_t CMessageHistoryList::BandTop() const
{
    return GetHeight() - bandHeight_ - kBandGap;
}

// Takes ownership of the record; null is ignored. Each call adds one record and one line, both at
// the end, and RemoveOldestEntry relies on that pairing.
void CMessageHistoryList::AddEntry(CHistoryLog* record, std::int32_t messageType)
{
    if (record == nullptr) {
        return;
    }
    AddTail(record);
    // Passed as an argument to "%s", so a percent sign in the message is not read as a format
    // code.
    LogHistory("%s", record->text.c_str());
    auto* entry = new CGameLogEntry(FindFont(kLineFont), record->text.c_str(), nullptr, GetWidth() - kLineMargin, 0);
    entry->SetMessageType(messageType);
    entry->SetRecord(record);
    lines_->AddEntry(entry);
    for (int step = 0; step < kScrollSteps; ++step) {
        lines_->ScrollDown();
    }
}

void CMessageHistoryList::AddEntry(const char* text, std::int32_t messageType)
{
    AddEntry(new CHistoryLog(text), messageType);
}

// The two heads belong together because records and lines are added in pairs. Does nothing when
// either list is empty.
void CMessageHistoryList::RemoveOldestEntry()
{
    CList<CHistoryLog*>::Node* record = GetHead();
    CNewListBox::EntryNode* line = lines_->GetHead();
    if (record == nullptr || line == nullptr) {
        return;
    }
    CNewListBoxEntry* entry = line->data;
    // Has to be asked before the node is removed.
    const bool wasTop = lines_->GetFirstVisible() == line;
    delete record->data;
    RemoveNode(Position(record));
    lines_->RemoveNode(CNewListBox::EntryPosition(line));
    // The box must not keep the gone line as its top or as the line clicked.
    if (wasTop) {
        lines_->ScrollToTop();
    }
    if (lines_->GetClickedEntry() == entry) {
        lines_->SetClickedEntry(nullptr);
    }
    // Deleted last, after the box has let go of it.
    delete entry;
}

// Only the height counts, and a hidden band covers nothing.
bool CMessageHistoryList::IsPointOver(std::int32_t /*x*/, std::int32_t y) const
{
    return shown_ != 0 && y >= BandTop();
}

int CMessageHistoryList::HandleEvent(CTQEvent* event)
{
    // Asked even while the band is hidden, since the button is the way to bring it back.
    if (button_->HandleEvent(event) == kTaken) {
        shown_ = button_->IsUp() ? 1 : 0;
        return kTaken;
    }
    if (shown_ != 0) {
        if (const int answer = lines_->HandleEvent(event); answer != 0) {
            return answer;
        }
    }
    return 0;
}

int CMessageHistoryList::Draw(std::int32_t pass)
{
    if (pass != 0) {
        return 0;
    }
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    // Bottom of the screen for a hidden band; moved up to the band's top edge below when it is
    // shown.
    button_->SetPosition(left_, height - button_->GetHeight());
    if (shown_ != 0) {
        const std::int32_t top = BandTop();
        button_->SetPosition(left_, top + 1);
        if (CImage* screen = GetDrawingImage()) {
            // Darkened before the lines are drawn, or the text would be darkened too.
            screen->DarkenRect(Windows::RECT{left_, top, width, height});
            lines_->Draw(pass);
            screen->SetPenColour(MakeColor(128, 128, 128));
            screen->DrawLine(left_, top, width, top);
        }
    }
    button_->Draw(pass);
    return 0;
}

// Keeps a single saved state, so calls must alternate with RestoreShown: a second call in a row
// would save the hidden state.
void CMessageHistoryList::SetAsideShown()
{
    savedShown_ = shown_;
    shown_ = 0;
}

void CMessageHistoryList::RestoreShown()
{
    shown_ = savedShown_;
}

// Null until ResetMessageHistory has run, and again after RemoveMessageHistory.
CMessageHistoryList* GetMessageHistory()
{
    return g_history.get();
}

// Starts an empty band; pointers obtained earlier from GetMessageHistory are no longer valid
// afterwards.
void ResetMessageHistory()
{
    DeleteMessageHistory();
    g_history = std::make_unique<CMessageHistoryList>();
    SetMessageHistoryBand(g_history.get());
}

// Creates no band itself; that happens when the hook is called.
void InstallMessageHistory()
{
    GetGameHooks().resetMessageHistory = ResetMessageHistory;
}

// The hook is emptied first, so it can no longer create a new band after this one is deleted.
void RemoveMessageHistory()
{
    GetGameHooks().resetMessageHistory = {};
    DeleteMessageHistory();
}
