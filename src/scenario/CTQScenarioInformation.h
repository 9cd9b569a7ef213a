/** @file CTQScenarioInformation.h The header of a scenario or save: names, years, settings, id counters, selectable nations and the front end's map. */
#pragma once

#include "core/CountrySlots.h"
#include "scenario/CTQSelectableNation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CLScript;
class CScriptReader;

/// What a scenario or saved game says of itself in its "header" block. The global data
/// keeps one; the scenario reader replaces it at every header it meets. It owns its
/// selectable nations.
class CTQScenarioInformation {
public:
    /// Room of the scenario name: 8,191 characters and the NUL.
    static constexpr std::size_t kNameSize = 8192;
    /// Room of the option and tutorial file names: 255 characters and the NUL.
    static constexpr std::size_t kFileNameSize = 256;
    /// Province ids of the front end's map of owners: 0..1003.
    static constexpr std::size_t kProvinceCount = 1004;
    /// A setting that the scenario leaves to the player.
    static constexpr std::int32_t kNotSet = -1;

    CTQScenarioInformation();
    virtual ~CTQScenarioInformation();

    CTQScenarioInformation(const CTQScenarioInformation&) = delete;
    CTQScenarioInformation& operator=(const CTQScenarioInformation&) = delete;

    /// The header's save tree, made from the running game: its settings, the game's
    /// option file (also kept here), the id counters, the nations a player may take,
    /// every country's capital and every province's owner.
    virtual CLScript* Write();
    /// Reads the statements of a header block, its "{" taken, up to and including its
    /// "}". Then the id registries are made for this machine if none exist, and the
    /// game state learns whether this is a save and a tutorial. 0.
    virtual int Read(CScriptReader& reader);
    /// Deletes every selectable nation.
    void Release();

    const char* GetName() const { return name_; }
    const char* GetOptionFile() const { return optionFile_; }
    const char* GetTutorialFile() const { return tutorialFile_; }
    bool IsTutorial() const { return tutorial_; }
    bool IsSaved() const { return saved_ != 0; }
    std::int32_t GetStartYear() const { return startYear_; }
    std::int32_t GetEndYear() const { return endYear_; }
    std::int32_t GetOptionMode() const { return optionMode_; }
    std::int32_t GetAiAggressiveness() const { return aiAggressiveness_; }
    std::int32_t GetDifficulty() const { return difficulty_; }
    std::int32_t GetGameSpeed() const { return gameSpeed_; }
    /// The selectable nation of the country slot; null when it has none or outside 0..1422.
    const CTQSelectableNation* GetNation(std::int32_t slot) const;
    /// The slots of the selectable nations in the order the header gave them.
    const std::vector<std::int32_t>& GetNationOrder() const { return nationOrder_; }
    /// The owner of province 0..1003 on the front end's map; 0 for none and outside.
    std::int32_t GetProvinceOwner(std::int32_t province) const;
    /// The capital of the country slot; 0 for none and outside.
    std::int32_t GetCapital(std::int32_t slot) const;

private:
    /// Keeps the nation read for the slot, in place of one the header gave before.
    void ReadNation(CScriptReader& reader, std::int32_t slot);

    std::vector<std::int32_t> nationOrder_;
    char name_[kNameSize] = {};
    char optionFile_[kFileNameSize] = {};
    char tutorialFile_[kFileNameSize] = {};
    bool tutorial_ = false;
    std::array<std::unique_ptr<CTQSelectableNation>, kCountrySlotCount> nations_;
    std::int32_t startYear_ = 0;
    std::int32_t endYear_ = 0;
    std::int32_t saved_ = 0;
    std::int32_t optionMode_ = 0;
    std::int32_t aiAggressiveness_ = kNotSet;
    std::int32_t difficulty_ = kNotSet;
    std::int32_t gameSpeed_ = kNotSet;
    std::array<std::int32_t, kProvinceCount> provinceOwners_ = {};
    std::array<std::int32_t, kCountrySlotCount> capitals_ = {};
};
