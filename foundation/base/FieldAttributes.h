#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace foundation {

// Editor data attached to fields of other components; nothing reads them at run time.

struct WatchAttr {
    explicit WatchAttr(std::vector<std::string> watched) : ws(std::move(watched)) {}
    std::vector<std::string> ws;
};

struct CheckResourceAttr {
    explicit CheckResourceAttr(std::string resourcePath) : path(std::move(resourcePath)) {}
    std::string skillPath;
    std::string effectPath;
    std::string hudPath;
    std::string heroPath;
    std::string path;
};

struct EnumFlagAttribute {};

struct RenameAttr {
    explicit RenameAttr(std::string name, engine::Color shownColor = engine::Color::White())
        : showName(std::move(name)), color(shownColor) {}
    std::string showName;
    engine::Color color;
};

}  // namespace foundation
