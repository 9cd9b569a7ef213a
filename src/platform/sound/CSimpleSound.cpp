/** @file CSimpleSound.cpp The run's sample player. */
#include "platform/sound/CSimpleSound.h"

#include <memory>

namespace {

std::unique_ptr<CSimpleSound> g_sound;

} // namespace

void CSimpleSound::Load(std::int32_t id, const char* path, int)
{
    loaded_.push_back(Sample{id, path});
}

CSimpleSound* GetSound()
{
    return g_sound.get();
}

CSimpleSound* CreateSound()
{
    g_sound = std::make_unique<CSimpleSound>();
    return g_sound.get();
}

void DeleteSound()
{
    g_sound.reset();
}
