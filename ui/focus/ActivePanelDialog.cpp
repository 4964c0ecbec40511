/*
 * Opens the dialog through the scene's test panel and logs the values that come back in its stack
 * hooks. The same argument list arrives in two forms: OnUIShow picks the first entry by hand,
 * while ReceiveShowArgs passes the list on to the typed OnUIShowArgs.
 */
#include "ui/focus/ActivePanelDialog.h"

#include <any>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIStackTest.h"

void ActivePanelDialog::Show(int score, const std::string& playerName, engine::SceneObject* obj) {
    auto* tester = engine::FindObjectOfType<ui::UIStackTest>();
    if (!tester) {
        engine::Debug::LogError("ActivePanelDialog: no UIStackTest in the scene");
        return;
    }
    // The order int, string, object pointer must match the parameters of OnUIShowArgs.
    tester->Overlay({tester->Black, tester->Dialog}, {score, playerName, obj});
}

void ActivePanelDialog::Awake() {
    // The id is written to the label only and kept nowhere.
    if (auto* label = GetComponentInChildren<engine::Text>(true))
        label->SetText("id:" + std::to_string(engine::Random::Range(0, 100)));
}

void ActivePanelDialog::OnUIShow(const ui::ShowArgs& args) {
    // The pointer form of any_cast yields null for another type instead of throwing, so the log
    // then ends without a score.
    const int* score = args.empty() ? nullptr : std::any_cast<int>(&args.front());
    engine::Debug::Log("对话款出现了,得分是" + (score ? std::to_string(*score) : std::string()));
}

void ActivePanelDialog::ReceiveShowArgs(const ui::ShowArgs& args) {
    ui::CallShowArgs(*this, &ActivePanelDialog::OnUIShowArgs, args);
}

void ActivePanelDialog::OnUIShowArgs(int score, std::string playerName, engine::SceneObject* obj) {
    engine::Debug::LogWarning(" 活动对话框显示了 参数是 " + std::to_string(score) + playerName +
                              (obj ? obj->ToString() : std::string("null")));
}

void ActivePanelDialog::OnUIPause(bool cover) {
    ui::UIBehaviour::OnUIPause(cover);
    engine::Debug::LogWarning(cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}
