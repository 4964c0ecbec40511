/*
 * Gathers the live world's renderers into the presenter's draw list, collects a view from each
 * camera and has the presenter draw the list through them. The render step and the screenshot
 * share one drawing path, which records the frame number it drew so that a screenshot can tell
 * whether the current frame is already there.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

RenderSystem::RenderSystem(Display& display) : display_(&display), presenter_(display.backend()) {}

void RenderSystem::OnRender() {
    display_->RefreshScreen();
    // A skipped frame still refreshes the screen values above, but neither draws nor waits.
    if (drawOnDemand_ && !frameRequested_) return;
    // Cleared before drawing, so a request made while this frame is drawn counts for the next
    // step.
    frameRequested_ = false;
    Draw();
    display_->WaitForNextFrame();
}

void RenderSystem::Draw() {
    SubmitWorld(presenter_.drawList());
    std::vector<RenderView> views;
    for (const Camera* camera : Camera::allCameras()) views.push_back(camera->View());
    presenter_.RenderFrame(std::move(views));
    ++framesDrawn_;
    lastDrawnFrame_ = Time::frameCount();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    if (drawOnDemand_ && lastDrawnFrame_ != Time::frameCount()) Draw();
    return presenter_.SaveScreenshot(path);
}

void RenderSystem::SubmitWorld(DrawList& list) {
    World* world = World::Live();
    if (!world) return;
    std::uint32_t hierarchy = 0;
    // Objects created by a renderer's Submit wait for the next frame: the walk is over a snapshot.
    std::vector<SceneObject*> roots;
    for (const auto& object : world->objects()) {
        if (!object->IsDestroyed() && object->activeInHierarchy() && !object->transform()->parent()) {
            roots.push_back(object.get());
        }
    }
    for (SceneObject* root : roots) {
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
            if (!renderer->enabled() || renderer->IsDestroyed()) continue;
            // The counter moves on only for submitted renderers, so no two keys of a frame are
            // equal and ties in layer and order fall back to hierarchy order.
            const SortKey key{SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder(),
                              hierarchy++};
            renderer->Submit(list, key);
        }
    }
}

}  // namespace engine
