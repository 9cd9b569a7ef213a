/** @file CHProvinceWindow.cpp The province window: its pictures, its refresh, its drawing of the normal and the siege view, and its input. */
#include "windows/CHProvinceWindow.h"

#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "platform/sound/PlaySample.h"
#include "platform/win32/Timer.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "widgets/CCancelProvincialBuildConfirmDialog.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/COverlapBox.h"
#include "windows/CProvinceEffectBoxEntry.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kLabelFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kValueFont = "gfx\\fonts\\proformaB12.bmp";

// The place in the array is the province's terrain number, which TerrainOf uses as index, so the
// order must not change. Places 4, 6, 7 and 8 share the plains picture.
constexpr std::array<const char*, CHProvinceWindow::kTerrainBackgrounds> kTerrainFiles = {
    "gfx\\interface\\prov_bground_forests.bmp", "gfx\\interface\\prov_bground_hills.bmp",
    "gfx\\interface\\prov_bground_swamps.bmp",  "gfx\\interface\\prov_bground_mountains.bmp",
    "gfx\\interface\\prov_bground_plains.bmp",  "gfx\\interface\\prov_bground_desert.bmp",
    "gfx\\interface\\prov_bground_plains.bmp",  "gfx\\interface\\prov_bground_plains.bmp",
    "gfx\\interface\\prov_bground_plains.bmp",
};

/// The four banners: estate, picture, its place and its button's, the two shifts.
struct BannerPlace {
    const char* file;
    std::int32_t bannerX, bannerY, buttonX, buttonY;
    float peasantNobleShift, burgherClergyShift;
};
// The place in the array is the estate number handed to CStandsBanner, not the number in the file
// name: place 2 uses picture 4 and place 3 picture 3. Each banner carries one shift: places 0 and
// 3 pull the peasant and noble balance in opposite directions, places 1 and 2 that of burghers and
// clergy.
constexpr std::array<BannerPlace, CHProvinceWindow::kEstates> kBanners = {{
    {"gfx\\interface\\prov_banners1.bmp", 0, 264, 32, 366, -CStandsBanner::kShift, 0.0F},
    {"gfx\\interface\\prov_banners2.bmp", 72, 264, 80, 366, 0.0F, -CStandsBanner::kShift},
    {"gfx\\interface\\prov_banners4.bmp", 120, 264, 132, 366, 0.0F, CStandsBanner::kShift},
    {"gfx\\interface\\prov_banners3.bmp", 168, 264, 180, 366, CStandsBanner::kShift, 0.0F},
}};

/// The forts from the smallest to the largest; the castle picture of each is its place + 1.
constexpr std::int32_t kFirstFort = 39;
constexpr std::int32_t kLastFort = 43;

/// Off the screen: where a bar not shown waits.
constexpr std::int32_t kAway = -1000;
constexpr std::int32_t kAnimationSpeed = 5;
constexpr std::int32_t kBarWidth = 50;
constexpr std::int32_t kBarHeight = 10;
constexpr std::int32_t kBarBorder = 2;
/// The status bars' pass that draws them at their point of the screen.
constexpr std::int32_t kScreenPass = 6;

constexpr int kBatteringRamSample = 2;
constexpr int kCatapultSample = 5;
// Counted in the ticks of Tarsk::TickCount, from the start of one sound to the earliest start of
// the next.
constexpr std::uint32_t kSiegeSoundInterval = 480;
/// One next time for every province window, as one siege is heard at a time.
bool g_siegeSoundStarted = false;
std::uint32_t g_nextSiegeSound = 0;

/// The siege sounds are chosen by a generator of the display's own: what one machine
/// hears must not move the game's generator, which every machine draws alike.
std::minstd_rand& SiegeSounds()
{
    // Default seeded, so each run of the program draws the same series of sounds.
    static std::minstd_rand generator;
    return generator;
}

CFont* Font(const char* name)
{
    return CFontDB::GetFont(GetFontDatabase(), name);
}

/// The selection of the map; the selection record itself where no map is drawn.
void Select(std::int32_t provinceId)
{
    if (CGameMap* map = GetGameMap()) {
        map->SelectProvince(provinceId);
    } else {
        SetSelectedProvince(provinceId);
    }
}

