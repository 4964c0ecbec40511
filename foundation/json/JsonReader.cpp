/*
 * Reads JSON text as a stream of tokens, one per Read call. The state expect_ says what the
 * grammar allows next, and the stack containers_ holds one flag per open container, true for an
 * array, which decides what may follow a finished value. Lexing moves pos_ through text_ and
 * leaves the result in token_ and value_, which the next Read overwrites. When the root closes, a
 * further Read may start another root; the end of the text closes the reader. Malformed input is
 * thrown as JsonException.
 */
#include "foundation/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <limits>
#include <system_error>

#include "foundation/json/JsonException.h"
#include "foundation/json/NumberText.h"
#include "engine/core/TextLines.h"
#include "engine/core/Utf8.h"

namespace foundation::json {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowIncomplete() { throw JsonException("Input doesn't evaluate to proper JSON text"); }

// The -1 for a character that is not a hex digit is what ReadHexUnit tests to reject an escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A number too large or too small for a double: an infinity or a zero of its sign.
double OutOfRangeValue(std::string_view text) {
    // The text comes from LexNumber, so it has at least one digit and front() is valid.
    const bool negative = text.front() == '-';
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = text.substr(exponentAt + 1);
        const bool negativeExponent = !digits.empty() && digits.front() == '-';
        // The sign is stripped and applied again below because std::from_chars does not accept a
        // leading plus.
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // Half the maximum stands for any exponent too long to parse, leaving room to add the
        // mantissa's position without overflow.
        if (parsed.ec == std::errc::result_out_of_range) exponent = std::numeric_limits<long long>::max() / 2;
        if (negativeExponent) exponent = -exponent;
    }
    // The decimal exponent of the first significant digit of the mantissa.
    long long leading = 0;
    bool seenPoint = false;
    bool found = false;
    // Integer digits from the first nonzero one count up, and zeros between the point and the
    // first nonzero digit count down: 123.4 gives 3, 0.005 gives -2.
    for (const char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (IsDigit(c)) {
            if (c != '0' && !found) found = true;
            if (!seenPoint && found) ++leading;
            if (seenPoint && !found) --leading;
        }
    }
    // A mantissa of zeros is zero whatever the exponent says, and it keeps its sign.
    if (!found) return negative ? -0.0 : 0.0;
    // In scientific form the first digit stands at leading - 1: 0.005e400 gives -2 - 1 + 400 =
    // 397, so it overflows to infinity. Only the sign matters here, because the caller already
    // knows the number does not fit a double.
    const long long magnitude = leading - 1 + exponent;
    const double value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// Whether a float holds the number to the digits it was written with.
bool FloatCarries(std::string_view text, float asFloat, double asDouble) {
    // A float zero is faithful only if the double is zero too, so 0.0 stays a float.
    if (asFloat == 0.0F) return asDouble == 0.0;
    int significant = 0;
    bool started = false;
    for (const char c : text) {
        if (c == 'e' || c == 'E') break;
        if (!IsDigit(c)) continue;
        // Leading zeros carry no precision and are not counted, while zeros after the first
        // nonzero digit are: 0.00120 has three significant digits.
        if (c != '0') started = true;
        if (started) ++significant;
    }
    // Within float's normal range any decimal of up to digits10 digits survives the round trip, so
    // 2.5 passes at once. Subnormal floats have fewer bits and must take the exact check below.
    if (significant <= std::numeric_limits<float>::digits10 &&
        std::fabs(asFloat) >= std::numeric_limits<float>::min()) {
        return true;
    }
    // The digits the writer would give the float (its shortest scientific form) must read as the
    // same number as the digits written.
    char shortest[number_text::MaxNumberText];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, asFloat, std::chars_format::scientific);
    double back = 0.0;
    std::from_chars(shortest, written.ptr, back);
    // 0.123456789 becomes the float written 1.2345679e-01, which reads back as a different double,
    // so it is refused; 16777216.0 reads back equal and is accepted despite its nine digits.
    return back == asDouble;
}

}  // namespace

