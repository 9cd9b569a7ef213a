/** @file CCharacterWindow.cpp The character sheet: its history, its rows of portraits, its texts and the coat of arms that leads to his country. */
#include "windows/CCharacterWindow.h"

#include "core/CSimpleScore.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "game/GameHooks.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CClaimIconBoxEntry.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTraitBoxEntry.h"
#include "widgets/CharacterWindowCharacter.h"
#include "widgets/CharacterWindowOpener.h"
#include "windows/CTQPlayer.h"
#include "windows/ViewCountry.h"
#include "windows/WindowText.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"

#include <utility>

namespace {

// Builds, draws and handles input for one character's sheet, using a single window object that is
// made on first use and held in g_instance. The last id in history_ decides whom the rows, the
// texts and the hover answers are about. ShowCharacter and GoBack change that history and then
// call Rebuild, which replaces the rows and the coat of arms. While HandleEvent is passing an
// event to the controls, Rebuild only notes that it is wanted and runs afterwards.
// InstallCharacterWindow connects the window to the rest of the game, and RemoveCharacterWindow
// disconnects it before deleting it.
constexpr std::int32_t kFrameKind = 16;
constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kNameFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr const char* kLoyaltyBox = "gfx\\interface\\loyaltybox.bmp";
constexpr std::int32_t kButtonStyle = 0;
/// The character that has none of the countries.
constexpr std::int32_t kNoCountryId = 1401;
constexpr std::int32_t kFullSize = 0;
constexpr std::int32_t kHalfSize = 1;
constexpr std::int32_t kQuarterSize = 2;
constexpr std::int32_t kTitleListWidth = 448;
constexpr std::int32_t kTitleListHeight = 80;

/// Attribute rows: martial, diplomacy, intrigue, stewardship.
constexpr std::int32_t kAttributeRows[] = {88, 104, 120, 136};
// The columns of an attribute row: the hover area starts 20 left of the label, and the value
// stands 80 right of it.
constexpr std::int32_t kAreaX = 284;
constexpr std::int32_t kLabelX = 304;
constexpr std::int32_t kValueX = 384;

// Assigned by GetInstance only after the constructor has returned, and cleared by the destructor.
// Nothing the constructor calls may go through GetInstance, or a second window would be made.
CCharacterWindow* g_instance = nullptr;

CFont* Font(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

void DrawLine(const char* file, const std::string& text, std::int32_t x, std::int32_t y, CImage* surface,
              std::uint16_t colour)
{
    // Without a font the line is left out and the rest of the sheet is still drawn.
    if (CFont* font = Font(file)) {
        font->DrawText(text.c_str(), x, y, surface, colour, nullptr);
    }
}

// The sprite needs its surface before it comes here; only the position is set.
void Place(CSprite& sprite, std::int32_t x, std::int32_t y)
{
    sprite.SetPosition(x, y);
    sprite.Draw(0);
}

/// His vassals, the most loyal first; of equal loyalty the later in his list.
CList<CRef<CCharacter>> VassalsByLoyalty(CCharacter& character)
{
    // Works on plain pointers, so the character's own list keeps its order. References that
    // resolve to nobody are dropped here, which lets the loops below dereference freely.
    std::vector<CCharacter*> left;
    for (const CRef<CCharacter>& vassal : character.GetVassals()) {
        if (CCharacter* ruler = vassal.Get()) {
            left.push_back(ruler);
        }
    }
    CList<CRef<CCharacter>> ordered;
    while (!left.empty()) {
        auto best = left.begin();
        for (auto it = left.begin(); it != left.end(); ++it) {
            // The >= lets a later equal replace an earlier one. With loyalties 0.5, 0.8 (A) and
            // 0.8 (B), the first round takes B, the second A and the third 0.5.
            if ((*it)->GetLoyalty() >= (*best)->GetLoyalty()) {
                best = it;
            }
        }
        ordered.AddTail(CRef<CCharacter>(*best));
        // Erasing invalidates the iterators, so each round starts again from begin().
        left.erase(best);
    }
    return ordered;
}

/// His liege; for one without a liege at a country's court, its ruler.
CTQID LiegeOf(CCharacter& character)
{
    // A real liege comes first; the country's ruler stands in only for someone found among its
    // courtiers.
    if (CCharacter* liege = character.GetLiege()) {
        return liege->GetId();
    }
    CTQCountry* country = character.GetCountry();
    if (country != nullptr && country->GetRuler() != nullptr && country->GetCourtiers().Contains(&character)) {
        return country->GetRuler()->GetId();
    }
    // The empty id still goes into a portrait entry in Rebuild, so the liege's box exists even for
    // a character without a liege.
    return CTQID{};
}

/// The court of a titled character: its living members but his own children.
CList<CRef<CCharacter>> CourtOf(CCharacter& character)
{
    CList<CRef<CCharacter>> court;
    CTQCountry* country = character.GetCountry();
    // Someone without a primary title gets an empty court even when he belongs to a country.
    if (character.GetPrimaryTitle() == nullptr || country == nullptr) {
        return court;
    }
    for (CCharacter* member : country->GetCourtiers()) {
        // His children are left out of this row; Rebuild gives them one of their own.
        if (member != nullptr && member->IsAlive() && !character.IsParentOf(*member)) {
            court.AddTail(CRef<CCharacter>(member));
        }
    }
    return court;
}

// The living get birth year and age, the dead birth year and death year: born 1040 and dead in
// 1100 passes 1040 and 1100, not 60.
std::string AgeText(CCharacter& character)
{
    const int born = character.GetBirthDate().year;
    if (character.IsAlive()) {
        return FormatWindowText(LookupText("AGE_ALIVE"), born, character.GetAge());
    }
    return FormatWindowText(LookupText("AGE_DEAD"), born, static_cast<int>(character.GetDeathDate().year));
}

} // namespace

// The entries are made with new and nothing here deletes them, so the caller must pass them on to
// an owner. Rebuild gives each list straight to a COverlapBox.
CList<CBoxEntry*> MakeCharacterBoxEntries(const CList<CRef<CCharacter>>& characters)
{
    CList<CBoxEntry*> entries;
    for (const CRef<CCharacter>& character : characters) {
        if (character.Get() != nullptr) {
            entries.AddTail(new CCharacterBoxEntry(character.GetId()));
        }
    }
    return entries;
}

CCharacterWindow& CCharacterWindow::GetInstance()
{
    if (g_instance == nullptr) {
        g_instance = new CCharacterWindow;
    }
    return *g_instance;
}

CCharacterWindow* CCharacterWindow::FindInstance()
{
    return g_instance;
}

void CCharacterWindow::DeleteInstance()
{
    // Hide comes first because the interface's list holds a plain pointer to the window. The
    // destructor then resets g_instance, so a second call does nothing and a later GetInstance
    // makes a new window.
    if (g_instance != nullptr) {
        g_instance->Hide();
        delete g_instance;
    }
}

void CCharacterWindow::ClearIdList()
{
    if (g_instance != nullptr) {
        // The rows go too, since they were built for ids that have just been forgotten. Nothing is
        // rebuilt here: the next GetCurrentCharacter finds the history empty and starts again from
        // the player's ruler.
        g_instance->history_.RemoveAll();
        g_instance->DeleteBoxes();
    }
}

CCharacterWindow::CCharacterWindow()
{
    Create(nullptr, kWidth, kHeight, kFrameKind);
    CImage* surface = GetSurface();
    back_.Build(LookupText("BACK"), Font(kFont), kButtonStyle);
    back_.SetPosition(420, 108);
    close_.Build(LookupText("CLOSE"), Font(kFont), kButtonStyle);
    close_.SetPosition(420, 132);
    back_.SetSurface(surface);
    close_.SetSurface(surface);
    background_ = std::make_unique<CSprite>("gfx\\interface\\char_bground.bmp");
    loyalty_ = std::make_unique<CSprite>(kLoyaltyBox);
    martialArea_ = std::make_unique<CSprite>(kLoyaltyBox);
    stewardshipArea_ = std::make_unique<CSprite>(kLoyaltyBox);
    diplomacyArea_ = std::make_unique<CSprite>(kLoyaltyBox);
    intrigueArea_ = std::make_unique<CSprite>(kLoyaltyBox);
    prestigeIcon_ = std::make_unique<CSprite>("gfx\\interface\\icon_prestige.bmp");
    pietyIcon_ = std::make_unique<CSprite>("gfx\\interface\\icon_piety.bmp");
    moneyIcon_ = std::make_unique<CSprite>("gfx\\interface\\icon_money.bmp");
    // The four attribute areas are missing from this loop because they are only hit-tested, never
    // drawn, and so need no surface.
    for (CSprite* sprite : {background_.get(), loyalty_.get(), prestigeIcon_.get(), pietyIcon_.get(), moneyIcon_.get()}) {
        sprite->SetSurface(surface);
    }
    background_->SetPosition(0, 0);
    // Must stay last. With a local player, this already puts his ruler into the history and builds
    // the rows, which need the window's surface.
    Rebuild();
}

CCharacterWindow::~CCharacterWindow()
{
    // The check keeps the destruction of any other object of this class from clearing the pointer
    // to the shared window.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

void CCharacterWindow::Show()
{
    CInterface* face = GetInterface();
    // shown_ turns true only when an interface really took the window, so Hide never tries to
    // remove one that was not added.
    if (!shown_ && face != nullptr) {
        face->AddWindowFront(this);
        shown_ = true;
    }
    CTQBtn::Play(kShowSound);
}

void CCharacterWindow::Hide()
{
    if (!shown_) {
        return;
    }
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
    // Reset even when the interface is already gone, so that a later Show adds the window again.
    shown_ = false;
}

void CCharacterWindow::Toggle()
{
    if (shown_) {
        Hide();
    } else {
        Show();
    }
}

void CCharacterWindow::ShowCharacter(CCharacter* character)
{
    if (character == nullptr || character->IsReservedCharacter()) {
        return;
    }
    // Only the last id is compared. Showing A, B and then A gives a history of three, and BACK
    // leads from A to B and then to A.
    if (history_.IsEmpty() || !(history_.GetTail()->data == character->GetId())) {
        history_.AddTail(character->GetId());
    }
    // Runs for the same character as well, which brings his rows up to date.
    Rebuild();
}

void CCharacterWindow::GoBack()
{
    // The last remaining id is never removed, so BACK cannot empty the history.
    if (history_.GetCount() > 1) {
        history_.RemoveNode(CList<CTQID>::Position(history_.GetTail()));
    }
    Rebuild();
}

// Not a plain getter: with an empty history it adds the player's ruler and rebuilds the rows on
// the way. The result can be null even with a filled history, when there is no local player or the
// last id no longer resolves, so callers must check it.
CCharacter* CCharacterWindow::GetCurrentCharacter()
{
    CTQPlayer* player = GetLocalPlayer();
    if (player == nullptr) {
        return nullptr;
    }
    if (history_.IsEmpty()) {
        // ShowCharacter refuses a null or reserved ruler and leaves the history empty, hence the
        // second check below.
        ShowCharacter(player->GetRuler());
    }
    return history_.IsEmpty() ? nullptr : CRef<CCharacter>(history_.GetTail()->data).Get();
}

void CCharacterWindow::DeleteBoxes()
{
    for (auto& box : boxes_) {
        box.reset();
    }
    arms_.reset();
}

void CCharacterWindow::MakeBox(Box box, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                               CBoxEntry* entry, std::int32_t zoom)
{
    // Assigning here destroys the box that stood in this slot. That must not happen while that box
    // is handling an event, which Rebuild sees to.
    boxes_[box] = std::make_unique<COverlapBox>(x, y, width, height, entry, zoom, 0);
    boxes_[box]->SetSurface(GetSurface());
}

void CCharacterWindow::MakeBox(Box box, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                               const CList<CBoxEntry*>& entries, std::int32_t zoom)
{
    boxes_[box] = std::make_unique<COverlapBox>(x, y, width, height, entries, zoom, 0);
    boxes_[box]->SetSurface(GetSurface());
}

void CCharacterWindow::Rebuild()
{
    // A click on a portrait arrives here from inside that portrait's own box. HandleEvent makes up
    // for the postponed call once the box has returned.
    if (handling_) {
        rebuildWanted_ = true;
        return;
    }
    // With an empty history this call runs a complete nested Rebuild through ShowCharacter. The
    // nested one finds the id in place and goes no deeper; this one then builds the rows once
    // more.
    CCharacter* character = GetCurrentCharacter();
    DeleteBoxes();
    // The old rows are already gone by now, so a window without a character shows none.
    if (character == nullptr) {
        return;
    }
    MakeBox(kPortrait, 160, 28, 128, 128, new CCharacterBoxEntry(character->GetId()), kFullSize);
    MakeBox(kLiege, 36, 312, 64, 64, new CCharacterBoxEntry(LiegeOf(*character)), kHalfSize);
    MakeBox(kSpouse, 184, 420, 74, 64, MakeCharacterBoxEntries(character->GetSpouses()), kHalfSize);
    MakeBox(kMother, 100, 420, 64, 64, new CCharacterBoxEntry(character->GetMotherId()), kHalfSize);
    MakeBox(kFather, 36, 420, 64, 64, new CCharacterBoxEntry(character->GetFatherId()), kHalfSize);
    MakeBox(kVassals, 120, 312, 340, 32, MakeCharacterBoxEntries(VassalsByLoyalty(*character)), kHalfSize);
    MakeBox(kSiblings, 36, 532, 204, 64, MakeCharacterBoxEntries(character->GetSiblings()), kHalfSize);
    MakeBox(kChildren, 280, 420, 180, 64, MakeCharacterBoxEntries(character->GetChildren()), kHalfSize);
    MakeBox(kSuccessors, 292, 524, 190, 32, MakeCharacterBoxEntries(character->GetHeirs()), kHalfSize);
    MakeBox(kCourt, 36, 648, 240, 32, MakeCharacterBoxEntries(CourtOf(*character)), kQuarterSize);
    MakeBox(kClaims, 292, 632, 208, 36, MakeClaimIconBoxEntries(*character), kQuarterSize);
    MakeBox(kTraits, 304, 52, 138, 36, MakeTraitBoxEntries(*character), kFullSize);
    arms_ = std::make_unique<CCoatOfArms>(*character);
    arms_->SetZoom(kFullSize);
}

std::string CCharacterWindow::GetTitleLine(CCharacter& character)
{
    if (!character.GetTitles().IsEmpty()) {
        return character.GetTitlesText();
    }
    CTQCountry* country = character.GetCountry();
    // Membership of country 1401 counts as having no country, so such a character gets an empty
    // line and not a court position.
    if (character.IsAlive() && country != nullptr && country->GetId().number != kNoCountryId) {
        return FormatWindowText(LookupText("COURTPOS_INX"), GetCourtPositionName(character.GetCourtPosition()),
                                country->GetName());
    }
    return std::string();
}

int CCharacterWindow::Draw(std::int32_t pass)
{
    SetPosition(kPosition);
    // The frame's tiles fill the whole picture: everything else is drawn over them.
    DrawFrame();
    background_->Draw(pass);
    // BACK needs an earlier id to return to. GetCurrentCharacter may still add the ruler below,
    // but that only takes the count from 0 to 1, and BACK rightly stays disabled.
    if (history_.GetCount() < 2) {
        back_.Disable();
    } else {
        back_.Enable();
    }
    back_.Draw(pass);
    close_.Draw(pass);
    if (CCharacter* character = GetCurrentCharacter()) {
        DrawCharacter(*character);
    }
    return CWindow::Draw(pass);
}

void CCharacterWindow::DrawCharacter(CCharacter& character)
{
    CImage* surface = GetSurface();
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    DrawLine(kNameFont, FormatLiteral("%s %s", character.GetNameWithDynasty().c_str(), AgeText(character).c_str()), 28,
             180, surface, black);
    DrawLine(kFont, FormatLiteral("%s %s", GetCultureName(character.GetCulture()), GetReligionName(character.GetReligion())),
             28, 154, surface, black);
    if (COverlapBox* traits = boxes_[kTraits].get()) {
        traits->Draw(0);
    }
    // The areas get their places only here, in the order of kAttributeRows; GetTooltip relies on a
    // character having been drawn before.
    martialArea_->SetPosition(kAreaX, kAttributeRows[0]);
    diplomacyArea_->SetPosition(kAreaX, kAttributeRows[1]);
    intrigueArea_->SetPosition(kAreaX, kAttributeRows[2]);
    stewardshipArea_->SetPosition(kAreaX, kAttributeRows[3]);

    const CAttributeTuple own = character.GetAttributes();
    const CTQCountry* country = character.GetCountry();
    // Only the ruler himself gets the council's figures. Everyone else keeps his own in both
    // arrays and sees a single number.
    const bool rules = country != nullptr && country->GetRuler() == &character;
    const CAttributeTuple council = rules ? country->GetCouncilAttributes() : own;
    const float owns[] = {own.GetMartial(), own.GetDiplomacy(), own.GetIntrigue(), own.GetStewardship()};
    const float councils[] = {council.GetMartial(), council.GetDiplomacy(), council.GetIntrigue(),
                              council.GetStewardship()};
    const char* labels[] = {"MARTIAL", "DIPLOMACY", "INTRIGUE", "STEWARDSHIP"};
    CFont* font = Font(kFont);
    for (std::size_t row = 0; row < std::size(kAttributeRows); ++row) {
        // A ruler with 7 of his own and 12 with his council reads "7 (12)", another character with
        // 7 just "7". The format drops the decimals, so 7.6 shows as 8.
        const std::string value =
            rules ? FormatLiteral("%.f (%.f)", static_cast<double>(owns[row]), static_cast<double>(councils[row]))
                  : FormatLiteral("%.f", static_cast<double>(owns[row]));
        if (font != nullptr) {
            font->DrawTextInColor(value.c_str(), kValueX, kAttributeRows[row], surface, white, nullptr);
            font->DrawText(LookupText(labels[row]), kLabelX, kAttributeRows[row], surface, black, nullptr);
        }
    }
    // Loyalty exists only towards a liege. It is stored as a fraction: 0.75 is shown as 75.0 in
    // the brackets.
    if (character.HasLiege()) {
        Place(*loyalty_, 302, 151);
        DrawLine(kFont,
                 FormatLiteral("%s (%.1f)", GetLoyaltyText(character), static_cast<double>(character.GetLoyalty() * 100.0F)),
                 304, 152, surface, white);
    }
    const CSimpleScore& score = character.GetScore();
    Place(*prestigeIcon_, 304, 28);
    Place(*pietyIcon_, 354, 28);
    Place(*moneyIcon_, 404, 28);
    DrawLine(kFont, FormatLiteral("%.f", static_cast<double>(score.GetPrestige())), 328, 32, surface, white);
    DrawLine(kFont, FormatLiteral("%.f", static_cast<double>(score.GetPiety())), 378, 32, surface, white);
    DrawLine(kFont, FormatLiteral("%.f", static_cast<double>(score.GetGold())), 428, 32, surface, white);

    // Made anew for each draw, so the title line follows the character without any state to keep
    // up to date.
    CNewListBox titles(kTitleListWidth, kTitleListHeight, 0, 0);
    titles.SetSurface(surface);
    titles.SetColour(black);
    titles.SetPosition(28, 204);
    titles.AddText(GetTitleLine(character).c_str());
    titles.Draw(0);

    // Traits are absent because they were drawn above. A slot is null when the last Rebuild found
    // no character.
    for (Box box : {kPortrait, kLiege, kSpouse, kMother, kFather, kVassals, kSiblings, kChildren, kSuccessors, kCourt,
                    kClaims}) {
        if (boxes_[box] != nullptr) {
            boxes_[box]->Draw(0);
        }
    }
    const struct {
        const char* key;
        CPoint at;
    } rowLabels[] = {{"LIEGE", {36, 288}},    {"VASSALS", {248, 288}},  {"PARENTS", {36, 400}},
                     {"SPOUSE", {184, 400}},  {"CHILDREN", {280, 400}}, {"SIBLINGS", {36, 512}},
                     {"SUCCESSORS", {292, 512}}, {"COURTMEM", {36, 632}}};
    // The headings are drawn even over empty rows. Their places are fixed apart from those in
    // Rebuild, so moving a row means changing both: SIBLINGS at 512 belongs to the row at 532.
    for (const auto& label : rowLabels) {
        DrawLine(kFont, LookupText(label.key), label.at.x, label.at.y, surface, black);
    }
    if (arms_ != nullptr) {
        // Rebuild gives the coat of arms only its zoom, so surface and position have to be set
        // before it is drawn.
        arms_->SetSurface(surface);
        Place(*arms_, 20, 28);
    }
}

int CCharacterWindow::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return kNotTaken;
    }
    // The controls work in window points. The event is converted back below, before the base class
    // or the caller sees it again.
    ToWindowCoordinates(event);
    handling_ = true;
    int answer = HandleControls(event);
    // Must be cleared before the Rebuild below, which would otherwise only note the wish again.
    handling_ = false;
    ToScreenCoordinates(event);
    // The exchange resets the wish while reading it, so several requests during one event lead to
    // one Rebuild.
    if (std::exchange(rebuildWanted_, false)) {
        Rebuild();
    }
    // The base class gets only events that no control has taken.
    return answer != kNotTaken ? answer : CWindow::HandleEvent(event);
}

