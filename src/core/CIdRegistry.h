/** @file CIdRegistry.h The chained hash table that finds registered objects by their id. */
#pragma once

#include "core/IdRegistries.h"
#include "data/CTQID.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

/// A flat table grows by at most this many numbers past its end at once, and never
/// past kIdRegistryFlatNumbers: an id far beyond the others (a save may give any)
/// takes the memo instead of a table of millions of empty entries.
constexpr std::int32_t kIdRegistryFlatGrowth = 1 << 16;
constexpr std::int32_t kIdRegistryFlatNumbers = 1 << 22;

/// Registered objects by id, for the identities and the dynamic objects alike. Every
/// event delivery does one lookup: one hash and the walk of one chain. New entries go
/// to the head of their chain, so a later object under an id shadows an earlier one.
/// The registry owns its nodes, never the objects. T provides GetId().
///
/// The same ids are looked up day after day, and a late game's chains hold several
/// entries each: the answer for each id, kept exact by Insert and Remove, spares the
/// lookups the walk. The ids of the game's own kinds are numbered densely, so their
/// answers stand in a flat table by number, one read of a pointer with no hash and no
/// collision; any other id's last answer stands in a memo by hash. The identity
/// registry lends views of its flat tables, so that FindIdentity reads them inline. A chain is one array
/// with its head last, so that the walks the answers cannot spare read one run of
/// memory instead of a node scattered over the heap for each entry.
template <typename T>
class CIdRegistry {
public:
    CIdRegistry()
        : buckets_(std::make_unique<Chain[]>(kIdRegistryBucketCount)),
          memo_(std::make_unique<Answer[]>(kIdRegistryMemoSize)),
          flat_(std::make_unique<std::vector<T*>[]>(kIdRegistryFlatTables))
    {
    }

    /// A registry that lent its flat tables takes them back as it goes.
    ~CIdRegistry()
    {
        if (lent_ != nullptr) {
            lent_->fill(FlatAnswers<T>{});
        }
    }

    CIdRegistry(const CIdRegistry&) = delete;
    CIdRegistry& operator=(const CIdRegistry&) = delete;

    /// Lends the flat tables: from now on the views show each table's answers as they
    /// stand, kept up as the tables grow, until the registry goes.
    void LendFlatTables(std::array<FlatAnswers<T>, kIdRegistryFlatTables>& views)
    {
        lent_ = &views;
        for (int table = 0; table < kIdRegistryFlatTables; ++table) {
            ShowFlatTable(table);
        }
    }

    /// Puts the object at the head of the chain of its current id.
    void Insert(T* object)
    {
        const CTQID id = object->GetId();
        buckets_[IdRegistryBucket(id)].push_back(Node{id, object});
        ++count_;
        if (T** answer = FlatAnswer(id)) {
            *answer = object;
            return;
        }
        if (GrowFlatTable(id)) {
            return;
        }
        memo_[MemoSlot(id)] = Answer{id, object};
    }

    /// The first object of the id's chain registered under that id, or null.
    T* Find(CTQID id) const
    {
        T* found = nullptr;
        if (T** flat = FlatAnswer(id)) {
            found = *flat;
        } else {
            Answer& answer = memo_[MemoSlot(id)];
            if (answer.id != id) {
                answer = Answer{id, WalkChain(id)};
            }
            found = answer.object;
        }
#ifndef NDEBUG
        // The kept answers must be what a walk of the chain gives.
        if (found != WalkChain(id)) {
            std::fprintf(stderr, "id registry: the kept answer for (%u, %d) is not its chain's\n",
                         static_cast<unsigned>(id.type), static_cast<int>(id.number));
            std::abort();
        }
#endif
        return found;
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
                if (T** flat = FlatAnswer(id)) {
                    *flat = WalkChain(id);
                    return true;
                }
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

    /// The id's entry in the flat table of its kind; null when the table does not reach it.
    T** FlatAnswer(CTQID id) const
    {
        const int table = IdRegistryFlatTable(id);
        if (table < 0) {
            return nullptr;
        }
        std::vector<T*>& answers = flat_[static_cast<std::size_t>(table)];
        const auto number = static_cast<std::size_t>(id.number);
        return number < answers.size() ? &answers[number] : nullptr;
    }

    /// Grows the flat table of the id's kind up to the id when it is near enough, each
    /// new entry answered by a walk of its chain (an id that took the memo before may
    /// stand there). False when the id stays with the memo.
    bool GrowFlatTable(CTQID id)
    {
        const int table = IdRegistryFlatTable(id);
        if (table < 0) {
            return false;
        }
        std::vector<T*>& answers = flat_[static_cast<std::size_t>(table)];
        const auto end = static_cast<std::int32_t>(answers.size());
        if (id.number >= kIdRegistryFlatNumbers || id.number - end >= kIdRegistryFlatGrowth) {
            return false;
        }
        for (std::int32_t number = end; number <= id.number; ++number) {
            answers.push_back(WalkChain(CTQID{id.type, number}));
        }
        ShowFlatTable(table);
        return true;
    }

    /// The lent view of the table shows where its answers stand now.
    void ShowFlatTable(int table)
    {
        if (lent_ != nullptr) {
            const std::vector<T*>& answers = flat_[static_cast<std::size_t>(table)];
            (*lent_)[static_cast<std::size_t>(table)] = FlatAnswers<T>{answers.data(), answers.size()};
        }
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
    /// By IdRegistryFlatTable, then by number, from 0 to the end its growth reached.
    std::unique_ptr<std::vector<T*>[]> flat_;
    /// The views LendFlatTables was given; null until then.
    std::array<FlatAnswers<T>, kIdRegistryFlatTables>* lent_ = nullptr;
    std::uint32_t count_ = 0;
};
