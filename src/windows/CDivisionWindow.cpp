/** @file CDivisionWindow.cpp The division window: its drawing, its two buttons and its texts. */
#include "windows/CDivisionWindow.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// The rows' icons, in their order; row k is troop type k.
constexpr const char* kIconFiles[kTroopTypeCount] = {
    "gfx\\interface\\unit_icon_knights.bmp",     "gfx\\interface\\unit_icon_cavalry.bmp",
    "gfx\\interface\\unit_icon_archer.bmp",      "gfx\\interface\\unit_icon_horsearcher.bmp",
    "gfx\\interface\\unit_icon_infantry.bmp",    "gfx\\interface\\unit_icon_pikemen.bmp",
    "gfx\\interface\\unit_icon_militia.bmp",
};
constexpr std::int32_t kFitCaption = 0;
constexpr std::int32_t kConfirmDivision = 1;
// Row k starts at y + 258 + 36 * k: knights, type 0, at y + 258 and militia, type 6, at y + 474.
// The militia row ends at y + 510, above the disband button at y + 540.
constexpr std::int32_t kRowsTop = 258;
constexpr std::int32_t kRowHeight = 36;
constexpr std::int32_t kLabelX = 92;
constexpr std::int32_t kValueX = 148;

std::unique_ptr<CSprite> Picture(const char* file)
{
    return std::make_unique<CSprite>(file);
}

} // namespace

// The owner is kept by reference and must outlive the window. The captions are looked up once,
// here.
CDivisionWindow::CDivisionWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner), background_(Picture("gfx\\interface\\unit_bground.bmp")),
      lowerPanel_(Picture("gfx\\interface\\unit_panel2.bmp")), upperPanel_(Picture("gfx\\interface\\unit_panel1.bmp")),
      attackIcon_(Picture("gfx\\interface\\unit_icon_av.bmp")), defenceIcon_(Picture("gfx\\interface\\unit_icon_dv.bmp")),
      strengthIcon_(Picture("gfx\\interface\\unit_icon_strength.bmp")),
      disband_(std::make_unique<CTQGenericButton>(LookupText("IW_DISBAND"), ArmyWindowFont(kArmyFont), kFitCaption)),
      back_(std::make_unique<CTQGenericButton>(LookupText("BACK"), ArmyWindowFont(kArmyFont), kFitCaption))
{
    // The index is the troop type itself; DrawTroopRow and IconAt depend on that match.
    for (int type = 0; type < kTroopTypeCount; ++type) {
        troopIcons_[static_cast<std::size_t>(type)] = Picture(kIconFiles[type]);
    }
}

CDivisionWindow::~CDivisionWindow() = default;

CDivision* CDivisionWindow::GetDivision() const
{
    // The window keeps the division's id, not a pointer, and looks it up on each call. The
    // division can vanish while the window is open, so callers must test for null and shouldn't
    // hold the pointer across an event.
    return FindArmyDivision(division_);
}

void CDivisionWindow::Refresh()
{
    // The window is entered from a division's row, which records the division first;
    // without one it shows nothing and leaves at the next event.
    const CDivision* chosen = owner_.GetSelectedDivision();
    // With nothing selected the id is reset to its default, so the division shown before doesn't
    // stay behind.
    division_ = chosen != nullptr ? chosen->GetId() : CTQID{};
    // The portrait is made here only and keeps showing this owner until the next Refresh. It may
    // be null, so each use tests it.
    leader_ = MakeArmyPortrait(chosen != nullptr ? chosen->GetOwner() : nullptr, 100, 100, kWindowPortraitSide);
    if (chosen != nullptr) {
        owner_.SetHeaderText(chosen->GetName());
    }
}

void CDivisionWindow::PlaceButtons()
{
    // The disband button is centred on x + 170 and the back button on the middle of the window. A
    // disband button 80 wide starts at x + 130. HandleEvent and Draw both call this, so clicks are
    // tested where the buttons are drawn.
    disband_->SetPosition(GetX() + 170 - disband_->GetWidth() / 2, GetY() + 540);
    back_->SetPosition(GetX() + GetWidth() / 2 - back_->GetWidth() / 2, GetY() + 590);
}