int CCharacterWindow::HandleControls(CTQEvent* event)
{
    int answer = back_.HandleEvent(event);
    // The release is checked before the answer is returned; otherwise an event that BACK itself
    // took would never reach GoBack.
    if (back_.WasReleased()) {
        GoBack();
    }
    if (answer != kNotTaken) {
        return answer;
    }
    answer = close_.HandleEvent(event);
    if (close_.WasReleased() && shown_) {
        Hide();
    }
    if (answer != kNotTaken) {
        return answer;
    }
    // The first row to take the event ends the search. Traits are not offered any events; they
    // only answer hovers.
    for (Box box : {kPortrait, kLiege, kSpouse, kMother, kFather, kVassals, kSiblings, kChildren, kSuccessors, kCourt,
                    kClaims}) {
        if (boxes_[box] == nullptr) {
            continue;
        }
        answer = boxes_[box]->HandleEvent(event);
        if (answer != kNotTaken) {
            // An entry whose character has gone is the box's to drop; the window stays.
            return answer == kBoxEntryGone ? kTaken : answer;
        }
    }
    if (arms_ == nullptr) {
        return kNotTaken;
    }
    answer = arms_->HandleEvent(event);
    if (arms_->WasReleased()) {
        if (CCharacter* character = GetCurrentCharacter()) {
            OnCoatOfArms(*character);
        }
    }
    return answer;
}

