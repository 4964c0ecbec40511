#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/core/LevelData.h"

// A level, or the reason there is none (a missing or unreadable file). A run that gets no level
// reports the reason and goes back to the menu instead of playing an empty field.
class LevelResult {
public:
    [[nodiscard]] static LevelResult Of(LevelData level) { return LevelResult(std::move(level), {}); }
    [[nodiscard]] static LevelResult Failure(std::string reason) {
        return LevelResult(std::nullopt, std::move(reason));
    }

    [[nodiscard]] bool ok() const { return level_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The level; only when ok().
    [[nodiscard]] const LevelData& level() const { return *level_; }
    // Why there is no level; empty when ok().
    [[nodiscard]] const std::string& reason() const { return reason_; }

private:
    LevelResult(std::optional<LevelData> level, std::string reason)
        : level_(std::move(level)), reason_(std::move(reason)) {}

    std::optional<LevelData> level_;
    std::string reason_;
};
