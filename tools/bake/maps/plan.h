// A battle plan, read and sorted into its lines; docs/maps.md describes the language. Each line
// is a verb followed by numbers, places, troops, keys and words, in any order.
#pragma once

#include <map>
#include <string>

#include "bake/maps/grid.h"
#include "bake/maps/vocabulary.h"

namespace sancak::maps {

// A key that only has to be present has an empty value.
using Keys = std::map<std::string, std::string, std::less<>>;

struct Troop {
    const Kind* kind = nullptr;
    int count = 1;
};

struct Line {
    int number = 0;
    std::string verb;
    std::vector<float> numbers;
    Path points;  // written in hundredths of the map, held in map units
    std::vector<Troop> troops;
    Keys keys;
    std::vector<std::string> words;

    bool says(std::string_view word) const;
    // The side that the verb or a word names; neutral if none does.
    std::string_view side() const;
    int headcount() const;
};

struct Plan {
    std::string name;
    std::vector<Line> lines;
    int width = 0;  // in tiles
    int height = 0;
    std::vector<std::string> faults;  // each one line, "name:line: what is wrong"

    // The lines with any of the verbs, which are given with spaces between them.
    std::vector<const Line*> all(std::string_view verbs) const;
    const Line* first(std::string_view verbs) const;

    // The first line that gives the player soldiers.
    const Line* army() const;

    Point size() const { return cornerOf({width, height}); }
    // The same for the same plan, so that a map changes only when its plan does.
    int seed() const;

    void refuse(const Line& line, const std::string& why);
};

Plan readPlan(std::string name, std::string_view text);

// A number as a map file writes it.
std::string written(float number);

}  // namespace sancak::maps
