/** @file ProvinceDrawingTest.cpp Tests of what a province shows on the map: its castle, harbour, arms and the rest, hidden or seen, and its income text. */
#include "ProvinceEventWorld.h"

#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/UnitDisplay.h"
#include "support/RecordingSprite.h"
#include "support/RecordingUnitDisplay.h"
#include "support/TestTexts.h"
#include "world/CTQPort.h"
#include "world/MapModeRecord.h"
#include "world/RulerArms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Drawing = RecordingSprite::Drawing;

/// The province 5 of country a, with its map points from a record of the province list
/// (castle (100, 200), centre (110, 210), harbour (120, 220), works (130, 230)) and a
/// harbour on sea zone 3, drawn once a game is built; the sprites record what is drawn.
class ProvinceDrawingTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        // The display draws the army lists, each marking its count, as figures or as
        // bars alone, and the single figures and bars, marking where they stand.
        UnitDisplayMaker maker;
        maker.figure = [] { return std::make_unique<RecordingFigure>(); };
        maker.portFigure = [](CTQPort&) { return std::make_unique<RecordingFigure>(); };
        maker.constructionBar = [] { return std::make_unique<RecordingBar>(44, 7); };
        maker.drawUnits = [this](const CTQUnitList& list, CSpriteHandle&, bool barsOnly) {
            if (!list.IsEmpty()) {
                shown_.push_back({barsOnly ? "bars" : "figures", static_cast<std::int32_t>(list.GetCount()), 0});
            }
        };
        maker.drawFigure = [this](UnitFigure& figure) {
            shown_.push_back({"figure", figure.GetPosition().x, figure.GetPosition().y});
        };
        maker.drawBar = [this](UnitBar& bar) {
            shown_.push_back({"bar", bar.GetMapPosition().x, bar.GetMapPosition().y});
        };
        SetUnitDisplayMaker(std::move(maker));
        p_ = &PlacedProvince(&a_);
        for (const std::int32_t layer : {kArmsLayer, kVisibilityLayer, kFortificationLayer}) {
            SetMapLayer(layer, 1);
        }
    }
    void TearDown() override
    {
        SetUnitDisplayMaker({});
        GetMapModeRecord() = MapModeRecord();
        units_.clear();
        ProvinceEventWorld::TearDown();
    }

    /// An army of the country with one division.
    CTQUnit& MakeUnit(CTQCountry& owner)
    {
        units_.push_back(std::make_unique<CTQUnit>(&owner));
        units_.back()->AddTail(new CDivision);
        return *units_.back();
    }
    /// What both drawings put on a fresh map, then what the display drew over it.
    std::vector<Drawing> DrawBoth()
    {
        shown_.clear();
        RecordingSprite map(CSpriteHandle::Kind::kMap, 832, 768, 16);
        p_->DrawOnMap(map);
        p_->Draw(map);
        std::vector<Drawing> drawn = map.GetDrawings();
        drawn.insert(drawn.end(), shown_.begin(), shown_.end());
        return drawn;
    }

    std::vector<Drawing> shown_;
    RecordingSprites sprites_;
    CProvince* p_ = nullptr;
    std::vector<std::unique_ptr<CTQUnit>> units_;
};

TEST_F(ProvinceDrawingTest, TheCastleShowsTheHighestFortificationAtTheCastlePoint)
{
    struct Case {
        std::vector<int> improvements;
        const char* castle;
    };
    const Case cases[] = {
        {{39, 42}, "gfx\\map\\castle4_small.bmp"},
        {{43}, "gfx\\map\\castle5_small.bmp"},
        {{39}, "gfx\\map\\castle1_small.bmp"},
        {{40, 41}, "gfx\\map\\castle3_small.bmp"},
        {{38, 44}, nullptr},
    };
    for (const Case& c : cases) {
        for (int index = 0; index < 44; ++index) {
            p_->GetImprovements().Clear(index);
        }
        for (const int index : c.improvements) {
            p_->GetImprovements().Set(index);
        }
        std::vector<Drawing> castles;
        for (const Drawing& drawing : DrawBoth()) {
            if (drawing.name.starts_with("gfx\\map\\castle")) {
                castles.push_back(drawing);
            }
        }
        const std::vector<Drawing> wanted =
            c.castle != nullptr ? std::vector<Drawing>{{c.castle, 100, 200}} : std::vector<Drawing>{};
        EXPECT_EQ(castles, wanted) << c.improvements.size() << " improvements, the first " << c.improvements[0];
    }
}

