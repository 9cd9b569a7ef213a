/** @file CachedRendering.h A sequence of OpenGL drawing calls recorded into one display list, or drawn at once. */
#pragma once

#include <cstdint>

namespace Tarsk {

/// Owns at most one display list, made in the context current while recording; each new
/// recording replaces it. An uncached object draws every begin-end pair at once and keeps
/// no list.
class CachedRendering {
public:
    enum class Kind { cached, uncached };

    explicit CachedRendering(Kind kind = Kind::cached);
    ~CachedRendering();
    CachedRendering(const CachedRendering&) = delete;
    CachedRendering& operator=(const CachedRendering&) = delete;

    /// Starts recording; a cached object also draws while recording when execute is set.
    void Begin(bool execute);
    void End();
    /// Opens a new list in place of the old one, unless a recording is open already.
    void StartRecord(bool execute);
    /// Closes the list opened by the matching start; one without a start does nothing.
    void EndRecord();
    /// Draws the list recorded; nothing when there is none.
    void Replay();
    /// Deletes the list.
    void Release();

    std::uint32_t GetList() const { return list_; }
    /// 0 idle, 1 recording, -1 an uncached object between its pairs.
    std::int32_t GetDepth() const { return depth_; }

private:
    static constexpr std::int32_t kUncached = -1;

    std::uint32_t list_ = 0;
    std::int32_t depth_ = 0;
};

} // namespace Tarsk
