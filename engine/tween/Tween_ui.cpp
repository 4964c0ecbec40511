#include <memory>

#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::shared_ptr<Tween> Tween::AnchoredMove(RectTransform& rect, Vector2 to, float seconds) {
    RectTransform* target = &rect;
    auto from = std::make_shared<Vector2>();
    return PropertyTween::Launch(
        seconds, [target, from] { *from = target->anchoredPosition(); },
        [target, from, to](float t) { target->SetAnchoredPosition(Vector2::LerpUnclamped(*from, to, t)); },
        target);
}

std::shared_ptr<Tween> Tween::ColorOf(Graphic& graphic, Color to, float seconds) {
    Graphic* target = &graphic;
    auto from = std::make_shared<Color>();
    return PropertyTween::Launch(
        seconds, [target, from] { *from = target->color(); },
        [target, from, to](float t) { target->SetColor(Color::LerpUnclamped(*from, to, t)); }, target);
}

std::shared_ptr<Tween> Tween::Fade(Graphic& graphic, float alpha, float seconds) {
    Graphic* target = &graphic;
    auto from = std::make_shared<float>();
    return PropertyTween::Launch(
        seconds, [target, from] { *from = target->color().a; },
        [target, from, alpha](float t) {
            Color color = target->color();
            color.a = Mathf::LerpUnclamped(*from, alpha, t);
            target->SetColor(color);
        },
        target);
}

std::shared_ptr<Tween> Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
    CanvasGroup* target = &group;
    auto from = std::make_shared<float>();
    return PropertyTween::Launch(
        seconds, [target, from] { *from = target->alpha(); },
        [target, from, alpha](float t) { target->SetAlpha(Mathf::LerpUnclamped(*from, alpha, t)); }, target);
}

std::shared_ptr<Tween> Tween::Fill(Image& image, float amount, float seconds) {
    Image* target = &image;
    auto from = std::make_shared<float>();
    return PropertyTween::Launch(
        seconds, [target, from] { *from = target->fillAmount(); },
        [target, from, amount](float t) { target->SetFillAmount(Mathf::LerpUnclamped(*from, amount, t)); },
        target);
}

}  // namespace engine
