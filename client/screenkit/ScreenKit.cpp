#include "client/screenkit/ScreenKit.h"

#include "engine/core/SceneObject.h"
#include "engine/device/QrCode.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/stack/UIModBase.h"
#include "ui/widgets/MenuLayer.h"

namespace screen_kit {

using engine::RectTransform;
using engine::Vector2;

RectTransform* Rect(engine::Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    auto* rect = RectTransform::Of(engine::SceneObject::CreateWith<RectTransform>(name));
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Box(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    return Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

engine::Image* Fill(RectTransform* rect, engine::Color color) {
    auto* image = rect->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* Label(RectTransform* rect, const std::string& text, int size, engine::Color color) {
    auto* label = rect->sceneObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                           Vector2 position, Vector2 size, engine::Color color) {
    RectTransform* rect = Box(parent, name, position, size);
    Fill(rect, color);
    Label(Rect(rect, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), caption, 44, kInk);
    return rect->sceneObject()->AddComponent<engine::Button>();
}

engine::InputField* MakeInput(engine::Transform* parent, const std::string& name, const std::string& hint,
                              Vector2 position, Vector2 size, bool password) {
    RectTransform* rect = Box(parent, name, position, size);
    Fill(rect, kField);
    engine::Text* text = Label(Rect(rect, "Text", {0, 0}, {1, 1}, {0, 0}, {-40, 0}), "", 44, kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* placeholder = Label(Rect(rect, "Placeholder", {0, 0}, {1, 1}, {0, 0}, {-40, 0}), hint, 40, kMuted);
    placeholder->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* field = rect->sceneObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    if (password) field->SetContentType(engine::InputField::ContentType::Password);
    return field;
}

engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& name, const std::string& caption,
                           Vector2 position) {
    RectTransform* rect = Box(parent, name, position, {760, 70});
    RectTransform* box = Rect(rect, "Box", {0, 0.5f}, {0, 0.5f}, {35, 0}, {56, 56});
    Fill(box, kField);
    engine::Image* check = Fill(Box(box, "Check", {0, 0}, {34, 34}), kAccent);
    check->SetRaycastTarget(false);
    engine::Text* text = Label(Rect(rect, "Label", {0, 0}, {1, 1}, {50, 0}, {-100, 0}), caption, 32, kMuted);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(check);
    return toggle;
}

engine::RawImage* MakePicture(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    auto* picture = Box(parent, name, position, size)->sceneObject()->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    return picture;
}

ui::UIModBase* MenuLayer() { return dynamic_cast<ui::UIModBase*>(ui::MenuLayer::Ins()); }

void BackOnMenu() {
    if (ui::UIModBase* layer = MenuLayer()) layer->Back(true);
}

std::shared_ptr<engine::Texture> QrTexture(const std::string& text) {
    const auto image = engine::QrCode::Render(text);
    if (!image) return nullptr;
    return engine::Texture::FromPixels(image->width, image->height, image->pixels);
}

}  // namespace screen_kit
