/** @file CMusicPlayList.cpp The background music. */
#include "platform/sound/CMusicPlayList.h"

#include "data/CFile.h"
#include "platform/shell/StartupSettings.h"
#include "platform/sound/CSimpleSound.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

/// The year of the first list; a century a list after it.
constexpr std::int32_t kFirstCentury = 13;
/// A line of the list names a track only when longer than this.
constexpr std::size_t kShortestLine = 2;
constexpr std::size_t kLineSize = 256;

MusicQuery g_query;
std::unique_ptr<CMusicPlayList> g_playList;

MusicContext Ask()
{
    return g_query ? g_query() : MusicContext{};
}

} // namespace

void SetMusicQuery(MusicQuery query)
{
    g_query = std::move(query);
}

CMusicPlayList::CMusicPlayList(CSimpleSound& sound, std::string folder) : sound_(sound), folder_(std::move(folder))
{
    for (std::vector<std::string>& list : lists_) {
        list = ReadList();
    }
    // Comes after the lists are filled, as it picks from them at once.
    PlayNextTrack();
}

std::vector<std::string> CMusicPlayList::ReadList() const
{
    std::vector<std::string> tracks;
    const std::string path = folder_ + "/music.txt";
    // Without the file the lists stay empty and PlayNextTrack returns without a sound.
    if (!CFile::Exists(path.c_str())) {
        return tracks;
    }
    CFile file(path.c_str());
    char line[kLineSize] = {};
    while (!file.IsEOF() && !file.HasError()) {
        file.ReadLine(line, sizeof(line));
        if (std::strlen(line) > kShortestLine) {
            tracks.emplace_back(line);
        }
    }
    return tracks;
}

void CMusicPlayList::Update()
{
    // This is also true after a track that failed to start, so the next frame tries again with a
    // new draw.
    if (!sound_.IsMusicPlaying()) {
        PlayNextTrack();
    }
}

void CMusicPlayList::PlayNextTrack()
{
    if (Tarsk::RunningStartupSettings().musicOff) {
        return;
    }
    const MusicContext context = Ask();
    // 1452 gives 14 - 13 = 1. The clamp below sends 1250, which gives -1, to list 0 and 1850,
    // which gives 5, to list 4; without a year list 0 is used.
    const std::int32_t century = context.year ? *context.year / 100 - kFirstCentury : 0;
    const std::vector<std::string>& list =
        lists_[static_cast<std::size_t>(std::clamp(century, 0, static_cast<std::int32_t>(kLists) - 1))];
    if (list.empty()) {
        return;
    }
    // The draw is made even when the first pick overrides it. firstPick_ is cleared only here,
    // past the empty-list check, so it waits for a list that has tracks.
    std::size_t pick = generator_() % list.size();
    if (firstPick_) {
        pick = 0;
        firstPick_ = false;
    }
    const std::string track = folder_ + "/" + list[pick] + ".mp3";
    sound_.PlayMusic(track.c_str());
    // Has to follow PlayMusic, because SetMusicVolume does nothing while no music is loaded.
    sound_.SetMusicVolume(context.volume);
}

void CreateMusicPlayList(const std::string& folder)
{
    // The play list holds a reference to the sound object, so it must be destroyed before that
    // object is deleted or created anew.
    g_playList.reset();
    if (CSimpleSound* sound = GetSound()) {
        g_playList = std::make_unique<CMusicPlayList>(*sound, folder);
    }
}

void DestroyMusicPlayList()
{
    g_playList.reset();
}

CMusicPlayList* GetMusicPlayList()
{
    return g_playList.get();
}

void UpdateMusic()
{
    if (g_playList != nullptr) {
        g_playList->Update();
    }
}

void SetMusicVolumeLevel(std::uint32_t volume)
{
    if (CSimpleSound* sound = GetSound()) {
        sound->SetMusicVolume(volume);
    }
}
