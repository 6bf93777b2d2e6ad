// The army screen: a tile for every step of every unit line, and beside them what the picked one
// brings and costs.

#include "menu/menu_scene.h"
#include "menu/unit_lines.h"
#include "menu/upgrade_texts.h"

namespace sancak {
namespace {

// The sizes here are shares of the screen, across and up, into which a picture is fitted.
constexpr Vec2 kPortrait{0.1f, 0.125f};
constexpr Vec2 kSmallPortrait{1.0f / 12, 1.0f / 9};
// For a frame of a soldier's animation, which is mostly margin.
constexpr Vec2 kFigure{0.15f, 0.1875f};
constexpr Vec2 kLevelTile{0.05f, 0.125f};
constexpr Vec2 kNarrowLevelTile{1.0f / 22, 0.125f};

// Where the selection frame waits while no tile is picked.
constexpr Vec2 kOffScreen{-1, -1};
constexpr int kUnboughtOpacity = 140;

// `buildArmyScreen` recognises the catapult by this path and then shows a single frame of the
// picture.
constexpr const char* kCatapult = "catapult/DR0001.png";
constexpr Size kCatapultFrame{200, 200};

// Where a soldier's level tiles stand, as fractions of the screen's width.
struct Levels {
    int count;
    float first;
    float step;
    Vec2 room;
};
constexpr Levels kLeft{3, 0.15f, 0.05f, kLevelTile};
constexpr Levels kRight{3, 0.45f, 0.05f, kLevelTile};
constexpr Levels kFourLeft{4, 0.125f, 0.05f, kNarrowLevelTile};
// The smaller step makes room for a fourth tile: they stand at 0.415, 0.46, 0.505 and 0.55, so the
// last is in line with the last of `kRight`.
constexpr Levels kFourRight{4, 0.415f, 0.045f, kNarrowLevelTile};

// One soldier's portrait and its level tiles. The portrait has `id` and the levels take the
// numbers right after it: group 16 with four levels uses 16 to 20, so the next begins at 21.
// Ranges must not overlap, or a later tile would take an earlier one's place in `tiles`. The same
// numbers are passed to `lineOfUpgrade`, `isUpgradeBought` and `canBuyUpgrade`.
struct TileGroup {
    int id;
    const char* portrait;
    Vec2 room;
    Vec2 position;
    const char* levelIcon;
    Levels levels;
};

constexpr TileGroup kTileGroups[] = {
    {0, "alperenexample.png", kSmallPortrait, {0.05f, 0.6875f}, "swordyIcon.png", kLeft},
    {8, "serdenexample.png", kPortrait, {0.35f, 0.6875f}, "swordyIcon.png", kRight},
    {4, "tatarexample.png", kPortrait, {0.05f, 0.5625f}, "bowmanIcon.png", kLeft},
    {12, "kemanexample.png", kPortrait, {0.35f, 0.5625f}, "bowmanIcon.png", kRight},
    {16, "tarkanExample.png", kPortrait, {0.05f, 0.4375f}, "horseIcon.png", kFourLeft},
    {21, "sipahiExample.png", kPortrait, {0.35f, 0.4375f}, "horseIcon.png", kFourRight},
    {30, kCatapult, kPortrait, {0.05f, 0.3125f}, "stone.png", kLeft},
    {26, "cannon/cnn_rd.png", kPortrait, {0.35f, 0.3125f}, "cannonball.png", kRight},

    {38, "bizar/DL0276.png", kFigure, {0.05f, 0.5625f}, "swordyIconEur.png", kLeft},
    {50, "crusade/DR0261.png", kFigure, {0.35f, 0.5625f}, "swordyIconEur.png", kRight},
    {42, "capular/DR0135.png", kFigure, {0.05f, 0.4375f}, "bowmanIcon.png", kLeft},
    {54, "crusar/DR0111.png", kFigure, {0.35f, 0.4375f}, "bowmanIcon.png", kRight},
    {58, "bizat/DR0428.png", kFigure, {0.05f, 0.3125f}, "horseIcon.png", kLeft},
    {66, kCatapult, kPortrait, {0.05f, 0.1875f}, "stone.png", kLeft},
    {62, "cannon/cnn_rd.png", kPortrait, {0.35f, 0.1875f}, "cannonball.png", kRight},
};

void addShelf(Layer* side, float ry) {
    const auto [width, height] = TheGame::screenSize;
    addShade(side, onScreen(0.297f, ry), {0.58f * width, 0.118f * height}, 110);
}

// A little narrower than its place, so that no line touches the screen's edge.
void describe(Label* label, const std::string& text) {
    setFittedText(label, text, 0.38f, 0.5f);
}

// The sipahis and the cannons' levels are always shown in full and never sparkle.
bool showsProgress(int id) {
    return !(id >= 20 && id <= 25) && !(id >= 27 && id <= 29) && !(id >= 63 && id <= 65);
}

}  // namespace

// Builds the tiles of both sides once, each side on its own layer, so a change of side only has to
// move the layers.
void MenuScene::buildArmyScreen() {
    beylikLayer = addScreen(this);
    europeanBeylikLayer = beylikLayer->add(std::make_unique<Layer>(), 2);
    ottomanBeylikLayer = beylikLayer->add(std::make_unique<Layer>(), 2);

    for (const auto& [id, portrait, room, position, levelIcon, levels] : kTileGroups) {
        Layer* side = lineOfUpgrade(id)->isEuropean() ? europeanBeylikLayer : ottomanBeylikLayer;
        // One shelf serves a whole row, so only the left group, at 0.05, adds it; the right one,
        // at 0.35, does not. The table lists the left group of a row first, so the shelf is added
        // before the tiles of both.
        if (position.x < kLeft.first) addShelf(side, position.y);
        tiles[id] = addFitted(side, portrait, position, room);
        // Compared as text, since two equal literals need not share one address.
        if (portrait == std::string_view(kCatapult)) {
            tiles[id]->setFrame({kCatapult, kCatapultFrame});
            // The first fitting went by the whole picture, so the single frame has to be fitted
            // again.
            fitToScreenRatio(tiles[id], room.x, room.y);
        }
        for (int k = 0; k < levels.count; ++k) {
            const Vec2 place{levels.first + k * levels.step, position.y};
            tiles[id + 1 + k] = addFitted(side, levelIcon, place, levels.room);
        }
    }
    for (const auto& [id, tile] : tiles) tile->setTag(id);

    beylikSelectionFrame = addFitted(beylikLayer, "frame.png", kOffScreen, kLevelTile, 2);
    chooseUpgradeLabel = addLabel(beylikLayer, "", 34, onScreen(0.8f, 0.5f), 3);
    upgradeButton = addButtonOfWidth(beylikLayer, TheGame::getString_Achieve(),
                                     onScreen(0.8f, 0.125f), TheGame::screenSize.width / 5, 4);
    showArmyOfThisSide();
}

void MenuScene::showArmyOfThisSide() {
    // The side that is not played is not hidden but moved two screen heights away.
    ottomanBeylikLayer->setPosition(onScreen(0, TheGame::isEuropean ? -2 : 0));
    europeanBeylikLayer->setPosition(onScreen(0, TheGame::isEuropean ? 0 : -2));
    describe(chooseUpgradeLabel, TheGame::getString_ChooseUpgrade() + '\n' + dottedRule());
    upgradeButton->setVisible(false);
}

// Brings every tile and badge up to date with what is bought and what can be bought, and takes
// back the selection.
void MenuScene::arrangeBeylikSprites() {
    beylikSelectionFrame->setPosition(onScreen(kOffScreen.x, kOffScreen.y));
    bool isAnyAffordable = false;
    for (const auto& [id, tile] : tiles) {
        // A tile skipped here keeps its full opacity, gets no badge and does not count towards the
        // one on the button.
        if (!showsProgress(id)) continue;
        // The other side's tiles are never for sale, so they cannot light the badge of a button
        // that leads to this side's army.
        const bool isForSale =
            !isUpgradeBought(id) && lineOfUpgrade(id)->isEuropean() == TheGame::isEuropean;
        tile->setOpacity(isForSale ? kUnboughtOpacity : 255);
        setNotification(tile, isForSale && canBuyUpgrade(id));
        // One affordable tile is enough to mark the button.
        isAnyAffordable |= hasNotification(tile);
    }
    setNotification(beylikButton, isAnyAffordable);
    updateAbilityBadges();
}

void MenuScene::pickTile(int id) {
    beylikSelectionFrame->setPosition(tiles[id]->position());
    sayTap();
    describe(chooseUpgradeLabel, TheGame::getString_MySeignioryUpButtonDescription(id));
    // `buyPickedTile` takes no argument and buys whatever was noted here last.
    TheGame::lastSelectedBeylikUpgradeButtonId = id;
    // A tile that cannot be bought still shows its description, only without the button.
    upgradeButton->setVisible(canBuyUpgrade(id));
}

void MenuScene::buyPickedTile() {
    // The purchase is checked again at this point, and only a successful one is celebrated. The
    // selection is cleared in either case, so buying another step takes a new pick.
    if (upgradeLineIfPossible(TheGame::lastSelectedBeylikUpgradeButtonId)) celebratePurchase();
    upgradeButton->setVisible(false);
    beylikSelectionFrame->setPosition(onScreen(kOffScreen.x, kOffScreen.y));
}

}  // namespace sancak
