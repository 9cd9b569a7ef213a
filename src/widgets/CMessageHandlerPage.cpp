/** @file CMessageHandlerPage.cpp The message settings page, which the message handler draws and drives on an area the game settings window lends it. */
#include "widgets/CMessageHandler.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CMessageHandEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQMenuBtn.h"
#include "widgets/MessageTypeTable.h"

namespace {

// Font of the type rows in the list and of the four choice labels.
constexpr const char* kPlain = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kBold = "gfx\\fonts\\proformaB12.bmp";
constexpr const char* kTitleFont = "gfx\\fonts\\Lafayette36.bmp";
constexpr const char* kBackground = "gfx\\settings\\bg_settings_listbox.bmp";
constexpr const char* kRadio = "gfx\\settings\\btn_radio.bmp";
// All sixteen bits are set, which is white however a 16-bit pixel divides its bits among the
// channels.
constexpr std::uint16_t kWhite = 0xFFFF;

/// The four choices' labels, in choice order.
constexpr const char* kChoiceLabels[] = {"DO_NOT_DISPLAY", "DISPLAY_IN_LOG", "DISPLAY_IN_BOX", "DISPLAY_PAUSE"};
/// The choice buttons and their labels stand one below the other from here.
constexpr std::int32_t kChoiceLeft = 30;
// Labels start 18 pixels right of their buttons, 48 against 30.
constexpr std::int32_t kLabelLeft = 48;
// With the step below, the tops run 337, 354, 371 and 388 below the parent's top edge.
constexpr std::int32_t kChoiceTop = 337;
constexpr std::int32_t kChoiceStep = 17;
// The displayKind of a type for which the first two choices are disabled.
constexpr std::uint32_t kRequestKind = 4;

/// One record of the page's list: a section heading or a message type's row.
struct MessagePageRow {
    // The list loop stops at kEnd and not at a count, so the closing record must stay last in the
    // table.
    enum Kind : std::int32_t { kType = 0, kHeading = 1, kEnd = 2 };
    // Index into the message-type table for a kType record; for the other kinds it is never looked
    // up.
    std::int32_t type;
    Kind kind;
    const char* key; ///< a heading's text key; a type's is formed with "%s_SETUP"
    const char* font;
};

// One past 93, the highest type listed below. Headings carry it as a filler and must not reach
// RowOf with it.
constexpr std::int32_t kHeadingType = 94;

/// The page's list in order, up to the closing record. The eight types 0 to 7 are set
/// only from their boxes' properties.
constexpr MessagePageRow kMessageSettingsPageRows[] = {
    {kHeadingType, MessagePageRow::kHeading, "HEADER_CHARACTER", kBold},
    {24, MessagePageRow::kType, nullptr, kPlain},
    {25, MessagePageRow::kType, nullptr, kPlain},
    {26, MessagePageRow::kType, nullptr, kPlain},
    {27, MessagePageRow::kType, nullptr, kPlain},
    {28, MessagePageRow::kType, nullptr, kPlain},
    {29, MessagePageRow::kType, nullptr, kPlain},
    {30, MessagePageRow::kType, nullptr, kPlain},
    {31, MessagePageRow::kType, nullptr, kPlain},
    {32, MessagePageRow::kType, nullptr, kPlain},
    {33, MessagePageRow::kType, nullptr, kPlain},
    {34, MessagePageRow::kType, nullptr, kPlain},
    {35, MessagePageRow::kType, nullptr, kPlain},
    {36, MessagePageRow::kType, nullptr, kPlain},
    {37, MessagePageRow::kType, nullptr, kPlain},
    {38, MessagePageRow::kType, nullptr, kPlain},
    {39, MessagePageRow::kType, nullptr, kPlain},
    {40, MessagePageRow::kType, nullptr, kPlain},
    {kHeadingType, MessagePageRow::kHeading, "HEADER_ECONOMICAL", kBold},
    {41, MessagePageRow::kType, nullptr, kPlain},
    {kHeadingType, MessagePageRow::kHeading, "HEADER_DIPLOMATIC", kBold},
    {83, MessagePageRow::kType, nullptr, kPlain},
    {72, MessagePageRow::kType, nullptr, kPlain},
    {82, MessagePageRow::kType, nullptr, kPlain},
    {73, MessagePageRow::kType, nullptr, kPlain},
    {74, MessagePageRow::kType, nullptr, kPlain},
    {75, MessagePageRow::kType, nullptr, kPlain},
    {76, MessagePageRow::kType, nullptr, kPlain},
    {77, MessagePageRow::kType, nullptr, kPlain},
    {78, MessagePageRow::kType, nullptr, kPlain},
    {79, MessagePageRow::kType, nullptr, kPlain},
    {80, MessagePageRow::kType, nullptr, kPlain},
    {81, MessagePageRow::kType, nullptr, kPlain},
    {88, MessagePageRow::kType, nullptr, kPlain},
    {42, MessagePageRow::kType, nullptr, kPlain},
    {43, MessagePageRow::kType, nullptr, kPlain},
    {44, MessagePageRow::kType, nullptr, kPlain},
    {45, MessagePageRow::kType, nullptr, kPlain},
    {46, MessagePageRow::kType, nullptr, kPlain},
    {47, MessagePageRow::kType, nullptr, kPlain},
    {48, MessagePageRow::kType, nullptr, kPlain},
    {49, MessagePageRow::kType, nullptr, kPlain},
    {50, MessagePageRow::kType, nullptr, kPlain},
    {51, MessagePageRow::kType, nullptr, kPlain},
    {52, MessagePageRow::kType, nullptr, kPlain},
    {53, MessagePageRow::kType, nullptr, kPlain},
    {54, MessagePageRow::kType, nullptr, kPlain},
    {55, MessagePageRow::kType, nullptr, kPlain},
    {56, MessagePageRow::kType, nullptr, kPlain},
    {57, MessagePageRow::kType, nullptr, kPlain},
    {58, MessagePageRow::kType, nullptr, kPlain},
    {59, MessagePageRow::kType, nullptr, kPlain},
    {60, MessagePageRow::kType, nullptr, kPlain},
    {61, MessagePageRow::kType, nullptr, kPlain},
    {62, MessagePageRow::kType, nullptr, kPlain},
    {63, MessagePageRow::kType, nullptr, kPlain},
    {64, MessagePageRow::kType, nullptr, kPlain},
    {65, MessagePageRow::kType, nullptr, kPlain},
    {66, MessagePageRow::kType, nullptr, kPlain},
    {67, MessagePageRow::kType, nullptr, kPlain},
    {68, MessagePageRow::kType, nullptr, kPlain},
    {69, MessagePageRow::kType, nullptr, kPlain},
    {70, MessagePageRow::kType, nullptr, kPlain},
    {71, MessagePageRow::kType, nullptr, kPlain},
    {84, MessagePageRow::kType, nullptr, kPlain},
    {85, MessagePageRow::kType, nullptr, kPlain},
    {86, MessagePageRow::kType, nullptr, kPlain},
    {87, MessagePageRow::kType, nullptr, kPlain},
    {89, MessagePageRow::kType, nullptr, kPlain},
    {90, MessagePageRow::kType, nullptr, kPlain},
    {91, MessagePageRow::kType, nullptr, kPlain},
    {92, MessagePageRow::kType, nullptr, kPlain},
    {93, MessagePageRow::kType, nullptr, kPlain},
    {kHeadingType, MessagePageRow::kHeading, "HEADER_BATTLES_AND_MILITARY", kBold},
    {8, MessagePageRow::kType, nullptr, kPlain},
    {9, MessagePageRow::kType, nullptr, kPlain},
    {10, MessagePageRow::kType, nullptr, kPlain},
    {16, MessagePageRow::kType, nullptr, kPlain},
    {17, MessagePageRow::kType, nullptr, kPlain},
    {18, MessagePageRow::kType, nullptr, kPlain},
    {19, MessagePageRow::kType, nullptr, kPlain},
    {20, MessagePageRow::kType, nullptr, kPlain},
    {21, MessagePageRow::kType, nullptr, kPlain},
    {11, MessagePageRow::kType, nullptr, kPlain},
    {12, MessagePageRow::kType, nullptr, kPlain},
    {13, MessagePageRow::kType, nullptr, kPlain},
    {14, MessagePageRow::kType, nullptr, kPlain},
    {15, MessagePageRow::kType, nullptr, kPlain},
    {22, MessagePageRow::kType, nullptr, kPlain},
    {23, MessagePageRow::kType, nullptr, kPlain},
    {0, MessagePageRow::kEnd, nullptr, nullptr},
};

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

// Gives the live table row, so a write through it changes the setting at once. The type must be a
// valid index: the cast would turn the -1 of "nothing selected" into a huge one, so callers test
// selectedType_ first.
SMessageType& RowOf(std::int32_t type)
{
    return MessageTypeTable()[static_cast<std::size_t>(type)];
}

/// The icon of a choice: none for "DO_NOT_DISPLAY".
const char* IconOf(MessageChoice choice)
{
    switch (choice) {
    case MessageChoice::DisplayInLog:
        return "gfx\\settings\\msg_setting_log.bmp";
    case MessageChoice::DisplayInBox:
        return "gfx\\settings\\msg_setting_box.bmp";
    case MessageChoice::DisplayPause:
        return "gfx\\settings\\msg_setting_pause.bmp";
    case MessageChoice::DoNotDisplay:
        break;
    }
    // Null means a row without an icon; a value outside the four choices ends here too.
    return nullptr;
}

// Callers give a plain x for the centre; it is handed to the button negated. The caller owns the
// result.
std::unique_ptr<CTQGenericButton> PageButton(const char* key, std::int32_t centre, std::int32_t top,
                                             std::int32_t hotkey)
{
    auto button = std::make_unique<CTQGenericButton>(LookupText(key), 0, -centre, top, 0, CVideo::GetDrawingImage());
    button->SetHotkey(hotkey);
    return button;
}

} // namespace

