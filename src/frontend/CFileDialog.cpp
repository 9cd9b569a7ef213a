/** @file CFileDialog.cpp The file dialog: the folder's rows, a picked or typed name, and how it ends. */
#include "frontend/CFileDialog.h"

#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "frontend/FolderEntries.h"
#include "frontend/MakeFrontEndButton.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CSelectableListBoxString.h"
#include "widgets/CTQBtn.h"

#include <cstring>

namespace {

/// A row's text starts with its colour: "%" and a digit 0..7 for red, green and blue.
constexpr std::size_t kColourCodeLength = 4;
// The three row texts all open with a colour code of four characters, which TakeSelectedName cuts
// off. Only file rows have no brackets, so only they leave a bare name behind the code.
constexpr const char* kParentText = "%070[ . . ]";
constexpr const char* kFolderColour = "%373[";
constexpr const char* kFileColour = "%766";
constexpr std::int32_t kKindShift = 16;
constexpr std::int32_t kNumberMask = 0xFFFF;

// Offsets from the parent's top left corner, or from the screen's without a parent. The two button
// centres are the middles of the buttons, turned into left edges by CentredLeft.
constexpr std::int32_t kFrameLeft = 32;
constexpr std::int32_t kFrameRight = 292;
constexpr std::int32_t kFrameTop = 58;
constexpr std::int32_t kFrameBottom = 354;
constexpr std::int32_t kDividerY = 334;
constexpr std::int32_t kTitleY = 28;
constexpr std::int32_t kListX = 42;
constexpr std::int32_t kListY = 64;
constexpr std::int32_t kListWidth = 252;
constexpr std::int32_t kEditX = 42;
constexpr std::int32_t kEditY = 335;
constexpr std::int32_t kEditWidth = 250;
constexpr std::int32_t kOkCentre = 240;
constexpr std::int32_t kCancelCentre = 114;
constexpr std::int32_t kButtonsY = 380;

CFont* DialogFont()
{
    return CFontDB::GetFont(GetFontDatabase(), CFileDialog::kFont);
}

// Packs the kind above the low 16 bits and the row's number into them: kind 2 with number 5 gives
// 131077, and shifting that right by 16 gives 2 again. The mask keeps a number past 65535 from
// changing the kind.
std::int32_t RowValue(std::int32_t kind, std::int32_t number)
{
    return (kind << kKindShift) + (number & kNumberMask);
}

/// The name without the marks the field refuses, so that no name it shows can leave
/// the folder.
std::string WithoutPathMarks(const char* name)
{
    std::string kept;
    for (const char* c = name != nullptr ? name : ""; *c != '\0'; ++c) {
        if (std::strchr(CEditBox::kFileNameMarks, *c) == nullptr) {
            kept += *c;
        }
    }
    return kept;
}

} // namespace

// Buttons, field and list get their screen places from the parent once, while Draw reads the
// parent anew for the frame and title. The parent must therefore outlive the dialog and stay where
// it is, or the frame would part from its contents.
CFileDialog::CFileDialog(const char* title, CSprite* parent, const char* defaultName, const char* folder,
                         const char* extension)
    : parent_(parent), title_(title != nullptr ? title : ""), extension_(extension != nullptr ? extension : "")
{
    const std::int32_t px = parent != nullptr ? parent->GetX() : 0;
    const std::int32_t py = parent != nullptr ? parent->GetY() : 0;
    CFont* font = DialogFont();
    cancel_ = MakeFrontEndButton(kButtonFile, "CANCEL", 0, 0, 0, font);
    cancel_->SetPosition(px + CentredLeft(*cancel_, kCancelCentre), py + kButtonsY);
    ok_ = MakeFrontEndButton(kButtonFile, "OK", 0, 0, 0, font);
    ok_->SetPosition(px + CentredLeft(*ok_, kOkCentre), py + kButtonsY);

    // Cleaned beforehand, because the field receives this text in its constructor, before
    // SetFilenameMode is called.
    const std::string name = WithoutPathMarks(defaultName);
    edit_ = std::make_unique<CEditBox>(px + kEditX, py + kEditY, kEditWidth, kNameLength, font,
                                       CVideo::GetDrawingImage(), name.c_str());
    edit_->SetTextColour("%777");
    edit_->SetFilenameMode(true);

    CreateFileList();
    folder_ = folder != nullptr ? std::string(folder).substr(0, kFolderLength) : std::string();
    // The search starts at the second character, so a leading backslash does not count: "saves"
    // gets no parent row, "saves\old" does. An empty folder finds nothing either.
    if (folder_.find('\\', 1) != std::string::npos) {
        list_->AddSelectableString(kParentText, RowValue(kParentRow, 0), true, CTQID{});
    }
    // Two passes, so that the folders stand above the files.
    ListFolder(true);
    ListFolder(false);
    list_->ScrollToTop();
}

CFileDialog::~CFileDialog() = default;

void CFileDialog::CreateFileList()
{
    CFont* font = DialogFont();
    const std::int32_t lineHeight = font != nullptr ? font->GetLineHeight() : 0;
    list_ = std::make_unique<CNewListBox>(kListWidth, kListLines * lineHeight, 0, 0);
    list_->SetFont(font);
    list_->SetCentred(false);
    list_->SetSurface(CVideo::GetDrawingImage());
    const std::int32_t px = parent_ != nullptr ? parent_->GetX() : 0;
    const std::int32_t py = parent_ != nullptr ? parent_->GetY() : 0;
    list_->SetPosition(px + kListX, py + kListY);
}

