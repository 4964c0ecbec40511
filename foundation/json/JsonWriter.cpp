/*
 * Turns a sequence of calls into JSON text while a stack of contexts records where the writer
 * stands. A call goes through DoValidation, which counts the entry and checks that it fits, then
 * PutNewline and PutIndent set the separators, and Emit or EmitString send the text to the stream
 * or the own buffer. The bottom context stands for the root and is never popped, so
 * contexts_.back() stays valid. Once the root container is closed, validation refuses further
 * output until Reset.
 */
#include "foundation/json/JsonWriter.h"

#include <cmath>
#include <ostream>

#include "engine/core/Debug.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/NumberText.h"
#include "engine/core/Utf8.h"

namespace foundation::json {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, char32_t unit) {
    out.append("\\u");
    out.push_back(HexDigits[(unit >> 12) & 0xF]);
    out.push_back(HexDigits[(unit >> 8) & 0xF]);
    out.push_back(HexDigits[(unit >> 4) & 0xF]);
    out.push_back(HexDigits[unit & 0xF]);
}

}  // namespace

JsonWriter::JsonWriter() { contexts_.emplace_back(); }

JsonWriter::JsonWriter(std::ostream& sink) : sink_(&sink) { contexts_.emplace_back(); }

// The current indentation is depth times step, so dividing by the old step gives the depth back: 4
// tabs at step 2 become 6 at step 3. An old step of 0 cannot be divided by and is left out.
void JsonWriter::SetIndentValue(int indentValue) {
    if (indentValue_ != 0) indentation_ = indentation_ / indentValue_ * indentValue;
    indentValue_ = indentValue;
}

void JsonWriter::Reset() {
    contexts_.clear();
    contexts_.emplace_back();
    hasReachedEnd_ = false;
    wroteAnything_ = false;
    indentation_ = 0;
    buffer_.clear();
}

void JsonWriter::DoValidation(Condition condition) {
    Context& context = contexts_.back();
    // Counted even with validation off, because PutNewline derives the commas from count. A member
    // counts once, at its name: its value arrives with expectingValue set.
    if (!context.expectingValue) ++context.count;
    if (!validate_) return;
    if (hasReachedEnd_) throw JsonException("A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray:
            if (!context.inArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!context.inObject || context.expectingValue) throw JsonException("Can't close an object here");
            break;
        // Used for opening containers, which may stand at the root; a scalar needs an open array
        // or a name before it.
        case Condition::NotAProperty:
            if (context.inObject && !context.expectingValue) throw JsonException("Expected a property");
            break;
        case Condition::Property:
            if (!context.inObject || context.expectingValue) throw JsonException("Can't add a property here");
            break;
        case Condition::Value:
            if (!context.inArray && (!context.inObject || !context.expectingValue)) {
                throw JsonException("Can't add a value here");
            }
            break;
    }
}

void JsonWriter::PutNewline(bool addComma) {
    const Context& context = contexts_.back();
    // The entry about to be written is already counted: in [1,2] count is 1 before the first
    // number and 2 before the second, which gets the comma. After a name, expectingValue keeps the
    // value on the same line.
    if (addComma && !context.expectingValue && context.count > 1) Emit(',');
    if (prettyPrint_ && !context.expectingValue && wroteAnything_) Emit('\n');
}

void JsonWriter::PutIndent() {
    if (!prettyPrint_ || contexts_.back().expectingValue) return;
    for (int i = 0; i < indentation_; ++i) Emit('\t');
}

void JsonWriter::BeginValue() {
    DoValidation(Condition::Value);
    PutNewline(true);
    PutIndent();
}

void JsonWriter::Emit(std::string_view text) {
    wroteAnything_ = true;
    if (sink_ != nullptr) {
        sink_->write(text.data(), static_cast<std::streamsize>(text.size()));
    } else {
        buffer_.append(text);
    }
}

void JsonWriter::Emit(char c) { Emit(std::string_view(&c, 1)); }

void JsonWriter::EmitString(std::string_view text) {
    // Escaped straight into the own buffer; a stream gets the finished piece.
    std::string& out = sink_ != nullptr ? scratch_ : buffer_;
    if (sink_ != nullptr) scratch_.clear();
    wroteAnything_ = true;
    out.push_back('"');
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t plainEnd = pos;
        while (plainEnd < text.size()) {
            const auto byte = static_cast<unsigned char>(text[plainEnd]);
            // Printable ASCII other than the quote and the backslash is copied in runs; control
            // characters, byte 127 and multi-byte characters are decoded and escaped below.
            if (byte < 32 || byte > 126 || byte == '"' || byte == '\\') break;
            ++plainEnd;
        }
        out.append(text.data() + pos, plainEnd - pos);
        pos = plainEnd;
        if (pos == text.size()) break;
        if (text[pos] == '"' || text[pos] == '\\') {
            out.push_back('\\');
            out.push_back(text[pos++]);
            continue;
        }
        const char32_t codePoint = engine::utf8::Next(text, pos);
        switch (codePoint) {
            case 8: out.append("\\b"); break;
            case 9: out.append("\\t"); break;
            case 10: out.append("\\n"); break;
            case 12: out.append("\\f"); break;
            case 13: out.append("\\r"); break;
            default:
                if (codePoint >= 0x10000) {
                    const char32_t offset = codePoint - 0x10000;
                    AppendUnicodeEscape(out, 0xD800 + (offset >> 10));
                    AppendUnicodeEscape(out, 0xDC00 + (offset & 0x3FF));
                } else {
                    AppendUnicodeEscape(out, codePoint);
                }
        }
    }
    out.push_back('"');
    if (sink_ != nullptr) sink_->write(scratch_.data(), static_cast<std::streamsize>(scratch_.size()));
}

