/** @file CChat.cpp The chat box's toggles, group buttons, input and drawing. */
#include "widgets/CChat.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "network/CDirectPlay.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/KeyCodes.h"

namespace {

// Builds a chat line with a panel of player toggles and group buttons, and keeps each toggle in
// step with the chatMark in its player's session slot. The constructor sets the toggles from the
// marks; later clicks write the marks, singly in OfferToToggles or in bulk in ApplyGroups.
// HandleEvent offers anything but a key release to the toggles, then the group buttons, then the
// edit line, and stops at the first non-zero answer. The session is fetched anew by each method
// that needs it, and without one there are no toggles to serve.
constexpr const char* kLineFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr const char* kLabelFont = "gfx\\fonts\\proformaB12.bmp";
constexpr std::int32_t kMaxLength = 256;
constexpr int kClose = 1;
/// The player's name stands this far right of his toggle.
constexpr std::int32_t kNameOffset = 200;
/// The panel reaches down to this far above the screen's bottom.
constexpr std::int32_t kPanelFoot = 32;

/// The group buttons' keys, by their declared order.
constexpr std::array<const char*, CChat::kGroupCount> kGroupKeys = {
    "CHAT_NEIGHBOR", "CHAT_ENEMY", "CHAT_ALLIES", "CHAT_REALM", "CHAT_ALL", "CHAT_NONE",
};
/// Left to right on the panel.
constexpr std::array<CChat::Group, CChat::kGroupCount> kPlaced = {CChat::kAll,    CChat::kNone,  CChat::kRealm,
                                                                  CChat::kAllies, CChat::kEnemy, CChat::kNeighbour};
/// The order in which a mouse event is offered to them.
constexpr std::array<CChat::Group, CChat::kGroupCount> kOffered = {CChat::kAllies, CChat::kRealm, CChat::kAll,
                                                                   CChat::kNone,   CChat::kEnemy, CChat::kNeighbour};
/// The order in which the released ones set the marks.
constexpr std::array<CChat::Group, CChat::kGroupCount> kApplied = {CChat::kAllies,    CChat::kRealm, CChat::kEnemy,
                                                                   CChat::kNeighbour, CChat::kAll,   CChat::kNone};
/// The order in which they are drawn.
constexpr std::array<CChat::Group, CChat::kGroupCount> kDrawn = {CChat::kAll,  CChat::kAllies, CChat::kRealm,
                                                                 CChat::kNone, CChat::kEnemy,  CChat::kNeighbour};

/// The country of a slot's player; null when the id names none. Ids come from other
/// machines: one outside the table names none.
CTQCountry* PlayerCountry(std::int32_t id)
{
    return id >= 0 && id < kCountrySlotCount ? GetCountryAt(id) : nullptr;
}

/// Whether the group button marks the country for the local one.
bool Marks(CChat::Group group, CTQCountry& local, CTQCountry& country)
{
    const std::int32_t slot = country.GetId().number;
    switch (group) {
    case CChat::kAllies:
        return local.IsAlliedWith(slot);
    case CChat::kRealm:
        // Two countries share a realm when they have the same top liege, whichever of them ranks
        // higher.
        return local.GetTopLiege() == country.GetTopLiege();
    case CChat::kEnemy:
        return local.IsAtWarWith(slot);
    case CChat::kNeighbour:
        return local.BordersOn(slot);
    case CChat::kAll:
        return true;
    // kNone lands here, so its button clears the mark of each player it is applied to.
    default:
        return false;
    }
}

} // namespace

