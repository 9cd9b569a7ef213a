/** @file CImageCache.h The pictures of the sprites by file name, so that every sprite of one file shares one picture. */
#pragma once

#include <array>
#include <cstddef>
#include <list>

class CImageNode;

/// A table of chains by the name's bucket; names match without regard to letter case,
/// so one file named in two cases is one picture. The table holds the pictures, the
/// sprites own them.
class CImageCache {
public:
    static constexpr std::size_t kBuckets = 511;

    /// The sum of the name's letters, each taken as an unsigned byte with only A-Z lowered,
    /// modulo the bucket count: the same bucket for every case of a name.
    static std::size_t Hash(const char* name);

    /// The picture cached under the name; null when there is none.
    CImageNode* Find(const char* name) const;
    /// Puts the picture at the front of its key's chain.
    void Add(CImageNode* image);
    /// Takes the picture out of its key's chain; nothing when it is not there.
    void Remove(const CImageNode* image);
    std::size_t GetCount() const { return count_; }
    /// Forgets every picture, leaving them to their sprites.
    void Clear();

private:
    std::array<std::list<CImageNode*>, kBuckets> buckets_;
    std::size_t count_ = 0;
};

/// The one cache of the run.
CImageCache& GetImageCache();
