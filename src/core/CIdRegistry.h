/** @file CIdRegistry.h The chained hash table that finds registered objects by their id. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <memory>

/// Number of chains of a registry; the tables never resize.
constexpr std::uint32_t kIdRegistryBucketCount = 8191;

/// The chain of an id: ((type << 16) + number) as an unsigned 32-bit sum, modulo the
/// bucket count. Ids such as (6, 65536) and (7, 0) share a chain.
constexpr std::uint32_t IdRegistryBucket(CTQID id)
{
    return ((static_cast<std::uint32_t>(id.type) << 16) + static_cast<std::uint32_t>(id.number)) %
           kIdRegistryBucketCount;
}

/// Registered objects by id, for the identities and the dynamic objects alike. Every
/// event delivery does one lookup: one hash and the walk of one chain. New entries go
/// to the head of their chain, so a later object under an id shadows an earlier one.
/// The registry owns its nodes, never the objects. T provides GetId().
template <typename T>
class CIdRegistry {
public:
    CIdRegistry() : buckets_(std::make_unique<Node*[]>(kIdRegistryBucketCount)) {}

    ~CIdRegistry()
    {
        for (std::uint32_t i = 0; i < kIdRegistryBucketCount; ++i) {
            Node* node = buckets_[i];
            while (node != nullptr) {
                Node* next = node->next;
                delete node;
                node = next;
            }
        }
    }

    CIdRegistry(const CIdRegistry&) = delete;
    CIdRegistry& operator=(const CIdRegistry&) = delete;

    /// Puts the object at the head of the chain of its current id.
    void Insert(T* object)
    {
        const CTQID id = object->GetId();
        Node*& head = buckets_[IdRegistryBucket(id)];
        head = new Node{id, object, head};
        ++count_;
    }

    /// The first object of the id's chain registered under that id, or null.
    T* Find(CTQID id) const
    {
        for (const Node* node = buckets_[IdRegistryBucket(id)]; node != nullptr; node = node->next) {
            if (node->id == id) {
                return node->object;
            }
        }
        return nullptr;
    }

    /// Takes out the object's own entry under its current id. Matching the object and
    /// not only the id matters where two objects carry one id: removing the other
    /// one's entry would leave this one's behind, pointing at an object about to go.
    /// False when the object is not registered under its id.
    bool Remove(const T* object)
    {
        for (Node** link = &buckets_[IdRegistryBucket(object->GetId())]; *link != nullptr; link = &(*link)->next) {
            Node* node = *link;
            if (node->object == object) {
                *link = node->next;
                delete node;
                --count_;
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
            for (const Node* node = buckets_[i]; node != nullptr; node = node->next) {
                function(*node->object);
            }
        }
    }

    std::uint32_t GetCount() const { return count_; }

private:
    struct Node {
        CTQID id;  ///< the id the object was registered under; it keeps it while registered
        T* object;
        Node* next;
    };

    std::unique_ptr<Node*[]> buckets_; ///< the chains, null when empty
    std::uint32_t count_ = 0;
};
