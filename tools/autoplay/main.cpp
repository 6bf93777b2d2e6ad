// The map maker's test bench: plays battles, or the whole campaign, without a window.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "autoplay/career.h"
#include "autoplay/match.h"
#include "autoplay/options.h"
#include "autoplay/stop_signals.h"
#include "core/application.h"
#include "core/the_game.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/windowless.h"
#include "lan/wiretap.h"
#include "menu/progress.h"
#include "support/test_engine.h"

namespace sancak::autoplay {
namespace {

namespace fs = std::filesystem;

// Relative to the assets folder. It is both the name of the link and the map file given to the
// game.
constexpr const char* kMapOnTrial = "maps/on_trial.tmx";

// The game reads nothing outside its assets. So a map from elsewhere is played in a folder of links
// that looks like the assets with the map, and whatever lies beside it, among the other maps.
std::string assetsWithMap(const fs::path& assets, const fs::path& map,
                          const TemporaryFolder& scratch) {
    // The maps folder is made as a real one, because files from two places meet in it: the maps of
    // the assets and the neighbours of the map on trial.
    const fs::path folder = fs::path(scratch.path()) / "assets";
    std::error_code error;
    fs::create_directories(folder / "maps", error);
    // The target must be absolute, since a relative one would be looked up from the folder of the
    // link and not from where the program was started.
    fs::create_symlink(fs::absolute(map), folder / kMapOnTrial, error);
    scratch.link(assets, "assets");
    scratch.link(assets / "maps", "assets/maps");
    scratch.link(fs::absolute(map).parent_path(), "assets/maps");
    return folder;
}

bool chooseFromCampaign(const Ages& ages, const std::string& key) {
    for (int age = 0; age < std::ssize(ages); ++age) {
        for (int number = 0; number < std::ssize(ages[age].battles); ++number) {
            // Compares whole keys instead of taking the given one apart, so a malformed key just
            // finds no battle and ends in the message below.
            if (battleKey(age, number) != key) continue;
            chooseBattle(ages[age].battles[number], age, number);
            return true;
        }
    }
    logLine("The campaign has no battle %s", key.c_str());
    return false;
}

bool playOneBattle(Windowless& game, const Options& options, const std::string& mapFile) {
    // Has to come before loadProgress, which would otherwise read the save without the victories
    // and purchases made here.
    if (options.seasoned) fastForwardTo(options.battle, options.policy);
    const Ages ages = loadProgress();
    if (options.battle.empty()) {
        // A map on its own pays nothing, and the number -1 ties it to no battle of the campaign.
        chooseBattle({.reward = 0, .crazyReward = 0, .mapFile = mapFile}, options.age, -1);
    } else if (!chooseFromCampaign(ages, options.battle)) {
        return false;
    }
    // These are set before openBattle creates the scene. Someone playing alone is master too:
    // Alone gives false and true, Host true and true, Guest true and false.
    TheGame::crazyMode = options.crazy;
    TheGame::isMultiplayer = options.network != Role::Alone;
    TheGame::isMaster = options.network != Role::Guest;

    BattleScene* battle = openBattle(game, options.seed, options.map);
    if (battle == nullptr) return false;
    if (options.dump) printUnits(*battle);
    const std::string& name = options.battle.empty() ? options.map : options.battle;
    // A fight counts as done when it has an outcome, so a lost battle is a success here and just
    // an empty result is a failure.
    return options.dump || fight(game, *battle, name, options);
}

void launchQuietly() {
    // Lives until the function returns, so it catches what the launch logs.
    const LogCapture chatter;
    GameApplication::prepare();
}

bool run(const Options& options) {
    std::error_code error;
    std::string assets = options.assets;
    // On Linux this link leads to the running program, so the assets are found beside it from
    // whatever folder it was started.
    if (assets.empty()) assets = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    if (!holdsBakedAssets(assets)) return false;
    if (!options.saveFolder.empty() && !canKeepSaves(options.saveFolder)) return false;

    // Declared before the game so that it is destroyed after it: the assets and the save may lie
    // in this folder.
    const TemporaryFolder scratch;
    // Anything that is not a file on disk, an empty name included, is taken as the name of a map
    // in the assets.
    const bool isOwnMap = fs::is_regular_file(options.map, error);
    if (isOwnMap) assets = assetsWithMap(assets, options.map, scratch);

    const Wiretap noNetwork;
    Windowless game(
        {.assets = assets,
         .saveFolder = options.saveFolder.empty() ? scratch.path() : options.saveFolder});
    if (!GameApplication::holdSave()) return false;
    launchQuietly();
    chooseSide(options.european);
    const bool isPlayed = options.campaign
                              ? playCampaign(game, options)
                              : playOneBattle(game, options, isOwnMap ? kMapOnTrial : options.map);
    // The save is written whole each time, so the last write tells whether it holds the run.
    if (isPlayed && TheGame::isProgressUnsaved) {
        logLine("sancak: the save in %s could not be written, so not all of this run's progress is "
                "kept",
                fs::path(writablePath()).parent_path().c_str());
        return false;
    }
    return isPlayed;
}

}  // namespace
}  // namespace sancak::autoplay

int main(int count, char** arguments) {
    using namespace sancak::autoplay;
    const auto options = parseOptions({arguments + 1, arguments + count});
    if (!options) return EXIT_FAILURE;
    if (options->help) std::fputs(kUsage, stdout);
    stopOnSignals();
    const bool isDone = options->help || run(*options);
    // By now run has returned and its locals are gone, the scratch folder among them, so ending by
    // a signal here leaves nothing of them behind.
    endByTheStoppingSignal();
    return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
}
