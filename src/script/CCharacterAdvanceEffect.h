/** @file CCharacterAdvanceEffect.h The character effects that give the capital of his country an advance or take one away. */
#pragma once

#include "script/CAdvanceEventEffect.h"
#include "script/ProvinceFeatures.h"

#include <cstdint>

class CProvince;

/// Adds or removes an advance at the capital of the scope character's country,
/// through that country's command. Which advance and which province is the subclass's
/// choice; nothing happens without either, nor for a word that names no advance.
class CCharacterAdvanceEffect : public CAdvanceEventEffect {
public:
    void Execute(const TQEventScope& scope) override;
    /// The capital's name and the advance's.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

protected:
    explicit CCharacterAdvanceEffect(bool add) : add_(add) {}
    bool Adds() const { return add_; }

    /// The province and the advance; false when there is none.
    virtual bool GetChange(const TQEventScope& scope, CProvince*& province, int& advance) const = 0;

private:
    bool add_;
};

/// "add_advance" and "remove_advance": the advance read, at the capital as it is now.
class CCharacterCapitalAdvanceEffect : public CCharacterAdvanceEffect {
protected:
    using CCharacterAdvanceEffect::CCharacterAdvanceEffect;
    bool GetChange(const TQEventScope& scope, CProvince*& province, int& advance) const override;
};

/// "add_next_advance" and "remove_next_advance": within the group of the advance
/// read, the next advance the capital lacks (add) or the last it holds (remove),
/// settled in Prepare.
class CCharacterNextAdvanceEffect : public CCharacterAdvanceEffect {
public:
    void Prepare(const TQEventScope& scope) override;

protected:
    using CCharacterAdvanceEffect::CCharacterAdvanceEffect;
    bool GetChange(const TQEventScope& scope, CProvince*& province, int& advance) const override;

private:
    int advance_ = -1;          ///< none
    std::int32_t provinceId_ = 0;
};

class CCharacterAddAdvanceEffect : public CCharacterCapitalAdvanceEffect {
public:
    CCharacterAddAdvanceEffect() : CCharacterCapitalAdvanceEffect(true) {}
};

class CCharacterRemoveAdvanceEffect : public CCharacterCapitalAdvanceEffect {
public:
    CCharacterRemoveAdvanceEffect() : CCharacterCapitalAdvanceEffect(false) {}
};

class CCharacterAddNextAdvanceEffect : public CCharacterNextAdvanceEffect {
public:
    CCharacterAddNextAdvanceEffect() : CCharacterNextAdvanceEffect(true) {}
};

class CCharacterRemoveNextAdvanceEffect : public CCharacterNextAdvanceEffect {
public:
    CCharacterRemoveNextAdvanceEffect() : CCharacterNextAdvanceEffect(false) {}
};
