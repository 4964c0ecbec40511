#pragma once

#include <cstdint>

// The four kinds of run.
enum class GameType : std::int32_t {
    Classic = 0,  // endless random rows, scored by the turns survived
    Level = 1,    // a numbered level read from its level file, one to three stars
    Hundred = 2,  // a chain of levels 401 to 439, each to be cleared with one volley
    Gravity = 3,  // balls fall under gravity, rows rise from below
};
