// The chart of one age with an icon for each battle: drawing it, panning it and picking from it.

#include <algorithm>

#include "engine/log.h"
#include "menu/campaign.h"
#include "menu/menu_scene.h"
#include "menu/upgrade_texts.h"

namespace sancak {
namespace {

// The arrows, the age's name, the go button and the crazy head share this height, given as a
// fraction of the screen.
constexpr float kControlsHeight = 1.0f / 14;
constexpr Colour kPlayableTint = grey(200);
constexpr Colour kLockedTint = grey(77);
constexpr Colour kPassedOverTint = grey(100);  // locked, after a tap elsewhere on the chart
constexpr Colour kRefusedTint{200, 101, 101};

// Crazy mode is asked first, so its red wins over the green of a duel.
Colour mapTint() {
    if (TheGame::crazyMode) return {100, 50, 50};
    return TheGame::isMultiplayer ? Colour{50, 100, 50} : kWhite;
}

Sprite* addStretched(Node* parent, const char* image, float rx, float rw, int z) {
    Sprite* sprite = addSprite(parent, image, onScreen(rx, kControlsHeight), z);
    TheGame::scaleSpriteToScreenRatio(sprite, rw, 1.0f / 11, false);
    return sprite;
}

void addVictoryMark(Sprite* icon) {
    if (TheGame::isEuropean) {
        addSprite(icon, "goldstar.png", icon->size().at(0.5f, 0.25f), 1)->setScale(0.65f);
    } else {
        addSprite(icon, "goldhilal.png", icon->size().at(0.55f, 0.45f), 1);
    }
}

// In a duel an icon that is not offered is hidden, not left out: pickBattle finds icons by child
// index, which must stay equal to the battle's number. The early return also keeps single-player
// notifications and victory marks off a duel's chart.
void dressIcon(Sprite* icon, const Battle& battle) {
    if (!isPlayable(battle)) icon->setColour(kLockedTint);
    if (TheGame::isMultiplayer) {
        icon->setVisible(isOfferedInADuel(TheGame::currentAge, battle));
        return;
    }
    if (isPlayable(battle)) {
        icon->setColour(kPlayableTint);
        setNotification(icon, !isWon(battle) && !isSideMission(battle));
    }
    if (isWon(battle)) addVictoryMark(icon);
}

// White letters would be lost among the chart's hills and woods.
void setTextOverChart(Label* label, const std::string& text, float rw, float rh) {
    // The text is fitted first because the shade is measured from the label's new size. The old
    // shade goes before a new one is added, or they would pile up with each change of text.
    setFittedText(label, text, rw, rh);
    label->removeChildren();

    const Size size = label->size();
    // The shade hangs on the label and is scaled with it, so the margin is divided by that scale.
    // On a screen 720 high with a label scaled to 0.5 it is 64.8 label units, which shows as 32.4.
    const float margin = 0.045f * TheGame::screenSize.height / label->scale();
    addShade(label, size.centre(), {size.width + 2 * margin, size.height + 1.5f * margin}, 165);
}

// Where the war stands on the chart, as a fraction of its width.
float frontOf(const Age& age) {
    // Crazy mode looks for the first battle still to be won, the other modes for the last open
    // main mission. Both go by table order, not by place on the chart. When none is found, the
    // middle of the chart is used.
    if (TheGame::crazyMode) {
        for (const Battle& battle : age.battles) {
            if (!battle.isCompletedInCrazyMode) return battle.iconPosition.x;
        }
    } else {
        for (auto battle = age.battles.rbegin(); battle != age.battles.rend(); ++battle) {
            if (battle->isUnlocked && !isSideMission(*battle)) return battle->iconPosition.x;
        }
    }
    return 0.5f;
}

}  // namespace

void MenuScene::buildCampaignScreen() {
    const auto [width, height] = TheGame::screenSize;
    fightLayer = addScreen(this);

    fightMapSprite = addSprite(fightLayer, ages[TheGame::currentAge].mapImage, onScreen(1, 0.45f));
    fightMapSprite->setAnchor({1, 0.5f});
    fitToHeight(fightMapSprite, 0.65f * height);
    // The map's position is that of its right edge, so these are the limits of that edge. With a
    // screen 1280 wide and a map shown 2000 wide, x = 1280 shows the map's right end and x = 2000
    // its left end. They are measured once, from the age shown first.
    fightMapMinX = width;
    fightMapMaxX = fightMapSprite->size().width * fightMapSprite->scale();

    previousAgeButton = addStretched(fightLayer, "leftarrow.png", 0.1f, 0.1f, 0);
    nextAgeButton = addStretched(fightLayer, "leftarrow.png", 0.4f, 0.1f, 0);
    nextAgeButton->setFlipped(true);
    addStretched(fightLayer, "wood.png", 0.25f, 0.2f, 9);
    ageNameLabel = addLabel(fightLayer, "", 44, onScreen(0.25f, kControlsHeight), 10);
    ageNameLabel->setOutline(kBlack, 2);
    goButton = addButtonOfWidth(fightLayer, TheGame::getString_GoToBattle(),
                                onScreen(0.8f, kControlsHeight), width / 5, 10);

    // Below the chart: on it, the head would take the taps meant for the battles behind it.
    crazyHead = addFitted(fightLayer, "head_ott.png", {0.57f, kControlsHeight}, {0.18f, 0.14f}, 5);
    comingSoonLabel = addLabel(fightLayer, " ", 44, onScreen(0.5f, 0.45f), 5);
    battleInfoLabel = addLabel(fightLayer, "...", 44, {});
    battleInfoLabel->setShadow(kBlack, {3, -3});

    // This blanks comingSoonLabel and rewrites battleInfoLabel, so the texts for an age without
    // real battles must be set after it.
    updateFightLayer();
    if (ages[TheGame::currentAge].battles.size() <= 1) {
        setFittedText(comingSoonLabel, TheGame::getString_ComingSoonFightMap(), 0.5f, 0.6f);
        battleInfoLabel->setText(" ");
    }
}

void MenuScene::updateFightLayer() {
    const int age = TheGame::currentAge;
    fightMapSprite->setImage(ages[age].mapImage);
    fightMapSprite->setColour(mapTint());
    // The old icons must be gone before new ones are added, or child indexes would no longer match
    // battle numbers.
    fightMapSprite->removeChildren();
    addBattleIconsToFightMap();
    updateCrazyHead();
    sayChooseBattle();

    setFittedText(ageNameLabel, TheGame::getString_AgeName(age), 0.17f, 1.0f / 12);
    comingSoonLabel->setText(" ");
    // A new chart has no battle picked on it yet, and goToBattle refuses to start while this
    // button is hidden.
    goButton->setVisible(false);
    previousAgeButton->setVisible(age > 0);
    // Outside a duel the arrows also lead to ages that are still locked, so the player can look
    // ahead.
    const auto lastAge = TheGame::isMultiplayer ? kLastNetworkAge : std::ssize(ages) - 1;
    nextAgeButton->setVisible(age < lastAge);
    lookAtTheLastUnlockedBattle();
}

void MenuScene::addBattleIconsToFightMap() {
    const Size map = fightMapSprite->size();
    int number = 0;
    for (const Battle& battle : ages[TheGame::currentAge].battles) {
        const Vec2 position = map.at(battle.iconPosition.x, battle.iconPosition.y);
        Sprite* icon = addSprite(fightMapSprite, battle.icon, position, 2);
        icon->setTag(number++);
        fitToWidth(icon, map.width * battle.iconScale.x);
        dressIcon(icon, battle);
    }
}

void MenuScene::lookAtTheLastUnlockedBattle() {
    // The map hangs by its right edge.
    const float shownWidth = fightMapSprite->size().width * fightMapSprite->scale();
    const float front = frontOf(ages[TheGame::currentAge]);
    // Puts the front at the middle of the screen where the limits allow. With a screen of 1280, a
    // map of 2000 and a front at 0.5, x is 640 + 1000 = 1640, and the front lies 1000 left of that
    // edge, at 640. A front at 0.95 gives 740, which is held at 1280.
    const float x = clampedMapX(TheGame::screenSize.width / 2 + (1 - front) * shownWidth);
    fightMapSprite->stopAllActions();
    fightMapSprite->run(moveTo(1.5f, {x, fightMapSprite->position().y}, easeInOut(2)));
}

void MenuScene::updateCrazyHead() {
    crazyHead->setImage(TheGame::isEuropean ? "head_byz.png" : "head_ott.png");
    crazyHead->setVisible(isCrazyModeOffered() && !TheGame::isMultiplayer);
    crazyHead->removeChildren();

    if (TheGame::crazyMode) {
        ParticleStyle burningEye = fireParticles();
        burningEye.life.mean = 0.5f;
        addFlame(crazyHead, burningEye, {162, 218}, 0.3f, 2);
        // The mark calls attention to crazy mode once the war is won, until the head is tapped or
        // a crazy battle has been won.
        addFlame(crazyHead, burningEye, {206, 210}, 0.2f, 2);
    } else if (TheGame::isTheLastBattleCompleted && TheGame::noCrazyBattlesWonYet &&
               !wasCrazyHeadTapped) {
        addNotificationToSprite(crazyHead);
    }
}

void MenuScene::sayChooseBattle() {
    std::string text = TheGame::getString_ChooseBattle();
    if (isCrazyModeOffered()) {
        text += ":\n" + (TheGame::crazyMode ? TheGame::getString_CrazyMode()
                                            : TheGame::getString_NormalMode());
    }
    setTextOverChart(battleInfoLabel, text, 0.2f, 0.1f);
    battleInfoLabel->setPosition(onScreen(0.5f, 0.71f));
    battleInfoLabel->setVisible(true);
}

float MenuScene::clampedMapX(float x) const {
    // The lower limit is applied last, so a map narrower than the screen would stay at the right
    // edge.
    return std::max(std::min(x, fightMapMaxX), fightMapMinX);
}

void MenuScene::dragMap(float dx) {
    // The finger takes over from the pan, which would otherwise push the map past its limits.
    fightMapSprite->stopAllActions();
    const Vec2 position = fightMapSprite->position();
    fightMapSprite->setPosition({clampedMapX(position.x + dx), position.y});
    // Small movements of a tapping finger keep the description; on a screen 1280 wide it goes
    // after about 85.
    const bool hasMovedOn = dragDistance.distance() > TheGame::screenSize.width / 15;
    if (hasMovedOn) battleInfoLabel->setVisible(false);
}

// The tap is brought into the map's own space, where the icons lie, so panning and scaling need no
// care here. The loop does not stop at a hit: each icon passed over loses the colour of an earlier
// tap, and of two icons within reach the later number is chosen. A tap that hits nothing leaves
// the choice and the go button as they were.
void MenuScene::pickBattle(Vec2 tap) {
    const int age = TheGame::currentAge;
    const Vec2 onMap = fightMapSprite->toLocal(tap);
    for (int number = 0; number < std::ssize(ages[age].battles); ++number) {
        const Battle& battle = ages[age].battles[number];
        Node* icon = fightMapSprite->child(number);
        // The radius is 0.4 of the icon's width: on a map 2000 wide, a scale of 0.04 gives an icon
        // of 80 and a reach of 32.
        const float reach = fightMapSprite->size().width * battle.iconScale.x / 2.5f;
        // A hidden icon stands for a battle that the duel does not offer.
        if (!icon->isVisible() || distance(onMap, icon->position()) >= reach) {
            icon->setColour(isPlayable(battle) ? kPlayableTint : kPassedOverTint);
            continue;
        }

        sayTap();
        logLine("a%db%d", age, number);
        // A locked battle can be read about, but the battle number stays that of the earlier
        // choice and the go button is hidden.
        chooseBattle(battle, age, isPlayable(battle) ? number : TheGame::lastSelectedBattleNumber);
        icon->setColour(isPlayable(battle) ? kWhite : kRefusedTint);
        goButton->setVisible(isPlayable(battle));
        describeBattle(number, tap.x);
    }
}

void MenuScene::describeBattle(int number, float tapX) {
    const Battle& battle = ages[TheGame::currentAge].battles[number];
    const std::string gap = "\n \n";
    const std::string text =
        isPlayable(battle)
            ? TheGame::getString_BattleDescription(TheGame::currentAge, number)
            : TheGame::getString_LockedBattle() + gap + TheGame::getString_LockedDescription();
    const bool namesReward = !TheGame::isMultiplayer || !isPlayable(battle);
    const std::string reward = namesReward ? goldLine("reward", rewardOf(battle)) : "";
    setTextOverChart(battleInfoLabel, text + gap + reward, 0.35f, 0.65f);

    // Beside the finger, on the side that has the room.
    const float across = tapX / TheGame::screenSize.width + 0.25f;
    // A tap at 0.3 of the width puts the text at 0.55; one at 0.7 would put it at 0.95, so it goes
    // to 0.45 instead.
    battleInfoLabel->setPosition(onScreen(across > 0.8f ? across - 0.5f : across, 0.45f));
    battleInfoLabel->setVisible(true);
    comingSoonLabel->setText(" ");
}

void MenuScene::turnToAge(int age) {
    if (age < 0 || age >= std::ssize(ages)) return;
    TheGame::currentAge = age;
    // Must precede the redraw, which takes tint, icons and head from the mode. With age 3 as the
    // last one unlocked, turning to 3 or beyond ends crazy mode, while 0 to 2 keep it.
    if (TheGame::lastUnlockedAge <= age) TheGame::crazyMode = false;
    updateFightLayer();
    sayTap();
}

void MenuScene::toggleCrazyMode() {
    // Set before the redraw, so that updateCrazyHead no longer adds its notification.
    wasCrazyHeadTapped = true;
    TheGame::crazyMode = !TheGame::crazyMode;
    updateFightLayer();
}

}  // namespace sancak
