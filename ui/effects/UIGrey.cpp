/*
 * Swaps materials on graphics, with one lazily made material standing for the grey state. That
 * state is stored nowhere else: a graphic counts as grey when it holds this very material.
 */
#include "ui/effects/UIGrey.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

void UIGrey::Init() {
    if (UI_Default_Grey_Mat) return;
    const engine::Shader* shader = engine::Shader::Find("UI/Default-Grey");
    if (!shader) {
        engine::Debug::LogError("没有找到UI/Default-Grey，你是否移除了它?");
        UI_Default_Grey_Mat = std::make_shared<engine::Material>(engine::Shader::Default(), "UI/Default-Grey");
        return;
    }
    UI_Default_Grey_Mat = std::make_shared<engine::Material>(*shader, "UI/Default-Grey");
}

void UIGrey::SetGreyMaterail(engine::Graphic& graphic, bool grey, std::shared_ptr<engine::Material> originMaterial) {
    Init();
    graphic.SetMaterial(grey ? UI_Default_Grey_Mat : std::move(originMaterial));
}

bool UIGrey::IsGrey(const engine::Graphic& graphic) {
    // The first test matters before Init, when a graphic without a material would otherwise equal
    // the null pointer.
    return UI_Default_Grey_Mat && graphic.material() == UI_Default_Grey_Mat;
}

void UIGrey::SetBtnDisableGrey(engine::Selectable& button, bool enable, std::optional<engine::Color> labelColor) {
    button.SetInteractable(enable);
    for (engine::Image* image : button.sceneObject()->GetComponentsInChildren<engine::Image>())
        SetGreyMaterail(*image, !enable);
    // Without a colour the labels keep theirs; enabling the button again does not bring an earlier
    // label colour back.
    if (!labelColor) return;
    for (engine::Text* label : button.sceneObject()->GetComponentsInChildren<engine::Text>())
        label->SetColor(*labelColor);
}

}  // namespace ui
