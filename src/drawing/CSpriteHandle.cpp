/** @file CSpriteHandle.cpp The maker of the display's sprites, installed at start-up. */
#include "drawing/CSpriteHandle.h"

#include <utility>

namespace {

// Built on the first call, so a maker can be installed even while other static objects are still
// being constructed.
SpriteMaker& Maker()
{
    static SpriteMaker maker;
    return maker;
}

} // namespace

void SetSpriteMaker(SpriteMaker maker)
{
    Maker() = std::move(maker);
}

std::unique_ptr<CSpriteHandle> MakeSprite(const char* file, CSpriteHandle::Kind kind)
{
    const SpriteMaker& maker = Maker();
    // An empty std::function throws when called, so it is tested first; a null file name reaches
    // the maker as an empty string.
    return maker.fromFile ? maker.fromFile(kind, file != nullptr ? file : "") : nullptr;
}

std::unique_ptr<CSpriteHandle> MakeBlankSprite(std::int32_t width, std::int32_t height, std::int32_t bits,
                                               CSpriteHandle::Kind kind)
{
    const SpriteMaker& maker = Maker();
    return maker.blank ? maker.blank(kind, width, height, bits) : nullptr;
}
