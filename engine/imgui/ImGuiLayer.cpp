/*
 * Runs the live world's panels inside a private ImGui context and turns the result into vertices,
 * indices and clipped batches for the render backend. BuildOverlay does a whole frame in a fixed
 * order: input, NewFrame, panels, Render, then a copy of the draw data. DrawOverlay reads only
 * that copy, so it needs no current ImGui context. The context that was current before is put back
 * after construction and after each build.
 */
#include "engine/imgui/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/imgui/IGuiPanel.h"
#include "engine/imgui/ImGuiText.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kFontPixels = 16;

// Editing keys, by ImGui's key slot and the engine key that presses it.
struct KeySlot {
    ImGuiKey_ slot;
    KeyCode key;
};
// The constructor maps these keys and FeedInput reports them from the same table, so a new row is
// enough to add a key.
constexpr KeySlot kKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},           {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow}, {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow}, {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},           {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
};

// ImGui packs colours as 0xAABBGGRR.
Vertex ToVertex(const ImDrawVert& v) {
    // Each cast keeps the low byte of the shifted colour: 0xFF3366CC gives red 0xCC, green 0x66,
    // blue 0x33 and alpha 0xFF.
    return {v.pos.x,
            v.pos.y,
            static_cast<std::uint8_t>(v.col),
            static_cast<std::uint8_t>(v.col >> 8),
            static_cast<std::uint8_t>(v.col >> 16),
            static_cast<std::uint8_t>(v.col >> 24),
            v.uv.x,
            v.uv.y};
}

}  // namespace

ImGuiLayer::ImGuiLayer(RenderSystem& render) : render_(&render) {
    // CreateContext makes the new context current when there was none, so the earlier one,
    // possibly null, is noted first.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // panels keep no layout file
    io.LogFilename = nullptr;
    // KeyMap holds an index into KeysDown for each slot. The index is the engine's key code, and
    // FeedInput must write at the same one.
    for (const KeySlot& k : kKeys) io.KeyMap[k.slot] = static_cast<int>(k.key);
    // The engine's default font, which covers Chinese, so panels can label in either script.
    if (const std::shared_ptr<Font> font = Font::Default()) {
        ImFontConfig config;
        config.OversampleH = 1;
        io.Fonts->AddFontFromFileTTF(font->path().c_str(), kFontPixels, &config,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    // The atlas needs at least one font, so ImGui's built-in one steps in when none was added
    // above.
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This builds the atlas from the fonts added so far, so it has to follow them. The pixels
    // belong to the atlas and are not freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    font_ = Texture::FromPixels(width, height,
                                std::span<const std::uint8_t>(pixels, static_cast<std::size_t>(width) * height * 4),
                                "ImGui font");
    io.Fonts->SetTexID(font_.get());
    ImGui::SetCurrentContext(previous);
    render_->presenter().AddOverlay(*this);
}

ImGuiLayer::~ImGuiLayer() {
    // Unregistering comes first, so the presenter no longer refers to the layer while its context
    // is torn down.
    render_->presenter().RemoveOverlay(*this);
    if (textInputOn_) ImGuiText::Stop();
    if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::BuildOverlay(int width, int height) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    FeedInput(width, height);
    ImGui::NewFrame();
    RunPanels();
    ImGui::Render();
    KeepDrawData();
    ImGui::SetCurrentContext(previous);
}

void ImGuiLayer::FeedInput(int width, int height) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    // ImGui expects a time step above zero, so a delta of 0 becomes 0.0001 seconds.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    const Vector3 mouse = Input::mousePosition();
    // With a height of 600, a pointer 50 pixels above the bottom lands at 550 from the top.
    io.MousePos = ImVec2(mouse.x, static_cast<float>(height) - mouse.y);  // Input counts from the bottom
    for (int button = 0; button < 3; ++button) io.MouseDown[button] = Input::GetMouseButton(button);
    for (const KeySlot& k : kKeys) io.KeysDown[static_cast<int>(k.key)] = Input::GetKey(k.key);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);

    // NewFrame has not run yet, so the flag is what the previous frame left. Start and Stop are
    // called only when it changes.
    if (io.WantTextInput != textInputOn_) {
        textInputOn_ = io.WantTextInput;
        if (textInputOn_) {
            ImGuiText::Start();
        } else {
            ImGuiText::Stop();
        }
    }
    // typed_ may already hold text from SubmitText; the window's text goes after it, and both
    // reach ImGui together.
    if (textInputOn_) typed_ += ImGuiText::Take();
    if (!typed_.empty()) io.AddInputCharactersUTF8(typed_.c_str());
    typed_.clear();
}

// Panels are visited over a snapshot of the roots; one created by a panel waits for the next frame.
void ImGuiLayer::RunPanels() {
    World* world = World::Live();
    if (!world) return;
    std::vector<SceneObject*> roots;
    for (const auto& object : world->objects()) {
        // Only objects without a parent are listed, because the search below covers their
        // descendants; listing a child too would draw its panels twice.
        if (!object->IsDestroyed() && object->activeInHierarchy() && !object->transform()->parent())
            roots.push_back(object.get());
    }
    for (SceneObject* root : roots) {
        // A panel of an earlier root may have destroyed this one since the snapshot.
        if (root->IsDestroyed()) continue;
        for (IGuiPanel* panel : root->GetComponentsInChildren<IGuiPanel>()) {
            const auto* component = dynamic_cast<const Component*>(panel);
            // Checked just before each call, since a panel that ran earlier in this list may have
            // disabled or destroyed this one.
            if (component && (component->IsDestroyed() || !component->isActiveAndEnabled())) continue;
            panel->OnGUI();
        }
    }
}

void ImGuiLayer::KeepDrawData() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // Indices count from the start of their own list, while all lists share one vertex array.
        // If earlier lists left 100 vertices, index 5 with VtxOffset 0 is stored as 105.
        const int base = static_cast<int>(vertices_.size());
        for (const ImDrawVert& v : list->VtxBuffer) vertices_.push_back(ToVertex(v));
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            const PixelRect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                                 static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                 static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.width <= 0 || clip.height <= 0) continue;
            // firstIndex is the size before this command's indices are appended, so the push must
            // come before the loop.
            batches_.push_back({clip, indices_.size(), cmd.ElemCount});
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                indices_.push_back(base + static_cast<int>(cmd.VtxOffset) + list->IdxBuffer[cmd.IdxOffset + i]);
        }
    }
}

void ImGuiLayer::DrawOverlay(RenderBackend& backend) {
    for (const Batch& batch : batches_) {
        DrawBatch draw;
        draw.texture = font_.get();
        draw.clip = batch.clip;
        draw.vertices = vertices_;
        draw.indices = std::span<const int>(indices_).subspan(batch.firstIndex, batch.indexCount);
        backend.Draw(draw);
    }
}

}  // namespace engine