// text_ views owned_, so owned_ must be declared before text_: members are initialised in
// declaration order. A leading byte order mark is skipped, not lexed.
JsonReader::JsonReader(std::string text) : owned_(std::move(text)), text_(owned_) {
    if (text_.starts_with(ByteOrderMark)) pos_ = ByteOrderMark.size();
}

// The stream is drained completely before the first token is read.
JsonReader::JsonReader(std::istream& source)
    : JsonReader(std::string(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>())) {}

// Nothing is copied, so the caller's text has to outlive the reader's use of it.
JsonReader::JsonReader(std::string_view text, Borrowed) : text_(text) {
    if (text_.starts_with(ByteOrderMark)) pos_ = ByteOrderMark.size();
}

void JsonReader::Close() {
    endOfInput_ = true;
    endOfJson_ = true;
    // The view is dropped before the string it may point into is cleared.
    text_ = {};
    pos_ = 0;
    owned_.clear();
}

bool JsonReader::Read() {
    if (endOfInput_) return false;
    // The previous root is complete, so what follows is read as a new one: in "[1] {}" the Read
    // after the closing bracket returns the object's start.
    if (expect_ == Expect::Done) {
        expect_ = Expect::Root;
        endOfJson_ = false;
    }
    // Both are reset before lexing, so a Read that throws does not leave the previous token in
    // place.
    token_ = JsonToken::None;
    value_ = std::monostate{};

    SkipBlanks();
    if (AtEnd()) {
        // Running out of text is a normal end only between roots; inside an open container it is
        // an error.
        if (expect_ != Expect::Root) ThrowIncomplete();
        Close();
        return false;
    }
    const char c = text_[pos_];
    switch (expect_) {
        case Expect::Root:
            // A root must be an object or an array; a bare scalar such as 5 is rejected.
            if (c == '{' || c == '[') {
                OpenContainer(c == '[');
            } else {
                ThrowUnexpectedSymbol();
            }
            break;
        // Kept apart from ArrayValue because a closing bracket is allowed right after the opening
        // one but not after a comma: [] is accepted, [1,] is not.
        case Expect::ArrayFirst:
            if (c == ']') {
                CloseContainer();
            } else {
                ReadValue();
            }
            break;
        case Expect::ArrayNext:
            if (c == ']') {
                CloseContainer();
            } else if (c == ',') {
                // The comma yields no token of its own; the same Read goes on to the value behind
                // it.
                ++pos_;
                ExpectMore();
                // ReadValue replaces this state on success. It lasts only if lexing throws, and
                // records that the comma is already consumed and a value is still due.
                expect_ = Expect::ArrayValue;
                ReadValue();
            } else {
                ThrowUnexpectedSymbol();
            }
            break;
        case Expect::ArrayValue:
            ReadValue();
            break;
        case Expect::ObjectFirst:
            if (c == '}') {
                CloseContainer();
            } else {
                ReadName();
            }
            break;
        case Expect::ObjectNext:
            if (c == '}') {
                CloseContainer();
            } else if (c == ',') {
                ++pos_;
                ExpectMore();
                expect_ = Expect::ObjectName;
                ReadName();
            } else {
                ThrowUnexpectedSymbol();
            }
            break;
        case Expect::ObjectName:
            ReadName();
            break;
        // Follows a property name. The colon is consumed and the value's first token is returned
        // by the same Read.
        case Expect::Colon:
            if (c != ':') ThrowUnexpectedSymbol();
            ++pos_;
            ExpectMore();
            ReadValue();
            break;
        // Done was turned into Root at the top, so this case only completes the switch.
        case Expect::Done:
            break;
    }
    return true;
}

// Called after a comma or colon, since the lexing functions index text_[pos_] without checking for
// the end themselves.
void JsonReader::ExpectMore() {
    SkipBlanks();
    if (AtEnd()) ThrowIncomplete();
}

