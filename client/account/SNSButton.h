#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

enum class SNSType { Facebook = 0, Google = 1 };

// A button that connects a social network through the host. Once connected (a flag kept in the
// encrypted preferences) its icon is grey and takes no more clicks. Needs a Button beside it.
class SNSButton final : public engine::Behaviour {
public:
    SNSButton() = default;
    SNSButton(const SNSButton& other) = default;

    SNSType type = SNSType::Facebook;

    // "SNS_Facebook" or "SNS_Google".
    [[nodiscard]] std::string StateKey() const;

    // Takes its image and shows the stored state; wires the click.
    void Start() override;
    // Grey and not clickable when connected.
    void SetIconState(bool state);
    void OnClick();

private:
    engine::Ref<engine::Image> _icon;
};
