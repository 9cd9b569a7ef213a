/** @file CTQInterfaceBaseBtn.cpp The base of the command buttons of the game screen read from "db\buttons.txt". */
#include "widgets/CTQInterfaceBaseBtn.h"

#include "data/CLexer.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "graphics/CDisplayList.h"
#include "graphics/CFontDB.h"
#include "widgets/CButtonHandler.h"
#include "widgets/CInterface.h"
#include "widgets/TutorialButtons.h"

namespace {

// Fills a command button from its script block and carries its clicks to a handler and to the
// other buttons of its radio group. Construction lists the button with the interface and
// destruction takes it out again. The group is kept as ids and resolved through the shared table
// at each click, so the buttons hold no pointers to one another. Button and overlay are separate
// sprites that are moved and drawn together.
constexpr const char* kButtonArea = "gfx\\interface\\button area\\";
constexpr const char* kBuildings = "gfx\\interface\\piw\\buildings\\";
constexpr const char* kEmptyOverlay = "gfx\\interface\\button area\\empty.bmp";

/// The key as kept: its first characters only.
std::string TooltipKey(const char* key)
{
    // The key must not be null, since a string is built from it; a longer one is cut, not refused.
    return std::string(key).substr(0, CTQInterfaceBaseBtn::kTooltipLength);
}

/// The picture file of the name in the folder.
std::string PictureFile(const char* folder, const char* name)
{
    return std::string(folder) + name;
}

} // namespace

CTQInterfaceBaseBtn::CTQInterfaceBaseBtn(InterfaceButtonTable& table) : table_(&table)
{
    // Inside a constructor this runs this class's own SetPosition, whatever a derived class
    // overrides, and so parks the overlay too. The table slot is not filled here.
    SetPosition(kParked, kParked);
    SetAutoRelease(false);
    if (CInterface* ui = GetInterface()) {
        ui->AddButton(this);
    }
}

CTQInterfaceBaseBtn::~CTQInterfaceBaseBtn()
{
    // A button that lost its slot to another of its id leaves that one in place.
    const std::int32_t id = GetId();
    if (GetInterfaceButton(*table_, id) == this) {
        (*table_)[id] = nullptr;
    }
    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(this);
    }
    if (CInterface* ui = GetInterface()) {
        ui->RemoveButton(this);
    }
}

int CTQInterfaceBaseBtn::Read(CScriptReader& reader)
{
    // Fields are applied in the order they stand in the block. For a text button both `background`
    // and `bitmap` set the button's own picture, so their order matters there.
    while (ReadBlockStatement(reader, "InterfaceButton : end of file inside a button")) {
        switch (reader.GetLhs().id) {
        case kw_id:
            SetId(FindInterfaceButtonId(RequireValue(reader).text));
            break;
        case kw_background:
            LoadBackground(RequireValue(reader).text);
            break;
        case kw_bitmap:
            LoadBitmap(RequireValue(reader).text);
            break;
        case kw_shortcut:
            SetHotkey(FindInterfaceShortcutCode(RequireValue(reader).text));
            break;
        case kw_upper:
            upperTooltip_ = TooltipKey(RequireValue(reader).text);
            break;
        case kw_lower:
            lowerTooltip_ = TooltipKey(RequireValue(reader).text);
            break;
        case kw_up:
            // A plain value would read the rest of the block as the list.
            RequireBlock(reader, "InterfaceButton : the up list must be a block");
            ReadUpList(reader);
            break;
        default:
            reader.ScriptError("InterfaceButton : Unexpected Field");
        }
    }
    return 0;
}

void CTQInterfaceBaseBtn::ReadUpList(CScriptReader& reader)
{
    // The list's own loop ends a cut file with a script error instead of reading for ever.
    reader.ReadWordList([&reader, this](const char* name) {
        if (reader.GetLexer()->GetCurrentToken().id != kTokenString) {
            reader.ScriptError("InterfaceButton : a button name must stand in the up list");
        }
        // Only the id is kept, so the list may name a button that does not exist yet. A second
        // `up` list in the block adds to the first.
        upList_.AddTail(FindInterfaceButtonId(name));
    });
}

void CTQInterfaceBaseBtn::LoadBackground(const char* name)
{
    LoadImage(PictureFile(UsesBuildingArt() ? kBuildings : kButtonArea, name).c_str());
    SetFrameCount(kFrames);
}

void CTQInterfaceBaseBtn::LoadBitmap(const char* name)
{
    if (!IsTextButton()) {
        overlay_.LoadImage(PictureFile(kButtonArea, name).c_str());
        return;
    }
    // Width 0 sizes the button to its caption. The name serves as a text key here, so the overlay
    // gets a fixed picture instead of one named by the block.
    Build(LookupText(name), CFontDB::GetFont(GetFontDatabase(), kCaptionFont), 0);
    overlay_.LoadImage(kEmptyOverlay);
}

int CTQInterfaceBaseBtn::Draw(std::int32_t pass)
{
    // Drawn first so that the overlay lands on top; both take the same pass.
    CSprite::Draw(pass);
    overlay_.Draw(pass);
    return 0;
}

void CTQInterfaceBaseBtn::SetPosition(std::int32_t x, std::int32_t y)
{
    overlay_.SetPosition(x, y);
    CSprite::SetPosition(x, y);
}

void CTQInterfaceBaseBtn::TellHandler()
{
    if (handler_ != nullptr) {
        handler_->OnButton(GetId());
    }
}

void CTQInterfaceBaseBtn::OnClick()
{
    // The handler runs before the up list is applied, so the up or down state it gives this button
    // is overwritten below. The button must outlive that call, because its id and list are read
    // afterwards.
    TellHandler();
    NoteTutorialButtonClick(GetId());
    if (upList_.IsEmpty()) {
        SetUp();
        return;
    }
    for (const int id : upList_) {
        // An id without a button in the table is skipped.
        if (CTQInterfaceBaseBtn* other = GetInterfaceButton(*table_, id)) {
            other->SetUp();
        }
    }
    // Comes after the loop so that a list naming the button itself still leaves it down: a click
    // on 4 with the list 3, 4, 5 puts up all three, then 4 goes down again.
    SetDown();
}

void CTQInterfaceBaseBtn::Enable()
{
    if (IsButtonLockedByTutorial(GetId())) {
        Disable();
        return;
    }
    CTQGenericButton::Enable();
}

void CTQInterfaceBaseBtn::SetHomePosition(std::int32_t x, std::int32_t y)
{
    // Only remembered; the button moves when ShowAtHome is called.
    homeX_ = x;
    homeY_ = y;
}

void CTQInterfaceBaseBtn::ShowAtHome()
{
    // Until a home position is set, this leaves the button parked at -1000, -1000.
    SetPosition(homeX_, homeY_);
}

void CTQInterfaceBaseBtn::SetTooltipKeys(const char* upper, const char* lower)
{
    upperTooltip_ = TooltipKey(upper);
    lowerTooltip_ = TooltipKey(lower);
}

const char* CTQInterfaceBaseBtn::GetUpperTooltip() const
{
    // The text is looked up at each call, as only the key is kept; an empty key skips the lookup.
    return upperTooltip_.empty() ? "" : LookupText(upperTooltip_.c_str());
}

const char* CTQInterfaceBaseBtn::GetLowerTooltip() const
{
    return lowerTooltip_.empty() ? "" : LookupText(lowerTooltip_.c_str());
}
