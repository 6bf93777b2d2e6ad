// The heads-up display: the top bar with the clock and the items, the column of command buttons
// with the army's counts, and the commander with his abilities. All of it is measured in fractions
// of the screen's width.
#include <cmath>

#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"

namespace sancak {
namespace {

constexpr float kColumnWidth = 1.f / 15;
constexpr float kSlideSeconds = 0.15f;

// The entries of `BattleScene::hudSlots`.
enum Slot : std::size_t {
    // The first seven count up from 0 and the last two take their numbers from BattleScene; a new
    // entry must clash with neither and still fit into hudSlots.
    kAreaSelectionSlot,
    kStopSlot,
    kAllSoldiersSlot,
    kSwordySlot,
    kHorseSlot,
    kArcherSlot,
    kSiegeSlot,
    kHiddenSlot = BattleScene::kHiddenSlot,
    kDeploySlot = BattleScene::kDeploySlot,
};

float ofWidth(float share) {
    return share * TheGame::screenSize.width;
}

// Counted inwards from the edge that the buttons are on, and down from the top bar.
Vec2 besideEdge(float inwards, float down) {
    return {ofWidth(TheGame::buttonsAreOnTheRight != 0 ? 1 - inwards : inwards),
            TheGame::screenSize.height - ofWidth(kTopButtonWidth / 2 + down)};
}

void layOutSlots(BattleScene& scene) {
    const auto place = [&scene](Slot slot, float row, float column) {
        // Both are counted in column widths, and the half puts a button in the middle of its cell.
        // On a screen 1500 wide a column is 100: column 0 lies 50 from the edge, column 1 lies 150
        // from it, and column -1 lies 50 beyond it, where a button 100 wide is just out of sight.
        scene.hudSlots[slot] = besideEdge((column + 0.5f) * kColumnWidth, row * kColumnWidth);
    };
    place(kAllSoldiersSlot, 1, 0);
    place(kSwordySlot, 2, 0);
    place(kHorseSlot, 2, 1);
    place(kArcherSlot, 3, 0);
    place(kSiegeSlot, 3, 1);
    place(kHiddenSlot, 3, -1);
    place(kAreaSelectionSlot, 4, 0);
    place(kStopSlot, 5, 0);
    place(kDeploySlot, 5, 1);
}

Sprite* addIcon(BattleScene& scene, std::string_view image, Vec2 position, float width, int z = 0) {
    Sprite* icon = addSprite(scene.hudLayer, image, position, z);
    fitToWidth(icon, ofWidth(width));
    return icon;
}

// Every number of the display is written in the player's own digits.
std::string twoDigits(int value) {
    // 7 becomes 07, and the zero goes through integerToString too, to match the digit beside it.
    return (value < 10 ? TheGame::integerToString(0) : "") + TheGame::integerToString(value);
}

// Shortest, as the pace button's steps go: 0.5, 1, 2, 4, 10.
std::string paceText(float pace) {
    // Working in whole tenths keeps float noise out of the text: 0.5 gives 5 tenths, written as 0,
    // the separator and 5, while 2 gives 20 and no fraction at all.
    const long tenths = std::lround(pace * 10);
    std::string text = TheGame::integerToString(tenths / 10);
    if (tenths % 10 != 0) {
        text += TheGame::isLanguageArabic ? "\u066B" : ".";
        text += TheGame::integerToString(tenths % 10);
    }
    return text;
}

// Hours appear only from the first full one on: 3725 seconds at pace 1 give 1:02:05 with (1x) on
// the line below, and 65 seconds give 01:05.
std::string clockText(int seconds, float pace) {
    const int hours = seconds / 3600;
    return (hours > 0 ? TheGame::integerToString(hours) + ':' : "") + twoDigits(seconds / 60 % 60) +
           ':' + twoDigits(seconds % 60) + "\n(" + paceText(pace) + "x)";
}

void buildClock(BattleScene& scene) {
    constexpr int kAboveEverything = 1200;
    scene.clockLabel = addLabel(scene.hudLayer, clockText(0, TheGame::pace), kWindowFontSize,
                                onScreen(1.f / 6, 22.6f / 24), kAboveEverything);
    fitIntoParent(scene.clockLabel, 1.f / 5, 1.f / 12);
    // Opaque all round, like the counters' rim: on the snow fields the ground is as white as the
    // letters.
    scene.clockLabel->setOutline(kBlack, 2);

    const Vec2 position{ofWidth(0.1f), TheGame::screenSize.height - ofWidth(kColumnWidth / 2)};
    scene.clockIcon = addIcon(scene, "time.png", position, kColumnWidth);
}

// The items get their pictures from `showSettings`.
void buildTopBar(BattleScene& scene) {
    // Measured from the buttons' edge this is the far end of the top bar, so the pause button
    // changes sides along with the column and stays opposite the items.
    scene.pauseButton =
        addIcon(scene, "pauseIcon.png", besideEdge(1 - kTopButtonWidth / 2, 0), kTopButtonWidth);
    float inwards = kTopButtonWidth / 2;
    for (Sprite** icon :
         {&scene.armourIcon, &scene.leatherArmourIcon, &scene.bowIcon, &scene.yataganIcon}) {
        *icon = addSprite(scene.hudLayer, kBlankImage, besideEdge(inwards, 0));
        inwards += kTopButtonWidth;
    }
}

// The second picture of a command button. The defaults put a round plate behind the icon; a caller
// names just the fields that differ, in the order declared here.
struct Plate {
    std::string_view image = kRoundButtonImage;
    float scale = 0.33f;
    int z = -1;
};

Sprite* addCommand(BattleScene& scene, std::string_view image, Slot slot, const Plate& plate = {},
                   float width = kColumnWidth) {
    Sprite* button = addIcon(scene, image, scene.hudSlots[slot], width);
    // As a child the plate moves and scales with the button, so sliding the button is enough; this
    // scale comes on top of the icon's own.
    addSprite(button, plate.image, button->size().centre(), plate.z)->setScale(plate.scale);
    return button;
}

Label* addCounter(Sprite& button, int z = 0) {
    Label* counter =
        addLabel(&button, TheGame::integerToString(0), 24, button.size().at(0.3f, 0.7f), z);
    counter->setColour({255, 255, 250});
    counter->setOutline({55, 55, 0, 252}, 2);
    return counter;
}

void buildColumn(BattleScene& scene) {
    const bool isEuropean = TheGame::isEuropean;
    const bool hasCannons =
        (isEuropean ? TheGame::cannonEurCurrentLevel : TheGame::cannonCurrentLevel) >= 0;
    // At a level of 0 or more the siege button gets the cannon picture in front of its icon, in
    // place of the round plate behind it.
    const Plate siegePlate = hasCannons ? Plate{.image = "cannonicon.png", .z = 1} : Plate{};

    // Must come first, since the buttons below take their places from hudSlots.
    layOutSlots(scene);
    scene.areaSelectionButton =
        addIcon(scene, "castAreaExample.png", scene.hudSlots[kAreaSelectionSlot], kColumnWidth);
    scene.allSoldiersButton = addCommand(scene, "ic_launcher-web.png", kAllSoldiersSlot);
    scene.stopButton = addCommand(scene, "stopIcon.png", kStopSlot, {.scale = 0.37f}, 1.f / 18);
    // Starts beyond the edge, and updateHudButtons leaves it where it is.
    scene.deployButton = addCommand(scene, "deployIcon.png", kHiddenSlot);
    scene.archerButton = addCommand(scene, "bowmanIcon.png", kArcherSlot);
    scene.swordyButton =
        addCommand(scene, isEuropean ? "swordyIconEur.png" : "swordyIcon.png", kSwordySlot);
    scene.horseButton = addCommand(scene, "horseIcon.png", kHorseSlot);
    scene.siegeButton = addCommand(scene, "siegeIcon.png", kSiegeSlot, siegePlate);

    scene.swordyCountLabel = addCounter(*scene.swordyButton);
    scene.archerCountLabel = addCounter(*scene.archerButton);
    scene.horseCountLabel = addCounter(*scene.horseButton);
    // The cannon picture is at 1, so this counter has to be above that.
    scene.siegeCountLabel = addCounter(*scene.siegeButton, 2);
}

void addAbility(BattleScene& scene, Ability ability, std::string_view image) {
    // In the portrait's own units, as the icon is its child: index 2 lies at 70 + 200 = 270. An
    // ability that is not shown leaves its gap.
    const Vec2 position{70 + 100 * static_cast<float>(indexOf(ability)), 40};
    Sprite* icon = addSprite(scene.heroPortrait, image, position);
    icon->setScale(0.5f);
    // Charge shows at any level, the others only above 0. The icon and the label are stored even
    // when hidden, so that iconOf and cooldownLabelOf have them for each ability added.
    icon->setVisible(ability == Ability::Charge || abilityLevel(ability) > 0);

    Label* cooldown =
        addLabel(icon, TheGame::integerToString(0), kWindowFontSize, icon->size().centre(), 1);
    cooldown->setOutline(kBlack, 1);
    cooldown->setAlignment(Align::Centre);
    fitIntoParent(cooldown, 0.5f, 0.6f);
    cooldown->setVisible(false);
    scene.iconOf(ability) = icon;
    scene.cooldownLabelOf(ability) = cooldown;
}

void buildAbilityBar(BattleScene& scene) {
    const float inset = ofWidth(1.f / 16);
    scene.heroPortrait =
        addIcon(scene, TheGame::getHeroPotraitForAge(TheGame::currentAge), {inset, inset}, 0.1f, 2);

    const std::string ofSide = TheGame::isEuropean ? "Eur.png" : ".png";
    addAbility(scene, Ability::Charge, "chargeIcon" + ofSide);
    addAbility(scene, Ability::Heal, "healIcon" + ofSide);
    addAbility(scene, Ability::DefenceBoost, "defenceBoostIcon.png");
    addAbility(scene, Ability::AttackBoost, "attackBoostIcon.png");
    addAbility(scene, Ability::Convert, "convertIcon.png");
    addAbility(scene, Ability::Resurrect, "resurrectIcon.png");
    // Comes after addAbility, which makes the icon, and alters the look alone: an icon hidden for
    // its level stays hidden.
    if (scene.disableConvert) {
        scene.convertIcon->setOpacity(162);
        scene.convertIcon->setColour({111, 111, 111});
    }
}

}  // namespace

void BattleScene::buildDisplay() {
    buildClock(*this);
    buildTopBar(*this);
    buildColumn(*this);
    buildAbilityBar(*this);
    buildWindows(*this);
    // Comes after buildTopBar, whose blank item icons get their pictures here.
    showSettings(*this);
}

// Counts everything afresh on each call, so the totals cannot drift as units die or join. The
// first group of totals covers both teams, the second the player's alone: with two living
// swordsmen and a dead one on his side, and two enemy horsemen riding on the screen,
// playerSwordyCount is 2, gallopingHorseCount 2 and playerHorseCount 0. updateHudButtons places
// the buttons by these numbers, so it shows the state of the last call.
void BattleScene::updateArmyStatistics() {
    winIfAllDieCount = looseIfAllDieCount = engagedAttackerCount = gallopingHorseCount = 0;
    playerSwordyCount = playerArcherCount = playerHorseCount = playerSiegeCount = 0;
    for (const Unit* unit : units) {
        if (unit->dead) continue;
        const UnitType type = unit->unitType;
        winIfAllDieCount += unit->winIfAllDie;
        looseIfAllDieCount += unit->looseIfAllDie;
        engagedAttackerCount += unit->attacker && unit->targetUnit != nullptr;
        gallopingHorseCount +=
            type == UnitType::Horsy && unit->animState == AnimState::Moving && isAtScreen(unit);
        if (unit->team != Team::Player) continue;
        playerSwordyCount += type == UnitType::Swordy;
        playerArcherCount += type == UnitType::Archy;
        playerHorseCount += type == UnitType::Horsy;
        playerSiegeCount += type == UnitType::Siegy;
    }
    swordyCountLabel->setText(TheGame::integerToString(playerSwordyCount));
    archerCountLabel->setText(TheGame::integerToString(playerArcherCount));
    horseCountLabel->setText(TheGame::integerToString(playerHorseCount));
    siegeCountLabel->setText(TheGame::integerToString(playerSiegeCount));
}

void BattleScene::updateHudButtons() {
    int kinds = 0;
    const auto place = [&](Sprite* button, int count, Slot slot) {
        // Slot:: picks the enumerator, as inside a member function the bare name would find
        // BattleScene's own constant.
        slide(*button, moveTo(kSlideSeconds, hudSlots[count > 0 ? slot : Slot::kHiddenSlot]));
        kinds += count > 0;
    };
    // Horsemen and engines close up to the edge when their neighbours are gone.
    place(swordyButton, playerSwordyCount, kSwordySlot);
    // With 4 horsemen, 1 engine and nobody else, the horse button goes to kSwordySlot and the
    // siege button to kArcherSlot; kinds is then 2, just enough for the button for all soldiers to
    // show.
    place(horseButton, playerHorseCount, playerSwordyCount > 0 ? kHorseSlot : kSwordySlot);
    place(archerButton, playerArcherCount, kArcherSlot);
    place(siegeButton, playerSiegeCount, playerArcherCount > 0 ? kSiegeSlot : kArcherSlot);
    allSoldiersButton->setPosition(hudSlots[kinds >= 2 ? kAllSoldiersSlot : Slot::kHiddenSlot]);

    clockLabel->setText(clockText(tickCount, TheGame::pace));
}

}  // namespace sancak
