// Synthesises the sound effects and the music tracks as "Audio/<name>.wav" under a resources folder:
//   soundgen assets/Resources
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "tools/soundgen/Music.h"
#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/WavWriter.h"

// Exits with 2 on a wrong argument count, 1 when the folder or a file fails, and 0 on success. The
// first failed file ends the run, and clips written before it stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen <resources folder>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Audio";
    std::error_code error;
    // A folder that already exists is not an error, so the tool can run again over its own output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "soundgen: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    std::vector<soundgen::Sound> sounds = soundgen::Sounds();
    for (soundgen::Sound& track : soundgen::MusicTracks()) sounds.push_back(std::move(track));
    for (const soundgen::Sound& sound : sounds) {
        const std::filesystem::path file = folder / (sound.name + ".wav");
        const std::string bytes = soundgen::EncodeWav(sound.samples);
        // Without binary mode, Windows would expand each 0x0A byte in the samples into two bytes.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing forces buffered bytes out, so a full disk shows up here and not unnoticed in
        // the destructor.
        if (!out.flush()) {
            std::cerr << "soundgen: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
