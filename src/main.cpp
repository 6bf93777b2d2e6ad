/*
 * Takes the program from its command line to a running game: it answers requests for help or the
 * version, checks the folders, hands over the two scene factories and runs the application. A step
 * that fails ends it with a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/battle_scene.h"
#include "core/application.h"
#include "core/scenes.h"
#include "engine/desktop.h"
#include "engine/launch_options.h"
#include "engine/log.h"
#include "menu/menu_scene.h"

using namespace sancak;

namespace {

constexpr const char* kUsage = R"(Sancak, a real-time strategy game.

Usage: sancak [options]
  --assets DIR     where the baked assets are (default: beside the program)
  --save-dir DIR   where progress is kept (default: ~/.local/share/sancak)
  --phone WxH      behave as on a phone with a screen of that size, such as 1600x720
  --help           show this text
  --version        show the version
)";

}  // namespace

int main(int argc, char** argv) {
    const auto options = LaunchOptions::parse({argv + 1, argv + argc});
    if (!options) return EXIT_FAILURE;
    if (options->help || options->version) {
        // Help wins when both are asked for.
        std::fputs(options->help ? kUsage : "Sancak " SANCAK_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    }
    // Checked only now, so that help and version work even where the folders do not serve.
    if (!options->foldersServe()) return EXIT_FAILURE;

    logDebug("main", "main");
    Desktop desktop(options->assets, options->saveFolder);
    // The save folder is made, and its save begun, only by a game that can be played.
    if (!Desktop::findDisplay() || !GameApplication::holdSave()) return EXIT_FAILURE;
    // Both factories are in place before the application is built, ready for whatever first asks
    // for a scene.
    Scenes::menu = MenuScene::createScene;
    Scenes::battle = BattleScene::createScene;
    GameApplication application;
    return desktop.run(application, "Sancak", options->phone) ? EXIT_SUCCESS : EXIT_FAILURE;
}
