#include "tests/support/GeneratedFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace testing_support {

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ExpectSameFiles(const std::filesystem::path& generated, const std::filesystem::path& committed,
                     const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const auto expected = ReadBytes(committed / file);
        ASSERT_TRUE(expected.has_value()) << file << " is not committed";
        EXPECT_TRUE(ReadBytes(generated / file) == expected) << file << " differs from the generator's output";
    }
}

}  // namespace testing_support