void CCharacterWindow::OnCoatOfArms(CCharacter& character)
{
    CTQCountry* country = character.GetCountry();
    CTQPlayer* player = GetLocalPlayer();
    if (country == nullptr || player == nullptr || !IsRealCountryId(country->GetId().number)) {
        return;
    }
    // Without a capital the map stays where it is, but the country's panel still opens.
    if (country->GetCapital() != nullptr) {
        const std::int32_t capital = country->GetCapitalId();
        if (CGameMap* map = GetGameMap()) {
            map->SelectProvince(capital);
        }
        const CProvince::Point centre = GetProvinceCenter(capital);
        CGameMapBase::CenterMapOn(centre.x, centre.y);
        InvalidateMap();
    }
    ViewCountry(*player, *country);
}

CCharacterWindow::Hover CCharacterWindow::LookUp(CPoint point, const BoxOrder& order,
                                                 const char* (COverlapBox::*text)(CPoint))
{
    // Turns the screen point into a window point. With the window at (260, 60), the point (300,
    // 380) becomes (40, 320), which lies in the liege's box at (36, 312), 64 by 64.
    Hover hover{GetCurrentCharacter(), CPoint{point.x - GetX(), point.y - GetY()}, false, nullptr};
    for (const Box box : order) {
        if (hover.character != nullptr && boxes_[box] != nullptr && boxes_[box]->IsInside(hover.at.x, hover.at.y)) {
            // The first row that holds the point settles the answer, even if its text is null; the
            // callers then look no further. The member pointer lets both kinds of hover share this
            // search.
            return Hover{hover.character, hover.at, true, (boxes_[box].get()->*text)(hover.at)};
        }
    }
    return hover;
}

