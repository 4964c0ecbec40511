#include "foundation/panels/AESTest.h"

#include "engine/core/Debug.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonException.h"
#include "foundation/security/AESUtil.h"

namespace foundation {

std::string AESTest::Encipher(const std::string& text) { return AESUtil::DefaultEncrypt(text); }

std::string AESTest::Decipher(const std::string& text) { return AESUtil::DefaultDecrypt(text); }

void AESTest::AfterDecry() {
    try {
        if (!json::JObject::Parse(decrypted)) engine::Debug::LogWarning("AESTest Decry: the text is not a JSON object");
    } catch (const json::JsonException&) {
        engine::Debug::LogWarning("AESTest Decry: the text is not JSON");
    }
}

}  // namespace foundation
