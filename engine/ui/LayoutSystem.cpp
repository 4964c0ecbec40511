/*
 * Ties the canvas update to the engine's layout step through a single system, found or made on
 * demand.
 */
#include "engine/ui/LayoutSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

LayoutSystem& LayoutSystem::Ensure() {
    Engine& engine = Engine::Current();
    if (LayoutSystem* found = engine.Find<LayoutSystem>()) return *found;
    return engine.Emplace<LayoutSystem>();
}

void LayoutSystem::OnLayout() { Canvas::ForceUpdateCanvases(); }

}  // namespace engine
