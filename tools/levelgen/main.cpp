// Writes the level files "Levels/1" to "Levels/439" under a resources folder:
//   levelgen assets/Resources
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/levelgen/LevelGenerator.h"

// Returns 2 for wrong usage, 1 for a failed folder or file, and 0 once all levels are written. A
// failure stops the run, and files already written stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: levelgen <resources folder>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Levels";
    std::error_code error;
    // A folder that already exists is not an error, so the tool can be run again over its own
    // output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "levelgen: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    for (int number = levelgen::FirstLevel; number <= levelgen::LastLevel; ++number) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        const std::filesystem::path file = folder / (std::string(digits, end) + ".txt");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << levelgen::LevelText(levelgen::GenerateLevel(number));
        // Flushing brings out errors still held back by buffering; a failed open is caught here
        // too.
        if (!out.flush()) {
            std::cerr << "levelgen: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
