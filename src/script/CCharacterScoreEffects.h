/** @file CCharacterScoreEffects.h The effects on a character's piety, prestige and gold, as a fixed amount or a share of his realm's income. */
#pragma once

#include "script/CFloatEventEffect.h"

#include <cstdint>

class CCharacter;

/// Piety or prestige for the scope's character: the amount read, or with "scale" a
/// year of his country's ruler's income of it (at least 1) times the scale, worked
/// out in Prepare.
class CCharacterIncomeEffect : public CFloatEventEffect {
public:
    explicit CCharacterIncomeEffect(std::uint32_t type) : type_(type) {}

    /// "value" = number, "scale" = number.
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;

    /// The amount that Execute posts: the one read until a Prepare scales it.
    float GetAmount() const { return amount_; }

protected:
    /// The ruler's monthly income of it.
    virtual float GetMonthlyIncome(CCharacter& ruler) const = 0;

private:
    std::uint32_t type_;
    bool useScale_ = false;
    float scale_ = 1.0F;
    float amount_ = 0.0F;
};

/// "piety": 432, described as a gain ("EE_CHAR_PIETY") or a loss ("EE_CHAR_PIETY_LOSE").
class CCharacterPietyEffect : public CCharacterIncomeEffect {
public:
    CCharacterPietyEffect();
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

protected:
    float GetMonthlyIncome(CCharacter& ruler) const override;
};

/// "prestige": 377, "EE_CHAR_PRESTIGE".
class CCharacterPrestigeEffect : public CCharacterIncomeEffect {
public:
    CCharacterPrestigeEffect();
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

protected:
    float GetMonthlyIncome(CCharacter& ruler) const override;
};

/// "gold" (433, "EE_CHAR_GOLD") for the scope's character: the amount read, or his
/// country's monthly income at full rates for "last_month", twelve times it for
/// "last_year", and twelve times it times the scale for "scale"; the later of "value"
/// and "scale" decides which.
class CCharacterGoldEffect : public CEventEffect {
public:
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    enum class Mode : std::uint8_t { kNumber, kLastMonth, kLastYear, kScale };

    float value_ = 0.0F;
    Mode mode_ = Mode::kNumber;
    float scale_ = 1.0F;
    float amount_ = 0.0F; ///< what Execute posts: the value until Prepare works it out
};