TEST_F(ProvinceDrawingTest, TheHarbourShowsItsSecondFrameWhileShipsLieInIt)
{
    ASSERT_NE(p_->GetPort(), nullptr);
    // The port's figure stands at the harbour point too, over the map.
    const std::vector<Drawing> harbour{{"gfx\\map\\harbour.bmp", 120, 220}, {"figure", 120, 220}};
    EXPECT_EQ(DrawBoth(), harbour);
    EXPECT_EQ(p_->GetHarbourSprite()->GetFrame(), 0);

    p_->GetPort()->GetShips().AddTail(&MakeUnit(a_));
    const std::vector<Drawing> drawn = DrawBoth();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0], harbour[0]);
    EXPECT_EQ(p_->GetHarbourSprite()->GetFrame(), 1);
}

TEST_F(ProvinceDrawingTest, AHiddenProvinceDarkensItsMapSpritesAndShowsNoConstructionsUnitsOrSiege)
{
    // A besieged capital, occupied by b, with a castle, ships in harbour, an army and a
    // construction at the works.
    a_.SetCapitalId(5);
    p_->LinkController(&b_);
    b_.BuildCoatOfArms();
    p_->GetImprovements().Set(41);
    p_->GetPort()->GetShips().AddTail(&MakeUnit(a_));
    p_->GetUnits().AddTail(&MakeUnit(b_));
    p_->StartConstruction(*GetProvinceImprovementType(26));
    p_->GetConstructions().Add(0, 130, 230, 0, CDate(1, 1, 1101), 5, 1, 0, true);
    p_->SetOccupied(0.5F);

    struct Case {
        std::uint32_t visible;
        bool hidden;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        p_->SetVisible(c.visible);
        // Harbour, castle, the capital's arms, hammer and the occupier's arms, in the hidden
        // colours while hidden.
        const std::vector<Drawing> mapSprites{{"gfx\\map\\harbour.bmp", 120, 220, 0, c.hidden},
                                              {"gfx\\map\\castle3_small.bmp", 100, 200, 0, c.hidden},
                                              {"", 100, 200, 0, c.hidden},
                                              {"gfx\\map\\hammer.bmp", 130, 230, 0, c.hidden},
                                              {"", 130, 230, 0, c.hidden}};
        if (c.hidden) {
            EXPECT_EQ(DrawBoth(), mapSprites);
            continue;
        }
        std::vector<Drawing> shown = mapSprites;
        shown.push_back({"gfx\\map\\siege_v2_small.bmp", 110, 210});
        // The construction's figure at the works with its bar half the figure's height
        // (0 here) below; the port's figure at the harbour with the ships' bars alone;
        // the army.
        const std::vector<Drawing> display{{"figure", 130, 230}, {"bar", 130, 230}, {"figure", 120, 220},
                                           {"bars", 1, 0}, {"figures", 1, 0}};
        shown.insert(shown.end(), display.begin(), display.end());
        EXPECT_EQ(DrawBoth(), shown);
    }
}

TEST_F(ProvinceDrawingTest, TheMapsLayersLeaveOutTheArmsTheUnitsOrTheCastle)
{
    a_.SetCapitalId(5);
    p_->GetImprovements().Set(40);
    p_->GetUnits().AddTail(&MakeUnit(a_));
    const Drawing harbour{"gfx\\map\\harbour.bmp", 120, 220};
    const Drawing arms{"", 100, 200};
    const Drawing castle{"gfx\\map\\castle2_small.bmp", 100, 200};
    const Drawing port{"figure", 120, 220};
    const Drawing figure{"figures", 1, 0};
    struct Case {
        std::int32_t layerOff;
        std::vector<Drawing> shown;
    };
    const Case cases[] = {
        {-1, {harbour, castle, arms, port, figure}},
        {kArmsLayer, {harbour, castle, port, figure}},
        {kVisibilityLayer, {harbour, castle, arms}},
        {kFortificationLayer, {harbour, arms, port, figure}},
    };
    for (const Case& c : cases) {
        for (const std::int32_t layer : {kArmsLayer, kVisibilityLayer, kFortificationLayer}) {
            SetMapLayer(layer, layer == c.layerOff ? 0 : 1);
        }
        const std::vector<Drawing> drawn = DrawBoth();
        EXPECT_EQ(drawn, c.shown) << "layer " << c.layerOff << " off";
    }
}

