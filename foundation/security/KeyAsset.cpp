#include "foundation/security/KeyAsset.h"

#include <optional>

#include "engine/core/TextLines.h"
#include "engine/core/NumberText.h"
#include "foundation/security/KeyAssetLoader.h"

namespace foundation {

SecurityResult<KeyMaterial> ParseKeyAsset(std::string_view text) {
    using Result = SecurityResult<KeyMaterial>;
    std::optional<std::string> key;
    std::optional<std::string> iv;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        std::string_view line = engine::TakeLine(text);
        ++lineNumber;
        if (line.empty()) continue;

        const std::size_t equals = line.find('=');
        const std::string_view name = line.substr(0, equals);
        std::optional<std::string>* field = name == "key" ? &key : name == "iv" ? &iv : nullptr;
        if (equals == std::string_view::npos || field == nullptr) {
            return Result::Failure("line " + engine::number_text::IntegerText(lineNumber) + " is not \"key=...\" or \"iv=...\"");
        }
        if (field->has_value()) return Result::Failure("\"" + std::string(name) + "\" is given twice");
        *field = std::string(line.substr(equals + 1));
    }
    if (!key) return Result::Failure("it has no \"key=\" line");
    if (!iv) return Result::Failure("it has no \"iv=\" line");
    return Result::Success({std::move(*key), std::move(*iv)});
}

SecurityResult<KeyMaterial> LoadKeyAsset(const std::string& name) {
    const std::optional<std::string> text = KeyAssets::Load(name);
    if (!text) return SecurityResult<KeyMaterial>::Failure("key asset \"" + name + "\" not found");
    SecurityResult<KeyMaterial> parsed = ParseKeyAsset(*text);
    if (!parsed.Ok()) parsed.error = "key asset \"" + name + "\" is malformed: " + parsed.error;
    return parsed;
}

std::string AESKey::Key(const std::string& keyName) { return LoadKeyAsset(keyName).ValueOrThrow().key; }
std::string AESKey::IV(const std::string& keyName) { return LoadKeyAsset(keyName).ValueOrThrow().iv; }
std::string DESKey::Key(const std::string& keyName) { return LoadKeyAsset(keyName).ValueOrThrow().key; }
std::string DESKey::IV(const std::string& keyName) { return LoadKeyAsset(keyName).ValueOrThrow().iv; }

}  // namespace foundation
