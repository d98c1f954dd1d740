#pragma once

#include <filesystem>
#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// Writes a mono synth buffer as a file; each returns an error text, empty on success.
class AudioFileWriter {
public:
    // 16-bit PCM WAV.
    static std::string WriteWav(const std::filesystem::path& path, const Synth& synth);
    // Ogg Vorbis (variable bit rate; quality -0.1 .. 1).
    static std::string WriteOgg(const std::filesystem::path& path, const Synth& synth, float quality);
    // MP3 at a constant bit rate in kbit/s.
    static std::string WriteMp3(const std::filesystem::path& path, const Synth& synth, int kilobitsPerSecond);
};

}  // namespace soundgen
