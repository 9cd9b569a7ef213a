/** @file CDeclareWarAction.h Declaring war on the viewed country: what is at stake (claims, strength, faith, a truce), then the war request to the host. */
#pragma once

#include "windows/CAction.h"

#include <cstdint>
#include <memory>
#include <string>

class CCharacter;
class COverlapBox;
class CTQCountry;

/// The one action with its own plate. The action changes no game state: the host
/// decides whether the war it asks for starts.
class CDeclareWarAction : public CAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_war.bmp";
    static constexpr const char* kPlateFile = "gfx\\interface\\action_plate_war.bmp";

    /// Each side's strength as the panel compares them.
    struct Strength {
        std::int32_t ours = 0;
        std::int32_t theirs = 0;
    };

    /// The name is already looked up and stays the caller's.
    explicit CDeclareWarAction(const char* name);
    ~CDeclareWarAction() override;

    /// The claims of each ruler on the titles held in the other's country, anew.
    void RebuildCandidates() override;
    /// The claims or the religious enmity, a truce's price, the strength comparison.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    bool IsAvailable() override;
    /// The war request for a war of the local country's own, then the action window
    /// again without a trail entry.
    void Perform() override;
    /// The claim under the point.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    /// Why the war may be declared, or that it may not; none for a Mongol without reasons.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    /// Province levies not raised as divisions, then the armies: the whole top realm of
    /// the viewed country when the two are in different realms; in one realm, its
    /// provinces less ours (our direct vassal: his own).
    static Strength CompareStrength(CTQCountry& local, CTQCountry& viewed);
    /// The comparison as the panel shows it.
    static std::string GetStrengthText(CTQCountry& local, CTQCountry& viewed);
    /// What breaking the truce between the rulers costs; empty without a truce.
    static std::string GetTruceText(CCharacter& ourRuler, CCharacter& viewedRuler);

    COverlapBox* GetOurClaims() const { return ourClaims_.get(); }
    COverlapBox* GetTheirClaims() const { return theirClaims_.get(); }

private:
    std::unique_ptr<COverlapBox> ourClaims_;
    std::unique_ptr<COverlapBox> theirClaims_;
};
