/*
 * Turns the text of a plan into checked lines that the rest of the baker looks up by verb. Each
 * row is split into words, which readWords sorts by their form alone; faultOf then holds the line
 * against its row of the grammar table. Sound lines are kept and the others leave only a fault
 * behind, so later code may index numbers, places and troops up to what the grammar demands.
 * Places are scaled last, once the map's size is known.
 */
#include "bake/maps/plan.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace sancak::maps {
namespace {

constexpr std::size_t kMany = 99;
constexpr int kLargestTroop = 500;
constexpr Tile kSmallestMap{24, 24};
constexpr Tile kLargestMap{100, 166};
constexpr std::string_view kSides = "player enemy ally neutral";
constexpr std::string_view kAnyWord = "*";

// What a line may hold after any of these verbs: exactly so many numbers, a range of places, and
// no words but those listed. The lone word "*" allows any words but demands at least one. Keys are
// not held against the table, and troops only where the row needs them.
struct Grammar {
    std::string_view verbs;
    std::size_t numbers = 0;
    std::size_t fewestPoints = 0;
    std::size_t mostPoints = 0;
    std::string_view words;
    bool needsTroops = false;
};

constexpr std::array kGrammar{
    Grammar{"map", 2, 0, 0, "woodland grass steppe dry snow"},
    Grammar{"weather rules"},
    Grammar{"strength", 2, 0, 0, "blows stamina"},
    Grammar{"veterans", 1, 0, 0, "enemy"},
    Grammar{"age", 3, 0, 0, "blows stamina"},
    Grammar{"river lake sea forest grove rocks earth sand", 1, 1, kMany},
    Grammar{"road track", 0, 2, kMany, "enemy ally"},
    Grammar{"route", 0, 2, kMany, "enemy ally ship"},
    Grammar{"ford gate escape", 0, 1, kMany},
    Grammar{"wheat furrows area", 0, 2, 2},
    Grammar{"camp village town", 1, 1, 1, kSides},
    Grammar{"walls", 0, 2, 2, "player enemy ally ruined"},
    Grammar{"wall", 0, 2, kMany, kSides},
    Grammar{kSides, 0, 1, kMany, "column wedge crowd", true},
    Grammar{"waves", 3, 1, kMany, "enemy ally from until every", true},
    Grammar{"rally", 0, 2, 2},
    Grammar{"duel", 0, 0, 0, "", true},
    Grammar{"say note", 1, 0, 1, kAnyWord},
};

std::optional<float> numberIn(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    constexpr float kBeyondReason = 1e5f;
    // Text left over, as in "3x" or "1,2", means that this is no number. The comparison is negated
    // so that NaN, which from_chars can read, is refused too, and the limit keeps later casts to
    // int in range.
    if (error != std::errc() || end != text.end() || !(std::abs(number) < kBeyondReason)) return {};
    return number;
}

std::optional<Point> pointIn(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    const auto x = numberIn(text.substr(0, comma));
    const auto y = numberIn(text.substr(comma + 1));
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

// The order of the tests decides what a word is: a plain word is only what nothing before it
// claimed. A shorthand is replaced by reading its longhand into the same line, so a longhand must
// not contain its own shorthand.
void readWords(Line& line, std::istream& words) {
    bool followsNumber = false;
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const auto number = numberIn(word);
        if (number) {
            line.numbers.push_back(*number);
        } else if (const auto point = pointIn(word)) {
            line.points.push_back(*point);
        } else if (const Kind* kind = findKind(word)) {
            // A number straight before a kind is its headcount and is taken back out of the
            // numbers, or it would count towards those that the verb expects. A kind with no
            // number before it is a troop of one.
            line.troops.push_back(
                {kind, followsNumber ? static_cast<int>(line.numbers.back()) : 1});
            if (followsNumber) line.numbers.pop_back();
        } else if (const std::string_view keys = longhandOf(word); !keys.empty()) {
            std::istringstream longhand{std::string(keys)};
            readWords(line, longhand);
        } else if (isMapKey(word.substr(0, equals))) {
            // A key given twice keeps its later value, so one written after a shorthand overrides
            // what the longhand set. Only the first equals sign splits the word.
            line.keys[word.substr(0, equals)] = equals == word.npos ? "" : word.substr(equals + 1);
        } else {
            line.words.push_back(word);
        }
        followsNumber = number.has_value();
    }
}

// Empty for a sound line.
std::string faultOf(const Line& line) {
    const auto grammar = std::ranges::find_if(
        kGrammar, [&](const Grammar& row) { return isAmong(line.verb, row.verbs); });
    const std::string verb = '"' + line.verb + '"';
    if (grammar == kGrammar.end()) return "no line begins with " + verb;

    const auto stranger = std::ranges::find_if(line.words, [&](const std::string& word) {
        return grammar->words != kAnyWord && !isAmong(word, grammar->words);
    });
    if (stranger != line.words.end()) return verb + " does not know the word \"" + *stranger + '"';
    if (grammar->words == kAnyWord && line.words.empty()) return verb + " needs a text key";
    if (line.numbers.size() != grammar->numbers) {
        return verb + " has " + std::to_string(line.numbers.size()) + " of its " +
               std::to_string(grammar->numbers) + " numbers";
    }
    // Places are not tested here, so they may lie off the map.
    if (std::ranges::any_of(line.numbers, [](float number) { return number < 0; })) {
        return verb + " takes no number below 0";
    }
    if (line.points.size() < grammar->fewestPoints) return verb + " needs more places";
    if (line.points.size() > grammar->mostPoints) return verb + " has too many places";
    if (grammar->needsTroops && line.troops.empty()) return verb + " names no kind";
    for (const Troop& troop : line.troops) {
        // A count of 0 or below is caught only here, since readWords has already taken it out of
        // the numbers.
        if (troop.count < 1 || troop.count > kLargestTroop) {
            return "a troop is 1 to " + std::to_string(kLargestTroop) + " strong";
        }
    }
    return {};
}

void scaleToTheMap(Plan& plan) {
    const Line* map = plan.first("map");
    // Without a map line the size stays 0 and the places stay in hundredths.
    if (map == nullptr) return;
    plan.width = static_cast<int>(map->numbers[0]);
    plan.height = static_cast<int>(map->numbers[1]);
    if (plan.width < kSmallestMap.x || plan.height < kSmallestMap.y || plan.width > kLargestMap.x ||
        plan.height > kLargestMap.y) {
        plan.refuse(*map, "a map is 24 by 24 to 100 by 166 tiles");
    }
    // Needs the width and height set above, and must run only once, as it overwrites the places:
    // 50,50 becomes the middle of the map.
    for (Line& line : plan.lines) {
        for (Point& point : line.points) {
            point = {point.x * plan.size().x / 100, point.y * plan.size().y / 100};
        }
    }
}

}  // namespace

