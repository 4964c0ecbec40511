/*
 * Blends between two colours and writes the result to the targets that Cache picks on first use;
 * reads and writes both go through Cache.
 */
#include "ui/tween/TweenColor.h"

#include "engine/render/Material.h"

namespace ui {

void TweenColor::Cache() {
    if (cached_) return;
    // Set before the search, so the search runs once even if it finds nothing; components added
    // later go unnoticed.
    cached_ = true;
    graphic_ = GetComponent<engine::Graphic>();
    renderer_ = GetComponent<engine::Renderer>();
    if (!graphic_ && !renderer_) graphic_ = GetComponentInChildren<engine::Graphic>(true);
}

engine::Color TweenColor::value() {
    Cache();
    if (graphic_) return graphic_->color();
    if (renderer_) return renderer_->material()->color();
    return engine::Color::Black();
}

void TweenColor::SetValue(engine::Color color) {
    Cache();
    // Both are written when both exist, so the material also takes on colours that started from
    // the graphic's.
    if (graphic_) graphic_->SetColor(color);
    if (renderer_) renderer_->material()->SetColor(color);
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(engine::Color::Lerp(from, to, factor)); }

TweenColor* TweenColor::Begin(engine::SceneObject* go, float duration, engine::Color color) {
    auto* tweener = UITweener::Begin<TweenColor>(go, duration);
    tweener->from = tweener->value();
    tweener->to = color;
    tweener->EndAtOnceWithoutDuration();
    return tweener;
}

}  // namespace ui
