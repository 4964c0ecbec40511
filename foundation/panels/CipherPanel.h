#pragma once

#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/imgui/IGuiPanel.h"

namespace foundation {

// Base of the cipher test panels: a window with the text to encipher, the cipher text and the
// deciphered text, and the buttons "Encry" and "Decry". A run's time and its cipher text go to
// the log; a deciphered value only ever shows in the panel's own field, never in the log.
class CipherPanel : public engine::Behaviour, public engine::IGuiPanel {
public:
    void OnGUI() override;

    // Enciphers toEncry into toDecry, logging the time taken and the result.
    void Encry();
    // Deciphers toDecry into `decrypted`, logging the time taken (or why it failed).
    void Decry();

    std::string toEncry;    // the text to encipher
    std::string toDecry;    // the text to decipher
    std::string decrypted;  // the last deciphered text, shown in the panel only

protected:
    CipherPanel() = default;
    CipherPanel(const CipherPanel& other) = default;

    // The panel's title and log prefix ("AESTest").
    [[nodiscard]] virtual const char* Title() const = 0;
    // Where the window first opens, pixels from the top of the screen (the panels stack).
    [[nodiscard]] virtual float Top() const = 0;
    // Fields of the kind's own above the texts (the DES key and IV).
    virtual void DrawSettings() {}
    // The cipher text of `text`; throws SecurityError.
    [[nodiscard]] virtual std::string Encipher(const std::string& text) = 0;
    // The plain text of `text`; throws SecurityError.
    [[nodiscard]] virtual std::string Decipher(const std::string& text) = 0;
    // After a successful Decry (the AES panel checks the text is a JSON object).
    virtual void AfterDecry() {}
};

}  // namespace foundation
