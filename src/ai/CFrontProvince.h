/** @file CFrontProvince.h One province of a front, or one hostile province it faces. */
#pragma once

#include <cstdint>

/// A front's record of a province; it keeps the province's id only. Stand-in: the id
/// the king files it under.
class CFrontProvince {
public:
    explicit CFrontProvince(std::int32_t provinceId) : provinceId_(provinceId) {}
    virtual ~CFrontProvince() = default;

    std::int32_t GetProvinceId() const { return provinceId_; }

private:
    std::int32_t provinceId_;
};