int CDivisionWindow::HandleEvent(CTQEvent* event)
{
    int r = 0;
    if (CDivision* division = GetDivision()) {
        PlaceButtons();
        // The portrait, the disband button, the back button and the base window are offered the
        // event in that order; a nonzero result stops the round.
        r = leader_ != nullptr ? leader_->HandleEvent(event) : 0;
        if (r == 0) {
            r = disband_->HandleEvent(event);
            // The release is asked for right after the button has had the event, whatever it
            // returned. Leaving at once keeps the same event from the back button and the base
            // window.
            if (disband_->WasReleased()) {
                owner_.ConfirmDisband(kConfirmDivision);
                return r;
            }
        }
        if (r == 0) {
            r = back_->HandleEvent(event);
            if (back_->WasReleased()) {
                // When no unit is selected, the army of this division is selected before the unit
                // window opens. An existing selection is left alone, and a division outside any
                // army has nothing to select.
                if (owner_.GetSelectedUnits().IsEmpty() && division->GetUnit() != nullptr) {
                    owner_.SelectUnit(*division->GetUnit());
                }
                owner_.ShowWindow(CTQPlayer::kUnitWindow, 1);
                return r;
            }
        }
    }
    // The base window gets what no control took, and every event when there is no division.
    if (r == 0) {
        r = CInformationWindow::HandleEvent(event);
    }
    // The division is looked up anew because handling the event may have ended it; the pointer
    // from above mustn't be reused here. Without a division the window gives way to the plain one.
    if (GetDivision() == nullptr) {
        owner_.ShowWindow(CTQPlayer::kPlainWindow, 1);
    }
    return r;
}

int CDivisionWindow::Draw(std::int32_t pass)
{
    // Later drawing covers earlier, so the base comes first, then the background, the panels, and
    // the icons and figures on top.
    CInformationWindow::Draw(pass);
    const CDivision* division = GetDivision();
    if (division == nullptr) {
        return 0;
    }
    const std::int32_t y = GetY();
    DrawArmySprite(*background_, 0, y + 22);
    DrawArmySprite(*upperPanel_, 12, y + 95);
    DrawArmyText(kArmyBoldFont, FormatLiteral("%d", division->GetTotalTroops()).c_str(), 32, y + 100);
    DrawArmySprite(*lowerPanel_, 20, y + 252);
    if (leader_ != nullptr) {
        DrawArmyBox(*leader_, 16, y + 140);
    }
    DrawArmySprite(*attackIcon_, 132, y + 234);
    DrawArmySprite(*defenceIcon_, 160, y + 234);
    DrawArmySprite(*strengthIcon_, 184, y + 234);
    const CProvince* home = FindProvince(division->GetHome());
    const CTQUnit* army = division->GetUnit();
    // A division may belong to no army, and an army may stand in no province. Attrition is then an
    // empty string: its label is still drawn, with no value beside it.
    const CProvince* standing = army != nullptr ? army->GetProvince() : nullptr;
    const std::string attrition =
        standing != nullptr ? FormatLiteral("%.2f\\%%", 100.0 * army->GetAttrition(*standing)) : std::string();
    // The values are held as strings, not as pointers, because the formatted ones are temporaries
    // that must last until the loop below has drawn them. A morale of 0.875 becomes 87.5 followed
    // by a backslash and a percent sign.
    const struct {
        const char* label;
        std::string value;
    } lines[] = {
        {"BINFO_CULTURE", GetCultureName(division->GetCulture())},
        {"BINFO_HOME", home != nullptr ? home->GetName() : ""},
        {"BINFO_ATTRITION", attrition},
        {"BINFO_UPKEEP", FormatLiteral("%.2f$", static_cast<double>(division->GetWeightedSize()))},
        {"BINFO_MORALE", FormatLiteral("%.1f\\%%", 100.0 * division->GetMorale())},
    };
    // The five lines stand at fixed places on the screen.
    std::int32_t row = 179;
    for (const auto& line : lines) {
        DrawArmyText(kArmyFont, LookupText(line.label), kLabelX, row);
        DrawArmyText(kArmyBoldFont, line.value.c_str(), kValueX, row);
        // The five rows fall at 179, 192, 205, 218 and 231, whatever the window's own y is.
        row += 13;
    }
    for (int type = 0; type < kTroopTypeCount; ++type) {
        DrawTroopRow(*division, type, y + kRowsTop + kRowHeight * type);
    }
    // The buttons are placed here as well, since the window may be drawn before its first event.
    PlaceButtons();
    DrawArmySprite(*disband_, disband_->GetX(), disband_->GetY());
    DrawArmySprite(*back_, back_->GetX(), back_->GetY());
    return 0;
}

