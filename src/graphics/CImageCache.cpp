/** @file CImageCache.cpp The pictures of the sprites by file name. */
#include "graphics/CImageCache.h"

#include "graphics/CImageNode.h"
#include "platform/win32/WinStrings.h"

#include <algorithm>

// Keeps pointers it does not own in chains picked by a letter sum, then settles the exact name by
// comparing keys within the chain. Add and Remove both hash the picture's current key, so the key
// must be set before Add and stay unchanged until Remove.
std::size_t CImageCache::Hash(const char* name)
{
    std::size_t sum = 0;
    for (const char* c = name; *c != 0; ++c) {
        sum += Tarsk::FoldAZ(*c);
    }
    // Letter order plays no part in a sum: "ab" and "BA" both give 97 + 98 = 195 and share a
    // chain.
    return sum % kBuckets;
}

CImageNode* CImageCache::Find(const char* name) const
{
    const std::list<CImageNode*>& chain = buckets_[Hash(name)];
    const auto found = std::find_if(chain.begin(), chain.end(),
                                    [name](const CImageNode* image) { return Windows::stricmp(image->GetKey(), name) == 0; });
    return found != chain.end() ? *found : nullptr;
}

void CImageCache::Add(CImageNode* image)
{
    buckets_[Hash(image->GetKey())].push_front(image);
    ++count_;
}

void CImageCache::Remove(const CImageNode* image)
{
    std::list<CImageNode*>& chain = buckets_[Hash(image->GetKey())];
    const auto found = std::find(chain.begin(), chain.end(), image);
    if (found != chain.end()) {
        chain.erase(found);
        --count_;
    }
}

void CImageCache::Clear()
{
    for (std::list<CImageNode*>& chain : buckets_) {
        chain.clear();
    }
    count_ = 0;
}

CImageCache& GetImageCache()
{
    static CImageCache cache;
    return cache;
}
