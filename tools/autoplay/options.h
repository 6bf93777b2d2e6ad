// What the command line asks of the autoplay tool.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sancak::autoplay {

enum class Policy { Idle, Attack, Careless };
enum class Role { Alone, Host, Guest };

struct Shot {
    int second;
    std::string file;
};

struct Options {
    std::string battle;  // "2_14"
    std::string map;
    int age = 0;
    bool campaign = false;

    bool european = false;
    bool crazy = false;
    Role network = Role::Alone;
    bool seasoned = false;
    std::string assets;
    std::string saveFolder;
    std::uint64_t seed = 1;

    bool dump = false;
    bool help = false;
    Policy policy = Policy::Attack;
    int seconds = 1200;
    std::vector<Shot> shots;
};

extern const char* const kUsage;

// Nothing, and a line in the log, for arguments that make no sense.
std::optional<Options> parseOptions(std::span<char* const> arguments);

}  // namespace sancak::autoplay
