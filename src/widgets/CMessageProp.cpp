/** @file CMessageProp.cpp The message properties dialog: its controls, its layout and the choices written into the type's row. */
#include "widgets/CMessageProp.h"

#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQMenuBtn.h"

#include <string>

namespace {

constexpr std::int32_t kChoiceX = 16;
/// The tops of choices 1 to 4 and their labels' rows.
constexpr std::int32_t kChoiceTops[4] = {56, 73, 90, 107};
constexpr std::int32_t kLabelRows[4] = {59, 76, 93, 107};
constexpr const char* kLabelKeys[4] = {"DO_NOT_DISPLAY", "DISPLAY_IN_LOG", "DISPLAY_IN_BOX", "DISPLAY_PAUSE"};
constexpr std::int32_t kLabelX = 38;
constexpr std::int32_t kHeaderX = 140;
constexpr std::int32_t kHeaderY = 12;
constexpr std::int32_t kButtonsY = 127;
// These are the middles of the buttons, not their left edges: Centre takes off half the frame
// width, so a frame 64 wide around 66 starts at 34.
constexpr std::int32_t kDefaultCentre = 66;
constexpr std::int32_t kCancelCentre = 150;
constexpr std::int32_t kOkCentre = 222;
constexpr std::int32_t kDescriptionWidth = 224;
constexpr std::int32_t kDescriptionHeight = 56;
// A description that fits on one line starts 7 pixels lower than one that wraps to more.
constexpr std::int32_t kOneRowTop = 34;
constexpr std::int32_t kRowsTop = 27;
constexpr std::uint32_t kRequestKind = 4;

CFont* Font(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

std::uint16_t LabelColour()
{
    return CVideo::MakeColor(240, 220, 176);
}

std::unique_ptr<CTQGenericButton> MakeButton(const char* key, CImage* surface)
{
    auto button = std::make_unique<CTQGenericButton>(LookupText(key), Font(CMessageProp::kFont),
                                                     CMessageProp::kButtonWidth);
    button->SetSurface(surface);
    return button;
}

void Centre(CTQGenericButton& button, std::int32_t centre, std::int32_t left, std::int32_t top)
{
    button.SetPosition(left + centre - button.GetFrameWidth() / 2, top + kButtonsY);
}

/// The dialog reads the pause first: a paused type that is not shown still opens on
/// "DISPLAY_PAUSE".
MessageChoice DialogChoiceOf(const SMessageType& row)
{
    if (row.pauseFlag != 0) {
        return MessageChoice::DisplayPause;
    }
    if (row.displayFlag == 0) {
        return MessageChoice::DoNotDisplay;
    }
    return row.boxFlag == 0 ? MessageChoice::DisplayInLog : MessageChoice::DisplayInBox;
}

} // namespace

// The row is a reference into the table, so a change made here takes effect there directly. The
// snapshot is taken before a choice can touch the flags, because CANCEL goes back to it. The
// window joins the interface here and leaves it in the destructor, so whoever deletes the dialog
// need not take it off the interface first.
CMessageProp::CMessageProp(std::uint32_t type, CPoint topLeft)
    : CWindow(&topLeft, kWidth, kHeight, kFrameKind), row_(MessageTypeTable().at(type))
{
    TakeMessageSnapshot(row_);
    BuildChoices();
    BuildButtons();
    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
    SelectChoiceOfFlags();
    BuildDescription();
}

CMessageProp::~CMessageProp()
{
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
}

void CMessageProp::BuildChoices()
{
    choices_ = std::make_unique<CNewRadioButton>();
    // A request type starts at index 2: it gets the buttons numbered 3 and 4, and slots 0 and 1 of
    // options_ stay null. The number is i + 1 so that it can be cast to a MessageChoice.
    const std::int32_t first = row_.displayKind == kRequestKind ? 2 : 0;
    for (std::int32_t i = first; i < 4; ++i) {
        CTQMenuBtn* option = choices_->AddButton(kChoiceButton, i + 1, false);
        option->SetOffset(kChoiceX, kChoiceTops[i]);
        options_[static_cast<std::size_t>(i)] = option;
    }
    choices_->SetOrigin(GetX(), GetY());
    choices_->Draw(GetSurface());
}

void CMessageProp::BuildButtons()
{
    ok_ = MakeButton("OK", GetSurface());
    ok_->SetHotkey(kReturnKey);
    cancel_ = MakeButton("CANCEL", GetSurface());
    cancel_->SetHotkey(kEscapeKey);
    default_ = MakeButton("DEFAULT", GetSurface());
    PlaceButtons(GetX(), GetY());
}

void CMessageProp::BuildDescription()
{
    description_ = std::make_unique<CNewListBox>(kDescriptionWidth, kDescriptionHeight, 0, 0);
    description_->SetSurface(GetSurface());
    // A row with the key "ABC" looks up "ABC_SETUP". A std::string cannot be built from a null
    // pointer, so a null key counts as empty.
    const std::string key = std::string(row_.key != nullptr ? row_.key : "") + "_SETUP";
    description_->AddTextWithColour(LookupText(key.c_str()), CVideo::MakeColor(255, 255, 255));
    // The number of lines is known once the text has been wrapped, so the position is chosen after
    // the text is added.
    description_->SetPosition(kLabelX, description_->GetCount() == 1 ? kOneRowTop : kRowsTop);
}

void CMessageProp::PlaceButtons(std::int32_t left, std::int32_t top)
{
    Centre(*default_, kDefaultCentre, left, top);
    Centre(*cancel_, kCancelCentre, left, top);
    Centre(*ok_, kOkCentre, left, top);
}

void CMessageProp::SelectChoiceOfFlags()
{
    choices_->Select(static_cast<std::int32_t>(DialogChoiceOf(row_)));
}

CTQMenuBtn* CMessageProp::GetChoiceButton(MessageChoice choice) const
{
    // Choice 1 is slot 0. A value of 0 wraps round to a huge unsigned index and so gives null, as
    // does one past 4.
    const auto index = static_cast<std::size_t>(choice) - 1;
    return index < options_.size() ? options_[index] : nullptr;
}

// The controls are asked in turn and the first that answers ends the walk; the window itself comes
// last. A choice writes to the row straight away, which is why OK has nothing left to store and
// CANCEL has something to undo.
int CMessageProp::HandleEvent(CTQEvent* event)
{
    if (choices_->HandleEvent(event) != 0) {
        const std::int32_t chosen = choices_->GetSelected();
        if (chosen >= 1 && chosen <= 4) {
            ApplyMessageChoice(row_, static_cast<MessageChoice>(chosen));
        }
        return kTaken;
    }
    if (default_->HandleEvent(event) != 0) {
        if (default_->WasReleased()) {
            RestoreMessageDefaults(row_);
            // The flags have just changed without the radio group, so its selection is set again
            // from the row.
            SelectChoiceOfFlags();
        }
        return kTaken;
    }
    if (const int answer = ok_->HandleEvent(event); answer != 0) {
        // OK closes on the release; any other event it takes passes its own answer on and leaves
        // the dialog open.
        return ok_->WasReleased() ? kTakenDelete : answer;
    }
    if (cancel_->HandleEvent(event) != 0) {
        // CANCEL closes as soon as it goes down, so an event that leaves it up is taken without
        // touching the row.
        if (!cancel_->IsDown()) {
            return kTaken;
        }
        RestoreMessageSnapshot(row_);
        return kTakenDelete;
    }
    return CWindow::HandleEvent(event);
}

int CMessageProp::Draw(std::int32_t pass)
{
    CImage* picture = GetSurface();
    // The frame goes first, since the controls and texts are laid over it.
    DrawFrame();
    choices_->SetOrigin(GetX(), GetY());
    choices_->Draw(picture);
    // The buttons are drawn into the dialog's own picture, whose corner is (0, 0), so they move
    // there for the drawing.
    PlaceButtons(0, 0);
    default_->Draw(pass);
    cancel_->Draw(pass);
    ok_->Draw(pass);
    // Back to screen places, or the next mouse event would be tested against the places used for
    // drawing.
    PlaceButtons(GetX(), GetY());
    const std::uint16_t colour = LabelColour();
    if (CFont* header = Font(kHeaderFont)) {
        header->DrawTextCentered(LookupText("MESSAGE_HEADER_PROPERTIES"), kHeaderX, kHeaderY, picture, colour,
                                 nullptr);
    }
    if (CFont* labels = Font(kFont)) {
        for (std::size_t i = 0; i < options_.size(); ++i) {
            // A choice that is not offered gets no label either, so a request type shows the last
            // two.
            if (options_[i] != nullptr) {
                labels->DrawText(LookupText(kLabelKeys[i]), kLabelX, kLabelRows[i], picture, colour, nullptr);
            }
        }
    }
    description_->Draw(pass);
    return CWindow::Draw(pass);
}