// Only the name is set here. built_ stays 0, which makes Draw and HandleEvent return before they
// touch the controls, all still null.
CMessageHandler::CMessageHandler()
{
    SetName("d");
}

CMessageHandler::~CMessageHandler()
{
    ReleaseSettingsPage();
}

// May be called again on a built page: the old controls go first. A null parent leaves the page
// released and unbuilt. The parent is borrowed and must outlive the page. Controls are placed once
// here, while Draw reads the parent's position anew for the title and labels, so the two agree
// only as long as the parent stays where it was.
void CMessageHandler::BuildSettingsPage(CSprite* parent)
{
    ReleaseSettingsPage();
    if (parent == nullptr) {
        return;
    }
    parent_ = parent;
    const std::int32_t px = parent->GetX();
    const std::int32_t py = parent->GetY();
    // A parent 400 wide gives 100, so CANCEL goes to px + 100, DEFAULT to px + 200 and OK to px +
    // 300. The division drops a remainder: 402 also gives 100.
    const std::int32_t quarter = parent->GetWidth() / 4;
    const std::int32_t buttonTop = py + parent->GetHeight() - 48;
    ok_ = PageButton("OK", px + 3 * quarter, buttonTop, kOkKey);
    cancel_ = PageButton("CANCEL", px + quarter, buttonTop, kCancelKey);
    default_ = PageButton("DEFAULT", px + 2 * quarter, buttonTop, kDefaultKey);

    CImage* screen = CVideo::GetDrawingImage();
    choiceGroup_ = std::make_unique<CNewRadioButton>();
    choiceGroup_->SetSurface(screen);
    // The button ids run from 1 because they are the numeric values of MessageChoice:
    // SelectDisplayChoice casts the enum to an id and HandleEvent casts it back. Id 3 stands at py
    // + 337 + 2 * 17, that is py + 371.
    for (std::int32_t choice = 1; choice <= 4; ++choice) {
        CTQMenuBtn* button = choiceGroup_->AddButton(kRadio, choice, false);
        button->SetOffset(px + kChoiceLeft, py + kChoiceTop + (choice - 1) * kChoiceStep);
        // The array holds plain pointers and starts at 0, so id 1 is in slot 0.
        // ReleaseSettingsPage clears them together with the group.
        choiceButtons_[choice - 1] = button;
    }

    rowList_ = std::make_unique<CNewListBox>(254, 254, 0, 0);
    rowList_->SetPosition(px + 48, py + 60);
    rowList_->ShiftScrollBar(8);

    // Every type is covered, also those without a row on the page, because CANCEL restores the
    // whole table. A new build takes new snapshots, so CANCEL goes back to the state at the latest
    // build.
    for (SMessageType& row : MessageTypeTable()) {
        TakeMessageSnapshot(row);
    }

    // Placed 18 pixels left of the list and 10 above it, so that it frames the rows drawn over it.
    background_ = std::make_unique<CSprite>(kBackground);
    background_->SetSurface(screen);
    background_->SetPosition(px + 30, py + 50);

    for (const MessagePageRow* record = kMessageSettingsPageRows; record->kind != MessagePageRow::kEnd; ++record) {
        if (record->kind == MessagePageRow::kHeading) {
            // The entry is handed to the list as a plain pointer, and the page never deletes it
            // itself.
            rowList_->AddEntry(new CNewListBoxString(FindFont(record->font), LookupText(record->key), 250,
                                                     CVideo::MakeColor(255, 255, 255), false, false));
            // Skips the table lookup below, for which the heading's type is no valid index.
            continue;
        }
        const SMessageType& row = RowOf(record->type);
        // A type whose key is "ABC" takes its row text from "ABC_SETUP".
        const std::string key = FormatLiteral("%s_SETUP", row.key);
        // The icon shows the choice at this moment; later changes reach it through ShowChoice. The
        // type number stored in the entry is what HandleEvent reads back as the selected type.
        rowList_->AddEntry(new CMessageHandEntry(FindFont(record->font), LookupText(key.c_str()),
                                                 IconOf(MessageChoiceOf(row)), 242, record->type));
    }
    chosenRow_ = nullptr;
    built_ = 1;
    // Nothing is selected at first, so Draw leaves out the title, the choice buttons and their
    // labels until a type's row has been clicked.
    selectedType_ = -1;
}

