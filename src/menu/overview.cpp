// The home screen, a landscape of planes that slide at different speeds, and the choice of side.

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "menu/menu_scene.h"
#include "menu/progress.h"

namespace sancak {
namespace {

constexpr Colour kEveningLight{235, 215, 135};
constexpr int kHighestFirstRank = 3;  // of the realm, as the menu opens

// Where the rocks come to rest, as a fraction of the screen's width.
constexpr float kRestingRocks = 0.75f;
// Between the tally and the screen's edge, as a fraction of the screen's width.
constexpr float kTallyMargin = 0.01f;
// Half the tally's width, as a fraction of the screen's width, however much room the slide leaves.
constexpr float kNarrowestTally = 0.05f;
constexpr float kWidestTally = 0.15f;
// The plate behind the flags and the Credits button as it is painted on the mountains, in fractions
// of them.
constexpr Rect kFlagPlate{{0.104f, 0.484f}, {0.1975f, 0.782f}};
// Where the commander may stand, a little clear of the plate's right edge.
constexpr float kFlagsEnd = 0.2f;
// How near a name or the commander comes to the plate or an offer before fading, as a fraction of
// the screen's width.
constexpr float kFadeReach = 0.03f;
// How far a realm's name at rest stays short of the offers, as a fraction of the screen's width.
constexpr float kOfferMargin = 0.01f;
// The empty share of a commander's picture on either side of him.
constexpr float kHeroMargin = 0.15f;
constexpr Rect kHeroFigure{{kHeroMargin, 0}, {1 - kHeroMargin, 1}};
constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kFarAway = std::numeric_limits<float>::max();

struct Flag {
    Language language;
    const char* image;
    const char* caption;
    Vec2 position;  // in fractions of the mountains
};

constexpr Flag kFlags[] = {
    {Language::English, "flagEN.png", "English", {0.12f, 0.73f}},
    {Language::Turkish, "flagTR.png", "Türkçe", {0.15f, 0.73f}},
    {Language::Arabic, "flagAR.png", "عربى", {0.18f, 0.73f}},
    {Language::Chinese, "flagZH.png", "中文", {0.12f, 0.62f}},
    {Language::Spanish, "flagES.png", "Español", {0.15f, 0.62f}},
    {Language::Russian, "flagRU.png", "русский", {0.18f, 0.62f}},
};

// The greater the town, the lower the rocks in front of it sink.
struct Homeland {
    const char* image;
    float rocksHeight;
};

Homeland homelandOf(int age) {
    constexpr std::array<Homeland, 4> kByAge{{
        {"middle0.png", 0.5f},
        {"middle1.png", 0.5f},
        {"middle2.png", 0.4f},
        {"middle3.png", 0.3f},
    }};
    return kByAge[TheGame::isEuropean ? 1 : std::clamp(age, 0, 3)];
}

Sprite* addPlane(Node* parent, const char* image, int z) {
    Sprite* plane = addSprite(parent, image, onScreen(0.5f, 0.5f), z);
    fitToHeight(plane, TheGame::screenSize.height);
    plane->setColour(kEveningLight);
    return plane;
}

void shrinkToWidth(Label* label, float width) {
    fitInto(label, width, label->size().height);
}

Rect onScreenBox(const Node* node, Rect fractions) {
    const Size size = node->size();
    const Vec2 low = node->toScreen(size.at(fractions.low.x, fractions.low.y));
    const Vec2 high = node->toScreen(size.at(fractions.high.x, fractions.high.y));
    return {{std::min(low.x, high.x), std::min(low.y, high.y)},
            {std::max(low.x, high.x), std::max(low.y, high.y)}};
}

// A node with all that it carries, such as an offer with its coin and caption.
Rect onScreenTree(const Node* node) {
    Rect box = onScreenBox(node, kWhole);
    for (const auto& child : node->children()) {
        const Rect part = onScreenTree(child.get());
        box = {{std::min(box.low.x, part.low.x), std::min(box.low.y, part.low.y)},
               {std::max(box.high.x, part.high.x), std::max(box.high.y, part.high.y)}};
    }
    return box;
}

bool isLevel(Rect one, Rect other) {
    return one.low.y < other.high.y && other.low.y < one.high.y;
}

std::vector<Rect> onScreenOffers(const MenuScene& menu) {
    std::vector<Rect> offers;
    for (const Sprite* offer : {menu.watchIcon, menu.rateIcon, menu.shareIcon}) {
        if (offer->isVisible()) offers.push_back(onScreenTree(offer));
    }
    return offers;
}

// What a name or the commander is kept apart from, where it stands on screen this frame.
using Obstacles = std::function<std::vector<Rect>()>;

// The names and the commander ride on faster planes than the flags and the offers, so each would
// pass over them as the landscape slides. Nearing one, it fades out with the distance; over it, it
// is not seen at all; once it moves clear, or comes to rest beside it, it fades in again.
void fadeNear(Node* node, Rect figure, Obstacles obstacles) {
    constexpr float kFadeInSeconds = 0.25f;
    const auto fade = [node, figure, obstacles = std::move(obstacles),
                       lastGap = kFarAway](float seconds) mutable {
        const Rect box = onScreenBox(node, figure);
        float gap = kFarAway;
        for (const Rect& obstacle : obstacles()) {
            if (!isLevel(box, obstacle)) continue;
            gap = std::min(gap, std::max(obstacle.low.x - box.high.x, box.low.x - obstacle.high.x));
        }

        // The slides may move the planes after this in the same frame, so an approaching node
        // fades as if it were a frame further on.
        const bool isApproaching = gap < lastGap && lastGap < kFarAway;
        const float ahead = isApproaching ? 2 * gap - lastGap : gap;
        lastGap = gap;
        float opacity = node->opacity() + 255 * seconds / kFadeInSeconds;
        if (isApproaching) {
            opacity = std::min(opacity, 255 * ahead / (kFadeReach * TheGame::screenSize.width));
        }
        node->setOpacity(ahead > 0 ? static_cast<int>(opacity) : 0);
        return true;
    };
    node->run(eachFrame(fade));
}

Label* addOutlinedLabel(Node* parent, int size, Vec2 position, int z = 0) {
    Label* label = addLabel(parent, "", size, position, z);
    label->setOutline(kBlack, 2);
    label->setAlignment(Align::Centre);
    return label;
}

}  // namespace

void MenuScene::buildOverview() {
    overviewLayer = addScreen(this);
    // The homeland is where the menu opens, or goes next, and its planes take too long to decode
    // in the frame that starts its slide, so they come with the menu.
    overviewLayer->releasePictures();
    buildLandscape();
    buildOffers();
    buildFlags();
    buildCommander();

    communityNameLabel = addOutlinedLabel(middleSprite, 34, middleSprite->size().at(0.45f, 0.59f));
    // The tally waits behind the left edge and comes into view when the rocks are slid far right.
    // A wide screen leaves them less far to slide, so there it stands nearer and is drawn smaller.
    const float across = std::max(-1.2f, kTallyMargin + tallyHalfWidth() - farthestRocks());
    battlesCompletedLabel = addOutlinedLabel(rocksLayer, 34, onScreen(across, 1.0f / 18));
    updateBattleStatusLabel();
    showCommunityName(std::min(TheGame::lastUnlockedAge, kHighestFirstRank));
    buildAbilityIcons();

    const auto plate = [this] { return std::vector{onScreenBox(mountainsSprite, kFlagPlate)}; };
    const auto plateAndOffers = [this] {
        std::vector<Rect> obstacles = onScreenOffers(*this);
        obstacles.push_back(onScreenBox(mountainsSprite, kFlagPlate));
        return obstacles;
    };
    fadeNear(heroSprite, kHeroFigure, plate);
    fadeNear(heroNameLabel, kWhole, plateAndOffers);
    fadeNear(communityNameLabel, kWhole, plateAndOffers);
}

void MenuScene::buildLandscape() {
    skiesSprite = addPlane(overviewLayer, "skies.jpg", -13);
    TheGame::scaleSpriteToScreenRatio(skiesSprite, 1, 1, false);
    mountainsSprite = addPlane(overviewLayer, "mountains.png", -12);
    middleSprite = addPlane(overviewLayer, homelandOf(TheGame::lastUnlockedAge).image, -10);

    rocksLayer = overviewLayer->add(std::make_unique<Layer>(), -3);
    rocksSprite = addPlane(rocksLayer, "rocks.png", 0);
    for (const float across : {1.45f, -0.45f, 2.4f, -1.4f}) {
        addSprite(rocksSprite, "rocks.png", rocksSprite->size().at(across, 0.5f))
            ->setColour(kEveningLight);
    }
    showHomeland(TheGame::lastUnlockedAge);

    // As far as the middle plane can go and still cover the screen.
    overviewSlideMaxX = middleSprite->size().width * middleSprite->scale() / 2;
    overviewSlideMinX = TheGame::screenSize.width - overviewSlideMaxX;
}

void MenuScene::buildFlags() {
    const Size mountains = mountainsSprite->size();
    for (const auto& [language, image, caption, position] : kFlags) {
        Sprite* flag = addSprite(mountainsSprite, image, mountains.at(position.x, position.y));
        flag->setScale(0.37f);
        Label* name = addCaption(flag, caption, 54, {100, 10}, "arial");
        shrinkToWidth(name, flag->size().width);
        flags[language] = flag;
    }
    creditsButton = addSprite(mountainsSprite, "buttonframe.png", mountains.at(0.135f, 0.52f), 2);
    creditsButton->setScale(0.37f);
    setCaption(creditsButton, TheGame::getString_Credits());
}

void MenuScene::buildCommander() {
    heroSprite = addSprite(rocksLayer, "ghost.png", {}, 1);
    heroNameLabel = addOutlinedLabel(heroSprite, 64, {}, 5);
    updateHeroSpriteOverview();
    updateHeroLabelOverview();

    // On a very wide screen he steps aside, or he would come to rest in front of the flags.
    const float rocks = kRestingRocks * TheGame::screenSize.width;
    const float flagsEnd =
        mountainsSprite->toScreen(mountainsSprite->size().at(kFlagsEnd, 0)).x + rocks / 4;
    const float besideFlags =
        flagsEnd - rocks + (0.5f - kHeroMargin) * heroSprite->size().width * heroSprite->scale();
    const Vec2 place = onScreen(-0.5f, 0.3f);
    heroSprite->setPosition({std::max(place.x, besideFlags), place.y});
}

void MenuScene::buildSideChoice() {
    sideChoiceLayer = addScreen(this);
    ottomanHero = addFitted(sideChoiceLayer, "hero_melik.png", {0.75f, 0.5f}, {0.2f, 0.5f}, 1);
    europeanHero = addFitted(sideChoiceLayer, "hero_byz_2.png", {0.25f, 0.5f}, {0.2f, 0.5f}, 1);

    const auto addText = [this](const std::string& text, Vec2 place, Vec2 room) {
        Label* label = addLabel(sideChoiceLayer, text, 44, onScreen(place.x, place.y));
        fitToScreenRatio(label, room.x, room.y);
        return label;
    };
    selectSideLabel = addText(TheGame::getString_SelectYouSide(), {0.5f, 0.75f}, {0.3f, 0.12f});
    ottomanSideLabel = addText(TheGame::getString_Ottoman(), {0.75f, 0.2f}, {0.2f, 0.1f});
    europeanSideLabel = addText(TheGame::getString_European(), {0.25f, 0.2f}, {0.2f, 0.1f});
}

void MenuScene::takeSide(bool isEuropean) {
    showScreen(nullptr, nullptr);
    chooseSide(isEuropean);
    sideUpdated();
    bringOnTheButtons();
}

void MenuScene::updateOverviewLayer() {
    showHomeland(TheGame::currentAge);
}

void MenuScene::showHomeland(int age) {
    const Homeland homeland = homelandOf(age);
    middleSprite->setImage(homeland.image);
    rocksSprite->setPosition(onScreen(0.5f, homeland.rocksHeight));
}

void MenuScene::updateHeroSpriteOverview() {
    heroSprite->setImage(TheGame::getHeroImageForAge(TheGame::lastUnlockedAge));
    fitToScreenRatio(heroSprite, 0.23f, 0.6f);
}

void MenuScene::updateHeroLabelOverview() {
    const Size hero = heroSprite->size();
    heroNameLabel->setText(
        TheGame::getString_HeroNameWithAge(seignioryName, TheGame::lastUnlockedAge));
    // A short name must not grow down over his face, nor a long one out over the flags.
    fitInto(heroNameLabel, 1.5f * hero.width, 0.14f * hero.height);
    const float halfName = heroNameLabel->size().width * heroNameLabel->scale() / 2;
    const Vec2 aboveHim = hero.at(0.5f, 1.1f);
    heroNameLabel->setPosition(
        {std::max(aboveHim.x, kHeroMargin * hero.width + halfName), aboveHim.y});
}

void MenuScene::updateBattleStatusLabel() {
    int won = 0;
    int all = 0;
    for (const Age& age : ages) {
        won += age.getCompletedBattleCount();
        all += static_cast<int>(age.battles.size());
    }
    const std::string count = TheGame::integerToString(won) + '/' + TheGame::integerToString(all);
    setFittedText(battlesCompletedLabel, TheGame::getString_BattlesCompleted() + ": " + count,
                  2 * tallyHalfWidth(), 1.0f / 12);
    showCommunityName(TheGame::lastUnlockedAge);
}

void MenuScene::showCommunityName(int rank) {
    communityNameLabel->setText(TheGame::getString_CommunityName(seignioryName, rank));
    const float screenWidth = TheGame::screenSize.width;
    shrinkToWidth(communityNameLabel, 0.4f * screenWidth / middleSprite->scale());

    // Where the landscape comes to rest a long name would reach over the offers beside it, so it is
    // drawn smaller, to end there a little short of the nearest.
    const Rect name = onScreenBox(communityNameLabel, kWhole);
    const float toRest = middleShiftToRest();
    const float centre = (name.low.x + name.high.x) / 2 + toRest;
    float halfWidth = (name.high.x - name.low.x) / 2;
    for (const Rect& offer : onScreenOffers(*this)) {
        // The mountains that carry the offers go half as far as the name.
        const float end = offer.low.x + toRest / 2 - kOfferMargin * screenWidth;
        if (isLevel(name, offer) && end > centre) halfWidth = std::min(halfWidth, end - centre);
    }
    shrinkToWidth(communityNameLabel, 2 * halfWidth / middleSprite->scale());
}

void MenuScene::dragOverview(float dx) {
    const float x = middleSprite->position().x + dx;
    if (dx > 0 ? x < overviewSlideMaxX : x > overviewSlideMinX) {
        shift(mountainsSprite, 0.3f * dx);
        shift(middleSprite, 0.6f * dx);
        shift(rocksLayer, 1.2f * dx);
    }
    previousDragDeltaX = std::exchange(lastDragDeltaX, dx);
}

void MenuScene::stopSlidersOverview() {
    rocksLayer->stopAllActions();
    middleSprite->stopAllActions();
    mountainsSprite->stopAllActions();
}

void MenuScene::slideTheRocksLayerBy(float dx, float seconds) {
    // Two slides at once would add up and carry the planes past their limits.
    stopSlidersOverview();
    const float x = middleSprite->position().x;
    dx = std::max(std::min(dx, 2 * (overviewSlideMaxX - x)), 2 * (overviewSlideMinX - x));
    rocksLayer->run(moveBy(seconds, {dx, 0}, easeOut(2)));
    middleSprite->run(moveBy(seconds, {dx / 2, 0}, easeOut(2)));
    mountainsSprite->run(moveBy(seconds, {dx / 4, 0}, easeOut(2)));
}

// How far right the rocks can be slid, as a fraction of the screen's width.
float MenuScene::farthestRocks() const {
    return 2 * overviewSlideMaxX / TheGame::screenSize.width - 1;
}

// Room for the tally to hide while the rocks rest, and to show when they are slid farthest.
float MenuScene::tallyHalfWidth() const {
    const float room = (farthestRocks() - kRestingRocks) / 2 - kTallyMargin;
    return std::clamp(room, kNarrowestTally, kWidestTally);
}

// How far the middle plane has yet to go to where the slide to rest brings it. The rocks go twice
// as far, the mountains half as far.
float MenuScene::middleShiftToRest() const {
    const float x = middleSprite->position().x;
    const float rocks = kRestingRocks * TheGame::screenSize.width - rocksLayer->position().x;
    // As the slide holds it; without its picture the plane has no room, and the bounds cross.
    return std::max(std::min(x + rocks / 2, overviewSlideMaxX), overviewSlideMinX) - x;
}

void MenuScene::slideOverviewToDefault() {
    slideTheRocksLayerBy(kRestingRocks * TheGame::screenSize.width - rocksLayer->position().x, 4);
}

}  // namespace sancak
