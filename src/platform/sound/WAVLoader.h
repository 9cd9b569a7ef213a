/** @file WAVLoader.h The one reader of RIFF/WAVE files: the PCM format of a sample and its data. */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

/// A WAVE file of the data folder, parsed on construction. Only plain PCM of one or two
/// channels at 8 or 16 bits is accepted; anything else leaves the loader invalid.
class WAVLoader {
public:
    /// Opens the game path for reading and parses it; keepOpen false closes it again.
    WAVLoader(const char* path, bool keepOpen);
    ~WAVLoader();

    WAVLoader(const WAVLoader&) = delete;
    WAVLoader& operator=(const WAVLoader&) = delete;

    /// Opens the file again by its path when it is not open.
    bool Open();
    void Close();

    /// Copies size bytes of the data from offset on into the destination, 16-bit samples
    /// in this machine's order. False past the data's end or on a failed seek or read.
    bool ReadData(void* destination, std::uint32_t offset, std::uint32_t size);

    bool IsValid() const { return valid_; }
    bool IsOpen() const { return mFilePtr != nullptr; }
    std::uint32_t GetDataSize() const { return dataSize_; }
    std::uint16_t GetBitsPerSample() const { return bitsPerSample_; }
    std::uint16_t GetChannels() const { return channels_; }
    std::uint32_t GetSampleRate() const { return sampleRate_; }

private:
    bool Parse();
    bool ReadFormat(std::uint32_t size);

    bool valid_ = false;
    std::string path_;
    std::FILE* mFilePtr = nullptr;
    std::uint32_t dataOffset_ = 0;
    std::uint32_t dataSize_ = 0;
    std::uint16_t bitsPerSample_ = 0;
    std::uint16_t channels_ = 0;
    std::uint32_t sampleRate_ = 0;
};
