/** @file CAIArchitect.h The king's minister for building. */
#pragma once

#include "ai/CAIMinister.h"

#include <cstdint>

/// The king's architect. It holds nothing of its own and starts nothing: what the country
/// builds its realm day decides. It answers the king's notices as a minister of its kind.
class CAIArchitect : public CAIMinister {
public:
    using CAIMinister::CAIMinister;

    void Think(std::int32_t value) override;
    void OnCountryPairEvent(CTQCountry* a, CTQCountry* b) override;
    /// Every sub-agent is cancelled when its country is one of the pair.
    void OnCountryPairEvent2(CTQCountry* a, CTQCountry* b) override;
    void Start() override;
    void OnPeonFinished(CAIAgent* peon) override;
    void OnPeonCanceled(CAIAgent* peon) override;

    /// Free to build: no sub-agent and its country at peace.
    bool CanBuild() const;
};