CChat::CChat(std::int32_t x, std::int32_t y)
    : CEditBox(x, y, CVideo::GetWidth() - x, kMaxLength, CFontDB::GetFont(GetFontDatabase(), kLineFont),
               CVideo::GetDrawingImage(), "")
{
    SetInColour(true);
    SetTextPixel(CVideo::MakeColor(240, 220, 176));
    CFont* label = CFontDB::GetFont(GetFontDatabase(), kLabelFont);
    const std::int32_t h = label != nullptr ? label->GetLineHeight() : 0;
    CDirectPlay* session = GetDirectPlay();
    const std::int32_t players = session != nullptr ? session->GetPlayerCount() : 0;
    // Runs over all slots, not just those of present players: negative country ids are raised to 0
    // in each, directly in the session's slot, while toggles are made only for indices below the
    // player count.
    for (std::int32_t i = 0; session != nullptr && i < CDirectPlay::kMaxPlayers; ++i) {
        CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(i);
        player.country = std::max(player.country, 0);
        CTQCountry* country = i < players ? PlayerCountry(player.country) : nullptr;
        if (country == nullptr) {
            if (i < players) {
                // With no toggle to show or change it, a mark left from before would stay set
                // unseen, so it is cleared.
                player.chatMark = 0;
            }
            continue;
        }
        const char* name = GetIdName(player.country);
        // Adds 4 and rounds down to a multiple of 4, which leaves 1 to 4 spare pixels: a 30 pixel
        // name gives 34 / 4 * 4 = 32. The image is four such frames wide, 128 pixels, with the
        // name drawn at 0, 32, 64 and 96, one colour per frame.
        const std::int32_t w = (label != nullptr ? label->GetTextWidth(name) + 4 : 4) / 4 * 4;
        auto toggle = std::make_unique<CTQBtn>(4 * w, h + 1, 16);
        // Rows go upwards by slot index: with y 560 and h 11, slot 0 is at 550 and slot 1 at 538.
        // A slot without a toggle leaves its row empty.
        toggle->SetPosition(x, y - i * (h + 1) - h + 1);
        toggle->SetAutoRelease(false);
        toggle->SetWholeBox(true);
        toggle->SetHotkey(-1);
        if (CImageNode* image = toggle->GetImage(); image != nullptr && label != nullptr) {
            image->Fill(CVideo::MakeColor(0, 255, 0));
            const std::uint16_t colours[CTQBtn::kFrames] = {CVideo::MakeColor(128, 128, 128),
                                                            CVideo::MakeColor(255, 255, 255),
                                                            CVideo::MakeColor(255, 255, 0), CVideo::MakeColor(64, 64, 64)};
            for (std::int32_t k = 0; k < CTQBtn::kFrames; ++k) {
                label->DrawTextPlain(name, k * w, 0, image, colours[k], nullptr);
            }
        }
        if (player.chatMark == 1) {
            toggle->SetDown();
        }
        // ApplyGroups uses the same controller test to pass over the local player; the two must
        // stay alike.
        if (GetCountryController(player.country) == kLocalPlayerController) {
            toggle->Disable();
        }
        toggles_[static_cast<std::size_t>(i)] = std::move(toggle);
    }
    panelLeft_ = x - 8;
    // With y 560, h 11, three players and a screen 600 high, the top is 560 - 36 - 32 = 492 and
    // the height 36 + 40 = 76, so the panel ends at 568. The y cancels out: the foot is kPanelFoot
    // above the screen's bottom wherever the line stands.
    panelTop_ = y - (h + 1) * players - kPanelFoot;
    panelWidth_ = CVideo::GetWidth() - x + 7;
    panelHeight_ = (h + 1) * players + CVideo::GetHeight() - y;
    std::int32_t left = panelLeft_;
    // kPlaced must name each group once, because the other methods use the entries of groups_
    // without a null check. Each button starts where the one before it ends.
    for (const Group group : kPlaced) {
        auto button = std::make_unique<CTQGenericButton>(LookupText(kGroupKeys[group]), label, 0);
        button->SetPosition(left, panelTop_ + 4);
        left += button->GetWidth();
        groups_[group] = std::move(button);
    }
}

CChat::~CChat() = default;

CTQBtn* CChat::GetToggle(std::int32_t slot) const
{
    return slot >= 0 && slot < CDirectPlay::kMaxPlayers ? toggles_[static_cast<std::size_t>(slot)].get() : nullptr;
}

