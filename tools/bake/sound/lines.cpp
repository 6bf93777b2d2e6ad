/*
 * Walks a text file line by line and hands each keyword, with a stream standing just after it, to
 * the caller's reader until one is refused.
 */
#include "bake/sound/lines.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace sancak::sound {

bool readLines(const std::string& path, const LineReader& read) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream words(line);
        std::string keyword;
        // Skipped lines still pass through the loop's increment, so the reported number matches
        // the file.
        if (!(words >> keyword) || keyword.starts_with('#')) continue;
        if (const std::string fault = read(keyword, words); !fault.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), number, fault.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace sancak::sound
