/*
 * Takes one battle from its map file to a line of JSON. openBattle loads whatever TheGame has as
 * the selected battle, so that must be chosen first; fight then moves the scene on in small steps,
 * lets the commander act and the camera take its pictures, and prints the result. A stop request
 * is checked before each step. printUnits is the other use of an open battle and changes nothing
 * in it.
 */
#include "autoplay/match.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/player/commander.h"
#include "autoplay/stop_signals.h"
#include "battle/battle_scene.h"
#include "battle/map/loader.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/windowless.h"

namespace sancak::autoplay {
namespace {

// The campaign's resting place counts as won once it has been seen.
constexpr int kVisitSeconds = 10;
// Time for the result window to come up before the last pictures are taken.
constexpr float kResultWindowSeconds = 3;

// Quotes and backslashes get a backslash in front, and control characters become spaces. The cast
// matters where char is signed: without it, the bytes of accented letters would be negative and
// turn into spaces as well.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') json += '\\';
        json += static_cast<unsigned char>(letter) < ' ' ? ' ' : letter;
    }
    return json + '"';
}

// A loss is looked at first, so it outweighs both a victory and a finished visit.
Outcome outcomeOf(const BattleScene& battle) {
    if (battle.battleLost) return Outcome::Lost;
    const bool wasVisited =
        TheGame::currentlySelectedBattle.isSpecialBattle && battle.tickCount >= kVisitSeconds;
    return battle.battleWon || wasVisited ? Outcome::Won : Outcome::Undecided;
}

class Camera {
public:
    Camera(Windowless& game, std::vector<Shot> shots) : game_(game), shots_(std::move(shots)) {}

    bool hasShotsLeft() const { return !shots_.empty(); }
    bool hasFailed() const { return hasFailed_; }

    // Takes the pictures that are due and drops them from the list, whether or not they could be
    // saved, so none is tried twice. A failure is remembered and the rest are still taken.
    void shootUpTo(int second) {
        std::erase_if(shots_, [&](const Shot& shot) {
            if (shot.second > second) return false;
            if (!game_.saveScreenshot(shot.file)) {
                logLine("The picture %s cannot be written", shot.file.c_str());
                hasFailed_ = true;
            }
            return true;
        });
    }

private:
    Windowless& game_;
    std::vector<Shot> shots_;
    bool hasFailed_ = false;
};

}  // namespace

BattleScene* openBattle(Windowless& game, std::uint64_t seed, std::string_view shownAs) {
    // The game would quietly fall back on its small map.
    const std::string& mapFile = TheGame::currentlySelectedBattle.mapFile;
    // Catches the loader's messages, and just when there is another name to put into them.
    std::optional<LogCapture> why;
    if (!shownAs.empty()) why.emplace();
    if (!loadMap(mapFile)) {
        if (!why) return nullptr;
        const std::vector<std::string> lines = why->lines();
        // The capture must end before the lines are logged again, or it would swallow them a
        // second time.
        why.reset();
        for (std::string line : lines) {
            // For a linked map, this turns maps/on_trial.tmx back into the path that the player
            // typed.
            if (const std::size_t at = line.find(mapFile); at != std::string::npos) {
                line.replace(at, mapFile.size(), shownAs);
            }
            logLine("%s", line.c_str());
        }
        return nullptr;
    }
    why.reset();
    // Comes after the trial load and right before the scene is made, so the battle draws its
    // random numbers from the start of the seed's sequence.
    seedRandom(seed);
    game.resume();
    game.sounds().clear();
    game.show(BattleScene::createScene());
    return BattleScene::current();
}

void printUnits(const BattleScene& battle) {
    // Works on a copy, so that adding the props and sorting leave the battle's own lists as they
    // are. The order by id makes two dumps easy to compare.
    std::vector<OttomanSwordsman*> all = battle.units;
    all.insert(all.end(), battle.props.begin(), battle.props.end());
    std::ranges::sort(all, {}, &OttomanSwordsman::id);
    for (const OttomanSwordsman* unit : all) {
        std::printf(R"({"id":%d,"description":%s,"side":%d,"health":%.7g,"damage":%.7g,)"
                    R"("speed":%.7g,"range":%.7g,"x":%.7g,"y":%.7g})"
                    "\n",
                    unit->id, jsonString(unit->description).c_str(), static_cast<int>(unit->team),
                    unit->health, unit->damage, unit->speed, unit->range, unit->position().x,
                    unit->position().y);
    }
}

std::optional<Outcome> fight(Windowless& game, BattleScene& battle, const std::string& name,
                             const Options& options) {
    // With 0 seconds the loop below does not run, so a network battle is loaded, reported and
    // left.
    const int seconds = options.network == Role::Alone ? options.seconds : 0;
    Commander commander(battle, options.policy == Policy::Careless ? kCareless : kSensible);
    Camera camera(game, options.shots);
    // Pictures asked for at second 0 show the battle before its first step.
    camera.shootUpTo(0);

    while (!isStopping() && outcomeOf(battle) == Outcome::Undecided && battle.tickCount < seconds) {
        const int second = battle.tickCount;
        game.advance(kStepSeconds, kStepSeconds);
        // A step may end within the same battle second. What follows is done once when the second
        // changes, so the commander does not act on each step.
        if (battle.tickCount == second) continue;
        camera.shootUpTo(battle.tickCount);
        if (battle.isDecided()) break;
        // Stands before the check of the policy, because even an idle player closes windows.
        if (battle.pausingWindowUp) battle.dismissThePauserMessage();
        if (options.policy != Policy::Idle) commander.command();
    }
    // A battle broken off has no result.
    if (isStopping()) return std::nullopt;

    // Indexed by the value of Outcome, so the order must be that of the enum.
    constexpr std::array kOutcomes{"won", "lost", "undecided"};
    const Outcome outcome = outcomeOf(battle);
    std::printf(R"({"battle":%s,"outcome":"%s","seconds":%d,"kills":%d,"deaths":%d})"
                "\n",
                jsonString(name).c_str(), kOutcomes[static_cast<std::size_t>(outcome)],
                battle.tickCount, battle.enemyDeathCount, battle.playerDeathCount);
    // Sends the line out at once; into a pipe it would otherwise wait in the buffer while a
    // campaign goes on.
    std::fflush(stdout);

    // A second that the battle never reached shows how it ended.
    if (camera.hasShotsLeft() && battle.isDecided()) game.advance(kResultWindowSeconds);
    // Takes what is left: a picture asked for at second 500 of a battle that ended at 300 shows
    // its end.
    camera.shootUpTo(std::numeric_limits<int>::max());
    return camera.hasFailed() ? std::nullopt : std::optional(outcome);
}

}  // namespace sancak::autoplay