/// Percent of part in whole, truncated; 0 for a whole of 0 or less.
std::int32_t Percent(float part, float whole)
{
    // 30 of 40 gives 75 and 1 of 3 gives 33. The result is not clamped: a part larger than the
    // whole gives more than 100. The test also keeps the division from a whole of 0.
    return whole > 0.0F ? static_cast<std::int32_t>(part / whole * 100.0F) : 0;
}

CPoint EventPoint(CTQEvent* event)
{
    // An event of another kind, or a null one, fails the cast and yields the point (0, 0).
    if (const auto* input = dynamic_cast<const CTQInputEvent*>(event)) {
        return CPoint{input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)};
    }
    return CPoint{0, 0};
}

} // namespace

CHProvinceWindow::CHProvinceWindow(CTQPlayer* owner)
    : CInformationWindow(owner), owner_(owner), buildMarker_("gfx\\map\\units\\bmp\\build.bmp"),
      infoPanel_("gfx\\interface\\prov_info.bmp"), siegeBackground_("gfx\\interface\\siege_bg.bmp"),
      siegeFrame_("gfx\\interface\\siege_progress.bmp"), siegeAnimation_("gfx\\map\\siege_v2.bmp"),
      levyClickArea_("gfx\\interface\\unit_iro.bmp"),
      pillageButton_(LookupText("IW_PROV_PILLAGE_ACTION"), Font(kValueFont), 0), levyBar_(kBarWidth, kBarHeight, kBarBorder),
      constructionBar_(kBarWidth, kBarHeight, kBarBorder)
{
    // The pictures, banners and buttons are made once here and reused for each province shown; the
    // drawing and input methods place them and choose among them.
    for (std::size_t terrain = 0; terrain < terrains_.size(); ++terrain) {
        terrains_[terrain] = std::make_unique<CSprite>(kTerrainFiles[terrain]);
    }
    for (std::size_t estate = 0; estate < banners_.size(); ++estate) {
        const BannerPlace& at = kBanners[estate];
        banners_[estate] = std::make_unique<CStandsBanner>(static_cast<std::int32_t>(estate), at.bannerX, at.bannerY,
                                                           at.file, at.buttonX, at.buttonY, at.peasantNobleShift,
                                                           at.burgherClergyShift);
    }
    buildMarker_.SetPalette(::GetPalette("build_palette.bmp"));
    buildMarker_.SetFrameCount(kBuildMarkerFrames);
    buildMarker_.RestartAnimation(kAnimationSpeed);
    // Level 0 is the castle of a province without a fort; the levels from 1 on follow the forts
    // from kFirstFort, as DrawSiege works out.
    for (std::size_t level = 0; level < castles_.size(); ++level) {
        const std::string file = FormatLiteral("gfx\\map\\castle%zu.bmp", level);
        castles_[level] = std::make_unique<CSprite>(file.c_str());
        castles_[level]->SetPalette(::GetPalette(FormatLiteral("castle%zu_palette.bmp", level).c_str()));
    }
    siegeAnimation_.SetPalette(::GetPalette("siege_v2_palette.bmp"));
    siegeAnimation_.SetFrameCount(kSiegeFrames);
    siegeAnimation_.RestartAnimation(kAnimationSpeed);
    // One button per type that has a build picture: the type holds the picture, the
    // window the button's state.
    for (std::int32_t index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType* type = GetProvinceImprovementType(index);
        if (type != nullptr && type->GetBuildButton() != nullptr) {
            // The place (0, 0) is provisional: Draw and HandleBuildButtons both move a button to
            // its type's offsets before using it. Types without a picture leave a null here, which
            // both of them skip.
            buildButtons_[static_cast<std::size_t>(index)] =
                std::make_unique<CTQBtn>(type->GetBuildButton()->GetImageName(), 0, 0);
        }
    }
}

CHProvinceWindow::~CHProvinceWindow() = default;

