#pragma once

#include "engine/core/Behaviour.h"

// Keeps the kept menu canvas on its object facing the main camera of whichever scene is loaded
// (each scene brings its own camera; between two, the canvas waits for the next).
class MenuCanvasCamera final : public engine::Behaviour {
public:
    void Awake() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
