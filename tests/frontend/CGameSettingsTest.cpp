/** @file CGameSettingsTest.cpp Tests of the in-game settings page: its rows from the settings, one row open at a time, the volumes heard at once and kept only on OK, the settings file it writes, and the rows a network game locks. */
#include "frontend/CGameSettings.h"

#include "OptionsPageFixture.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQTimer.h"
#include "frontend/CSettingBtnEntry.h"
#include "frontend/CSettingSliderEntry.h"
#include "graphics/CSprite.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CSlider.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQMenuBtn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace options_page_test;

/// The rows stand in the list at (bgX + 62, bgY + 72), one line of proforma12 each.
constexpr std::int32_t kRowX = kBackgroundX + 62 + 4;
constexpr std::int32_t kFirstRowY = kBackgroundY + 72 + kLineHeight / 2;
constexpr std::int32_t kSpeedRow = 0;
constexpr std::int32_t kAutosaveRow = 1;
constexpr std::int32_t kEffectsRow = 2;
constexpr std::int32_t kMusicRow = 3;
/// Radio button k at (bgX + 128, bgY + 202 + 17 k); OK at (bgX + 182, bgY + 403),
/// CANCEL at (bgX + 88, bgY + 403), the messages at (bgX + 88, bgY + 374).
constexpr std::int32_t kRadioX = kBackgroundX + 128;
constexpr std::int32_t kRadioY = kBackgroundY + 202;
constexpr std::int32_t kOkX = kBackgroundX + 182 + 4;
constexpr std::int32_t kCancelX = kBackgroundX + 88 + 4;
constexpr std::int32_t kButtonsY = kBackgroundY + 403 + kButtonHeight / 2;

/// The settings words of "config.tq" the page writes.
constexpr std::size_t kSpeedWord = 312;
constexpr std::size_t kEffectsWord = 313;
constexpr std::size_t kMusicWord = 314;
constexpr std::size_t kAutosaveWord = 315;

