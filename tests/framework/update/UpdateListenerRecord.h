/*
 * Turns the update callbacks into an ordered list of text lines that a test can compare as a
 * whole. Two hooks let a test act from inside a callback, for example to start the patch download
 * as soon as it is offered.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/update/IUpdateListener.h"

namespace update_test {

// Writes every callback as one line ("find patch: info 12.5", "progress: a.bundle 1 1/3") and
// runs the hooks a test sets.
class UpdateListenerRecord final : public framework::IUpdateListener {
public:
    std::vector<std::string> lines;
    std::function<void()> onFindPatch;
    std::function<void()> onPass;

    void OnPassUpdate() override {
        lines.push_back("pass");
        // The line is recorded before the hook runs, so lines that the hook causes come after it.
        // An unset hook is skipped.
        if (onPass) onPass();
    }
    void OnFindMainUpdate(std::string info) override { lines.push_back("find main: " + info); }
    void OnFindPatchUpdate(std::string info, float size) override {
        lines.push_back("find patch: " + info + " " + Number(size));
        if (onFindPatch) onFindPatch();
    }
    void OnPatchDownloadProgress(std::string name, float progress, int current, int total) override {
        // Only completions, once each: a transfer may report its last figure more than once.
        const std::string line = "progress: " + name + " " + std::to_string(current) + "/" + std::to_string(total);
        // Progress below 1 is dropped, as its steps depend on how the transfer is cut up.
        if (progress == 1 && !Has(line)) lines.push_back(line);
    }
    void OnPatchDownloadFail(std::string error) override { lines.push_back("download fail: " + error); }
    void OnPatchDownloadFinish() override { lines.push_back("download finish"); }
    void OnVerifyStart() override { lines.push_back("verify start"); }
    void OnVerifyFail() override { lines.push_back("verify fail"); }
    void OnVerifySuccess() override { lines.push_back("verify success"); }
    void OnError(std::string error) override { lines.push_back("error: " + error); }

    // Compares whole lines; a prefix does not match.
    [[nodiscard]] bool Has(const std::string& line) const {
        for (const std::string& seen : lines)
            if (seen == line) return true;
        return false;
    }

private:
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        // 3.5 comes as "3.500000" and becomes "3.5"; 2 becomes "2." here and "2" below. The point
        // stops the erasing, so 10 keeps its zero.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

}  // namespace update_test
