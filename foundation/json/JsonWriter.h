#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::json {

// Writes JSON text step by step, compact or pretty (tabs and "\n"), checking the structure while
// Validate is on. Numbers are written locale-free; strings come out as ASCII with \u escapes.
// Not-a-number and infinities have no JSON form: they are written as null, with a warning logged.
class JsonWriter {
public:
    // Writes into its own buffer (see ToString).
    JsonWriter();
    // Writes into the stream, which must outlive the writer.
    explicit JsonWriter(std::ostream& sink);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    [[nodiscard]] bool PrettyPrint() const { return prettyPrint_; }
    void SetPrettyPrint(bool prettyPrint) { prettyPrint_ = prettyPrint; }
    // Tabs added per nesting level (1 by default); changing it rescales the current indentation.
    [[nodiscard]] int IndentValue() const { return indentValue_; }
    void SetIndentValue(int indentValue);
    [[nodiscard]] bool Validate() const { return validate_; }
    void SetValidate(bool validate) { validate_ = validate; }

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);
    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    // A null pointer is written as null.
    void Write(const char* text);
    void Write(std::nullptr_t);

    // The text of the own buffer; "" for a writer over a stream.
    [[nodiscard]] const std::string& ToString() const { return buffer_; }
    // Forgets all open containers and the finished root, and empties the own buffer.
    void Reset();

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };
    struct Context {
        int count = 0;
        bool inArray = false;
        bool inObject = false;
        bool expectingValue = false;
    };

    void DoValidation(Condition condition);
    void PutNewline(bool addComma);
    void PutIndent();
    void BeginValue();
    void Emit(std::string_view text);
    void Emit(char c);
    void EmitString(std::string_view text);
    void WriteNumberText(const char* text, std::size_t length, bool floating);
    void OpenContainer(bool array, char bracket);
    void CloseContainer(char bracket);

    std::vector<Context> contexts_;  // root context first, innermost open container last
    bool hasReachedEnd_ = false;     // the root container has been closed
    bool wroteAnything_ = false;     // no line break before the first text
    int indentation_ = 0;            // current indentation, in tabs
    int indentValue_ = 1;
    bool prettyPrint_ = false;
    bool validate_ = true;
    std::string buffer_;             // the own buffer
    std::string scratch_;            // one escaped string on its way to a stream
    std::ostream* sink_ = nullptr;
};

}  // namespace foundation::json