const char* CCharacterWindow::GetTooltip(CPoint point)
{
    static constexpr BoxOrder kOrder = {kLiege,    kSpouse,   kMother,     kFather, kPortrait, kVassals,
                                        kSiblings, kChildren, kSuccessors, kCourt,  kTraits,   kClaims};
    const Hover hover = LookUp(point, kOrder, &COverlapBox::GetTooltip);
    const CPoint at = hover.at;
    // Over the two buttons hover.text is still null, so they get no tooltip.
    if (hover.character == nullptr || hover.answered || close_.HitTest(at.x, at.y) || back_.HitTest(at.x, at.y)) {
        return hover.text;
    }
    const struct {
        CSprite* area;
        const char* key;
    } areas[] = {{martialArea_.get(), "EXPLAIN_ATTR_MART"},
                 {stewardshipArea_.get(), "EXPLAIN_ATTR_STEW"},
                 {diplomacyArea_.get(), "EXPLAIN_ATTR_DIPL"},
                 {intrigueArea_.get(), "EXPLAIN_ATTR_INTR"}};
    for (const auto& area : areas) {
        if (area.area->HitTest(at.x, at.y)) {
            return LookupText(area.key);
        }
    }
    // The loyalty sprite keeps its last place when a character without a liege is shown, so a hit
    // alone would answer for a box that is not drawn.
    if (hover.character->HasLiege() && loyalty_->HitTest(at.x, at.y)) {
        // Kept in a member because the caller receives a bare pointer; it holds until the next
        // loyalty tooltip is made.
        tooltip_ = hover.character->GetLoyaltyEffectsText() + "\n" + hover.character->GetLoyaltyChangeText();
        return tooltip_.c_str();
    }
    return nullptr;
}

