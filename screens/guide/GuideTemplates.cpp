#include "screens/guide/Guides.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LString.h"
#include "game/run/GuideCalls.h"
#include "screens/guide/BeginnerGuid1Dialog.h"
#include "screens/guide/BeginnerGuid2Dialog.h"
#include "screens/guide/BeginnerGuid3Dialog.h"
#include "screens/kit/DialogParts.h"

namespace {

using namespace dialog_parts;
using engine::RectTransform;
using framework::localization::LString;

// A hint in a rounded band at `y`; it catches no pointer.
void Hint(RectTransform* root, std::string_view key, float y) {
    RectTransform* band = Box(root, "hint", {0, y}, {960, 150});
    Fill(band, kPanel)->SetRaycastTarget(false);
    KeyLabel(Stretch(band, "Text"), key, 52, kGold);
}

// The guide of the main menu lets every tap through to the level grid.
engine::SceneObject* BuildGuide1() {
    RectTransform* root = Stretch(nullptr, "BeginnerGuid1Dialog");
    root->sceneObject()->AddComponent<BeginnerGuid1Dialog>();
    Fill(root, {0, 0, 0, 0.35f}, false)->SetRaycastTarget(false);
    Hint(root, LString::Click_Enter_Level, -540);
    return root->sceneObject();
}

// A guide of the play scene: a shade over the whole screen that receives the tap.
template <class Guide>
engine::SceneObject* BuildPlayGuide(const char* name, std::string_view key) {
    RectTransform* root = Stretch(nullptr, name);
    Fill(root, {0, 0, 0, 0.45f}, false);
    root->sceneObject()->AddComponent<Guide>();
    Hint(root, key, 200);
    return root->sceneObject();
}

}  // namespace

void RegisterGuides() {
    engine::Resources::RegisterTemplate(BeginnerGuid1Dialog::kPath, BuildGuide1);
    engine::Resources::RegisterTemplate(BeginnerGuid2Dialog::kPath, [] {
        return BuildPlayGuide<BeginnerGuid2Dialog>("BeginnerGuid2Dialog", LString::BeginnerGuid2Dialog_Tip);
    });
    engine::Resources::RegisterTemplate(BeginnerGuid3Dialog::kPath, [] {
        return BuildPlayGuide<BeginnerGuid3Dialog>("BeginnerGuid3Dialog", LString::Up_Finger_Fire);
    });
    Game::GuideCalls::BeginnerGuide2Dialog = BeginnerGuid2Dialog::Show;
}
