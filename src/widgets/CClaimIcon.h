/** @file CClaimIcon.h A claim as two live pictures: the claimed title's holder with the title's arms over his lower right quarter. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <memory>

class CClaim;
class CCoatOfArms;
class CImage;
class CPortrait;

/// The holder's portrait and the claimed title's coat of arms, each at a quarter of its
/// size, moved and drawn together; kept by the claim's id. A title nobody holds shows
/// its arms alone where the portrait would stand; an id that names no claim, nothing.
class CClaimIcon {
public:
    static constexpr std::int32_t kZoom = 2;

    explicit CClaimIcon(CTQID claimId);
    virtual ~CClaimIcon();
    CClaimIcon(const CClaimIcon&) = delete;
    CClaimIcon& operator=(const CClaimIcon&) = delete;

    /// The portrait, then the arms, onto the surface.
    virtual void Draw(CImage* surface);
    /// The portrait at the point, the arms half the portrait's drawn size further right
    /// and down.
    virtual void SetPosition(std::int32_t x, std::int32_t y);
    virtual void SetSurface(CImage* surface);

    /// Null once the id no longer names a claim.
    CClaim* GetClaim() const;
    CPortrait* GetPortrait() const { return portrait_.get(); }
    CCoatOfArms* GetCoatOfArms() const { return arms_.get(); }

private:
    std::unique_ptr<CPortrait> portrait_;
    std::unique_ptr<CCoatOfArms> arms_;
    CTQID claimId_;
};