CProvince* CHProvinceWindow::Shown()
{
    // Follows the selection of the moment, not shownProvince_, so drawing and input turn to a
    // newly selected province even before the next Refresh.
    return FindProvince(GetSelectedProvince());
}

bool CHProvinceWindow::IsBesieged(const CProvince& province)
{
    // Any progress above 0 switches the window to the siege view; hostile troops at a progress of
    // 0 leave the normal one.
    return province.GetOccupied() > 0.0F;
}

CSprite* CHProvinceWindow::TerrainOf(const CProvince& province) const
{
    const std::int32_t terrain = province.GetTerrain();
    // A terrain number outside the table gives null; Draw then leaves the background out and
    // HandleLeftRelease treats no spot as terrain.
    return terrain >= 0 && terrain < kTerrainBackgrounds ? terrains_[static_cast<std::size_t>(terrain)].get() : nullptr;
}

CTQBtn* CHProvinceWindow::GetBuildButton(std::int32_t index) const
{
    return index >= 0 && index < kProvinceImprovementCount ? buildButtons_[static_cast<std::size_t>(index)].get()
                                                           : nullptr;
}

CTQID CHProvinceWindow::GetOwner() const
{
    // Names the province of the last Refresh that got through, which may differ from the one
    // selected now.
    return CTQID{kProvinceKind, shownProvince_};
}

// Settles which province is selected, then brings what is kept between frames up to date: the
// header, the levy figure and the effect box. Build mode ends here, so a caller that wants it to
// last must restore it.
void CHProvinceWindow::Refresh()
{
    buildMode_ = false;
    // A subject waiting in the map mode takes precedence over the present selection.
    if (const CTQID pending = owner_->GetMapModeSubject(); pending != CTQID{}) {
        Select(pending.number);
    }
    // Province number 0 means that nothing is selected; the capital is then taken.
    if (GetSelectedProvince() == 0) {
        Select(owner_->GetCapitalId());
    }
    CProvince* province = Shown();
    if (province == nullptr || province->GetOwner() == nullptr) {
        // Sea, lake and wasteland have nothing to show.
        owner_->ShowWindow(CTQPlayer::kPlainWindow, 1);
        // Leaving here keeps shownProvince_, the header and the effect box as the last province
        // with an owner left them.
        return;
    }
    shownProvince_ = province->GetId().number;
    owner_->SetHeaderText(province->GetName());
    levyFigure_.SetKey(GetCultureGroup(province->GetCulture()), 0, 0, 10, 1);
    RebuildEffectBox();
}

void CHProvinceWindow::RebuildEffectBox()
{
    CList<CBoxEntry*> entries;
    // Without a province the list stays empty, and the box is still made, so the old province's
    // effects do not linger.
    if (const CProvince* province = Shown()) {
        for (int index = 0; index < kProvinceEffectCount; ++index) {
            if (province->GetEffects().Get(index) != 0) {
                entries.AddTail(new CProvinceEffectBoxEntry(*GetProvinceEffectType(index)));
            }
        }
    }
    effectBox_ = std::make_unique<COverlapBox>(0, 0, 168, 36, entries, 0, 0);
}

bool CHProvinceWindow::ShowsBuilt(const CProvince& province, std::int32_t index) const
{
    // A true CheckImprovementPrerequisites hides the picture even of an improvement the province
    // has; ShowsBuildButton applies the same test to the button.
    return province.HasImprovement(index) && !province.CheckImprovementPrerequisites(index);
}

bool CHProvinceWindow::ShowsBuildButton(const CProvince& province, std::int32_t index) const
{
    // Decides visibility alone. Whether a visible button can be pressed is the player's own check,
    // made in HandleBuildButtons.
    return buildMode_ && province.CanBuildImprovement(index) && !province.CheckImprovementPrerequisites(index);
}

std::int32_t CHProvinceWindow::HighestFort(const CProvince& province)
{
    // Walks down from the largest, so with forts 39 and 41 both built the answer is 41. With none
    // it is kNoProvinceImprovement, which callers must test before using it as an index.
    for (std::int32_t index = kLastFort; index >= kFirstFort; --index) {
        if (province.HasImprovement(index)) {
            return index;
        }
    }
    return kNoProvinceImprovement;
}