void CFileDialog::ListFolder(bool folderMode)
{
    // Counts only the rows added in this pass, so folders and files both start at 0 and are told
    // apart by their kind.
    std::int32_t number = 0;
    for (const FolderEntry& entry : ListFolderEntries(folder_.c_str())) {
        std::string text;
        std::int32_t value = 0;
        // The empty test must come before front(). A leading dot hides "." and ".." along with any
        // other folder named that way.
        if (folderMode && entry.isFolder && !entry.name.empty() && entry.name.front() != '.') {
            text = kFolderColour + entry.name.substr(0, kRowNameLength) + "]";
            value = RowValue(kFolderRow, number);
        } else if (!folderMode && !entry.isFolder && IsFileOfExtension(entry.name, extension_.c_str())) {
            // Cut at the first dot, so the name field later gets the name without its extension.
            text = kFileColour + entry.name.substr(0, entry.name.find('.')).substr(0, kRowNameLength);
            value = RowValue(kFileRow, number);
        } else {
            continue;
        }
        list_->AddSelectableString(text.c_str(), value, true, CTQID{});
        ++number;
    }
}

// Gives -1 when no row was clicked or the clicked entry is of another class, a value that matches
// none of the row kinds.
std::int32_t CFileDialog::SelectedKind() const
{
    const auto* row = dynamic_cast<const CSelectableListBoxString*>(list_->GetClickedEntry());
    return row != nullptr ? row->GetValue() >> kKindShift : -1;
}

void CFileDialog::TakeSelectedName()
{
    const auto* row = dynamic_cast<const CSelectableListBoxString*>(list_->GetClickedEntry());
    if (row != nullptr) {
        edit_->SetText(row->GetFullText().substr(kColourCodeLength).c_str());
    }
}

// Only records the outcome; the dialog does not close or delete itself.
void CFileDialog::End(bool confirmed)
{
    done_ = 1;
    confirmed_ = confirmed ? 1 : 0;
}

// Offers the event to Cancel, OK, the list and the name field in that order; the first to answer
// other than 0 ends the round, and its answer is returned.
int CFileDialog::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    const std::uint32_t type = event->GetType();
    if (const int answer = cancel_->HandleEvent(event); answer != 0) {
        if (type == CTQEVT_MOUSELBUP) {
            End(false);
        }
        return answer;
    }
    if (const int answer = ok_->HandleEvent(event); answer != 0) {
        // Neither a sub-folder nor the parent can be entered: OK on one does nothing.
        const std::int32_t kind = SelectedKind();
        // With no row clicked the kind is -1, which passes, so a name that was only typed can be
        // confirmed.
        if (ok_->WasReleased() && kind != kFolderRow && kind != kParentRow) {
            End(true);
        }
        return answer;
    }
    int answer = list_->HandleEvent(event);
    // Null for an event that is not an input event, so the position is read only where there is
    // one.
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    // The rows take single clicks only; a double click on them is the dialog's.
    if (answer == 0 && type == CTQEVT_MOUSELBDOUBLECLICK && input != nullptr &&
        list_->Contains(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y))) {
        // Counting it as taken leads into the block below. The first click's release has already
        // chosen the row, so a double click on a file copies its name and confirms.
        answer = kTaken;
    }
    if (answer != 0) {
        if (SelectedKind() == kFileRow && (type == CTQEVT_MOUSELBUP || type == CTQEVT_MOUSELBDOUBLECLICK)) {
            TakeSelectedName();
            if (type == CTQEVT_MOUSELBDOUBLECLICK) {
                End(true);
            }
        }
        return answer;
    }
    // Reached only when the list left the event alone. Entering the name confirms whatever row is
    // chosen.
    answer = edit_->HandleEvent(event);
    if (answer != 0 && edit_->IsEntered()) {
        End(true);
    }
    return answer;
}

int CFileDialog::Draw(std::int32_t pass)
{
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t px = parent_ != nullptr ? parent_->GetX() : 0;
    const std::int32_t py = parent_ != nullptr ? parent_->GetY() : 0;
    const std::int32_t pw = parent_ != nullptr ? parent_->GetWidth() : 0;
    if (screen != nullptr) {
        screen->SetPenColour(CVideo::MakeColor(255, 255, 255));
        const std::int32_t left = px + kFrameLeft;
        const std::int32_t right = px + kFrameRight;
        const std::int32_t top = py + kFrameTop;
        const std::int32_t bottom = py + kFrameBottom;
        screen->DrawLine(left, top, right, top);
        screen->DrawLine(right, top, right, bottom);
        screen->DrawLine(right, bottom, left, bottom);
        screen->DrawLine(left, bottom, left, top);
        screen->DrawLine(left, py + kDividerY, right, py + kDividerY);
    }
    if (CFont* font = DialogFont()) {
        // Centred on the parent's width: a parent at x 100 and 320 wide puts the title's middle at
        // 260.
        font->DrawTextCentered(title_.c_str(), px + pw / 2, py + kTitleY, screen, CVideo::MakeColor(255, 255, 255),
                               nullptr);
    }
    cancel_->Draw(pass);
    ok_->Draw(pass);
    list_->Draw(pass);
    edit_->Draw(pass);
    return 0;
}

std::string CFileDialog::GetFileName() const
{
    // The extension is not added: folder "saves" and the text "game1" give "saves/game1".
    return folder_ + "/" + edit_->GetText();
}
