#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Font.h"

namespace ui {

// One font whose glyph texture was rebuilt: pending until its texts were rebuilt.
class FontUpdateNode {
public:
    explicit FontUpdateNode(const std::shared_ptr<engine::Font>& font) : m_FontRebuilt(font) { Validate(); }

    [[nodiscard]] std::shared_ptr<engine::Font> font() const { return m_FontRebuilt.lock(); }
    [[nodiscard]] bool NeedUpdate() const { return m_FontTextureRebuilt && !m_FontRebuilt.expired(); }
    void Validate() { m_FontTextureRebuilt = !m_FontRebuilt.expired(); }
    void Invalidate() { m_FontTextureRebuilt = false; }

private:
    bool m_FontTextureRebuilt = false;
    std::weak_ptr<engine::Font> m_FontRebuilt;
};

// Rebuilds the UI texts of a font after its glyph texture was rebuilt, in the late phase of the
// frame it heard of it. One live instance: a second one destroys its own object.
class UIFontDirty : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The font's glyph texture was rebuilt.
    void OnFontTextureRebuilt(const std::shared_ptr<engine::Font>& font);

    [[nodiscard]] static UIFontDirty* Instance() { return m_Instance.Get(); }

private:
    std::vector<FontUpdateNode> m_FontUpdateList;
    static inline engine::Ref<UIFontDirty> m_Instance;
};

}  // namespace ui