// Paints from back to front: the terrain, the banners, the improvements, then construction and
// levy, and last the siege or the normal lower half. A changed order would let the background
// cover what lies on it.
int CHProvinceWindow::Draw(std::int32_t)
{
    CProvince* province = Shown();
    if (province == nullptr) {
        return 0;
    }
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    if (CSprite* terrain = TerrainOf(*province)) {
        terrain->SetPosition(x, y);
        terrain->Draw(0);
    }
    for (const auto& banner : banners_) {
        banner->Draw(x, y, *province);
    }
    for (std::int32_t index = 0; index < kProvinceImprovementCount; ++index) {
        CProvinceImprovementType& type = *GetProvinceImprovementType(index);
        // A finished improvement wins over its build button, so the two are not drawn on top of
        // each other.
        if (ShowsBuilt(*province, index)) {
            type.DrawCompletedIcon(screen_, x, y);
        } else if (CTQBtn* button = GetBuildButton(index); button != nullptr && ShowsBuildButton(*province, index)) {
            button->SetPosition(x + type.GetXOffset(), y + type.GetYOffset());
            button->Draw(0);
        }
    }
    DrawConstruction(*province);
    DrawLevy(*province);
    if (IsBesieged(*province)) {
        DrawSiege(*province);
    } else {
        DrawLowerHalf(*province);
    }
    return 0;
}

void CHProvinceWindow::DrawConstruction(CProvince& province)
{
    // The type is asked for only while something is being built; a null type is handled like no
    // construction.
    CProvinceImprovementType* type = province.IsConstructing() ? province.GetConstructionType() : nullptr;
    if (type == nullptr) {
        // The bar is moved off the screen so that it does not stay at its last place over the
        // window.
        constructionBar_.SetMapPosition(kAway, kAway);
        return;
    }
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    type->DrawUnderConstruction(screen_, x, y);
    buildMarker_.SetPosition(x + 180, y + 180);
    buildMarker_.Draw(0);
    const std::int32_t start = province.GetStartConstructionDate().GetOrdinal();
    const auto total = static_cast<float>(province.GetCompletionDate().GetOrdinal() - start);
    const auto elapsed = static_cast<float>(GetCurrentDate().GetOrdinal() - start);
    // Started on day 100 and due on day 400, the bar stands at 50 on day 250: 150 of 300 days. If
    // both dates are equal the total is 0 and Percent answers 0.
    constructionBar_.SetValueIndexedColour(Percent(elapsed, total), 0);
    constructionBar_.SetClip(kAway, kAway, -kAway, -kAway);
    constructionBar_.SetMapPosition(x + 180, y + 258);
    constructionBar_.Draw(kScreenPass);
}

bool CHProvinceWindow::IsOnLevy(CProvince& province, std::int32_t x, std::int32_t y)
{
    // While a division exists DrawLevy shows no figure, so there is nothing to click. The area is
    // tested where DrawLevy last put it.
    return province.GetDivision() == nullptr && levyClickArea_.HitTest(x, y) != 0;
}

void CHProvinceWindow::DrawLevy(CProvince& province)
{
    if (province.GetDivision() != nullptr) {
        levyBar_.SetMapPosition(kAway, kAway);
        return;
    }
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    levyFigure_.SetPosition(x - 24, y + 180);
    levyFigure_.Draw(kScreenPass);
    // Placed but not drawn: this picture serves as the shape that IsOnLevy tests clicks against,
    // so it has to move with the figure.
    levyClickArea_.SetPosition(x + 18, y + 202);
    // A current regiment of 750 men out of 1000 fills the bar to 75; a maximum of 0 gives an empty
    // bar.
    levyBar_.SetValueIndexedColour(Percent(static_cast<float>(province.GetCurrentRegimentSize().GetTotal()),
                                           static_cast<float>(province.GetMaximumRegimentSize().GetTotal())),
                                   0);
    levyBar_.SetClip(kAway, kAway, -kAway, -kAway);
    levyBar_.SetMapPosition(x + 10, y + 258);
    levyBar_.Draw(kScreenPass);
}