int CChat::OfferToToggles(CTQEvent* event)
{
    CDirectPlay* session = GetDirectPlay();
    // The count is today's, not the one the box was built with; a player who joined since has no
    // toggle and is skipped.
    for (std::int32_t i = 0; session != nullptr && i < session->GetPlayerCount(); ++i) {
        CTQBtn* toggle = GetToggle(i);
        if (toggle == nullptr) {
            continue;
        }
        const int answer = toggle->HandleEvent(event);
        if (toggle->WasReleased()) {
            // The mark is taken from the toggle's state after the click, so it must be read once
            // HandleEvent has returned.
            session->GetPlayerSlot(i)->chatMark = toggle->IsDown() ? 1 : 0;
            return kTaken;
        }
        // A toggle that took the event keeps it from the toggles after it: the disabled
        // own toggle's click is taken there, not lost to the line below.
        if (answer != 0) {
            return answer;
        }
    }
    return 0;
}

void CChat::ApplyGroups(const std::array<bool, kGroupCount>& offered)
{
    CDirectPlay* session = GetDirectPlay();
    CTQCountry* local = PlayerCountry(GetLocalPlayerSlot());
    if (session == nullptr || local == nullptr) {
        return;
    }
    // If several buttons count as released, each overwrites the marks of those before it, so the
    // order of kApplied decides and kNone would win.
    for (const Group group : kApplied) {
        // A released flag stays from the last event a button was offered: only this
        // event's count, or an earlier click would undo this one.
        if (!offered[group] || !groups_[group]->WasReleased()) {
            continue;
        }
        for (std::int32_t i = 0; i < session->GetPlayerCount(); ++i) {
            CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(i);
            CTQCountry* country = PlayerCountry(player.country);
            // The local country is never a recipient of its own group choice.
            if (country == nullptr || GetCountryController(player.country) == kLocalPlayerController) {
                continue;
            }
            // The mark is written even for a slot without a toggle; the toggle, where there is
            // one, only follows it.
            player.chatMark = Marks(group, *local, *country) ? 1 : 0;
            if (CTQBtn* toggle = GetToggle(i)) {
                player.chatMark == 1 ? toggle->SetDown() : toggle->SetUp();
            }
        }
    }
}

int CChat::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    const bool key = event->GetType() == CTQEVT_KEYUP;
    // The type is tested first, so only a key release is read for its key code.
    if (key && CTQInputEvent(*event).Get(CTQInputEventData::code) == kEscapeKey) {
        return kClose;
    }
    // A key release skips the toggles and buttons and goes straight to the edit line.
    if (!key) {
        if (const int answer = OfferToToggles(event); answer != 0) {
            return answer;
        }
        // Records which buttons saw this event. If kAll answers, the flags are set for kAllies,
        // kRealm and kAll only, and an old release on the other three is ignored.
        std::array<bool, kGroupCount> offered{};
        for (const Group group : kOffered) {
            offered[group] = true;
            if (const int answer = groups_[group]->HandleEvent(event); answer != 0) {
                ApplyGroups(offered);
                return answer;
            }
        }
        // Also runs when each button answered 0, so a release counts whatever the button's answer
        // was.
        ApplyGroups(offered);
    }
    return CEditBox::HandleEvent(event);
}

int CChat::Draw(std::int32_t pass)
{
    CImage* screen = CVideo::GetDrawingImage();
    if (screen != nullptr) {
        // Has to come before the rest, or it would darken the toggles, names and buttons as well.
        screen->DarkenRect(
            Windows::RECT{panelLeft_, panelTop_, panelLeft_ + panelWidth_, panelTop_ + panelHeight_});
    }
    CDirectPlay* session = GetDirectPlay();
    CFont* label = CFontDB::GetFont(GetFontDatabase(), kLabelFont);
    for (std::int32_t i = 0; session != nullptr && i < session->GetPlayerCount(); ++i) {
        CTQBtn* toggle = GetToggle(i);
        if (toggle == nullptr) {
            continue;
        }
        toggle->Draw(pass);
        const std::string& name = session->GetPlayerSlot(i)->name;
        if (!name.empty() && label != nullptr && screen != nullptr) {
            const std::string text = " - " + name;
            // The offset is fixed and not taken from the label's width, so the names line up in
            // one column.
            label->DrawTextPlain(text.c_str(), toggle->GetPosition().x + kNameOffset, toggle->GetPosition().y, screen,
                                 CVideo::MakeColor(255, 255, 255), nullptr);
        }
    }
    for (const Group group : kDrawn) {
        groups_[group]->Draw(pass);
    }
    return CEditBox::Draw(pass);
}
