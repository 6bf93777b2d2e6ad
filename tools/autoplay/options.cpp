/*
 * Turns the command line into Options, or logs one line and returns nothing. parseOptions looks a
 * word up among the switches, which stand alone, and then among the settings, which read the word
 * after them. The two tables hold names, targets and readers, so a new option is mostly a new row,
 * plus its text in kUsage. Rules between options are checked once the whole line is read, so the
 * order of the arguments does not matter to them.
 */
#include "autoplay/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "battle/battle_scene.h"
#include "engine/log.h"

namespace sancak::autoplay {

// The defaults in brackets are plain text, so a changed default has to be changed here too.
const char* const kUsage = R"(Plays battles without a window and prints a JSON line for each.

What to play (one of these):
  --battle AGE_NUMBER    a battle of the campaign, such as 2_14
  --map FILE [--age N]   a TMX file, or a map of the assets such as maps/small.tmx
  --campaign             every battle in turn, buying upgrades with the gold won

As whom:
  --side ottoman|european
  --crazy                crazy mode
  --network host|guest   only loads the map, as that player of a network battle
  --save-dir DIR         take the levels from this save, and record victories in it
  --seasoned             with the army that the campaign has paid for by that battle

How:
  --policy attack        a sensible player (the default)
           careless      a slow one, who seldom casts and buys whatever is cheapest
           idle          one who only closes windows
  --seconds N            give up after N battle seconds (1200)
  --seed N               the same seed gives the same battle (1)
  --shot SECOND:FILE     save the screen at that battle second as a PNG; may be repeated
  --dump                 print every unit after loading, and play nothing
  --assets DIR           the baked assets (beside the program)
)";

namespace {

using Text = std::string_view;

template <typename Number>
bool readNumber(Text text, Number& number) {
    // The whole text must be a number: 12x stops before its end and is refused, as are an empty
    // text and a number too big for its type. The minus sign is refused separately, because signed
    // types would accept it.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() && !text.starts_with('-');
}

template <typename Value>
bool readEither(Text text, Value& value, std::pair<Text, Value> one, std::pair<Text, Value> other) {
    // Writes the second value on any text that is not the first, even an unknown one. The value
    // means something just when the function returns true.
    value = text == one.first ? one.second : other.second;
    return text == one.first || text == other.first;
}

bool readShot(Text text, Options& options) {
    // Splits at the first colon, so the file name may hold more of them: 90:a:b.png is second 90
    // and file a:b.png.
    const std::size_t colon = text.find(':');
    if (colon == Text::npos || colon + 1 == text.size()) return false;
    // The shot is added before its second is read. If that fails, parseOptions gives up the
    // options as a whole, so the half-read shot goes with them.
    Shot& shot = options.shots.emplace_back(Shot{0, std::string(text.substr(colon + 1))});
    return readNumber(text.substr(0, colon), shot.second);
}

// The field is a template argument, so each use is a plain function that fits the table. An empty
// name is refused, since an empty battle or map stands for one that was not given.
template <std::string Options::*field>
bool readName(Text text, Options& options) {
    options.*field = text;
    return !text.empty();
}

struct Switch {
    Text name;
    bool Options::*field;
};

constexpr std::array<Switch, 5> kSwitches{{
    {"--campaign", &Options::campaign},
    {"--crazy", &Options::crazy},
    {"--seasoned", &Options::seasoned},
    {"--dump", &Options::dump},
    {"--help", &Options::help},
}};

// takes completes the error message, and read returns false for a text it does not accept.
struct Setting {
    Text name;
    const char* takes;
    bool (*read)(Text, Options&);
};

constexpr std::array<Setting, 11> kSettings{{
    {"--battle", "a battle such as 2_14", readName<&Options::battle>},
    {"--map", "a file", readName<&Options::map>},
    {"--assets", "a folder", readName<&Options::assets>},
    {"--save-dir", "a folder", readName<&Options::saveFolder>},
    {"--shot", "SECOND:FILE", readShot},
    {"--age", "a number from 0 to 4",
     [](Text text, Options& to) { return readNumber(text, to.age) && to.age <= kLastAge; }},
    {"--seed", "a number", [](Text text, Options& to) { return readNumber(text, to.seed); }},
    {"--seconds", "a number", [](Text text, Options& to) { return readNumber(text, to.seconds); }},
    {"--side", "ottoman or european",
     [](Text text, Options& to) {
         return readEither(text, to.european, {"ottoman", false}, {"european", true});
     }},
    {"--network", "host or guest",
     [](Text text, Options& to) {
         return readEither(text, to.network, {"host", Role::Host}, {"guest", Role::Guest});
     }},
    {"--policy", "attack, careless or idle",
     [](Text text, Options& to) {
         // There are three words but readEither knows two, so it is asked twice. For careless, the
         // first call fails and leaves Idle behind, and the second puts Careless in its place.
         return readEither(text, to.policy, {"attack", Policy::Attack}, {"idle", Policy::Idle}) ||
                readEither(text, to.policy, {"attack", Policy::Attack},
                           {"careless", Policy::Careless});
     }},
}};

const char* contradictionIn(const Options& options) {
    // Adds up truths as 0 or 1: --battle with --campaign gives 2, none of the three gives 0, and
    // both are refused.
    if (!options.battle.empty() + !options.map.empty() + options.campaign != 1) {
        return "Give one of --battle, --map and --campaign (see --help)";
    }
    // Age 0 looks the same as no --age at all, so it is let through with anything.
    if (options.age != 0 && options.map.empty()) return "--age goes with --map";
    // A seasoned army comes from playing the campaign forward in a fresh save, so it needs a
    // battle to stop at and no save of the player's own.
    if (options.seasoned && (options.battle.empty() || !options.saveFolder.empty())) {
        return "--seasoned goes with --battle, and without --save-dir";
    }
    if (options.campaign && (options.crazy || options.network != Role::Alone || options.dump ||
                             !options.shots.empty())) {
        return "--campaign does not go with --crazy, --network, --dump or --shot";
    }
    return nullptr;
}

}  // namespace

std::optional<Options> parseOptions(std::span<char* const> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // The view covers a whole argument, so its data ends in a zero and can go to the log as it
        // is.
        const Text name = *argument;
        if (const auto* found = std::ranges::find(kSwitches, name, &Switch::name);
            found != kSwitches.end()) {
            options.*found->field = true;
            continue;
        }
        const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
        if (setting == kSettings.end()) {
            logLine("Unknown option %s (see --help)", name.data());
            return std::nullopt;
        }
        // Steps on to the value, and checks that there is one before reading it. The loop's own
        // step then goes past the value. A setting given twice keeps the last value, while --shot
        // collects them.
        if (++argument == arguments.end() || !setting->read(*argument, options)) {
            logLine("%s takes %s", name.data(), setting->takes);
            return std::nullopt;
        }
    }
    // A call for help overrides contradictions, so --help alone is accepted although it names
    // nothing to play. Unknown options and bad values have already failed above.
    if (const char* contradiction = contradictionIn(options); contradiction && !options.help) {
        logLine("%s", contradiction);
        return std::nullopt;
    }
    return options;
}

}  // namespace sancak::autoplay