// Draws the normal view: the panel with its labels and values, the effects and the pillage button.
// The button's place set here is also the one HandleLowerHalf relies on, since that method does
// not position it.
void CHProvinceWindow::DrawLowerHalf(CProvince& province)
{
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    infoPanel_.SetPosition(x + 24, y + 414);
    infoPanel_.Draw(0);
    CImage* screen = CVideo::GetDrawingImage();
    CFont* label = Font(kLabelFont);
    CFont* value = Font(kValueFont);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    const auto drawLabel = [&](const char* key, std::int32_t dy) {
        // A font that could not be had leaves its texts out; the rest of the panel is still drawn.
        if (label != nullptr) {
            label->DrawText(LookupText(key), x + 36, y + dy, screen, black, nullptr);
        }
    };
    const auto drawValue = [&](const std::string& text, std::int32_t dx, std::int32_t dy) {
        if (value != nullptr) {
            value->DrawText(text.c_str(), x + dx, y + dy, screen, white, nullptr);
        }
    };
    const auto drawScore = [&](const CSimpleScore& score, std::int32_t dy) {
        // Gold, piety and prestige stand in columns 30 pixels apart, each rounded to a whole
        // number by the format.
        drawValue(FormatLiteral("%.0f", static_cast<double>(score.GetGold())), 126, dy);
        drawValue(FormatLiteral("%.0f", static_cast<double>(score.GetPiety())), 156, dy);
        drawValue(FormatLiteral("%.0f", static_cast<double>(score.GetPrestige())), 186, dy);
    };
    drawScore(GetProvinceStandsScore(province.GetModifier(), province).GetTotal(), 439);
    drawLabel("IW_PROV_INCOME", 440);
    drawScore(province.GetModifier().GetPillageScore(province).GetTotal(), 455);
    drawLabel("IW_PROV_PLUNDER", 458);
    drawLabel("IW_PROV_RELIGION", 475);
    drawLabel("IW_PROV_CULTURE", 489);
    drawLabel("IW_PROV_TERRAIN", 503);
    drawLabel("IW_PROV_FORTS", 517);
    drawLabel("IW_PROV_SUPPORT", 531);
    // A name lookup may answer null, and a std::string must not be built from a null pointer, so
    // null becomes an empty text.
    const auto text = [](const char* t) { return std::string(t != nullptr ? t : ""); };
    drawValue(text(GetReligionName(province.GetReligion())), 126, 475);
    drawValue(text(GetCultureName(province.GetCulture())), 126, 489);
    drawValue(text(GetTerrainName(province.GetTerrain())), 126, 503);
    const std::int32_t fort = HighestFort(province);
    drawValue(text(fort != kNoProvinceImprovement ? GetProvinceImprovementType(fort)->GetName() : LookupText("NONE")),
              126, 517);
    // The cast drops the fraction: a limit of 2.9 is shown as 2.
    drawValue(FormatLiteral("%d", static_cast<std::int32_t>(province.GetSupportLimit())), 126, 531);
    if (effectBox_ != nullptr) {
        effectBox_->SetPosition(36, y + 550);
        effectBox_->Draw(0);
    }
    // Half the button's width is taken from half the window's: a window of 260 and a button of 100
    // give 130 - 50 = 80.
    pillageButton_.SetPosition(GetWidth() / 2 - pillageButton_.GetWidth() / 2, y + 588);
    pillageButton_.Draw(0);
}

// Collects the units that count as besieging: not retreating, with no path left to walk, and owned
// by a country at war with the controller. The controller decides, not the owner, as the two may
// differ. Without a controller the list is empty.
std::vector<CTQUnit*> CHProvinceWindow::Besiegers(const CProvince& province)
{
    std::vector<CTQUnit*> hostile;
    const CTQCountry* controller = province.GetController();
    if (controller == nullptr) {
        return hostile;
    }
    for (CTQUnit* unit : province.GetUnits()) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        if (!unit->IsRetreating() && unit->GetPath().IsEmpty() && owner != nullptr &&
            controller->IsAtWarWith(owner->GetId().number)) {
            hostile.push_back(unit);
        }
    }
    return hostile;
}

