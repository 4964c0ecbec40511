// bundlewriter OUTPUT FOLDER: writes every file below FOLDER into the asset bundle OUTPUT, under
// its path relative to FOLDER ("UI/MainBoard.json"). Name the bundle after the asset path it
// replaces, with "/" written as "_!_" (UI_!_MainBoard).
#include <cstdio>
#include <filesystem>

#include "engine/net/AssetBundleWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundlewriter OUTPUT FOLDER\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path folder = argv[2];
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "bundlewriter: %s is not a folder\n", folder.c_str());
        return 1;
    }
    engine::AssetBundleWriter writer;
    if (!writer.AddFolder(folder) || !writer.Save(output)) return 1;
    std::printf("%s: %zu files\n", output.c_str(), writer.entryCount());
    return 0;
}
