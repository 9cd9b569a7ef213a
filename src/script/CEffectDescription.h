/** @file CEffectDescription.h The text that effects describe themselves into, cut at its end. */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A description buffer of a fixed size: the effects of an event append their texts
/// one after another, and whatever would pass the end is cut, so a long list of
/// effects (or a long translated text) never writes beyond it.
class CEffectDescription {
public:
    /// The buffers of an event's descriptions: 8192 characters with the closing NUL.
    static constexpr std::size_t kDefaultSize = 8192;

    /// Holds at most size - 1 characters, as a text field of that size would.
    explicit CEffectDescription(std::size_t size = kDefaultSize);

    /// Appends what of the text fits.
    void Append(std::string_view text);
    void Clear() { text_.clear(); }

    const std::string& GetText() const { return text_; }
    std::size_t GetLength() const { return text_.size(); }
    std::size_t GetCapacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::string text_;
};
