#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ui {

// Greys UI graphics out with one shared grey material (locked buttons, disabled items).
class UIGrey {
public:
    // Makes the shared grey material of "UI/Default-Grey"; logs an error when that effect is
    // missing (greying then leaves graphics as they are). Runs once; later calls do nothing.
    static void Init();
    // Grey: the shared grey material; else `originMaterial` (none: the graphic's default).
    static void SetGreyMaterail(engine::Graphic& graphic, bool grey,
                                std::shared_ptr<engine::Material> originMaterial = nullptr);
    [[nodiscard]] static bool IsGrey(const engine::Graphic& graphic);
    // The button reacts only when `enable`; every image at or under it that is active is greyed
    // when not `enable` and gets its default material back when `enable`. A `labelColor` is
    // given to the texts at or under it.
    static void SetBtnDisableGrey(engine::Selectable& button, bool enable,
                                  std::optional<engine::Color> labelColor = std::nullopt);

    static inline std::shared_ptr<engine::Material> UI_Default_Grey_Mat;
};

}  // namespace ui
