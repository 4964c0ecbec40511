#pragma once

#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "screens/menu/ScreenParts.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Builders shared by the dialog templates, in canvas units of the 1080 × 1920 reference.
namespace screens::dialog_parts {

inline constexpr engine::Color kGreen{0.18f, 0.80f, 0.44f, 1};  // go on, play again
inline constexpr engine::Color kBlue{0.26f, 0.55f, 0.96f, 1};   // pay, next
inline constexpr engine::Color kRed{0.91f, 0.30f, 0.36f, 1};    // give up
inline constexpr engine::Color kSlate{0.25f, 0.30f, 0.45f, 1};  // home and quiet choices
inline constexpr engine::Color kCard{0.13f, 0.16f, 0.28f, 1};

// A dialog's root stretched over the screen, named after its template.
engine::RectTransform* DialogRoot(const std::string& name);
// The card in the middle of the screen with its title (a text-table key) over a gold ribbon.
engine::RectTransform* Card(engine::RectTransform* root, engine::Vector2 size, std::string_view titleKey);
// A pill button with a label (a text-table key, or a plain text when `plain`).
engine::Button* PillButton(engine::RectTransform* parent, const std::string& name, const parts::Place& place,
                           engine::Color color, std::string_view label, bool plain = false);
// A round close button in the card's top right corner.
engine::Button* CloseButton(engine::RectTransform* card);
// An icon at the left of a button, its label moved over to make room.
void ButtonIcon(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 at, float size);

// Binds the button at `path` under the dialog's object to one of its operations; a template
// without that button is logged.
template <class Dialog>
void BindClick(Dialog& dialog, const std::string& path, void (Dialog::*action)()) {
    engine::Transform* found = dialog.transform()->Find(path);
    auto* button = found ? found->sceneObject()->template GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Debug::LogError("dialog: no button " + path);
        return;
    }
    const engine::Ref<Dialog> self(&dialog);
    button->AddClickListener([self, action] {
        if (self) (self.Get()->*action)();
    });
}

}  // namespace screens::dialog_parts