CCharacter* CHProvinceWindow::FindSiegeLeader(const CProvince& province)
{
    // The leader the province records comes first; otherwise the first besieging unit with a
    // commander provides one, in the order of the province's units.
    if (CCharacter* leader = province.GetSiegeLeader()) {
        return leader;
    }
    for (const CTQUnit* unit : Besiegers(province)) {
        if (CCharacter* commander = unit->GetBestCommander()) {
            return commander;
        }
    }
    return nullptr;
}

void CHProvinceWindow::UpdateLeaderBox(const CCharacter& leader)
{
    // Draw comes here on each frame of a siege; keeping the box while the leader's id is unchanged
    // avoids rebuilding it and lets it keep its state between events.
    if (leaderBox_ != nullptr && cachedLeader_ == leader.GetId()) {
        return;
    }
    // The place (100, 100) does not last: DrawSiege moves the box before drawing it.
    leaderBox_ = std::make_unique<COverlapBox>(100, 100, 64, 64, new CCharacterBoxEntry(leader.GetId()), 2, 0);
    cachedLeader_ = leader.GetId();
}

void CHProvinceWindow::DrawSiege(CProvince& province)
{
    siegeBackground_.SetPosition(0, 320);
    siegeBackground_.Draw(0);
    if (const CCharacter* leader = FindSiegeLeader(province)) {
        UpdateLeaderBox(*leader);
    }
    if (leaderBox_ != nullptr) {
        leaderBox_->SetPosition(20, 340);
        leaderBox_->Draw(0);
    }
    float troops = 0.0F;
    std::int32_t trains = 0;
    for (const CTQUnit* unit : Besiegers(province)) {
        for (const CDivision* division : *unit) {
            // Men are summed over all divisions of all besieging units, while the second figure
            // counts the divisions that are siege trains.
            troops += static_cast<float>(division->GetTotalTroops());
            trains += division->IsSiegeTrain() ? 1 : 0;
        }
    }
    if (CFont* value = Font(kValueFont)) {
        CImage* screen = CVideo::GetDrawingImage();
        const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
        value->DrawText(FormatLiteral("%d", static_cast<std::int32_t>(troops)).c_str(), 112, 344, screen, white, nullptr);
        value->DrawText(FormatLiteral("%d", trains).c_str(), 112, 364, screen, white, nullptr);
    }
    siegeAnimation_.SetPosition(100, 390);
    siegeAnimation_.Draw(0);
    const std::int32_t fort = HighestFort(province);
    // Fort 39 takes picture 1 and fort 43 picture 5; without a fort it is picture 0. The test must
    // come first, since the subtraction makes sense for a real fort alone.
    CSprite& castle = *castles_[fort == kNoProvinceImprovement ? 0 : static_cast<std::size_t>(fort - kFirstFort + 1)];
    // Castles of different heights stand on the same ground line: one 100 high begins at 472 and
    // ends at 572.
    castle.SetPosition(28, 572 - castle.GetHeight());
    castle.Draw(0);
    siegeFrame_.SetPosition(52, 600);
    siegeFrame_.Draw(0);
    DrawStrengthBar(province.GetOccupied());
}

