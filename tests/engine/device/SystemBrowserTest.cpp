/*
 * Checks which addresses are handed to an opener program and that they arrive unchanged.
 * RecordingOpener stands in for the real browser opener: it writes a shell script into a temporary
 * directory, and Received waits for the file that the script leaves behind. Rejected addresses and
 * a missing program must return false and log an error.
 */
#include "engine/device/SystemBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SystemBrowser;

// An opener script that writes its argument count and arguments, one per line, to a file.
class RecordingOpener {
public:
    RecordingOpener() {
        // The script writes to args.tmp and renames it at the end, so once the output file exists
        // it is complete. The stream is a temporary, closed at the end of this statement, before
        // the script can be run.
        std::ofstream(script_) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"" << (dir_ / "args.tmp").string()
                               << "\"\nmv \"" << (dir_ / "args.tmp").string() << "\" \"" << output_.string() << "\"\n";
        chmod(script_.c_str(), 0755);
    }
    [[nodiscard]] std::string program() const { return script_.string(); }
    // What the opener received, once it has run (empty when it never ran within the time).
    [[nodiscard]] std::string Received() const {
        // The opener runs as its own process, so its result is polled for, with a time limit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(output_) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(output_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    // Declared first, because the two paths below are built from it.
    testing_support::TempDir dir_;
    std::filesystem::path script_ = dir_ / "opener";
    std::filesystem::path output_ = dir_ / "args";
};

TEST(SystemBrowserTest, AddressReachesTheOpenerAsOneUntouchedArgument) {
    RecordingOpener opener;
    // Quotes, blanks and shell syntax would change a command line; here they are just text.
    const std::string url = R"(https://user.example.test/user/my.html?data={"name":"a b","x":"$(touch /tmp/p);`id`|&"})";
    ASSERT_TRUE(SystemBrowser::OpenUrlWith(opener.program(), url));
    // The leading 1 is the argument count, which shows the address was not split at its blank.
    EXPECT_EQ(opener.Received(), "1\n" + url + "\n");
}

TEST(SystemBrowserTest, OnlyHttpAndHttpsAddressesAreOpened) {
    testing_support::LogCapture log;
    RecordingOpener opener;
    // Besides other schemes, these cover text that looks like an option, a missing scheme or host,
    // a line break and an empty string.
    for (const std::string bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test/", "-x http://a",
                                  "example.test", "http://", "https:///path", "http://a\nb", ""})
        EXPECT_FALSE(SystemBrowser::OpenUrlWith(opener.program(), bad)) << bad;
    EXPECT_TRUE(log.Contains("only http and https", engine::LogLevel::Error));
    // Only the check is called here, so no program is started. The scheme is matched without
    // regard to case.
    for (const std::string good : {"http://example.test", "HTTPS://example.test/a?b=c#d"})
        EXPECT_TRUE(SystemBrowser::IsOpenableUrl(good)) << good;
}

TEST(SystemBrowserTest, MissingOpenerIsAnErrorNotACrash) {
    testing_support::LogCapture log;
    EXPECT_FALSE(SystemBrowser::OpenUrlWith("/no/such/opener", "https://example.test/"));
    EXPECT_TRUE(log.Contains("Cannot start /no/such/opener", engine::LogLevel::Error));
}

}  // namespace