void CDivisionWindow::DrawTroopRow(const CDivision& division, int type, std::int32_t top)
{
    DrawArmySprite(*troopIcons_[static_cast<std::size_t>(type)], 24, top);
    DrawArmyText(kArmyFont, GetTroopTypeName(type), 44, top + 2);
    DrawArmyText(kArmyFont, FormatLiteral("%s, %s", division.GetWeaponName(type), division.GetArmourName(type)).c_str(),
                 44, top + 18);
    // Attack, defence and count lose their fraction in the cast, so 7.9 reads 7. The columns at
    // 132, 160 and 188 stand under the three icons that Draw puts at 132, 160 and 184.
    DrawArmyText(kArmyBoldFont, FormatLiteral("%d", static_cast<int>(division.GetAttack(type))).c_str(), 132, top);
    DrawArmyText(kArmyBoldFont, FormatLiteral("%d", static_cast<int>(division.GetDefence(type))).c_str(), 160, top);
    DrawArmyText(kArmyBoldFont,
                 FormatLiteral("%d", static_cast<int>(division.GetComposition().GetCount(type))).c_str(), 188, top);
}

int CDivisionWindow::IconAt(std::int32_t x, std::int32_t y)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // No position is set here: the icons are tested where they stand, so the answer relies on
        // Draw having placed them.
        if (troopIcons_[static_cast<std::size_t>(type)]->HitTest(x, y) != 0) {
            return type;
        }
    }
    // Type 0 is a real row, the knights, so a miss has to be negative and callers test for zero or
    // more.
    return -1;
}

const char* CDivisionWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    CDivision* division = GetDivision();
    if (division == nullptr) {
        return nullptr;
    }
    if (const int type = IconAt(x, y); type >= 0) {
        return GetTroopTypeName(type);
    }
    if (leader_ != nullptr && leader_->IsInside(x, y)) {
        // The member text_ is handed over so that the text made for the commander can outlast this
        // call.
        return CommanderTooltip(division->GetOwner(), text_);
    }
    // The disband button sits in the same table as the icons because it is a sprite too. The back
    // button isn't listed and gets no text.
    const struct {
        CSprite* sprite;
        const char* key;
    } icons[] = {{attackIcon_.get(), "ATTACK_VALUE"},
                 {defenceIcon_.get(), "DEFENCE_VALUE"},
                 {strengthIcon_.get(), "STRENGTH_VALUE"},
                 {disband_.get(), "DISBAND_IRO"}};
    for (const auto& icon : icons) {
        if (icon.sprite->HitTest(x, y) != 0) {
            return LookupText(icon.key);
        }
    }
    return nullptr;
}

const char* CDivisionWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    // The icons keep their places after the division is gone; without this test their texts would
    // still come up over an empty window.
    if (GetDivision() == nullptr) {
        return nullptr;
    }
    if (const int type = IconAt(x, y); type >= 0) {
        return GetTroopTypeDescription(type);
    }
    // Only the three value icons have a long text besides the troop icons; over the portrait or
    // the buttons the result is null.
    const struct {
        CSprite* sprite;
        const char* key;
    } icons[] = {{attackIcon_.get(), "ATTACK_VALUE_DRO"},
                 {defenceIcon_.get(), "DEFENCE_VALUE_DRO"},
                 {strengthIcon_.get(), "STRENGTH_VALUE_DRO"}};
    for (const auto& icon : icons) {
        if (icon.sprite->HitTest(x, y) != 0) {
            return LookupText(icon.key);
        }
    }
    return nullptr;
}
