#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderOverlay.h"

struct ImGuiContext;

namespace engine {

class RenderSystem;
class Texture;

// The immediate-mode panel layer: a Dear ImGui context whose frame is built once a frame from
// the IGuiPanel components of the live world and drawn over the cameras' views through the engine's
// renderer (as batches of the render backend, so headless screenshots show it too). The pointer
// and the editing keys come from Input; typed text from the window while a panel field wants it,
// or from SubmitText.
//
//   engine::ImGuiLayer panels(render);  // unregisters itself when destroyed
//   object->AddComponent<MyPanel>();    // an IGuiPanel component
class ImGuiLayer final : public RenderOverlay {
public:
    // Registers itself with `render`, which must outlive the layer.
    explicit ImGuiLayer(RenderSystem& render);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void BuildOverlay(int width, int height) override;
    void DrawOverlay(RenderBackend& backend) override;

    // Text typed into the focused panel field at the next frame (UTF-8).
    void SubmitText(const std::string& utf8) { typed_ += utf8; }

private:
    struct Batch {
        PixelRect clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void FeedInput(int width, int height);
    void RunPanels();
    void KeepDrawData();

    RenderSystem* render_;
    ImGuiContext* context_ = nullptr;
    std::shared_ptr<Texture> font_;
    std::string typed_;
    bool textInputOn_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
