/*
 * Logs a line for each pool and stack hook, turning the type-erased show arguments into text by
 * testing them against a fixed set of types. It holds no state of its own.
 */
#include "ui/stack/MsgTest.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "foundation/json/NumberText.h"

namespace ui {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// The text form of a shown value of the kinds screens are shown with.
std::string TextOf(const std::any& value) {
    namespace number_text = foundation::json::number_text;
    // any_cast matches the held type exactly, without conversions, so an int does not answer for a
    // long long, nor a const char* for a string. The pointer form gives null on a mismatch instead
    // of throwing, which lets the tests run in sequence.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return number_text::IntegerText(*number);
    if (const auto* number = std::any_cast<long long>(&value)) return number_text::IntegerText(*number);
    if (const auto* number = std::any_cast<float>(&value)) return number_text::FloatText(*number);
    if (const auto* number = std::any_cast<double>(&value)) return number_text::DoubleText(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return Flag(*flag);
    // A type outside the list shows as its implementation-defined type name, an empty any as no
    // text.
    return value.has_value() ? std::string(value.type().name()) : std::string();
}

}  // namespace

void MsgTest::OnUISpawned() { engine::Debug::Log(sceneObject()->ToString() + " OnUISpawned"); }

void MsgTest::OnUIDespawn() { engine::Debug::Log(sceneObject()->ToString() + " OnUIDespawn"); }

void MsgTest::OnUIShow(const ShowArgs& args) {
    std::string line = sceneObject()->ToString() + " OnUIShow : ";
    // Texts are joined without separators: the string "a" followed by true is logged as aTrue.
    for (const std::any& arg : args) line += TextOf(arg);
    engine::Debug::Log(line);
}

void MsgTest::OnUIClose() { engine::Debug::Log(sceneObject()->ToString() + " OnUIClose"); }

void MsgTest::OnUIPause(bool cover) { engine::Debug::Log(sceneObject()->ToString() + " OnUIPause " + Flag(cover)); }

void MsgTest::OnUIResume(bool fromCover) {
    engine::Debug::Log(sceneObject()->ToString() + " OnUIResume" + Flag(fromCover));
}

}  // namespace ui
