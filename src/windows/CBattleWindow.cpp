/** @file CBattleWindow.cpp The battle window: its boxes, its drawing, its input with the phase's sound, and its texts. */
#include "windows/CBattleWindow.h"

#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatant.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "military/TroopTypes.h"
#include "platform/sound/PlaySample.h"
#include "platform/win32/Timer.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/COverlapBox.h"
#include "windows/CRegimentBoxEntry.h"
#include "windows/CTQPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Shows a battle under way and answers input on it, looking the combat up by id on each call
// instead of keeping a pointer. Refresh takes the combat from the first selected unit and makes
// four boxes, which DrawSide places and draws each frame. HandleEvent lets a move order go first,
// then passes the event to the boxes and tries the phase's sound. Both text getters share the hit
// test in TextAt. The timing of the sounds is kept in two variables common to all windows of this
// class.
constexpr const char* kSmallFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kBoldFont = "gfx\\fonts\\proformaB12.bmp";
// Sizes the sound table, sets the frame count of the phase picture and bounds both phase checks,
// so a further phase needs a sound and a frame as well.
constexpr std::int32_t kPhaseCount = 7;

/// The sound of each phase, from the manoeuvre to the pursuit.
constexpr std::array<int, kPhaseCount> kPhaseSounds = {8, 1, 13, 7, 6, 10, 9};
/// A phase's sound starts again no sooner than this many ticks (60 a second) after the
/// last start, whichever battle window started it.
constexpr std::uint32_t kSoundInterval = 480;
// Tells "no sound yet" from a real tick. Without it the first tick count would be measured against
// 0, and a count of 2147483648 or more would read as too early.
bool g_soundStarted = false;
std::uint32_t g_nextSoundStart = 0;

/// The troop rows, 17 pixels apart from the first; the last row reaches down to 452.
constexpr std::int32_t kFirstRowY = 334;
constexpr std::int32_t kRowHeight = 17;
// Inclusive: seven rows of 17 pixels from 334 cover 334 to 452.
constexpr std::int32_t kLastRowBottom = 452;

/// Where a side's parts stand on the screen.
struct SidePlaces {
    CPoint leaderBox;
    CPoint regimentsBox;
    CPoint leaderName;
    CPoint bar;
    CPoint men;
    std::int32_t statusColour; ///< the entry of the status-bar colour table
};
// The attacker's parts lie above the troop rows and the defender's below them; the rows themselves
// are shared by both sides.
constexpr SidePlaces kAttackerPlaces = {{24, 182}, {24, 260}, {100, 186}, {100, 202}, {100, 220}, 0};
constexpr SidePlaces kDefenderPlaces = {{160, 502}, {20, 576}, {20, 512}, {20, 528}, {20, 548}, 4};

/// Where the boxes are made; the drawing places them anew each frame.
constexpr CPoint kAttackerLeaderMade = {50, 120};
constexpr CPoint kAttackerRegimentsMade = {50, 190};
constexpr CPoint kDefenderLeaderMade = {150, 440};
constexpr CPoint kDefenderRegimentsMade = {100, 400};
constexpr std::int32_t kLeaderBoxSide = 70;
constexpr std::int32_t kRegimentsWidth = 180;
constexpr std::int32_t kRegimentsHeight = 40;
/// Portraits at half size in the leader's box, at a quarter in the regiments' row.
constexpr std::int32_t kLeaderZoom = 1;
constexpr std::int32_t kRegimentsZoom = 2;

/// "12 345 men": the thousands apart from the rest, which keeps three digits.
std::string MenText(float total)
{
    // The cast drops the fraction, so 999.9 counts as 999 and takes the short form.
    const auto men = static_cast<std::int32_t>(total);
    const char* word = LookupText("TOTALMEN");
    // 1005 gives "1 005": without the padding to three digits it would read "1 5". Only the last
    // three digits are split off, so 1234567 gives "1234 567".
    if (men > 999) {
        return FormatLiteral("%d %03d %s", men / 1000, men % 1000, word);
    }
    return FormatLiteral("%d %s", men, word);
}

std::unique_ptr<COverlapBox> MakeLeaderBox(const CTQCombatant& side, CPoint at)
{
    // A side without a kept leader still gets a box, made with a default id, so the window's
    // layout does not depend on a leader.
    const CCharacter* leader = side.GetKeptLeader();
    return std::make_unique<COverlapBox>(at.x, at.y, kLeaderBoxSide, kLeaderBoxSide,
                                         new CCharacterBoxEntry(leader != nullptr ? leader->GetId() : CTQID{}),
                                         kLeaderZoom, 0);
}

std::unique_ptr<COverlapBox> MakeRegimentsBox(CTQCombatant& side, CPoint at)
{
    CList<CBoxEntry*> entries;
    // One entry per division, in the order of the side's list. A division that joins later gets
    // its entry only when Refresh makes the box again.
    for (const CDivision* division : side.GetDivisions()) {
        entries.AddTail(new CRegimentBoxEntry(division->GetId()));
    }
    return std::make_unique<COverlapBox>(at.x, at.y, kRegimentsWidth, kRegimentsHeight, entries, kRegimentsZoom, 0);
}

