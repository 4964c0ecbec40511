#pragma once

#include <string>

#include "engine/core/Component.h"

namespace framework::localization {

// Sets the text widget of its object to the text of Key, once, when it wakes (the table as it is
// then). Without a widget or with an empty Key nothing happens.
class TextHelper final : public engine::Component {
public:
    std::string Key;

    TextHelper() = default;
    TextHelper(const TextHelper& other) = default;

    void Awake() override;
};

}  // namespace framework::localization
