#include "foundation/base/ShowFPS.h"

#include <imgui.h>

#include <charconv>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace foundation {

void ShowFPS::Update() {
    ++frames;
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}

ShowFPS::FpsLabel ShowFPS::Label() const {
    const auto height = static_cast<float>(engine::Screen::height());
    const float scale = height / 640.0f;
    char figure[32];
    auto [end, error] = std::to_chars(figure, figure + sizeof figure, fps, std::chars_format::fixed, 2);
    (void)error;
    return {.text = "fps " + std::string(figure, end),
            .fontSize = static_cast<int>(scale * static_cast<float>(fontSize)),
            .rect = {100 * scale, height - 100, 100 * scale, 20 * scale},
            .color = fps < 30 ? engine::Color::Red() : engine::Color::Green()};
}

void ShowFPS::OnGUI() {
    const FpsLabel label = Label();
    const auto colour = ImGui::ColorConvertFloat4ToU32(ImVec4(label.color.r, label.color.g, label.color.b, label.color.a));
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->PushClipRect(ImVec2(label.rect.x, label.rect.y),
                       ImVec2(label.rect.x + label.rect.width, label.rect.y + label.rect.height), true);
    draw->AddText(nullptr, static_cast<float>(label.fontSize), ImVec2(label.rect.x, label.rect.y), colour,
                  label.text.c_str());
    draw->PopClipRect();
}

}  // namespace foundation
