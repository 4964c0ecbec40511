#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/imgui/IGuiPanel.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace foundation {

// A frame-rate figure for test builds: counts frames on real time and refreshes the figure every
// updateInterval seconds; the panel layer draws Label() (under the development option).
class ShowFPS : public engine::Behaviour, public engine::IGuiPanel {
public:
    // The label: its text, whole-point font size, rectangle (pixels from the top left) and colour.
    struct FpsLabel {
        std::string text;
        int fontSize = 0;
        engine::Rect rect;
        engine::Color color;
    };

    void Update() override;
    void OnGUI() override;
    // Laid out for the current screen height (640 pixels high is scale 1); red below 30 fps.
    [[nodiscard]] FpsLabel Label() const;

    int fontSize = 16;            // points at a screen 640 pixels high
    float updateInterval = 0.1f;  // seconds between refreshes of the figure
    float lastInterval = 0;       // real time of the last refresh
    int frames = 0;               // frames counted since then
    float fps = 0;                // the figure shown
};

}  // namespace foundation
