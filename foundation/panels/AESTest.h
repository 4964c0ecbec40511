#pragma once

#include "foundation/panels/CipherPanel.h"

namespace foundation {

// The AES test panel: enciphers and deciphers with the default AES key and IV, and checks that
// a deciphered text is a JSON object.
class AESTest : public CipherPanel {
protected:
    [[nodiscard]] float Top() const override { return 20; }
    [[nodiscard]] const char* Title() const override { return "AESTest"; }
    [[nodiscard]] std::string Encipher(const std::string& text) override;
    [[nodiscard]] std::string Decipher(const std::string& text) override;
    void AfterDecry() override;
};

}  // namespace foundation