void JsonReader::SkipBlanks() {
    while (!AtEnd()) {
        const char c = text_[pos_];
        if (engine::IsBlank(c)) {
            ++pos_;
            continue;
        }
        // With comments disallowed the slash stays in place, and the state switch in Read then
        // rejects it.
        if (c != '/' || !allowComments_) return;
        if (pos_ + 1 >= text_.size()) ThrowInvalidCharacter(pos_);
        const char next = text_[pos_ + 1];
        if (next == '*') {
            const std::size_t end = text_.find("*/", pos_ + 2);
            pos_ = end == std::string_view::npos ? text_.size() : end + 2;
        } else if (next == '/') {
            const std::size_t end = text_.find('\n', pos_ + 2);
            pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        } else {
            ThrowInvalidCharacter(pos_ + 1);
        }
    }
}

// Expects pos_ on the first character of the value, with blanks already skipped.
void JsonReader::ReadValue() {
    const char c = text_[pos_];
    switch (c) {
        case '{':
        case '[':
            OpenContainer(c == '[');
            // Returns without AfterValue, because OpenContainer has already set what may follow
            // the opening bracket.
            return;
        case '"':
            // The text is lexed straight into value_, so no temporary string is needed.
            LexString(c, StringSlot());
            token_ = JsonToken::String;
            break;
        case '\'':
            if (!allowSingleQuotedStrings_) ThrowInvalidCharacter(pos_);
            LexString(c, StringSlot());
            token_ = JsonToken::String;
            break;
        case 't':
            LexLiteral("true");
            token_ = JsonToken::Boolean;
            value_ = true;
            break;
        case 'f':
            LexLiteral("false");
            token_ = JsonToken::Boolean;
            value_ = false;
            break;
        case 'n':
            LexLiteral("null");
            // value_ keeps the empty state Read gave it; null carries no payload.
            token_ = JsonToken::Null;
            break;
        default:
            if (c != '-' && !IsDigit(c)) ThrowUnexpectedSymbol();
            ClassifyNumber(LexNumber());
            break;
    }
    // Safe to ask for the enclosing container here, as the root state never leads to a scalar.
    AfterValue();
}

void JsonReader::ReadName() {
    const char c = text_[pos_];
    if (c != '"' && !(c == '\'' && allowSingleQuotedStrings_)) ThrowUnexpectedSymbol();
    LexString(c, StringSlot());
    token_ = JsonToken::PropertyName;
    expect_ = Expect::Colon;
}

void JsonReader::OpenContainer(bool array) {
    // Checked before the push, so at most MaxDepth containers are open at once. This also bounds
    // the recursion in JToken::ParseToken, which goes one level deeper per container.
    if (containers_.size() >= MaxDepth) {
        throw JsonException("Input nests containers deeper than " + number_text::IntegerText(MaxDepth) + " levels");
    }
    ++pos_;
    containers_.push_back(array);
    token_ = array ? JsonToken::ArrayStart : JsonToken::ObjectStart;
    expect_ = array ? Expect::ArrayFirst : Expect::ObjectFirst;
}

void JsonReader::CloseContainer() {
    ++pos_;
    // The flag must be read before the pop, since it tells which kind of container is closing.
    token_ = containers_.back() ? JsonToken::ArrayEnd : JsonToken::ObjectEnd;
    containers_.pop_back();
    if (containers_.empty()) {
        expect_ = Expect::Done;
        endOfJson_ = true;
    } else {
        // The closed container is itself a value of its parent, so the parent now expects a comma
        // or its own end.
        AfterValue();
    }
}

// Needs at least one open container; back() on an empty stack is undefined.
void JsonReader::AfterValue() { expect_ = containers_.back() ? Expect::ArrayNext : Expect::ObjectNext; }

// emplace discards whatever value_ held and gives an empty string for LexString to append to.
std::string& JsonReader::StringSlot() { return value_.emplace<std::string>(); }

