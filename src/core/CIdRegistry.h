/** @file CIdRegistry.h The chained hash table that finds registered objects by their id. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

/// Number of chains of a registry; the tables never resize.
constexpr std::uint32_t kIdRegistryBucketCount = 8191;

/// The chain of an id: ((type << 16) + number) as an unsigned 32-bit sum, modulo the
/// bucket count. Ids such as (6, 65536) and (7, 0) share a chain.
constexpr std::uint32_t IdRegistryBucket(CTQID id)
{
    return ((static_cast<std::uint32_t>(id.type) << 16) + static_cast<std::uint32_t>(id.number)) %
           kIdRegistryBucketCount;
}

/// Slots of a registry's memo of answers, a power of two.
constexpr std::uint32_t kIdRegistryMemoSize = 1U << 16;

/// Registered objects by id, for the identities and the dynamic objects alike. Every
/// event delivery does one lookup: one hash and the walk of one chain. New entries go
/// to the head of their chain, so a later object under an id shadows an earlier one.
/// The registry owns its nodes, never the objects. T provides GetId().
///
/// The same ids are looked up day after day, and a late game's chains hold several
/// entries each: a memo of the last answer per id, kept exact by Insert and Remove,
/// spares most lookups the walk. A chain is one array with its head last, so that the
/// walks the memo cannot spare read one run of memory instead of a node scattered over
/// the heap for each entry.
template <typename T>
class CIdRegistry {
public:
    CIdRegistry()
        : buckets_(std::make_unique<Chain[]>(kIdRegistryBucketCount)),
          memo_(std::make_unique<Answer[]>(kIdRegistryMemoSize))
    {
    }

    CIdRegistry(const CIdRegistry&) = delete;
    CIdRegistry& operator=(const CIdRegistry&) = delete;

    /// Puts the object at the head of the chain of its current id.
    void Insert(T* object)
    {
        const CTQID id = object->GetId();
        buckets_[IdRegistryBucket(id)].push_back(Node{id, object});
        ++count_;
        memo_[MemoSlot(id)] = Answer{id, object};
    }

    /// The first object of the id's chain registered under that id, or null.
    T* Find(CTQID id) const
    {
        Answer& answer = memo_[MemoSlot(id)];
        if (answer.id != id) {
            answer = Answer{id, WalkChain(id)};
        }
        return answer.object;
    }

    /// Takes out the object's own entry under its current id. Matching the object and
    /// not only the id matters where two objects carry one id: removing the other
    /// one's entry would leave this one's behind, pointing at an object about to go.
    /// False when the object is not registered under its id.
    bool Remove(const T* object)
    {
        Chain& chain = buckets_[IdRegistryBucket(object->GetId())];
        for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
            if (node->object == object) {
                const CTQID id = node->id;
                chain.erase(std::next(node).base());
                --count_;
                // An earlier object under the id may come to light.
                Answer& answer = memo_[MemoSlot(id)];
                if (answer.id == id) {
                    answer.object = WalkChain(id);
                }
                return true;
            }
        }
        return false;
    }

    /// Calls the function with every registered object, chain by chain in bucket order
    /// and head to tail within a chain: the same order on every machine.
    template <typename Function>
    void ForEach(Function function) const
    {
        for (std::uint32_t i = 0; i < kIdRegistryBucketCount; ++i) {
            const Chain& chain = buckets_[i];
            for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
                function(*node->object);
            }
        }
    }

    std::uint32_t GetCount() const { return count_; }

private:
    /// The memo's slot of an id: the id's 48 bits mixed, so that kinds never share a run.
    static std::uint32_t MemoSlot(CTQID id)
    {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(id.type) << 32) | static_cast<std::uint32_t>(id.number);
        return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ULL) >> 48) & (kIdRegistryMemoSize - 1);
    }

    T* WalkChain(CTQID id) const
    {
        const Chain& chain = buckets_[IdRegistryBucket(id)];
        for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
            if (node->id == id) {
                return node->object;
            }
        }
        return nullptr;
    }

    /// What Find gives for the id; an empty registry gives null for the null id.
    struct Answer {
        CTQID id;
        T* object = nullptr;
    };

    struct Node {
        CTQID id;  ///< the id the object was registered under; it keeps it while registered
        T* object;
    };
    /// One chain, its tail first and its head last.
    using Chain = std::vector<Node>;

    std::unique_ptr<Chain[]> buckets_; ///< the chains, empty when nothing hashes there
    std::unique_ptr<Answer[]> memo_;   ///< by MemoSlot; Find fills it in
    std::uint32_t count_ = 0;
};