void OfferTo(COverlapBox* box, CTQEvent* event)
{
    // The boxes are null until Refresh has found a combat.
    if (box != nullptr) {
        box->HandleEvent(event);
    }
}

void DrawBoxAt(COverlapBox* box, CPoint at)
{
    if (box != nullptr) {
        box->SetPosition(at.x, at.y);
        box->Draw(0);
    }
}

CFont* Font(const char* name)
{
    return CFontDB::GetFont(GetFontDatabase(), name);
}

} // namespace

CBattleWindow::CBattleWindow(CTQPlayer* owner)
    : CInformationWindow(owner), owner_(owner), background_("gfx\\interface\\battle_bground.bmp"),
      phases_("gfx\\interface\\battle_phases.bmp"), attackerBar_(120, 18, 2), defenderBar_(120, 18, 2)
{
    phases_.SetFrameCount(kPhaseCount);
}

CBattleWindow::~CBattleWindow() = default;

CTQCombat* CBattleWindow::FindCombat() const
{
    // Gives null when the id finds nothing or finds an object of another kind, so each caller
    // checks the result before using it.
    return dynamic_cast<CTQCombat*>(FindDynamicObject(combat_));
}

void CBattleWindow::Refresh()
{
    CTQSelectedUnitList& selected = owner_->GetSelectedUnits();
    // Must come before GetHead() is dereferenced. Both early returns leave the earlier combat id
    // and boxes as they were.
    if (selected.IsEmpty()) {
        return;
    }
    CTQCombat* combat = selected.GetHead()->data->GetCombat();
    if (combat == nullptr) {
        return;
    }
    combat_ = combat->GetId();
    // Each assignment destroys the box made before, so a pointer taken from GetRegiments must not
    // be kept across a Refresh.
    attackerLeader_ = MakeLeaderBox(combat->GetAttacker(), kAttackerLeaderMade);
    attackerRegiments_ = MakeRegimentsBox(combat->GetAttacker(), kAttackerRegimentsMade);
    defenderLeader_ = MakeLeaderBox(combat->GetDefender(), kDefenderLeaderMade);
    defenderRegiments_ = MakeRegimentsBox(combat->GetDefender(), kDefenderRegimentsMade);
    owner_->SetHeaderText(combat->GetBattleName());
}

int CBattleWindow::HandleEvent(CTQEvent* event)
{
    // A nonzero answer means the event was used as an order; neither the boxes nor the sound get a
    // turn then.
    if (const int order = owner_->IssueMoveOrder(event); order != 0) {
        return order;
    }
    const CTQCombat* combat = FindCombat();
    if (combat == nullptr) {
        // The battle is gone: the owner is asked for another window, and the event still goes
        // through the base class, whose answer is returned.
        owner_->ShowWindowForSelection(1);
        return CInformationWindow::HandleEvent(event);
    }
    // OfferTo discards the box's answer, so one event reaches all four boxes and then the base
    // class, even if a box has reacted to it.
    OfferTo(attackerRegiments_.get(), event);
    OfferTo(defenderRegiments_.get(), event);
    // Tried on each event that gets this far, which is why PlayPhaseSound itself has to hold back
    // repeated starts.
    PlayPhaseSound(combat->GetPhase());
    OfferTo(attackerLeader_.get(), event);
    OfferTo(defenderLeader_.get(), event);
    return CInformationWindow::HandleEvent(event);
}

void CBattleWindow::PlayPhaseSound(std::int32_t phase)
{
    // Keeps an unexpected phase from indexing outside the sound table.
    if (phase < 0 || phase >= kPhaseCount) {
        return;
    }
    // The other phases' sounds would be stopped here: stopping a sample does nothing on
    // this platform. The phase's own sound is not started again while it still plays.
    const int sound = kPhaseSounds[static_cast<std::size_t>(phase)];
    if (IsSamplePlaying(sound)) {
        return;
    }
    const std::uint32_t now = Tarsk::TickCount();
    // The tick count wraps: "reached" is read from the signed distance.
    if (g_soundStarted && static_cast<std::int32_t>(now - g_nextSoundStart) < 0) {
        return;
    }
    g_soundStarted = true;
    // The wait covers all phases: after a start at tick 1000, a new phase at 1200 stays silent
    // until an event comes at 1480 or later. Across the wrap, a start at 4294967200 stores 384; at
    // 4294967290 the signed distance is -390, so the wait still holds.
    g_nextSoundStart = now + kSoundInterval;
    PlaySample(sound);
}

int CBattleWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    CTQCombat* combat = FindCombat();
    CImage* screen = CVideo::GetDrawingImage();
    if (combat == nullptr || screen == nullptr) {
        return 0;
    }
    background_.SetPosition(0, 70);
    background_.Draw(0);
    const std::int32_t phase = combat->GetPhase();
    // An out-of-range phase only loses its picture; the rest is still drawn.
    if (phase >= 0 && phase < kPhaseCount) {
        phases_.SetFrame(phase);
        phases_.SetPosition(8, 80);
        phases_.Draw(0);
    }
    CFont* small = Font(kSmallFont);
    CFont* bold = Font(kBoldFont);
    if (small != nullptr) {
        small->DrawTextCentered(combat->GetPhaseName(), 124, 155, screen, MakeColor(255, 255, 255), nullptr);
    }
    DrawSide(combat->GetAttacker(), true);
    DrawSide(combat->GetDefender(), false);
    if (bold != nullptr) {
        bold->DrawText(LookupText("ATTACKER"), 12, 308, screen, MakeColor(0, 0, 0), nullptr);
        bold->DrawTextRight(LookupText("DEFENDER"), 228, 474, screen, MakeColor(0, 0, 0), nullptr);
    }
    // Only the troop table is left to draw, and it needs this font.
    if (small == nullptr) {
        return 0;
    }
    const CMilitaryComposition attacker = combat->GetAttacker().GetComposition();
    const CMilitaryComposition defender = combat->GetDefender().GetComposition();
    for (std::int32_t type = 0; type < kTroopTypeCount; ++type) {
        // Type 2 stands at 334 + 2 * 17 = 368. TroopRowAt does the reverse with the same
        // constants, so text and hit test move together.
        const std::int32_t y = kFirstRowY + kRowHeight * type;
        const auto index = static_cast<std::size_t>(type);
        // This format rounds while MenText cuts off: 10.6 shows as 11 here but as 10 in the total.
        // The attacker's column ends at x 96 and the defender's begins at 132.
        small->DrawTextRight(FormatLiteral("%.0f", static_cast<double>(attacker.GetValues()[index])).c_str(), 96, y,
                             screen, 0xFFFF, nullptr);
        small->DrawText(FormatLiteral("%.0f", static_cast<double>(defender.GetValues()[index])).c_str(), 132, y,
                        screen, 0xFFFF, nullptr);
    }
    return 0;
}

void CBattleWindow::DrawSide(CTQCombatant& side, bool attacker)
{
    const SidePlaces& at = attacker ? kAttackerPlaces : kDefenderPlaces;
    DrawBoxAt((attacker ? attackerLeader_ : defenderLeader_).get(), at.leaderBox);
    DrawBoxAt((attacker ? attackerRegiments_ : defenderRegiments_).get(), at.regimentsBox);
    CImage* screen = CVideo::GetDrawingImage();
    CFont* bold = Font(kBoldFont);
    const std::uint16_t white = MakeColor(255, 255, 255);
    if (bold != nullptr) {
        if (const CCharacter* leader = side.GetKeptLeader()) {
            bold->DrawText(leader->GetName(), at.leaderName.x, at.leaderName.y, screen, white, nullptr);
        }
    }
    CTQStatusBar& bar = attacker ? attackerBar_ : defenderBar_;
    // The bar takes whole hundredths: a morale of 0.758 becomes 75.
    bar.SetValueIndexedColour(static_cast<std::int32_t>(side.GetAverageMorale() * 100.0F), at.statusColour);
    bar.SetClip(-1000, -1000, 1000, 1000);
    bar.SetMapPosition(at.bar.x, at.bar.y);
    // Pass 6 draws it at that point of the screen rather than of the map.
    bar.Draw(6);
    if (bold != nullptr) {
        bold->DrawText(MenText(side.GetTotalTroops()).c_str(), at.men.x, at.men.y, screen, white, nullptr);
    }
}

std::int32_t CBattleWindow::TroopRowAt(std::int32_t y)
{
    if (y < kFirstRowY || y > kLastRowBottom) {
        return -1;
    }
    // Row 334 gives 0, 351 gives 1 and 452 gives 118 / 17 = 6. The minimum keeps the index within
    // the troop types should the area reach below their last row.
    return std::min((y - kFirstRowY) / kRowHeight, kTroopTypeCount - 1);
}

const char* CBattleWindow::TextAt(std::int32_t x, std::int32_t y, BoxText boxText, const char* (*rowText)(int))
{
    // The boxes outlive the battle, so they are asked only while the combat exists. The troop
    // rows' texts do not need it.
    if (FindCombat() != nullptr) {
        for (COverlapBox* box : {attackerRegiments_.get(), defenderRegiments_.get()}) {
            if (box != nullptr && box->IsInside(x, y)) {
                // The first box containing the point settles the answer, even a null one; the
                // troop rows are not tried after it.
                return (box->*boxText)(CPoint{x, y});
            }
        }
    }
    // Only y is tested, so a row answers across the whole width.
    const std::int32_t row = TroopRowAt(y);
    return row >= 0 ? rowText(row) : nullptr;
}

const char* CBattleWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    // The two getters differ only in this pair: the box method to call and the function that gives
    // a troop type's text.
    return TextAt(x, y, &COverlapBox::GetTooltip, GetTroopTypeName);
}

const char* CBattleWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    return TextAt(x, y, &COverlapBox::GetDropDownText, GetTroopTypeDescription);
}
