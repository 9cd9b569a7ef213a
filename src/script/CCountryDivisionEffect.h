/** @file CCountryDivisionEffect.h The character effects that take a regiment from his country's armies: "remove_regiment" and "mercenaries_defect". */
#pragma once

#include "data/CTQID.h"
#include "script/CEventEffect.h"

#include <cstdint>

class CDivision;
class CTQCountry;

/// An effect on one division of the scope character's country, drawn in Prepare by the
/// generator among the divisions of all its armies (armies in list order, each army's
/// divisions in order).
class CCountryDivisionEffect : public CEventEffect {
protected:
    /// Draws the division among all of the country's, or only among its mercenaries;
    /// the null id when it has none.
    static CTQID DrawDivision(CTQCountry& country, bool mercenariesOnly);
    /// The division of the id while it exists and stands in an army; null otherwise.
    static CDivision* FindDivisionInArmy(CTQID id);
    /// The name of the province where the division's army stands; null when none.
    static const char* ArmyProvinceName(const CDivision& division);
};

/// "remove_regiment": the division drawn is killed, on the authoritative machine.
class CCharacterRemoveRegimentEffect : public CCountryDivisionEffect {
public:
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    /// The province where the division's army stands.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    CTQID divisionId_;
};

/// "mercenaries_defect": a mercenary division drawn goes over to the country of the
/// enemy of the country's first war, or to the rebels at peace. A lone division's army
/// changes sides whole; a division among others first leaves for an army of its own.
class CMercenaryDefectionEffect : public CCountryDivisionEffect {
public:
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    /// The province where the division's army stands and the country it goes to.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    CTQID divisionId_;
    std::int32_t receiverSlot_ = 1422;
};
