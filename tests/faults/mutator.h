// Seeded chance and damage for the fuzz tests. A round depends on nothing but its number, so one
// that fails can be run alone: SANCAK_ROUNDS=417-417. SANCAK_ROUNDS=1-5000 makes a long hunt.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "engine/random.h"

namespace sancak {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice_(seed) {}

    int below(std::ptrdiff_t limit) { return static_cast<int>(dice_.next() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    float between(float low, float high) { return low + (high - low) * dice_.fraction(); }
    const auto& pick(const auto& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

    // A small number, or as often one that sits on some edge or is hardly a number at all.
    std::string number();
    std::string noise(int length);
    // Changes bytes and numbers, and cuts, repeats and moves pieces, up to `mostEdits` times.
    std::string damaged(std::string bytes, int mostEdits);

private:
    void edit(std::string& bytes);

    Dice dice_;
};

// Plays rounds 1 to `count`, or those that $SANCAK_ROUNDS names, and stops at the first that fails.
void playRounds(int count, const std::function<void(Mutator&)>& round);

}  // namespace sancak
