#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "ui/stack/UIBehaviour.h"

// The demonstration dialog of the screen-stack test panel: it shows a random id and logs the
// stack hooks it hears with the values it was shown with.
class ActivePanelDialog final : public ui::UIBehaviour {
public:
    ActivePanelDialog() = default;
    ActivePanelDialog(const ActivePanelDialog& other) = default;

    // Overlays the test panel's Black and Dialog templates as one group with the three values.
    static void Show(int score, const std::string& playerName, engine::SceneObject* obj);

    void Awake() override;
    void OnUIShow(const ui::ShowArgs& args) override;
    void ReceiveShowArgs(const ui::ShowArgs& args) override;
    void OnUIPause(bool cover) override;
    void OnUIShowArgs(int score, std::string playerName, engine::SceneObject* obj);
};
