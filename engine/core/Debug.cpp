/*
 * Sends each message to standard error, the log file and the installed sinks. Write escapes the
 * text, then takes the one mutex that guards the shared state, so lines from different threads do
 * not mix. The settings calls take the same mutex and may therefore be used while other threads
 * log.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    int nextSinkId = 1;
    std::map<int, Debug::Sink> sinks;
};

// Process-wide on purpose: the log outlives every engine (start-up and shutdown log too) and
// may be written from any thread.
LogState& State() {
    static LogState state;
    return state;
}

// Any byte from 0x80 up is only a candidate here; Printable decodes it before deciding whether to
// escape it.
bool NeedsEscape(unsigned char c) { return c >= 0x80 || c == 0x7F || (c < 0x20 && c != '\n' && c != '\t'); }

void AppendHexByte(std::string& out, unsigned char c) {
    constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    // High half first: 0x1B becomes \x1B.
    out += digits[c >> 4];
    out += digits[c & 0xF];
}

// The message as it may be shown: a control or malformed byte as \xNN, a byte-order mark as
// \uFEFF; well-formed text, line feeds and tabs as they are.
std::string Printable(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (std::size_t pos = 0; pos < message.size();) {
        const auto c = static_cast<unsigned char>(message[pos]);
        if (!NeedsEscape(c)) {
            out += message[pos++];
            continue;
        }
        const std::size_t start = pos;
        const char32_t code = utf8::Next(message, pos);
        // A real U+FFFD in the text takes three bytes, so a replacement that consumed just one
        // byte means the input was malformed.
        const bool malformed = code == utf8::Replacement && pos - start == 1;
        if (c < 0x80 || malformed) {
            AppendHexByte(out, c);
        } else if (code == utf8::ByteOrderMark) {
            out += "\\uFEFF";
        } else {
            out.append(message.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogLevel::Exception, message); }

void Debug::Write(LogLevel level, std::string_view raw) {
    const std::string printable = Printable(raw);
    const std::string_view message = printable;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string line;
    // 12 is the length of the longest prefix, "[exception] ".
    line.reserve(message.size() + 12);
    if (level != LogLevel::Info) {
        line += '[';
        line += ToString(level);
        line += "] ";
    }
    line += message;
    if (state.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (state.file.is_open()) {
        state.file << line << '\n';
        // Flushed per line, so that lines already logged are not left in the stream's buffer if
        // the process dies.
        state.file.flush();
    }
    // Sinks get the escaped message without the level prefix. They run with the mutex held, so a
    // sink must not log or add or remove sinks: the mutex is not recursive.
    for (auto& [id, sink] : state.sinks) sink(level, message);
}

void Debug::SetLogFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) state.file.close();
    // Append mode keeps earlier content. If opening fails, is_open stays false and Write skips the
    // file.
    if (!path.empty()) state.file.open(path, std::ios::app);
}

void Debug::SetEcho(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids only count up, so a removed sink's id is not handed to a later one.
    int id = state.nextSinkId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Waiting for the mutex means the sink is not running in another thread once this returns. An
    // unknown id does nothing.
    state.sinks.erase(id);
}

}  // namespace engine