// Can be called at any time and repeatedly, since resetting an empty pointer does nothing.
// selectedType_ keeps its old value; built_ at 0 is what stops its use, and the next build sets it
// to -1.
void CMessageHandler::ReleaseSettingsPage()
{
    // Points at an entry of the list, so it is cleared before the list goes.
    chosenRow_ = nullptr;
    rowList_.reset();
    choiceGroup_.reset();
    // Taken by reference, so the array's own slots are cleared and not copies of them.
    for (CTQMenuBtn*& button : choiceButtons_) {
        button = nullptr;
    }
    ok_.reset();
    cancel_.reset();
    default_.reset();
    background_.reset();
    parent_ = nullptr;
    built_ = 0;
}

int CMessageHandler::Draw(std::int32_t pass)
{
    if (built_ == 0) {
        return 0;
    }
    // The background comes first, or it would cover the rows.
    background_->Draw(pass);
    rowList_->Draw(pass);
    CImage* screen = CVideo::GetDrawingImage();
    // The title and the choices belong to a selected type and are left out without one.
    if (selectedType_ >= 0) {
        const std::int32_t px = parent_->GetX();
        const std::int32_t py = parent_->GetY();
        if (CFont* title = FindFont(kTitleFont)) {
            title->DrawTextCenteredInColor(LookupText("MESSAGE_HEADER"), px + parent_->GetWidth() / 2, py + 24, screen,
                                           kWhite, nullptr);
        }
        choiceGroup_->Draw(screen);
        if (CFont* font = FindFont(kPlain)) {
            // Label i stands level with the button of id i + 1: both use kChoiceTop + i *
            // kChoiceStep.
            for (std::int32_t i = 0; i < 4; ++i) {
                font->DrawTextInColor(LookupText(kChoiceLabels[i]), px + kLabelLeft, py + kChoiceTop + i * kChoiceStep,
                                      screen, kWhite, nullptr);
            }
        }
    }
    ok_->Draw(pass);
    cancel_->Draw(pass);
    default_->Draw(pass);
    return 0;
}

