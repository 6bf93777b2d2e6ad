// Asset files that are missing, empty, cut short, damaged within or plain noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/application.h"
#include "core/story_scene.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/mixer.h"
#include "faults/monkey.h"

namespace sancak {
namespace {

namespace fs = std::filesystem;

// The ways in which a file is spoilt. A new one needs its case in spoil and its place in kHarms,
// from which the tests draw.
enum class Harm { Missing, Empty, Truncated, Damaged, Noise };
constexpr Harm kHarms[]{Harm::Missing, Harm::Empty, Harm::Truncated, Harm::Damaged, Harm::Noise};

// The files directly in a folder of the baked assets.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(bakedAssets() / folder)) {
        // The folder stays in the name, because readAsset and the trial take names counted from
        // the top of the assets. Folders inside this one are left out.
        if (entry.is_regular_file()) names.push_back(folder / entry.path().filename());
    }
    // A directory is listed in no set order. Sorting lets the same draws of chance fall on the
    // same files.
    std::ranges::sort(names);
    return names;
}

// Puts a harmed copy of the bytes under the name in the trial's assets. The bytes come by value,
// so a caller can pass the same ones again for the next harm.
void spoil(Trial& trial, const std::string& name, std::string bytes, Harm harm, Mutator& chance) {
    switch (harm) {
    // Nothing is left to write for a missing file, so this case returns and does not go on to
    // replaceAsset.
    case Harm::Missing: return trial.removeAsset(name);
    case Harm::Empty: bytes.clear(); break;
    // The + 1 lets the cut fall at the very end and keeps the limit above zero for an empty file.
    case Harm::Truncated: bytes.resize(chance.below(std::ssize(bytes) + 1)); break;
    case Harm::Damaged: bytes = chance.damaged(bytes, 20); break;
    case Harm::Noise: bytes = chance.noise(2000); break;
    }
    trial.replaceAsset(name, bytes);
}

void spoilOneIn(int files, Trial& trial, const std::string& folder, Mutator& chance) {
    for (const std::string& name : filesIn(folder)) {
        // Each file is drawn for separately, so a folder may lose several files or none.
        if (!chance.oneIn(files)) continue;
        spoil(trial, name, readAsset(name).value_or(""), chance.pick(kHarms), chance);
    }
}

// Goes through the first scene, the menu, a story and a battle, drawing each of them. Harm has to
// be done before the call, so that the launch already meets it.
void playEveryScene(Trial& trial, Mutator& chance) {
    trial.launch(Trial::someSave(chance));
    // The application object is gone at the end of this statement. What it started has to run on
    // without it.
    GameApplication().launch();
    for (int second = 0; second < 5; ++second) {
        trial.fight(1);
        trial.draw();
    }
    trial.openMenu();
    trial.draw();
    Monkey(trial, chance).play(60);

    // The story scene is made after its text is set. If the file cannot be read, it has to cope
    // with an empty one.
    TheGame::storyText = readAsset("maps/a0b0_desc_en.txt").value_or("");
    trial.game.show(StoryScene::createScene());
    trial.draw();

    trial.openBattle("maps/small.tmx", 0);
    trial.fight(5);
    trial.draw();
    Monkey(trial, chance).play(60);
}

TEST(SpoiltAssets, NoneAtAll) {
    playRounds(1, [](Mutator& chance) {
        Trial trial;
        // The walk does not go down into folders: it hands over the names at the top, those of
        // folders such as terrain and fonts among them.
        for (const auto& entry : fs::directory_iterator(bakedAssets())) {
            trial.removeAsset(entry.path().filename());
        }
        playEveryScene(trial, chance);
    });
}

TEST(SpoiltAssets, PicturesAndTexts) {
    playRounds(2, [](Mutator& chance) {
        Trial trial;
        for (const char* folder : {"", "buildings", "capular", "chart"}) {
            spoilOneIn(2, trial, folder, chance);
        }
        playEveryScene(trial, chance);
    });
}

TEST(SpoiltAssets, Tilesets) {
    playRounds(4, [](Mutator& chance) {
        Trial trial;
        spoilOneIn(15, trial, "terrain", chance);
        trial.openBattle("maps/small.tmx", 0);
        trial.fight(1);
        trial.draw();
    });
}

TEST(SpoiltAssets, Fonts) {
    // Counts on across the rounds. Starting again at 1 in each would give the second round names
    // whose fonts were already read in the first.
    int count = 0;
    playRounds(4, [&](Mutator& chance) {
        Trial trial;
        const std::string bytes = readAsset(chance.pick(filesIn("fonts"))).value_or("");
        for (const Harm harm : kHarms) {
            // A font is read once under each name.
            const std::string name = "fonts/" + std::to_string(++count) + ".ttf";
            spoil(trial, name, bytes, harm, chance);
            auto scene = std::make_unique<Scene>();
            // Latin, Arabic, Chinese and Cyrillic letters and a line break, so that one label asks
            // the font for very different characters.
            addLabel(scene.get(), "Kayı 1299\nشراء 购买 Купить", 64, onScreen(0.5f, 0.5f), 1, name);
            trial.game.show(std::move(scene));
            trial.draw();
        }
    });
}

TEST(SpoiltAssets, Sounds) {
    // SDL's dummy driver needs no sound device. It must be chosen before the mixer is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    playRounds(4, [](Mutator& chance) {
        Trial trial;
        Mixer mixer;
        mixer.playMusic(chance.pick(filesIn("music")), true);
        // Sound music has to play first. Otherwise the check after stopMusic would also pass on a
        // mixer that never played.
        ASSERT_TRUE(mixer.isMusicPlaying());

        const std::string bytes = readAsset(chance.pick(filesIn("sounds"))).value_or("");
        for (const Harm harm : kHarms) {
            const std::string name = "spoilt" + std::to_string(static_cast<int>(harm)) + ".mp3";
            spoil(trial, name, bytes, harm, chance);
            // The same spoilt file is read both as an effect and as music.
            mixer.playEffect(name);
            mixer.playMusic(name, true);
            // Each of these waits for the device's thread, which must not be stuck in the file.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            mixer.pauseMusic();
            mixer.resumeMusic();
            mixer.stopMusic();
            // Holds for each harm, whether or not the mixer could play any of the file.
            EXPECT_FALSE(mixer.isMusicPlaying());
        }
    });
}

}  // namespace
}  // namespace sancak
