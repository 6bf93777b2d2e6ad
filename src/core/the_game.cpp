/*
 * Keeps the purse, the terms put aside for a duel, positions packed into integers, and the
 * splitting of text. Each change of gold is saved at once under the key of the side being played.
 * Holding and giving back the terms go through one tuple of references, so both cover the same
 * five values in the same order.
 */
#include "core/the_game.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/rewarded_video.h"

namespace sancak {
namespace {

// The y must lie between 0 and 9999 to come back intact: (12, 345) packs to 120345. Fractions are
// lost.
constexpr int kPositionBase = 10000;

RewardedVideoListener theVideoListener;

// In the order of `OwnTerms`.
auto termsInForce() {
    return std::tie(TheGame::pace, TheGame::isArmorDisabled, TheGame::isLeatherArmorDisabled,
                    TheGame::isBursaYataganDisabled, TheGame::isOttomanBowDisabled);
}

}  // namespace

RewardedVideoListener* const TheGame::videoListener = &theVideoListener;

void TheGame::addGold(std::int64_t amount) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // The room left is compared, because the sum itself could overflow.
    gold = amount > 0 && gold > kMost - amount ? kMost : gold + amount;
    setIntValueForKeyDB(goldKey(), gold);
}

void TheGame::holdOwnTerms() {
    // A second call must not replace the player's own terms with the duel's.
    if (!ownTermsDuringADuel) ownTermsDuringADuel = termsInForce();
}

void TheGame::giveBackOwnTerms() {
    // Assigning to the tuple writes through to the variables, and the exchange empties the store.
    if (ownTermsDuringADuel) termsInForce() = *std::exchange(ownTermsDuringADuel, std::nullopt);
}

int TheGame::positionToInt(Vec2 position) {
    return static_cast<int>(position.x) * kPositionBase + static_cast<int>(position.y);
}

Vec2 TheGame::intToPosition(int value) {
    const int x = value / kPositionBase;
    return {static_cast<float>(x), static_cast<float>(value % kPositionBase)};
}

void TheGame::split(std::string_view text, char delimiter, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const size_t length = std::min(text.find(delimiter), text.size());
        pieces.emplace_back(text.substr(0, length));
        // The last piece has no delimiter after it, so the step is capped at what remains.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

std::vector<std::string> TheGame::split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::string TheGame::stripSpaces(std::string_view text) {
    std::string stripped;
    for (const std::string& word : split(text, ' ')) {
        if (!word.empty()) stripped += stripped.empty() ? word : ' ' + word;
    }
    return stripped;
}

}  // namespace sancak
