/*
 * Collects rebuilt fonts in a list and, in the late update, marks the texts that use them for
 * rebuilding. Each entry carries a pending flag that is set by a rebuild and cleared once its
 * texts are marked.
 */
#include "ui/effects/UIFontDirty.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ui {

void UIFontDirty::Awake() {
    if (m_Instance && m_Instance.Get() != this) {
        engine::Destroy(sceneObject());
        return;
    }
    m_Instance = this;
}

void UIFontDirty::OnDestroy() {
    // A duplicate destroyed by Awake also gets here and must not clear the live instance.
    if (m_Instance.Origin() == static_cast<const engine::Object*>(this)) m_Instance = nullptr;
}

void UIFontDirty::OnFontTextureRebuilt(const std::shared_ptr<engine::Font>& font) {
    for (FontUpdateNode& node : m_FontUpdateList) {
        // Reusing the entry means several rebuilds within a frame cost one pass over the texts.
        if (node.font() == font) {
            node.Validate();
            return;
        }
    }
    m_FontUpdateList.emplace_back(font);
}

void UIFontDirty::LateUpdate() {
    for (FontUpdateNode& node : m_FontUpdateList) {
        if (!node.NeedUpdate()) continue;
        const std::shared_ptr<engine::Font> font = node.font();
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) {
            if (text->font() == font) text->SetVerticesDirty();
        }
        node.Invalidate();
    }
}

}  // namespace ui
