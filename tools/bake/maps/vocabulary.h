// The words that a plan borrows from the game: the kinds of map object and their keys.
#pragma once

#include <string_view>

namespace sancak::maps {

enum class Role {
    Levelled,  // the player's soldiers, as strong as the seigniory has made them
    Soldier,
    Ship,
    Fort,
    Building,
    Supply,  // barrels and boilers
    Scenery,
};

struct Kind {
    std::string_view name;
    Role role = Role::Scenery;
    float radius = 0;

    bool walks() const { return role == Role::Levelled || role == Role::Soldier; }
};

// Null for a name that the game does not know.
const Kind* findKind(std::string_view name);

bool isMapKey(std::string_view name);

// The keys that a word such as "night" or "commander" stands for; empty for any other word.
std::string_view longhandOf(std::string_view word);

// Whether `word` is in a list of words with spaces between them.
bool isAmong(std::string_view word, std::string_view list);

}  // namespace sancak::maps
