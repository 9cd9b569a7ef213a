/** @file LiegeChains.h The version of what the liege chains are made of, and an answer kept until it moves on. */
#pragma once

#include <cstdint>

namespace liege_chains {
/// The version behind GetLiegeChainVersion, in the open so that the question inlines:
/// every country asks for its top liege all day long. Written by NoteLiegeChainChanged
/// alone.
extern std::uint64_t g_version;
} // namespace liege_chains

/// Moves the version on. Called wherever a liege chain can change: a country's ruler,
/// a character's titles or realm slot, a title's tenures, holder or liege, the title
/// and the country tables.
inline void NoteLiegeChainChanged()
{
    ++liege_chains::g_version;
}

/// The version as it stands; it starts above 0, so that an answer kept at 0 is never
/// current.
inline std::uint64_t GetLiegeChainVersion()
{
    return liege_chains::g_version;
}

/// The debug build's stop where a kept answer is not the fresh one: a write that reaches
/// what the answer is made of without moving the version on. `what` and `id` name it.
void AbortOnStaleKeptAnswer(const char* what, std::int32_t id);

/// An answer kept while the liege chains' version stays the one it was found at, for
/// questions asked all day long whose finding reads nothing but what moves the version
/// on. The debug build finds it afresh at every question and stops on a difference.
template <class T>
class KeptWhileChainsStand {
public:
    /// The kept answer, or `find()`'s, kept, once a chain has changed.
    template <class Find>
    T Get(Find find, const char* what, std::int32_t id) const
    {
        if (version_ == GetLiegeChainVersion()) {
#ifndef NDEBUG
            if (find() != value_) {
                AbortOnStaleKeptAnswer(what, id);
            }
#else
            static_cast<void>(what);
            static_cast<void>(id);
#endif
            return value_;
        }
        value_ = find();
        version_ = GetLiegeChainVersion();
        return value_;
    }
    /// The next question finds the answer afresh.
    void Forget() const { version_ = 0; }

private:
    mutable T value_{};
    mutable std::uint64_t version_ = 0;
};