// Fills the siege frame with the strength the defenders have left, writing straight into the
// screen image. The pixels are written as 16-bit values, so an image of another depth gets no bar.
void CHProvinceWindow::DrawStrengthBar(float progress)
{
    CImage* screen = CVideo::GetDrawingImage();
    if (screen == nullptr || screen->GetBytesPerPixel() != 2) {
        return;
    }
    const float strength = 1.0F - progress;
    // A save may hold any progress: the bar stays within its frame.
    const std::int32_t room = std::max(siegeFrame_.GetWidth() - 8, 0);
    // With a frame 208 wide the room is 200, and a progress of 0.25 leaves a strength of 0.75 and
    // a bar of 150. The frame's 8 spare pixels are split in two, which is why the bar begins at
    // 56, 4 to the right of the frame.
    const std::int32_t width = std::clamp(static_cast<std::int32_t>(strength * static_cast<float>(room)), 0, room);
    // The limits are exclusive: a strength of exactly 0.5 is already yellow and one of exactly
    // 0.25 red.
    const std::uint16_t colour = strength > 0.5F    ? CVideo::MakeColor(0, 255, 0)
                                 : strength > 0.25F ? CVideo::MakeColor(255, 255, 0)
                                                    : CVideo::MakeColor(255, 0, 0);
    std::uint8_t* pixels = screen->Lock();
    if (pixels == nullptr) {
        return;
    }
    constexpr std::int32_t kLeft = 56;
    // Cut at the image's right edge, as the rows are at its lower edge, so that no write lands
    // outside the pixels.
    const std::int32_t right = std::min(kLeft + width, screen->GetWidth());
    for (std::int32_t row = 604; row <= 619 && row < screen->GetHeight(); ++row) {
        // The pitch counts bytes, not pixels, and a row may be longer than its visible part; the
        // line's start cannot be derived from the width.
        std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(row) * screen->GetPitch();
        for (std::int32_t column = kLeft; column < right; ++column) {
            // Copying the two bytes sets the pixel without treating the byte buffer as an array of
            // 16-bit values.
            std::memcpy(line + static_cast<std::ptrdiff_t>(column) * 2, &colour, sizeof colour);
        }
    }
    screen->Unlock();
}

void CHProvinceWindow::PlaySiegeSound()
{
    // One siege is heard at a time: neither sound starts while the ram or the catapult
    // still plays, nor before the interval since the last start has passed.
    if (IsSamplePlaying(kBatteringRamSample) || IsSamplePlaying(kCatapultSample)) {
        return;
    }
    const std::uint32_t now = Tarsk::TickCount();
    // The signed difference survives the counter's wrap. A start at 4294967280 sets the next time
    // to 464; at 4294967290 the difference is -470, so it still waits, where a plain comparison
    // would let the sound through. The flag covers the first call, when the next time of 0 says
    // nothing.
    if (g_siegeSoundStarted && static_cast<std::int32_t>(now - g_nextSiegeSound) < 0) {
        return;
    }
    g_siegeSoundStarted = true;
    g_nextSiegeSound = now + kSiegeSoundInterval;
    // Draws of 0 to 19 out of 100 choose the ram, so about one sound in five; the others are the
    // catapult.
    PlaySample(SiegeSounds()() % 100 < 20 ? kBatteringRamSample : kCatapultSample);
}

// Passes an event through the window in a fixed order: refresh, base sprite and animations, build
// buttons, clicks on the upper half, then the lower half or the siege. The province is looked up
// after the refresh, because that can change the selection.
int CHProvinceWindow::HandleEvent(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    if (type == CTQEVT_TIMER_MONTH || type == CTQEVT_REFRESHWINDOWS) {
        // Refresh ends build mode, so the flag is saved and put back; otherwise the month's turn
        // would close a choice the player has open.
        const bool kept = buildMode_;
        owner_->ShowWindow(CTQPlayer::kProvinceWindow, 1);
        buildMode_ = kept;
    }
    int result = CSprite::HandleEvent(event);
    if (result == 0) {
        siegeAnimation_.HandleEvent(event);
        buildMarker_.HandleEvent(event);
        levyFigure_.HandleEvent(event);
    }
    CProvince* province = Shown();
    if (province == nullptr) {
        return result;
    }
    std::size_t effects = 0;
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        effects += province->GetEffects().Get(index) != 0 ? 1 : 0;
    }
    // Compares the number of effects with the number of entries: 3 effects against a box of 2
    // rebuild it. This catches changes between refreshes without making a new box for each event.
    if (effectBox_ != nullptr && effectBox_->GetDisplayOrder().size() != effects) {
        RebuildEffectBox();
    }
    bool started = false;
    // A started building ends the handling at once, even if the button's answer was 0; that is why
    // the flag is separate from the answer.
    if (const int answer = HandleBuildButtons(event, *province, started); started) {
        return answer;
    } else if (answer != 0) {
        result = answer;
    }
    // Reached with a result of 0, so a release that a build button took does not also count as a
    // click on the terrain and toggle build mode.
    if (result == 0 && type == CTQEVT_MOUSELBUP && province->IsRuledBy(owner_->GetRuler())) {
        const CPoint point = EventPoint(event);
        if (const int taken = HandleLeftRelease(point.x, point.y, *province); taken != 0) {
            return taken;
        }
    }
    if (!IsBesieged(*province)) {
        // The lower half sees the event even when something above took it, and its own answer wins
        // if it is not 0.
        const int lower = HandleLowerHalf(event, *province);
        return lower != 0 ? lower : result;
    }
    // Called for each event that gets this far during a siege; the method itself keeps the sounds
    // apart.
    PlaySiegeSound();
    if (result == 0 && leaderBox_ != nullptr) {
        result = leaderBox_->HandleEvent(event);
    }
    return result;
}

