/** @file CProvinceEffectBoxEntry.cpp The effect icon's frame and its two texts. */
#include "windows/CProvinceEffectBoxEntry.h"

#include "realm/CModifier.h"
#include "world/CProvinceEffectType.h"
#include "world/ProvinceEffectTable.h"

// Shows one province effect as a frame of an icon strip and supplies its texts. The constructor
// stores the effect's index as the sprite's frame, and both text methods turn that frame back into
// the effect, so a change of frame changes the texts too.
CProvinceEffectBoxEntry::CProvinceEffectBoxEntry(const CProvinceEffectType& effect) : icon_(kIconFile)
{
    icon_.SetFrameCount(kProvinceEffectCount);
    icon_.SetFrame(effect.GetIndex());
}

const CProvinceEffectType* CProvinceEffectBoxEntry::GetEffect() const
{
    return GetProvinceEffectType(icon_.GetFrame());
}

const char* CProvinceEffectBoxEntry::GetTooltip(CPoint)
{
    const CProvinceEffectType* effect = GetEffect();
    if (effect == nullptr) {
        return nullptr;
    }
    const char* name = effect->GetText();
    // A std::string must not be assigned a null pointer, so a missing name becomes an empty first
    // line.
    text_ = name != nullptr ? name : "";
    text_ += "\n";
    text_ += effect->GetModifiers().GetDescription();
    return text_.c_str();
}

const char* CProvinceEffectBoxEntry::GetDropDownText(CPoint)
{
    const CProvinceEffectType* effect = GetEffect();
    return effect != nullptr ? effect->GetExplanationText() : nullptr;
}
