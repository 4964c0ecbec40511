#include "foundation/panels/DESTest.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "foundation/security/DESUtil.h"

namespace foundation {

void DESTest::DrawSettings() {
    ImGui::InputText("key", &key, ImGuiInputTextFlags_Password);
    ImGui::InputText("iv", &iv, ImGuiInputTextFlags_Password);
}

std::string DESTest::Encipher(const std::string& text) { return DESUtil::Encrypt(text, key, iv); }

std::string DESTest::Decipher(const std::string& text) { return DESUtil::Decrypt(text, key, iv); }

}  // namespace foundation