bool Line::says(std::string_view word) const {
    return std::ranges::count(words, word) > 0;
}

std::string_view Line::side() const {
    // The first name that fits wins, so a line that says both "enemy" and "ally" is the enemy's.
    for (const std::string_view name : {"player", "enemy", "ally"}) {
        if (verb == name || says(name)) return name;
    }
    return "neutral";
}

int Line::headcount() const {
    int count = 0;
    for (const Troop& troop : troops) count += troop.count;
    return count;
}

// The pointers lead into `lines` and go stale once that vector grows or is replaced. They come in
// the order of the plan.
std::vector<const Line*> Plan::all(std::string_view verbs) const {
    std::vector<const Line*> found;
    for (const Line& line : lines) {
        if (isAmong(line.verb, verbs)) found.push_back(&line);
    }
    return found;
}

const Line* Plan::first(std::string_view verbs) const {
    const auto found = all(verbs);
    return found.empty() ? nullptr : found.front();
}

const Line* Plan::army() const {
    for (const Line* line : all("player")) {
        // The grammar demands a troop after "player", so there is a front one. It alone decides
        // whether the line counts as soldiers.
        if (line->troops.front().kind->walks()) return line;
    }
    return nullptr;
}

int Plan::seed() const {
    int seed = 0;
    // Comes from the name alone: "ab" gives 97, then 97 * 31 + 98 = 3105. The remainder keeps each
    // step far from overflow, and unsigned letters keep it from going negative.
    for (const unsigned char letter : name) seed = (seed * 31 + letter) % 10007;
    return seed;
}

void Plan::refuse(const Line& line, const std::string& why) {
    std::string fault = name + ':' + std::to_string(line.number) + ": " + why;
    // Only records the fault, once however often it is found; the caller decides whether to go on.
    if (std::ranges::count(faults, fault) == 0) faults.push_back(std::move(fault));
}

Plan readPlan(std::string name, std::string_view text) {
    Plan plan{.name = std::move(name)};
    std::istringstream rows{std::string(text)};
    int number = 0;
    for (std::string row; std::getline(rows, row);) {
        // Counted before blank rows and comments are skipped, so that faults name the row as an
        // editor shows it.
        Line line{.number = ++number};
        std::istringstream words(row.substr(0, row.find('#')));
        if (!(words >> line.verb)) continue;
        readWords(line, words);
        if (const std::string fault = faultOf(line); !fault.empty()) {
            plan.refuse(line, fault);
        } else {
            plan.lines.push_back(std::move(line));
        }
    }
    scaleToTheMap(plan);
    return plan;
}

std::string written(float number) {
    std::ostringstream text;
    text.precision(4);
    text << number;
    return text.str();
}

}  // namespace sancak::maps
