#include "foundation/panels/CipherPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <exception>

#include "engine/core/Debug.h"

namespace foundation {
namespace {

using Clock = std::chrono::steady_clock;

std::string Milliseconds(Clock::time_point since) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

}  // namespace

void CipherPanel::OnGUI() {
    ImGui::PushID(this);
    ImGui::SetNextWindowPos(ImVec2(20, Top()), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 0), ImGuiCond_FirstUseEver);
    ImGui::Begin(Title());
    DrawSettings();
    ImGui::InputText("toEncry", &toEncry);
    ImGui::InputText("toDecry", &toDecry);
    ImGui::InputText("decrypted", &decrypted, ImGuiInputTextFlags_ReadOnly);
    if (ImGui::Button("Encry")) Encry();
    ImGui::SameLine();
    if (ImGui::Button("Decry")) Decry();
    ImGui::End();
    ImGui::PopID();
}

void CipherPanel::Encry() {
    const Clock::time_point start = Clock::now();
    try {
        toDecry = Encipher(toEncry);
        engine::Debug::Log(std::string(Title()) + " Encry: " + Milliseconds(start) + " ms, " + toDecry);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(Title()) + " Encry failed: " + error.what());
    }
}

void CipherPanel::Decry() {
    const Clock::time_point start = Clock::now();
    try {
        decrypted = Decipher(toDecry);
        engine::Debug::Log(std::string(Title()) + " Decry: " + Milliseconds(start) + " ms");
        AfterDecry();
    } catch (const std::exception& error) {
        decrypted.clear();
        engine::Debug::LogError(std::string(Title()) + " Decry failed: " + error.what());
    }
}

}  // namespace foundation
