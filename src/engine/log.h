// The log: short English lines on the standard error stream. Any thread may write to it.
#pragma once

#include <string>
#include <vector>

namespace sancak {

// Takes a printf format. A line end is added unless the text has one.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

// A line that only debug builds write.
void logDebug(const char* tag, const char* text);

// While one lives, log lines are kept in it instead of being printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Without their line ends.
    std::vector<std::string> lines() const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string>* outer_;
};

}  // namespace sancak
