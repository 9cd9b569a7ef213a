/** @file CImageNode.h A picture that sprites share: kept by its file name and counted by reference. */
#pragma once

#include "drawing/CImage.h"

#include <cstdint>

/// A sprite's picture: the key is the file name it is cached under (empty for a blank
/// or private picture), the count the sprites that hold it.
class CImageNode : public CImage {
public:
    static constexpr std::size_t kMaxKey = 256;

    /// Loaded from the file in system memory, with the missing-picture stand-in.
    explicit CImageNode(const char* fileName);
    /// A blank picture in system memory.
    CImageNode(std::int32_t width, std::int32_t height, std::int32_t bits);

    const char* GetKey() const { return key_; }
    /// Keeps at most 255 characters of the name.
    void SetKey(const char* key);
    std::int32_t GetReferenceCount() const { return references_; }
    void AddReference() { ++references_; }
    /// One reference less: the count left.
    std::int32_t DropReference() { return --references_; }

private:
    char key_[kMaxKey] = {};
    std::int32_t references_ = 1;
};
