/** @file CTQBaseVP.h The base values of a country's computer player, its "basevp" block and the victory-point signal. */
#pragma once

#include "data/CLScripter.h"

#include <array>
#include <cstdint>

class CScriptReader;

/// Seven base values of a country, all 0 when the country is made; only a scenario's
/// "basevp" block changes them. The victory-point signal and the monthly update reach
/// it and change nothing.
class CTQBaseVP : public CLScripter {
public:
    static constexpr std::size_t kValueCount = 7;

    /// Reads the numbers of a "basevp" block whose "{" the caller has taken, up to and
    /// including its "}", commas between them skipped: each sets the next value in
    /// order, and the values not given keep theirs. An eighth number, any other token
    /// and the end of the file are script errors.
    int Read(CScriptReader& reader);
    /// The list of the seven values in order.
    CLScript* Write() override;

    float GetValue(std::size_t index) const { return index < kValueCount ? values_[index] : 0.0F; }

    /// The amount and index of a victory-point event; ignored.
    void Signal(float, std::int32_t) {}
    void MonthlyUpdate() {}

private:
    std::array<float, kValueCount> values_ = {};
};
