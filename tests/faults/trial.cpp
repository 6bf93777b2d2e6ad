/*
 * Sets up a game that a test can launch, drive and spoil. The constructor links the baked assets
 * into a temporary folder and starts the windowless engine on it; launch() puts a save in place,
 * openMenu() and openBattle() show a scene, and fight() and draw() run it. Save, flags and scene
 * makers live in statics, so order matters: a scene goes before the state beneath it is replaced.
 */
#include "faults/trial.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "battle/battle_scene.h"
#include "core/scenes.h"
#include "engine/gallery.h"
#include "menu/ability_shop.h"
#include "menu/menu_scene.h"
#include "menu/progress.h"
#include "menu/unit_lines.h"

namespace sancak {
namespace {

namespace fs = std::filesystem;

constexpr Size kPhoneScreen{1600, 720};
constexpr float kThumbnail = 0.1f;
constexpr std::array kLanguages{"tr", "en", "ar", "zh", "es", "ru"};

WindowlessOptions optionsFor(Trial::Device device, const TemporaryFolder& assets) {
    assets.link(bakedAssets());
    const bool isPhone = device == Trial::Device::Phone;
    return {.assets = assets.path(), .view = isPhone ? std::optional(kPhoneScreen) : std::nullopt};
}

}  // namespace

// assets_ is declared before game, so it exists, and optionsFor has filled it with links, before
// the engine opens it. It also outlives game.
Trial::Trial(Device device) : device_(device), game(optionsFor(device, assets_)) {
    Scenes::menu = MenuScene::createScene;
    Scenes::battle = BattleScene::createScene;
}

// A scene must go while the statics that it was built on still stand.
Trial::~Trial() {
    game.show(std::make_unique<Scene>());
}

void Trial::replaceAsset(const std::string& name, std::string_view bytes) {
    removeAsset(name);
    assets_.write(name, bytes);
}

// Each linked folder on the way becomes a folder of links, or the baked file itself would go.
void Trial::removeAsset(const std::string& name) {
    fs::path folder;
    for (const fs::path& part : fs::path(name).parent_path()) {
        folder /= part;
        // For "a/b/c" with "a" a link, the link is removed and a real "a" is filled with links;
        // then "a/b" is such a link and is opened up in the same way. A folder already opened by
        // an earlier call is passed over, which keeps the changes made inside it.
        if (!fs::is_symlink(assets_.path() / folder)) continue;
        fs::remove(assets_.path() / folder);
        assets_.link(bakedAssets() / folder, folder.string());
    }
    // By now this drops a link and not the file behind it. A name that is not there is no error,
    // so replaceAsset can add a file too.
    fs::remove(fs::path(assets_.path()) / name);
}

SavePairs Trial::someSave(Mutator& chance) {
    const auto upTo = [&](int most) { return std::to_string(chance.below(most + 1)); };
    // The game's own flag is set along with the save's, and before goldKey() is asked for its key.
    const bool isEuropean = TheGame::isEuropean = chance.oneIn(2);
    SavePairs save{{"SeignioryName", "Kayı"},
                   {"PreferredLanguage", chance.pick(kLanguages)},
                   {"IsEuropean", isEuropean ? "1" : "0"},
                   {"IsDetailsOff", upTo(1)},
                   {TheGame::goldKey(), upTo(100000)}};
    for (const UnitLine& line : unitLines()) save[line.saveKey] = upTo(line.topLevel);
    for (const AbilityOffer& offer : abilityOffers()) {
        for (const char* side : {"", "European"})
            save[offer.saveKey + std::string(side)] = upTo(kTopAbilityLevel);
    }

    const std::string victory = isEuropean ? "CompletedBattleAsEuropean_" : "CompletedBattle_";
    const Ages ages = createAges(isEuropean);
    // The draw runs from -1, no victories at all, to the last age. Counting down wins each battle
    // of the drawn age and of those before it: 2 wins ages 2, 1 and 0.
    for (int age = chance.below(std::ssize(ages) + 1) - 1; age >= 0; --age) {
        for (int number = 0; number < std::ssize(ages[age].battles); ++number) {
            save[victory + battleKey(age, number)] = "true";
        }
    }
    return save;
}

void Trial::launch(const SavePairs& save) {
    // The empty scene pushes out the old one while the save that it was built on is still there.
    game.show(std::make_unique<Scene>());
    TheGame::replaceDB(save);
    game.relaunch();
    // The window is open by now, and the launch takes an open one for a phone's screen.
    TheGame::isWindows = device_ == Device::Desktop;
}

void Trial::openMenu() {
    game.resume();
    game.show(Scenes::menu());
    game.advance(3, kStepSeconds);
}

void Trial::openBattle(const std::string& mapFile, int age) {
    loadProgress();
    // Scenes::battle() takes no arguments, so the progress and the chosen battle must be in place
    // before it is called.
    chooseBattle({.mapFile = mapFile}, age, 1);
    game.resume();
    game.show(Scenes::battle());
}

void Trial::fight(int seconds) {
    for (; seconds > 0; --seconds) {
        game.advance(1, kStepSeconds);
        // Asked again each second, since the step before may have taken the battle's scene away.
        BattleScene* battle = BattleScene::current();
        // The window of a decided battle is left up, so only pauses in the midst of the fight are
        // dismissed.
        if (battle != nullptr && battle->pausingWindowUp && !battle->isDecided()) {
            battle->dismissThePauserMessage();
        }
        expectSanity();
    }
}

void Trial::draw() {
    // Decoding every frame that the armies might come to need would take most of the time.
    Gallery::forgetWishes();
    game.picture(kThumbnail);
}

void Trial::expectSanity() {
    EXPECT_GE(TheGame::gold, 0);
    const BattleScene* battle = BattleScene::current();
    if (battle == nullptr) return;
    // ASSERT returns from this function only, so a caller must look at HasFailure itself to stop.
    // A NaN scale fails as well, since NaN > 0 is false.
    ASSERT_TRUE(battle->mapNode->position().isFinite() && battle->mapNode->scale() > 0);
    for (const OttomanSwordsman* unit : battle->units) {
        // NaN answers false to every ordering, so a check such as health <= 0 would never find the
        // unit dead.
        ASSERT_TRUE(unit->position().isFinite() && !std::isnan(unit->health)) << unit->description;
    }
}

}  // namespace sancak
