/** @file CProvincePopulationEffect.h The province effects that change the religion or the culture of its people. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

class CProvince;

/// Sets the religion or the culture of the scope's province through the command of its
/// owner, and names the province and the new religion or culture.
class CProvincePopulationEffect : public CEventEffect {
public:
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

protected:
    enum class Trait : std::uint8_t { kReligion, kCulture };
    explicit CProvincePopulationEffect(Trait trait) : trait_(trait) {}

    /// The religion or culture the province is to take; false when there is none.
    virtual bool GetNewValue(const CProvince& province, std::int32_t& value) const = 0;
    Trait GetTrait() const { return trait_; }

private:
    Trait trait_;
};

/// "religion" and "culture": the value read.
class CProvinceSetValueEffect : public CProvincePopulationEffect {
public:
    /// "value" = a religion keyword (any other word is religion 5) or a culture name
    /// (an unknown one is culture 0).
    int ReadField(CScriptReader& reader) override;

protected:
    using CProvincePopulationEffect::CProvincePopulationEffect;
    bool GetNewValue(const CProvince& province, std::int32_t& value) const override;

private:
    std::int32_t value_ = 0;
};

/// "set_to_realm_religion" and "set_to_realm_culture": those of the ruler of the
/// owner's top liege, when the chain reaches one. They read no statement.
class CProvinceSetToRealmEffect : public CProvincePopulationEffect {
protected:
    using CProvincePopulationEffect::CProvincePopulationEffect;
    bool GetNewValue(const CProvince& province, std::int32_t& value) const override;
};

class CProvinceSetReligionEffect : public CProvinceSetValueEffect {
public:
    CProvinceSetReligionEffect() : CProvinceSetValueEffect(Trait::kReligion) {}
};

class CProvinceSetCultureEffect : public CProvinceSetValueEffect {
public:
    CProvinceSetCultureEffect() : CProvinceSetValueEffect(Trait::kCulture) {}
};

class CProvinceSetToRealmReligionEffect : public CProvinceSetToRealmEffect {
public:
    CProvinceSetToRealmReligionEffect() : CProvinceSetToRealmEffect(Trait::kReligion) {}
};

class CProvinceSetToRealmCultureEffect : public CProvinceSetToRealmEffect {
public:
    CProvinceSetToRealmCultureEffect() : CProvinceSetToRealmEffect(Trait::kCulture) {}
};
