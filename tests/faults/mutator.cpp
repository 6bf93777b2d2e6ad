/*
 * Draws its choices from one seeded generator, so that a round replays from its number. damaged()
 * applies a run of small edits to a text, and playRounds() gives each round a fresh Mutator seeded
 * with its number, starting no further round once a test has failed.
 */
#include "faults/mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sancak {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr int kLongestPiece = 200;

constexpr const char* kEdgeNumbers[]{
    "0",           "1",          "-1",      "0.001",
    "1e-40",       "255",        "256",     "-500",
    "9999",        "65536",      "1000000", "2147483647",
    "-2147483648", "4294967295", "1e9",     "9223372036854775807",
    "3e38",        "-3e38",      "1e999",   "-9223372036854775808",
    "nan",         "inf",        "",        "99999999999999999999999"};

// What parts the fields of the game's formats, and some broken UTF-8.
constexpr const char* kMarks[]{"#", "$",  ";",  "%",  "=",    "\"",  "<",
                               ">", "\n", "%s", "..", "\xFF", "\xC3"};

}  // namespace

std::string Mutator::number() {
    return oneIn(2) ? std::to_string(below(12)) : pick(kEdgeNumbers);
}

std::string Mutator::noise(int length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(below(256));
    return bytes;
}

std::string Mutator::damaged(std::string bytes, int mostEdits) {
    // mostEdits must be at least 1, as below() takes a remainder by it. With 3 there are one to
    // three edits.
    for (int left = 1 + below(mostEdits); left > 0; --left) edit(bytes);
    return bytes;
}

void Mutator::edit(std::string& bytes) {
    // The end counts as a place too: an empty string still gives below(1), which is 0, and both
    // substr and insert accept a position equal to the size.
    const auto anywhere = [&] { return static_cast<std::size_t>(below(std::ssize(bytes) + 1)); };
    const std::size_t at = anywhere();
    const std::string piece = bytes.substr(at, 1 + below(kLongestPiece));
    switch (below(8)) {
    case 0: bytes.replace(at, 1, noise(1)); break;
    case 1: bytes.insert(at, pick(kMarks)); break;
    case 2: bytes.erase(at, piece.size()); break;
    case 3: bytes.insert(anywhere(), piece); break;
    case 4:
        // At most 39 copies of 200 bytes, so one edit adds no more than 7800.
        for (int copies = below(40); copies > 0; --copies) bytes.insert(at, piece);
        break;
    default:
        // Swaps what is left of a digit run: in "a=12;" from 1, first is 2, the run ends at 4, and
        // "12" gives way. With no digit ahead, first is the end and the number is appended. A run
        // that reaches the end makes the search return npos, and replace clips the huge count.
        const std::size_t first = std::min(bytes.find_first_of(kDigits, at), bytes.size());
        bytes.replace(first, bytes.find_first_not_of(kDigits, first) - first, number());
    }
}

void playRounds(int count, const std::function<void(Mutator&)>& round) {
    int first = 1;
    int last = count;
    // sscanf fills only what it can read, so a lone "2" moves the start and leaves the end at
    // count.
    if (const char* chosen = std::getenv("SANCAK_ROUNDS"))
        std::sscanf(chosen, "%d-%d", &first, &last);
    for (int number = first; number <= last && !testing::Test::HasFailure(); ++number) {
        // Said beforehand, since a crash leaves no chance to.
        std::fprintf(stderr, "round %d\n", number);
        Mutator mutator(number);
        round(mutator);
    }
}

}  // namespace sancak