// Validation, comma and indentation belong to the surrounding container, so they come before the
// new context is pushed.
void JsonWriter::OpenContainer(bool array, char bracket) {
    DoValidation(Condition::NotAProperty);
    PutNewline(true);
    PutIndent();
    Emit(bracket);
    Context context;
    context.inArray = array;
    context.inObject = !array;
    contexts_.push_back(context);
    if (prettyPrint_) indentation_ += indentValue_;
}

void JsonWriter::CloseContainer(char bracket) {
    PutNewline(false);
    if (contexts_.size() > 1) contexts_.pop_back();
    if (contexts_.size() == 1) {
        hasReachedEnd_ = true;
    }
    // The closed container may have been a member's value. Its parent must stop expecting one
    // before PutIndent, which would otherwise leave the bracket unindented, and before the next
    // name, which validation would refuse.
    contexts_.back().expectingValue = false;
    if (prettyPrint_) indentation_ -= indentValue_;
    PutIndent();
    Emit(bracket);
}

void JsonWriter::WriteObjectStart() { OpenContainer(false, '{'); }

void JsonWriter::WriteObjectEnd() {
    DoValidation(Condition::InObject);
    CloseContainer('}');
}

void JsonWriter::WriteArrayStart() { OpenContainer(true, '['); }

void JsonWriter::WriteArrayEnd() {
    DoValidation(Condition::InArray);
    CloseContainer(']');
}

void JsonWriter::WritePropertyName(std::string_view name) {
    DoValidation(Condition::Property);
    PutNewline(true);
    PutIndent();
    EmitString(name);
    Emit(prettyPrint_ ? std::string_view(": ") : std::string_view(":"));
    // Set last, since the separators of the name itself need it false.
    contexts_.back().expectingValue = true;
}

void JsonWriter::Write(bool value) {
    BeginValue();
    Emit(value ? std::string_view("true") : std::string_view("false"));
    contexts_.back().expectingValue = false;
}

void JsonWriter::Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }

void JsonWriter::Write(std::int64_t value) {
    char text[number_text::MaxNumberText];
    WriteNumberText(text, number_text::FormatInteger(value, text), false);
}

void JsonWriter::Write(std::uint64_t value) {
    char text[number_text::MaxNumberText];
    WriteNumberText(text, number_text::FormatUnsigned(value, text), false);
}

void JsonWriter::Write(float value) {
    // Checked before any separator is written: Write(nullptr) runs its own BeginValue, so the
    // entry is counted once.
    if (!std::isfinite(value)) {
        engine::Debug::LogWarning("[Json] a float that is not a finite number was written as null");
        Write(nullptr);
        return;
    }
    char text[number_text::MaxNumberText];
    WriteNumberText(text, number_text::FormatFloat(value, text), true);
}

void JsonWriter::Write(double value) {
    if (!std::isfinite(value)) {
        engine::Debug::LogWarning("[Json] a double that is not a finite number was written as null");
        Write(nullptr);
        return;
    }
    char text[number_text::MaxNumberText];
    WriteNumberText(text, number_text::FormatDouble(value, text), true);
}

void JsonWriter::WriteNumberText(const char* text, std::size_t length, bool floating) {
    BeginValue();
    const std::string_view digits(text, length);
    Emit(digits);
    // Keeps a whole number recognizable as a fraction: the digits 2 come out as 2.0, while text
    // with a point or an exponent is left alone.
    if (floating && digits.find_first_of(".E") == std::string_view::npos) Emit(".0");
    contexts_.back().expectingValue = false;
}

void JsonWriter::Write(std::string_view text) {
    BeginValue();
    EmitString(text);
    contexts_.back().expectingValue = false;
}

// Without this overload a char pointer would convert to bool, which C++ prefers to building a
// string_view, and a literal would come out as true.
void JsonWriter::Write(const char* text) {
    if (text == nullptr) {
        Write(nullptr);
    } else {
        Write(std::string_view(text));
    }
}

void JsonWriter::Write(std::nullptr_t) {
    BeginValue();
    Emit("null");
    contexts_.back().expectingValue = false;
}

}  // namespace foundation::json
