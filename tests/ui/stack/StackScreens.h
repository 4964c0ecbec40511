#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIMod.h"

namespace stack_test {

using HookLog = std::vector<std::string>;

// Writes "name:Hook" for every pool and stack hook; Resume also says whether its object was
// active by then ("A:Resume(true) active").
class Recorder final : public ui::UIBehaviour {
public:
    explicit Recorder(HookLog* log) : log_(log) {}
    Recorder(const Recorder& other) = default;

    void OnUISpawned() override { Write("Spawned"); }
    void OnUIShow(const ui::ShowArgs& args) override { Write("Show(" + std::to_string(args.size()) + ")"); }
    void OnUIResume(bool fromCover) override {
        Write(std::string("Resume(") + (fromCover ? "true" : "false") + ")" +
              (sceneObject()->activeInHierarchy() ? " active" : " inactive"));
    }
    void OnUIDespawn() override { Write("Despawn"); }
    void OnUIClose() override { Write("Close"); }
    void OnUIPause(bool cover) override { Write(std::string("Pause(") + (cover ? "true" : "false") + ")"); }

private:
    void Write(const std::string& hook) { log_->push_back(sceneObject()->name() + ":" + hook); }
    HookLog* log_;
};

// A layer type of the tests' own.
class TestLayer final : public ui::UIMod<TestLayer> {
public:
    TestLayer() = default;
    TestLayer(const TestLayer& other) = default;
};

// Registers a screen template at path: a UI rectangle named `name` with a Recorder.
inline void RegisterRecording(const std::string& path, const std::string& name, HookLog* log) {
    engine::Resources::RegisterTemplate(path, [name, log] {
        engine::SceneObject* screen = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        screen->AddComponent<Recorder>(log);
        return screen;
    });
}

// The template of RegisterRecording, loaded.
inline const engine::SceneObject* RecordingTemplate(const std::string& name, HookLog* log) {
    RegisterRecording("StackTest/" + name, name, log);
    return engine::Resources::LoadTemplate("StackTest/" + name);
}

// A stack of type Stack on a root canvas of sorting order baseOrder over a new camera.
template <class Stack>
Stack* MakeStack(int baseOrder) {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Stack");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(baseOrder);
    return root->AddComponent<Stack>();
}

}  // namespace stack_test