void JsonReader::LexString(char quote, std::string& out) {
    ++pos_;
    while (true) {
        const std::size_t runStart = pos_;
        // Plain ASCII is skipped as a run and appended in one go; a quote, a backslash or a
        // non-ASCII byte ends the run. The cast matters where char is signed: such bytes would be
        // negative and pass the comparison.
        while (pos_ < text_.size() && text_[pos_] != quote && text_[pos_] != '\\' &&
               static_cast<unsigned char>(text_[pos_]) < 0x80) {
            ++pos_;
        }
        out.append(text_.data() + runStart, pos_ - runStart);
        if (AtEnd()) ThrowIncomplete();
        if (text_[pos_] == quote) {
            ++pos_;
            return;
        }
        if (text_[pos_] == '\\') {
            ReadEscape(out);
        } else {
            // Malformed UTF-8 is read as U+FFFD, so the tree only ever holds valid text.
            engine::utf8::Append(out, engine::utf8::Next(text_, pos_));
        }
    }
}

void JsonReader::ReadEscape(std::string& out) {
    ++pos_;
    if (AtEnd()) ThrowIncomplete();
    // pos_ now stands behind the escape letter, which is why the error below reports pos_ - 1.
    const char c = text_[pos_++];
    switch (c) {
        case '"':
        case '\'':
        case '/':
        case '\\': out.push_back(c); return;
        case 'b': out.push_back('\b'); return;
        case 'f': out.push_back('\f'); return;
        case 'n': out.push_back('\n'); return;
        case 'r': out.push_back('\r'); return;
        case 't': out.push_back('\t'); return;
        case 'u': break;
        default: ThrowInvalidCharacter(pos_ - 1);
    }
    // UTF-16 code units: a high surrogate joins the low one escaped right after it; a surrogate
    // without its partner has no UTF-8 form and becomes U+FFFD.
    char32_t unit = ReadHexUnit();
    while (true) {
        if (unit < 0xD800 || unit > 0xDFFF) {
            engine::utf8::Append(out, unit);
            return;
        }
        // A low surrogate that comes first, or a high one with no escape right behind it, has no
        // partner.
        if (unit >= 0xDC00 || pos_ + 1 >= text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') {
            engine::utf8::Append(out, engine::utf8::Replacement);
            return;
        }
        pos_ += 2;
        const char32_t low = ReadHexUnit();
        if (low >= 0xDC00 && low <= 0xDFFF) {
            // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            engine::utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            return;
        }
        engine::utf8::Append(out, engine::utf8::Replacement);
        // The second unit is already consumed, so it goes round the loop as a new start. D83D
        // followed by 0041 gives U+FFFD and then the letter A; a second high surrogate may still
        // find its partner.
        unit = low;
    }
}

char32_t JsonReader::ReadHexUnit() {
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        if (AtEnd()) ThrowIncomplete();
        const int digit = HexValue(text_[pos_]);
        if (digit < 0) ThrowInvalidCharacter(pos_);
        unit = unit * 16 + static_cast<char32_t>(digit);
        ++pos_;
    }
    return unit;
}

std::string_view JsonReader::LexNumber() {
    const std::size_t start = pos_;
    // Each digit run needs at least one digit: "1." at the end of the text is incomplete, and
    // "1.]" fails on the bracket.
    const auto digitsHere = [this] {
        if (AtEnd()) ThrowIncomplete();
        if (!IsDigit(text_[pos_])) ThrowInvalidCharacter(pos_);
        while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    };
    if (text_[pos_] == '-') ++pos_;
    // A leading zero is the whole integer part, so in 012 the 1 fails the delimiter check at the
    // end.
    if (!AtEnd() && text_[pos_] == '0') {
        ++pos_;
    } else {
        digitsHere();
    }
    if (!AtEnd() && text_[pos_] == '.') {
        ++pos_;
        digitsHere();
    }
    if (!AtEnd() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        digitsHere();
    }
    if (!AtEnd()) {
        const char end = text_[pos_];
        if (!engine::IsBlank(end) && end != ',' && end != ']' && end != '}') ThrowInvalidCharacter(pos_);
    }
    return text_.substr(start, pos_ - start);
}