// The controls are asked in a fixed order: DEFAULT, the choice group, the list, OK, CANCEL. An
// early return keeps the event from those after it. The row is read before the list sees the
// event, so a click the list records during this call is acted on at the next one.
int CMessageHandler::HandleEvent(CTQEvent* event)
{
    if (built_ == 0) {
        return 0;
    }
    // The row of this event: the clicked entry when it is a type's row. A heading takes
    // none, and the row chosen before keeps its mark.
    auto* row = dynamic_cast<CMessageHandEntry*>(rowList_->GetClickedEntry());
    if (row != nullptr) {
        // A repeated click on the same row must not take its mark away.
        if (chosenRow_ != nullptr && row != chosenRow_) {
            chosenRow_->SetChosen(false);
        }
        chosenRow_ = row;
    }

    if (const int answer = default_->HandleEvent(event); answer != 0 && default_->WasReleased()) {
        // Without a selected type there is nothing to reset, but the event still counts as taken.
        if (selectedType_ < 0) {
            return answer;
        }
        // Resets the selected type alone. The order matters: the table row changes first, the
        // group is then set from the table, and ShowChoice takes the icon from the group.
        RestoreMessageDefaults(RowOf(selectedType_));
        SelectDisplayChoice();
        ShowChoice(row);
        return answer;
    }
    const int group = choiceGroup_->HandleEvent(event);
    if (row != nullptr) {
        if (group != 0) {
            if (selectedType_ >= 0) {
                ShowChoice(row);
                // Written to the live table at once; OK later stores the table in the
                // configuration, and CANCEL puts the snapshots back.
                ApplyMessageChoice(RowOf(selectedType_), static_cast<MessageChoice>(choiceGroup_->GetSelected()));
                return kChoiceSet;
            }
        } else if (row->GetMessageType() != selectedType_) {
            // Set first, because both calls below look up the type through selectedType_. The test
            // above keeps this from running again on every event while the same row stays clicked.
            selectedType_ = row->GetMessageType();
            SelectDisplayChoice();
            EnableChoicesForKind();
        }
    }
    if (const int answer = rowList_->HandleEvent(event); answer != 0) {
        return answer;
    }
    ok_->HandleEvent(event);
    if (ok_->WasReleased()) {
        // DEFAULT and the choice group change a setting only with a type selected, so without one
        // there is nothing to store.
        if (selectedType_ >= 0) {
            SelectDisplayChoice();
            // Without a configuration the choices stay in the table unstored, and the page still
            // closes.
            if (CConfig* config = GetConfig()) {
                StoreMessageSettings(config->GetBlock());
            }
        }
        // The controls are not released here; the answer only tells the caller that the page is
        // done.
        return kClosePage;
    }
    const int answer = cancel_->HandleEvent(event);
    if (cancel_->WasReleased()) {
        // All types are restored, since the player may have changed several before pressing
        // CANCEL.
        for (SMessageType& row : MessageTypeTable()) {
            RestoreMessageSnapshot(row);
        }
        return kClosePage;
    }
    return answer;
}