TEST_F(ProvinceDrawingTest, TheCapitalsArmsAreComposedAgainOnlyOnANewRulerOrOwner)
{
    // The ruler's arms come from the display's maker, named here after the ruler.
    std::vector<const CCharacter*> madeFor;
    SetRulerArmsMaker([&madeFor](const CCharacter& ruler) -> std::unique_ptr<CSpriteHandle> {
        madeFor.push_back(&ruler);
        return std::make_unique<RecordingSprite>(CSpriteHandle::Kind::kScreen, madeFor.size() == 1 ? "first" : "later");
    });
    a_.SetCapitalId(5);
    CCharacter heir;
    RecordingCountry other{7};
    const auto clears = [this] { return Recorded(*p_->GetArmsSprite()).GetClearCount(); };
    struct Step {
        const char* what;
        std::function<void()> change;
        int clears;
    };
    const Step steps[] = {
        {"the first frame", [] {}, 1},
        {"the next frame", [] {}, 1},
        {"a new ruler", [&] { a_.SetRuler(&heir); }, 2},
        {"the same ruler again", [] {}, 2},
        {"a new owner", [&] {
             owners_.back().SetOwner(&other);
             other.SetCapitalId(5);
             other.SetRuler(&heir);
         }, 3},
        {"no capital for a frame", [&] { other.SetCapitalId(0); }, 3},
        {"the capital again", [&] { other.SetCapitalId(5); }, 4},
        {"the arms layer off for a frame", [] { SetMapLayer(kArmsLayer, 0); }, 4},
        {"the arms layer on again", [] { SetMapLayer(kArmsLayer, 1); }, 5},
    };
    for (const Step& step : steps) {
        step.change();
        DrawBoth();
        EXPECT_EQ(clears(), step.clears) << step.what;
    }
    // The arms of each new ruler or owner drawn into the sprite at half their size.
    const std::vector<const CCharacter*> rulers = {&rulerA_, &heir, &heir, &heir, &heir};
    EXPECT_EQ(madeFor, rulers);
    const std::vector<Drawing>& arms = Recorded(*p_->GetArmsSprite()).GetDrawings();
    EXPECT_EQ(arms, std::vector<Drawing>{(Drawing{"later", 0, 0, 1})});

    // An owner without a ruler leaves the sprite clear.
    other.SetRuler(nullptr);
    DrawBoth();
    EXPECT_EQ(clears(), 6);
    EXPECT_EQ(madeFor.size(), rulers.size());
    EXPECT_TRUE(Recorded(*p_->GetArmsSprite()).GetDrawings().empty());
    SetRulerArmsMaker({});
    owners_.back().SetOwner(&a_);
    a_.SetRuler(&rulerA_);
}

TEST_F(ProvinceDrawingTest, TheIncomeTextListsTheMonthlyAndThePlunderScoreWithoutALimit)
{
    const std::string longName(600, 'p');
    LoadTestTexts(folder_, {{"IW_PROV_MONTHLY_GOLD", "Gold"},
                            {"IW_PROV_MONTHLY_PRESTIGE", "Prestige"},
                            {"IW_PROV_MONTHLY_PIETY", "Piety"},
                            {"IW_PROV_PLUNDER_GOLD", "Plunder gold"},
                            {"IW_PROV_PLUNDER_PRESTIGE", "Plunder prestige"},
                            {"IW_PROV_PLUNDER_PIETY", longName.c_str()}});
    // Nobody owns it: its month yields only the periodic score; a plunder takes the
    // economy as gold besides the pillage score.
    CProvince& p = Province(6, nullptr);
    p.SetEconomy(12.0F);
    p.SetModifier(ModifierOf("periodic_score = { gold = 2.6 prestige = 1 piety = 3 }\n"
                             "pillage_score = { gold = 5 prestige = 2 piety = 1 } }"));

    const std::string text = "Gold: 3\nPrestige: 1\nPiety: 3\nPlunder gold: 17\nPlunder prestige: 2\n" + longName + ": 1\n\n";
    EXPECT_EQ(std::string(p.GetIncomeText()), text);
    EXPECT_EQ(std::string(p.GetIncomeText()), text) << "the next call writes it afresh";
    DeleteTextDatabase();
}

} // namespace