// The text has passed LexNumber, so a failed conversion here is about range or sign, not about
// stray characters.
void JsonReader::ClassifyNumber(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A point or an exponent alone makes the number a fraction, so 1e2 becomes a float, not an
    // integer.
    if (text.find_first_of(".eE") != std::string_view::npos) {
        double asDouble = 0.0;
        // On this error std::from_chars leaves the target unchanged, so the infinity or zero is
        // worked out from the text.
        if (std::from_chars(first, last, asDouble).ec == std::errc::result_out_of_range) {
            asDouble = OutOfRangeValue(text);
        }
        float asFloat = 0.0F;
        if (std::from_chars(first, last, asFloat).ec == std::errc{} && FloatCarries(text, asFloat, asDouble)) {
            token_ = JsonToken::Float;
            value_ = asFloat;
        } else {
            token_ = JsonToken::Double;
            value_ = asDouble;
        }
        return;
    }
    std::int32_t asInt = 0;
    // The types are tried from narrow to wide, each failing on overflow: 2147483648 no longer fits
    // here and becomes a 64-bit Long.
    if (std::from_chars(first, last, asInt).ec == std::errc{}) {
        token_ = JsonToken::Int;
        value_ = asInt;
        return;
    }
    std::int64_t asLong = 0;
    if (std::from_chars(first, last, asLong).ec == std::errc{}) {
        token_ = JsonToken::Long;
        value_ = asLong;
        return;
    }
    std::uint64_t asUnsigned = 0;
    // Takes 9223372036854775808 up to the unsigned 64-bit maximum, still under the token Long, so
    // consumers must check which alternative value_ holds. A negative number fails here because an
    // unsigned conversion accepts no minus, and ends up as a double.
    if (std::from_chars(first, last, asUnsigned).ec == std::errc{}) {
        token_ = JsonToken::Long;
        value_ = asUnsigned;
        return;
    }
    // Too long for any integer type: kept as a double rather than lost.
    double asDouble = 0.0;
    if (std::from_chars(first, last, asDouble).ec == std::errc::result_out_of_range) {
        asDouble = OutOfRangeValue(text);
    }
    token_ = JsonToken::Double;
    value_ = asDouble;
}

void JsonReader::LexLiteral(std::string_view word) {
    // Compared one character at a time so the error names the exact fault: "nul" at the end of the
    // text is incomplete, "nulx" reports the x.
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (pos_ + i >= text_.size()) ThrowIncomplete();
        if (text_[pos_ + i] != word[i]) ThrowInvalidCharacter(pos_ + i);
    }
    pos_ += word.size();
}

// Every path ends in an exception, and callers rely on it not returning. At the root, 5 reports
// the token Number, while 5x reports the character x.
void JsonReader::ThrowUnexpectedSymbol() {
    // The symbol is lexed first, so a lexical fault inside it is what gets reported.
    const char c = text_[pos_];
    std::string symbol;
    if (c == '[' || c == ']' || c == '{' || c == '}' || c == ',' || c == ':') {
        symbol = number_text::IntegerText(c);
    } else if (c == '"' || (c == '\'' && allowSingleQuotedStrings_)) {
        std::string ignored;
        LexString(c, ignored);
        symbol = number_text::IntegerText('"');
    } else if (c == '-' || IsDigit(c)) {
        static_cast<void>(LexNumber());
        symbol = "Number";
    } else if (c == 't') {
        LexLiteral("true");
        symbol = "True";
    } else if (c == 'f') {
        LexLiteral("false");
        symbol = "False";
    } else if (c == 'n') {
        LexLiteral("null");
        symbol = "Null";
    } else {
        ThrowInvalidCharacter(pos_);
    }
    throw JsonException("Invalid token '" + symbol + "' in input string");
}

void JsonReader::ThrowInvalidCharacter(std::size_t at) const {
    // Decoding one character moves end past all its bytes, so the message quotes a whole UTF-8
    // character, not its first byte.
    std::size_t end = at;
    [[maybe_unused]] const char32_t ignored = engine::utf8::Next(text_, end);
    throw JsonException("Invalid character '" + std::string(text_.substr(at, end - at)) + "' in input string");
}

}  // namespace foundation::json
