#include "screens/kit/AlphaBG.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/kit/DialogParts.h"

namespace {

constexpr const char* kPath = "UI/AlphaBG";

// Over the whole screen, it also keeps the pointer off what lies below.
engine::SceneObject* BuildAlphaBG() {
    engine::RectTransform* root = dialog_parts::Stretch(nullptr, "AlphaBG");
    dialog_parts::Fill(root, {0.02f, 0.03f, 0.07f, 0.72f}, false);
    return root->sceneObject();
}

}  // namespace

void RegisterAlphaBG() {
    if (!engine::Resources::HasTemplate(kPath)) engine::Resources::RegisterTemplate(kPath, BuildAlphaBG);
}