int CHProvinceWindow::HandleBuildButtons(CTQEvent* event, CProvince& province, bool& started)
{
    int result = 0;
    for (std::int32_t index = 0; index < kProvinceImprovementCount && buildMode_; ++index) {
        CTQBtn* button = GetBuildButton(index);
        if (button == nullptr || !ShowsBuildButton(province, index)) {
            continue;
        }
        const CProvinceImprovementType& type = *GetProvinceImprovementType(index);
        // Set again here, to the same place as in Draw, so that the button is tested where it is
        // seen even if the window moved since.
        button->SetPosition(GetX() + type.GetXOffset(), GetY() + type.GetYOffset());
        // Checked anew for each event, so a button follows the player's means while build mode
        // stays open.
        if (owner_->CanBuildImprovement(province, index)) {
            button->Enable();
        } else {
            button->Disable();
        }
        // The event goes on to the remaining buttons even after one answered; the last answer that
        // is not 0 is kept.
        if (const int answer = button->HandleEvent(event); answer != 0) {
            result = answer;
        }
        if (button->WasReleased()) {
            owner_->PostStartBuildingProvinceImprovementEvent(province, type);
            // Ending build mode along with the order lets one click start one building.
            buildMode_ = false;
            started = true;
            return result;
        }
    }
    return result;
}

// Tests from the front to the back: the levy and the build marker lie over the terrain, so the
// terrain must come last or it would take their clicks.
int CHProvinceWindow::HandleLeftRelease(std::int32_t x, std::int32_t y, CProvince& province)
{
    if (IsOnLevy(province, x, y) && owner_->CanMobilizeProvince(province.GetId().number)) {
        owner_->PostMobilizeProvinceEvent(province.GetId().number, 0);
        return kTaken;
    }
    if (province.IsConstructing() && buildMarker_.HitTest(x, y) != 0 && province.GetOwner() == owner_) {
        owner_->ShowConfirmDialog(new CCancelProvincialBuildConfirmDialog(*owner_, province));
        return kTaken;
    }
    CSprite* terrain = TerrainOf(province);
    if (terrain != nullptr && terrain->HitTest(x, y) != 0) {
        // During construction a click on the terrain is still taken but leaves build mode as it
        // is.
        if (!province.IsConstructing()) {
            buildMode_ = !buildMode_;
        }
        return kTaken;
    }
    return 0;
}

int CHProvinceWindow::HandleLowerHalf(CTQEvent* event, CProvince& province)
{
    for (const auto& banner : banners_) {
        // The first banner that answers ends the handling, and the pillage button does not see
        // that event.
        if (const int answer = banner->HandleEvent(event, GetX(), GetY(), province, *owner_); answer != 0) {
            return answer;
        }
    }
    const CProvinceEffectType& looted = *GetProvinceEffectType(0);
    // Enabled first and disabled again if the player may not add the effect, so the state matches
    // this event's province before the button handles it.
    pillageButton_.Enable();
    if (!owner_->CanAddProvinceEffect(province, looted)) {
        pillageButton_.Disable();
    }
    const int result = pillageButton_.HandleEvent(event);
    // Asked after HandleEvent, which is what can bring about the release; a release posts the
    // order for the effect at place 0.
    if (pillageButton_.WasReleased()) {
        owner_->PostAddProvinceEffectEvent(province, looted);
    }
    return result;
}
