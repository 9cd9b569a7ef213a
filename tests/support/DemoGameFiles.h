/** @file DemoGameFiles.h The files of the demo data that a game of its scenarios reads beyond the start-up tables, copied into a test's own data folder. */
#pragma once

#include <filesystem>
#include <initializer_list>

/// Copies the demo scenarios, the dynasties and every event file that db\events.txt
/// lists, then any further files named, from the built demo data folder into `root`.
inline void CopyDemoGameFiles(const std::filesystem::path& root, std::initializer_list<const char*> more = {})
{
    const auto copy = [&root](const char* file) {
        std::filesystem::create_directories((root / file).parent_path());
        std::filesystem::copy_file(std::filesystem::path(BRANNOCH_DEMO_DATA) / file, root / file);
    };
    for (const char* file : {"scenarios/demo.tqg", "scenarios/small.tqg", "db/dynasties.txt", "db/events.txt",
                             "db/events/characters.txt", "db/events/provinces.txt", "db/events/borders.txt",
                             "db/events/meetings.txt", "db/events/realm.txt", "db/events/life.txt"}) {
        copy(file);
    }
    for (const char* file : more) {
        copy(file);
    }
}
