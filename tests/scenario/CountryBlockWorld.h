/** @file CountryBlockWorld.h A fixture for the tests of country blocks: countries outside the tables that read the rest of a block. */
#pragma once

#include "ScenarioWorld.h"

#include "military/CTQUnit.h"
#include "scenario/CountryBlock.h"

#include <memory>
#include <string>
#include <vector>

/// Countries read here stay until the test ends; then their armies go with them and
/// the provinces lose the controllers the blocks gave them.
class CountryBlockWorld : public ScenarioWorld {
protected:
    void TearDown() override
    {
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            GetProvince(id)->LinkController(nullptr);
        }
        for (auto& country : countries_) {
            for (CTQUnit* unit : country->GetUnits()) {
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
        countries_.clear();
        ScenarioWorld::TearDown();
    }

    /// A country of the slot outside the tables, which reads the text after its tag.
    CTQCountry& Read(std::int32_t slot, const std::string& text)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        ReadCountryBlock(*countries_.back(), Open(text));
        return *countries_.back();
    }

    /// The fatal error of a country of the slot reading the text after its tag.
    std::string FailureOf(std::int32_t slot, const std::string& text)
    {
        return ScenarioWorld::FailureOf(text, [this, slot](CScriptReader& reader) {
            countries_.push_back(std::make_unique<CTQCountry>(slot));
            ReadCountryBlock(*countries_.back(), reader);
        });
    }

    std::vector<std::unique_ptr<CTQCountry>> countries_;
};