const char* CCharacterWindow::GetDropDownText(CPoint point)
{
    static constexpr BoxOrder kOrder = {kLiege,    kSpouse,   kMother, kFather,     kPortrait, kVassals,
                                        kSiblings, kChildren, kCourt,  kSuccessors, kTraits,   kClaims};
    const Hover hover = LookUp(point, kOrder, &COverlapBox::GetDropDownText);
    if (hover.character == nullptr || hover.answered) {
        return hover.text;
    }
    // Only the loyalty box has a long text besides the rows; the attribute areas have just their
    // tooltips.
    if (hover.character->HasLiege() && loyalty_->HitTest(hover.at.x, hover.at.y)) {
        dropDown_ = hover.character->GetLoyaltyBreakdownText();
        return dropDown_.c_str();
    }
    return nullptr;
}

void InstallCharacterWindow()
{
    // The window is made at the first request, not here. The character is set before Show, so the
    // window comes to the front with his rows already built.
    SetCharacterWindowOpener([](CCharacter& character) {
        CCharacterWindow& window = CCharacterWindow::GetInstance();
        window.ShowCharacter(&character);
        window.Show();
    });
    // A battle's regiment leader becomes the current character without the window opening.
    SetCharacterWindowShower([](CCharacter& character) { CCharacterWindow::GetInstance().ShowCharacter(&character); });
    // The console's character commands act on the character shown, without making the window.
    SetCharacterWindowCharacterQuery([] { return g_instance != nullptr ? g_instance->GetCurrentCharacter() : nullptr; });
    GetGameHooks().clearCharacterWindowIds = CCharacterWindow::ClearIdList;
}

void RemoveCharacterWindow()
{
    // The callbacks go before the window does. An opener left in place would make a new window
    // through GetInstance after the deletion.
    SetCharacterWindowOpener({});
    SetCharacterWindowCharacterQuery({});
    SetCharacterWindowShower({});
    GetGameHooks().clearCharacterWindowIds = nullptr;
    CCharacterWindow::DeleteInstance();
}
