/*
 * Lays out the folder of assets that the game is started with. Painted pictures, the map and its
 * story are written first, and then each baked entry whose name is still free is linked in.
 */
#include "e2e/stage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bitmap.h"
#include "engine/files.h"
#include "support/map_text.h"

namespace sancak::e2e {
namespace {

namespace fs = std::filesystem;

// What the camera shows of a map, and the fewest tiles that cover it.
constexpr Size kView{2000, 1125};
constexpr int kColumns = 20;
constexpr int kRows = 19;

// Posts count y upwards and the map downwards: {0.35, 0.6} becomes x 700 and y 450, and the feet
// are 40 below that, at 490.
std::string placeOf(Vec2 post) {
    // A post is where the soldier is tapped, a little above his feet.
    const Vec2 feet = kView.at(post.x, 1 - post.y) + Vec2{0, 40};
    return "x='" + std::to_string(feet.x) + "' y='" + std::to_string(feet.y) + "'";
}

std::string drillGround() {
    std::string objects =
        object("playerBase", "autoAttackFactor=0.01 damageFactor=1000", placeOf({0.02f, 0.85f}));
    for (const Soldier& soldier : kSoldiers) {
        const std::string keys = " rangeFactor=2 speed=" + std::to_string(soldier.speed());
        objects += object(soldier.kind, soldier.keys + keys, placeOf(soldier.post));
    }
    return tmx(group("objects", objects), kColumns, kRows);
}

void paintOver(const Mark& mark, const fs::path& folder) {
    const std::optional<Size> size = Bitmap::measure(mark.image);
    ASSERT_TRUE(size) << mark.image << " has not been baked";
    // As large as the baked picture, so that only the colours differ.
    Bitmap plain(static_cast<int>(size->width), static_cast<int>(size->height));
    // Fills all rows in one go from the first pixel, which relies on them lying one after another.
    std::fill_n(&plain.at(0, 0), plain.width() * plain.height(), mark.colour);
    EXPECT_TRUE(plain.savePng(folder / mark.image));
}

}  // namespace

Stage::Stage() {
    const fs::path baked = fs::absolute(bakedAssets());
    setFolders(baked, path());
    for (const Mark& mark : {kQuitButton, kNameButton, kGreenButton, kPlainButton, kOttomanHero,
                             kOpenBattle, kPauseButton, kArchersButton, kChargeButton,
                             kSwordsmenButton, kCircleButton, kVictory, kDefeat}) {
        paintOver(mark, path());
    }
    folder_.write("maps/a0b0.tmx", drillGround());
    folder_.write("maps/a0b0_story_en.txt", "The archers of xyz went out to drill.");

    for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
        const fs::path link = path() / entry.path().filename();
        // `maps` was made above, so a baked folder of that name is left out whole, not merged.
        if (!fs::exists(link)) fs::create_symlink(entry, link);
    }
}

}  // namespace sancak::e2e