class GameSettingsTest : public OptionsPageFixture {
protected:
    void SetUp() override
    {
        OptionsPageFixture::SetUp();
        Texts({{"OK", "OK"}, {"CANCEL", "Cancel"}, {"FEOPT_GAMESPEED", "Speed"}, {"FEOPT_AUTOSAVE", "Autosave"},
               {"OPTION_SFXVOLUME", "Effects"}, {"OPTION_MUSICVOLUME", "Music"}, {"FEOPT_GAMESPEED0", "S0"},
               {"FEOPT_GAMESPEED1", "S1"}, {"FEOPT_GAMESPEED2", "S2"}, {"FEOPT_GAMESPEED3", "S3"},
               {"FEOPT_GAMESPEED4", "S4"}, {"FEOPT_GAMESPEED5", "S5"}, {"FEOPT_GAMESPEED6", "S6"},
               {"FEOPT_GAMESPEED7", "S7"}});
        ConfigBlock& block = GetConfig()->GetBlock();
        block.SetGameSpeed(3);
        block.SetAutosave(2);
        block.SetSoundVolume(40);
        block.SetMusicVolume(70);
        parent_ = std::make_unique<CSprite>("gfx\\settings\\setupscreen_bg.bmp");
        parent_->SetPosition(kBackgroundX, kBackgroundY);
        page_ = std::make_unique<CGameSettings>(parent_.get());
    }
    void TearDown() override
    {
        page_.reset();
        parent_.reset();
        OptionsPageFixture::TearDown();
    }
    /// A frame drawn, as before every input of the game, then the click.
    void ClickAt(std::int32_t x, std::int32_t y)
    {
        page_->Draw(0);
        Press(*page_, x, y);
        Release(*page_, x, y);
    }
    void OpenRow(std::int32_t row)
    {
        page_->Draw(0);
        Press(*page_, kRowX, kFirstRowY + kLineHeight * row);
        EXPECT_NE(Release(*page_, kRowX, kFirstRowY + kLineHeight * row), 0) << "the list takes the click";
    }
    void ClickRadio(std::int32_t k) { ClickAt(kRadioX + kRadio / 2, kRadioY + 17 * k + kRadio / 2); }
    void ClickButton(CTQBtn& button) { ClickAt(button.GetX() + 2, button.GetY() + 2); }
    /// An event that is no input: the page's every event previews the volumes.
    void Tick() { page_->HandleEvent(Input(CTQEVT_TIMER_TICK_LOOP, 0, 0).get()); }
    /// The settings file's words, each of four bytes, the highest first.
    std::vector<std::uint32_t> ConfigFileWords() const
    {
        std::ifstream file(folder_.Root() / "config.tq", std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::vector<std::uint32_t> words;
        for (std::size_t k = 0; k + 4 <= bytes.size(); k += 4) {
            words.push_back(static_cast<std::uint32_t>(bytes[k]) << 24 | bytes[k + 1] << 16 | bytes[k + 2] << 8 |
                            bytes[k + 3]);
        }
        return words;
    }

    std::unique_ptr<CSprite> parent_;
    std::unique_ptr<CGameSettings> page_;
};

TEST_F(GameSettingsTest, TheRowsStartFromTheSettingsWithTheirControlsBelowTheList)
{
    EXPECT_EQ(page_->GetSpeedRow().GetValue(), 3);
    EXPECT_EQ(page_->GetAutosaveRow().GetValue(), 2);
    EXPECT_EQ(page_->GetEffectsRow().GetValue(), 40);
    EXPECT_EQ(page_->GetMusicRow().GetValue(), 70);
    EXPECT_EQ(page_->GetSpeedRow().GetValueCount(), 8);
    EXPECT_EQ(page_->GetAutosaveRow().GetValueCount(), 5);
    EXPECT_EQ(page_->GetAutosaveRow().GetId(), 3);
    for (const CSettingBtnEntry* row : {&page_->GetSpeedRow(), &page_->GetAutosaveRow()}) {
        for (std::int32_t k = 0; k < row->GetValueCount(); ++k) {
            EXPECT_EQ(row->GetButton(k)->GetOffsetX(), kRadioX);
            EXPECT_EQ(row->GetButton(k)->GetOffsetY(), kRadioY + 17 * k);
        }
    }
    // Centred on the background: bgX + 352 / 2 - 160 / 2, bgY + 320.
    for (const CSettingSliderEntry* row : {&page_->GetEffectsRow(), &page_->GetMusicRow()}) {
        EXPECT_EQ(row->GetSlider().GetX(), kBackgroundX + 176 - kBarWidth / 2);
        EXPECT_EQ(row->GetSlider().GetY(), kBackgroundY + 320);
    }
    EXPECT_EQ(page_->GetOkButton().GetX(), kBackgroundX + 182);
    EXPECT_EQ(page_->GetCancelButton().GetX(), kBackgroundX + 88);
    EXPECT_EQ(page_->GetMessagesButton().GetY(), kBackgroundY + 374);
}

TEST_F(GameSettingsTest, OnlyTheLastRowOpenedShowsItsChoices)
{
    OpenRow(kSpeedRow);
    EXPECT_TRUE(page_->GetSpeedRow().IsChosen());
    OpenRow(kAutosaveRow);
    EXPECT_TRUE(page_->GetAutosaveRow().IsChosen());
    EXPECT_FALSE(page_->GetSpeedRow().IsChosen()) << "the autosave row hides the speed's choices";
    ClickRadio(4);
    EXPECT_EQ(page_->GetAutosaveRow().GetValue(), 4);
    EXPECT_EQ(page_->GetSpeedRow().GetValue(), 3) << "the hidden row's buttons share the spot but take nothing";
}

TEST_F(GameSettingsTest, AMovingSliderIsHeardAtOnceAndCancelPutsTheKeptVolumeBack)
{
    OpenRow(kMusicRow);
    CSlider& slider = page_->GetMusicRow().GetSlider();
    ClickButton(slider.GetIncreaseButton());
    Tick();
    EXPECT_EQ(page_->GetMusicRow().GetValue(), 71);
    EXPECT_EQ(GetSoundVolumes().music, 71) << "heard before anything is kept";
    EXPECT_EQ(GetSoundVolumes().effects, 40);
    EXPECT_EQ(GetConfig()->GetBlock().GetMusicVolume(), 70);
    ClickButton(page_->GetCancelButton());
    EXPECT_TRUE(page_->IsDone());
    EXPECT_EQ(GetSoundVolumes().music, 70);
    EXPECT_EQ(GetConfig()->GetBlock().GetMusicVolume(), 70);
    EXPECT_FALSE(std::filesystem::exists(folder_.Root() / "config.tq")) << "CANCEL writes nothing";
}

TEST_F(GameSettingsTest, PressingOkKeepsAllFourValuesAndWritesTheSettingsFile)
{
    OpenRow(kSpeedRow);
    ClickRadio(7);
    OpenRow(kAutosaveRow);
    ClickRadio(0);
    OpenRow(kEffectsRow);
    page_->GetEffectsRow().GetSlider().SetValue(100.0f);
    OpenRow(kMusicRow);
    ClickButton(page_->GetMusicRow().GetSlider().GetDecreaseButton());
    page_->Draw(0);
    EXPECT_NE(Press(*page_, kOkX, kButtonsY), 0);
    EXPECT_TRUE(page_->IsDone()) << "the press alone commits";

    const ConfigBlock& block = GetConfig()->GetBlock();
    EXPECT_EQ(block.GetGameSpeed(), 7);
    EXPECT_EQ(block.GetAutosave(), 0);
    EXPECT_EQ(block.GetSoundVolume(), 100);
    EXPECT_EQ(block.GetMusicVolume(), 69);
    const std::vector<std::uint32_t> words = ConfigFileWords();
    ASSERT_GT(words.size(), kAutosaveWord);
    EXPECT_EQ(words[kSpeedWord], 7u);
    EXPECT_EQ(words[kEffectsWord], 100u);
    EXPECT_EQ(words[kMusicWord], 69u);
    EXPECT_EQ(words[kAutosaveWord], 0u);
    EXPECT_EQ(GetSoundVolumes().effects, 100);
    EXPECT_EQ(GetSoundVolumes().music, 69);

    // Speed 7 is six ticks a day from the clock's next tick on.
    GetTimer()->Tick();
    EXPECT_EQ(GetTimer()->GetTicksPerDay(), 6);
}

TEST_F(GameSettingsTest, InANetworkGameOfSeveralPlayersOnlyTheVolumesChange)
{
    Multiplayer(true);
    OpenRow(kSpeedRow);
    ClickRadio(6);
    EXPECT_EQ(page_->GetSpeedRow().GetValue(), 3);
    EXPECT_TRUE(page_->GetSpeedRow().GetButton(6)->IsDisabled());
    OpenRow(kAutosaveRow);
    ClickRadio(4);
    EXPECT_EQ(page_->GetAutosaveRow().GetValue(), 2);
    OpenRow(kEffectsRow);
    ClickButton(page_->GetEffectsRow().GetSlider().GetIncreaseButton());
    EXPECT_EQ(page_->GetEffectsRow().GetValue(), 41);
    ClickButton(page_->GetOkButton());
    const std::vector<std::uint32_t> words = ConfigFileWords();
    ASSERT_GT(words.size(), kAutosaveWord);
    EXPECT_EQ(words[kSpeedWord], 3u);
    EXPECT_EQ(words[kAutosaveWord], 2u);
    EXPECT_EQ(words[kEffectsWord], 41u);
    EXPECT_EQ(words[kMusicWord], 70u);
}

TEST_F(GameSettingsTest, TheMessagesButtonShowsTheMessageSettingsAloneUntilTheyClose)
{
    page_->Draw(0);
    const CTQBtn& messages = page_->GetMessagesButton();
    EXPECT_NE(Press(*page_, messages.GetX() + 2, messages.GetY() + 2), 0);
    EXPECT_TRUE(page_->AreMessageSettingsOpen());
    EXPECT_TRUE(GetMessageHandler().IsBuilt());
    // Their OK, struck by Return, closes them; the page stays.
    GetInputState().leftButtonDown = false;
    page_->HandleEvent(Key(CMessageHandler::kOkKey).get());
    EXPECT_FALSE(page_->AreMessageSettingsOpen());
    EXPECT_FALSE(GetMessageHandler().IsBuilt());
    EXPECT_FALSE(page_->IsDone());
}

TEST_F(GameSettingsTest, ThePageDrawsItsLinesRowsAndTheOpenRowsChoices)
{
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t ground = CVideo::MakeColor(8, 8, 8);
    screen.Fill(ground);
    page_->Draw(0);
    const std::uint16_t heading = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 100, kBackgroundY + 62), heading);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 100, kBackgroundY + 189), heading);
    // Each row's value ends at the row's x + 228: the speed's "S3" two glyphs of 6.
    const std::int32_t rowX = kBackgroundX + 62;
    const std::int32_t speedY = kBackgroundY + 72 + 2;
    EXPECT_EQ(PixelAt(screen, rowX + 228 - 1, speedY), white);
    EXPECT_EQ(PixelAt(screen, rowX + 228 - 12, speedY), white);
    EXPECT_EQ(PixelAt(screen, rowX + 228 + 1, speedY), ground);
    // The music's value "70" likewise, on the fourth row.
    EXPECT_EQ(PixelAt(screen, rowX + 228 - 1, speedY + 3 * kLineHeight), white);
    // No row open: no radio button below the list.
    EXPECT_EQ(PixelAt(screen, kRadioX + 1, kRadioY + 1), ground);
    // CANCEL drawn at (bgX + 88, bgY + 403).
    EXPECT_NE(PixelAt(screen, kBackgroundX + 88 + 1, kBackgroundY + 403 + 1), ground);

    OpenRow(kSpeedRow);
    screen.Fill(ground);
    page_->Draw(0);
    EXPECT_NE(PixelAt(screen, kRadioX + 1, kRadioY + 17 * 7 + 1), ground) << "the eighth button";
    // Each value's text beside its button (x + 22, y + 2): white for the chosen one.
    EXPECT_EQ(PixelAt(screen, kRadioX + 22 + 1, kRadioY + 17 * 3 + 2 + 1), white);
    EXPECT_EQ(PixelAt(screen, kRadioX + 22 + 1, kRadioY + 17 * 4 + 2 + 1), CVideo::MakeColor(128, 128, 128));

    // The music row open: its slider at (bgX + 176 - 80, bgY + 320), "Music" centred 23
    // above it and "70" 19 below it, in white glyphs of 10.
    OpenRow(kMusicRow);
    screen.Fill(ground);
    page_->Draw(0);
    const std::int32_t sliderX = kBackgroundX + 176 - kBarWidth / 2;
    const std::int32_t sliderY = kBackgroundY + 320;
    EXPECT_EQ(PixelAt(screen, sliderX + 2, sliderY + 2), kBackground.Packed());
    EXPECT_EQ(PixelAt(screen, kRadioX + 1, kRadioY + 1), ground) << "the speed's buttons hidden";
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 24, sliderY - 23 + 5), white);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 26, sliderY - 23 + 5), ground);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 9, sliderY + 19 + 5), white);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 11, sliderY + 19 + 5), ground);
}

} // namespace