// Reads the choice from the group and not from the table, so HandleEvent can call it before
// ApplyMessageChoice. It needs a selected type even when the row is null, because
// EnableChoicesForKind looks that type up.
void CMessageHandler::ShowChoice(CMessageHandEntry* row)
{
    if (row != nullptr) {
        row->SetIcon(IconOf(static_cast<MessageChoice>(choiceGroup_->GetSelected())));
    }
    EnableChoicesForKind();
}

// Needs a built page and a selected type.
void CMessageHandler::EnableChoicesForKind()
{
    const bool request = RowOf(selectedType_).displayKind == kRequestKind;
    for (CTQMenuBtn* button : {choiceButtons_[0], choiceButtons_[1]}) {
        if (request) {
            button->Disable();
        } else {
            // The buttons are shared by all types, so they must be enabled again after a request
            // type had them disabled.
            button->Enable();
        }
    }
}

// Runs from the table to the group and changes no setting. Does nothing while the page is not
// built or no type is selected.
void CMessageHandler::SelectDisplayChoice()
{
    if (built_ == 0 || selectedType_ < 0) {
        return;
    }
    choiceGroup_->Select(static_cast<std::int32_t>(MessageChoiceOf(RowOf(selectedType_))));
    choiceGroup_->DeselectOthers();
}

// Choices count from 1, so 0 and 5 give null; so does any choice while the page is not built.
CTQMenuBtn* CMessageHandler::GetChoiceButton(std::int32_t choice) const
{
    return choice >= 1 && choice <= 4 ? choiceButtons_[choice - 1] : nullptr;
}
