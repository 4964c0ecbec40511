#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonToken.h"

namespace foundation::json {

// A pull reader of JSON text (UTF-8): each Read hands out one JsonToken. The root must be an
// object or an array; a text may hold several roots one after another. Comments (/* */ and //)
// and single-quoted strings are allowed by default. Containers nested deeper than MaxDepth raise
// JsonException, as does every malformed text:
//   "Invalid character '{c}' in input string", "Invalid token '{symbol}' in input string",
//   "Input doesn't evaluate to proper JSON text".
class JsonReader {
public:
    static constexpr std::size_t MaxDepth = 512;

    explicit JsonReader(std::string text);
    // Reads the whole stream first.
    explicit JsonReader(std::istream& source);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    [[nodiscard]] bool AllowComments() const { return allowComments_; }
    void SetAllowComments(bool allow) { allowComments_ = allow; }
    [[nodiscard]] bool AllowSingleQuotedStrings() const { return allowSingleQuotedStrings_; }
    void SetAllowSingleQuotedStrings(bool allow) { allowSingleQuotedStrings_ = allow; }
    // Read by the object mapper: members a type does not have are skipped (true) or refused.
    [[nodiscard]] bool SkipNonMembers() const { return skipNonMembers_; }
    void SetSkipNonMembers(bool skip) { skipNonMembers_ = skip; }

    [[nodiscard]] bool EndOfInput() const { return endOfInput_; }
    // A complete root has been read.
    [[nodiscard]] bool EndOfJson() const { return endOfJson_; }
    [[nodiscard]] JsonToken Token() const { return token_; }
    [[nodiscard]] const JsonTokenValue& Value() const { return value_; }

    // Advances to the next token: true when one was produced, false at the end of the input.
    bool Read();
    // Marks the end of input; further reads return false.
    void Close();

private:
    friend class JToken;
    struct Borrowed {};
    // Reads text that outlives the reader, without copying it.
    JsonReader(std::string_view text, Borrowed);

    enum class Expect {
        Root,           // '{' or '['
        ArrayFirst,     // a value or ']'
        ArrayNext,      // ',' or ']'
        ArrayValue,     // a value after ','
        ObjectFirst,    // a name or '}'
        ObjectNext,     // ',' or '}'
        ObjectName,     // a name after ','
        Colon,          // ':' and then the member's value
        Done,           // a root has been closed
    };

    void ReadValue();
    void OpenContainer(bool array);
    void CloseContainer();
    void AfterValue();
    void ReadName();
    void SkipBlanks();
    void ExpectMore();
    void LexString(char quote, std::string& out);
    void ReadEscape(std::string& out);
    [[nodiscard]] char32_t ReadHexUnit();
    [[nodiscard]] std::string_view LexNumber();
    void ClassifyNumber(std::string_view text);
    void LexLiteral(std::string_view word);
    [[noreturn]] void ThrowUnexpectedSymbol();
    [[noreturn]] void ThrowInvalidCharacter(std::size_t at) const;
    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
    [[nodiscard]] std::string& StringSlot();

    std::string owned_;            // the text, when the reader holds its own copy
    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<bool> containers_; // open containers, innermost last: true for an array
    Expect expect_ = Expect::Root;
    JsonToken token_ = JsonToken::None;
    JsonTokenValue value_;
    bool allowComments_ = true;
    bool allowSingleQuotedStrings_ = true;
    bool skipNonMembers_ = true;
    bool endOfInput_ = false;
    bool endOfJson_ = false;
};

}  // namespace foundation::json
