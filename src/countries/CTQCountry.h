/** @file CTQCountry.h A realm of the game world, as far as province incomes read it. */
#pragma once

#include "realm/CAttributeTuple.h"

/// Stand-in until the countries arrive: the three budget rates that tax the estates,
/// the demesne efficiency and the council's attributes. The real country reads its
/// rates from its scenario block and derives the other two from its demesne, its
/// ruler and its council; until then they are set directly.
class CTQCountry {
public:
    float GetCrownDutyRate() const { return crownDuty_; }
    float GetCensusTaxRate() const { return censusTax_; }
    float GetTollsRate() const { return tolls_; }
    void SetCrownDutyRate(float rate) { crownDuty_ = rate; }
    void SetCensusTaxRate(float rate) { censusTax_ = rate; }
    void SetTollsRate(float rate) { tolls_ = rate; }

    /// The demesne efficiency with the bonus added. The real country clamps the sum to
    /// 0..1; this stand-in answers the factor set for it plus the bonus, unclamped.
    float GetDemesneFactor(float bonus) const { return demesneFactor_ + bonus; }
    void SetDemesneFactor(float factor) { demesneFactor_ = factor; }

    /// The ruler's attributes with the council's contributions.
    CAttributeTuple GetCouncilAttributes() const { return councilAttributes_; }
    void SetCouncilAttributes(const CAttributeTuple& attributes) { councilAttributes_ = attributes; }

private:
    float crownDuty_ = 0.5F;
    float censusTax_ = 0.5F;
    float tolls_ = 0.5F;
    float demesneFactor_ = 1.0F;
    CAttributeTuple councilAttributes_;
};
