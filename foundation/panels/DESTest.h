#pragma once

#include <string>

#include "foundation/panels/CipherPanel.h"

namespace foundation {

// The DES test panel: enciphers and deciphers with the key and IV typed into it (8 ASCII
// characters each), which its fields mask.
class DESTest : public CipherPanel {
public:
    std::string key;
    std::string iv;

protected:
    [[nodiscard]] float Top() const override { return 220; }
    [[nodiscard]] const char* Title() const override { return "DESTest"; }
    void DrawSettings() override;
    [[nodiscard]] std::string Encipher(const std::string& text) override;
    [[nodiscard]] std::string Decipher(const std::string& text) override;
};

}  // namespace foundation
