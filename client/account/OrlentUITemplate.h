#pragma once

namespace engine {
class SceneObject;
}

// Builds the account screen's template "UI/Orlent": a panel with its five pages.
engine::SceneObject* BuildOrlentUITemplate();
