// The home screen, a landscape of planes that slide at different speeds, and the choice of side.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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
// The plate behind the flags and the Credits button as it is painted on the mountains, with its
// shadow, in fractions of them.
constexpr Rect kFlagPlate{{0.1032f, 0.4833f}, {0.1982f, 0.7845f}};
// The rest of the mountains, around the plate.
constexpr std::array kAroundThePlate{
    Rect{{0, 0}, {kFlagPlate.low.x, 1}},
    Rect{{kFlagPlate.high.x, 0}, {1, 1}},
    Rect{{kFlagPlate.low.x, 0}, {kFlagPlate.high.x, kFlagPlate.low.y}},
    Rect{{kFlagPlate.low.x, kFlagPlate.high.y}, {kFlagPlate.high.x, 1}},
};
// Where the commander may stand, a little clear of the plate's right edge.
constexpr float kFlagsEnd = 0.2f;
// How near a name comes to the offers or the flags before it begins to fade, as a fraction of the
// screen's height: nearer than wherever the names come to rest.
constexpr float kFadeReach = 0.01f;
// How far a realm's name at rest stays short of the offers, as a fraction of the screen's width.
constexpr float kOfferMargin = 0.01f;
// The empty share of a commander's picture on either side of him.
constexpr float kHeroMargin = 0.15f;
constexpr Rect kWhole{{0, 0}, {1, 1}};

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

// A plane that lies and scales as the other does, to carry what is drawn in front of other planes.
Node* addTwinPlane(Node* parent, const Node* plane, int z) {
    Node* twin = parent->add(std::make_unique<Node>(), z);
    twin->setSize(plane->size());
    twin->setAnchor(plane->anchor());
    twin->setScale(plane->scaleX(), plane->scaleY());
    twin->setPosition(plane->position());
    return twin;
}

// The part of the mountains' picture that lies in `part`, in fractions of it, on a plane as large
// as the picture. The parts are cut at whole pixels, so that they meet without a seam.
void addPartOfTheMountains(Node* plane, Rect part, int z) {
    const Size whole = plane->size();
    const float left = std::round(part.low.x * whole.width);
    const float bottom = std::round(part.low.y * whole.height);
    const Size size{std::round(part.high.x * whole.width) - left,
                    std::round(part.high.y * whole.height) - bottom};
    const Frame frame("mountains.png", size, {left, whole.height - bottom - size.height});
    Sprite* sprite = plane->add(std::make_unique<Sprite>(frame), z);
    sprite->setPosition({left + size.width / 2, bottom + size.height / 2});
    sprite->setColour(kEveningLight);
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

Rect around(Rect one, Rect other) {
    return {{std::min(one.low.x, other.low.x), std::min(one.low.y, other.low.y)},
            {std::max(one.high.x, other.high.x), std::max(one.high.y, other.high.y)}};
}

// A node with all that it carries, such as an offer with its coin and caption.
Rect onScreenTree(const Node* node) {
    Rect box = onScreenBox(node, kWhole);
    for (const auto& child : node->children()) box = around(box, onScreenTree(child.get()));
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

// The offers, and the flags with their captions and the Credits button, where they stand on screen.
std::vector<Rect> whatNamesMustNotCover(const MenuScene& menu) {
    std::vector<Rect> obstacles = onScreenOffers(menu);
    Rect plate = onScreenTree(menu.creditsButton);
    for (const auto& [language, flag] : menu.flags) plate = around(plate, onScreenTree(flag));
    obstacles.push_back(plate);
    return obstacles;
}

// How much of a name is seen, from 0 to 1, by where it stands and nothing else: all of it until it
// comes within reach of something that it must not cover, none once it touches it. Only the part
// of the name that is on the screen counts, so that nothing beyond the screen's edge dims it.
float shareSeen(Rect name, const std::vector<Rect>& obstacles) {
    const float reach = kFadeReach * TheGame::screenSize.height;
    const float left = std::max(name.low.x, 0.0f);
    const float right = std::min(name.high.x, TheGame::screenSize.width);
    float gap = reach;
    for (const Rect& obstacle : obstacles) {
        if (!isLevel(name, obstacle)) continue;
        gap = std::min(gap, std::max(obstacle.low.x - right, left - obstacle.high.x));
    }
    return gap >= reach ? 1 : gap <= 0 ? 0 : gap / reach;
}

// The names ride on faster planes than the flags and the offers, so each would pass over them as
// the landscape slides. Each frame a name is seen as much as where it stands allows, once the
// slides have moved the planes: what is started in a frame has its go after all that was running.
void fadeNearWhatItMustNotCover(Label* name, const MenuScene& menu) {
    const auto fade = [name, &menu] {
        const float seen = shareSeen(onScreenBox(name, kWhole), whatNamesMustNotCover(menu));
        name->setOpacity(static_cast<int>(std::lround(255 * seen)));
    };
    name->run(eachFrame([name, fade](float /*seconds*/) {
        name->run(call(fade));
        return true;
    }));
}

// The plate goes wherever the mountains go.
std::array<Node*, 2> mountainsAndPlate(const MenuScene& menu) {
    return {menu.mountainsSprite, menu.flagPlate};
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

    fadeNearWhatItMustNotCover(heroNameLabel, *this);
    fadeNearWhatItMustNotCover(communityNameLabel, *this);
}

void MenuScene::buildLandscape() {
    skiesSprite = addPlane(overviewLayer, "skies.jpg", -13);
    TheGame::scaleSpriteToScreenRatio(skiesSprite, 1, 1, false);
    mountainsSprite = addPlane(overviewLayer, "mountains.png", -12);
    middleSprite = addPlane(overviewLayer, homelandOf(TheGame::lastUnlockedAge).image, -10);

    rocksLayer = overviewLayer->add(std::make_unique<Layer>(), -3);
    // The commander walks in front of the mountains but behind the plate that is painted on them,
    // so that the flags and the Credits button stay whole in front of his standard. The mountains
    // are drawn in parts around the plate, and not whole, and the plate on a twin of their plane
    // in front of him.
    flagPlate = addTwinPlane(overviewLayer, mountainsSprite, -2);
    addPartOfTheMountains(flagPlate, kFlagPlate, -1);
    for (const Rect part : kAroundThePlate) addPartOfTheMountains(mountainsSprite, part, -1);
    mountainsSprite->setOpacity(0);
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
        Sprite* flag = addSprite(flagPlate, image, mountains.at(position.x, position.y));
        flag->setScale(0.37f);
        Label* name = addCaption(flag, caption, 54, {100, 10}, "arial");
        shrinkToWidth(name, flag->size().width);
        flags[language] = flag;
    }
    creditsButton = addSprite(flagPlate, "buttonframe.png", mountains.at(0.135f, 0.52f), 2);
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
        for (Node* mountains : mountainsAndPlate(*this)) shift(mountains, 0.3f * dx);
        shift(middleSprite, 0.6f * dx);
        shift(rocksLayer, 1.2f * dx);
    }
    previousDragDeltaX = std::exchange(lastDragDeltaX, dx);
}

void MenuScene::stopSlidersOverview() {
    rocksLayer->stopAllActions();
    middleSprite->stopAllActions();
    for (Node* mountains : mountainsAndPlate(*this)) mountains->stopAllActions();
}

void MenuScene::slideTheRocksLayerBy(float dx, float seconds) {
    // Two slides at once would add up and carry the planes past their limits.
    stopSlidersOverview();
    const float x = middleSprite->position().x;
    dx = std::max(std::min(dx, 2 * (overviewSlideMaxX - x)), 2 * (overviewSlideMinX - x));
    rocksLayer->run(moveBy(seconds, {dx, 0}, easeOut(2)));
    middleSprite->run(moveBy(seconds, {dx / 2, 0}, easeOut(2)));
    for (Node* mountains : mountainsAndPlate(*this)) {
        mountains->run(moveBy(seconds, {dx / 4, 0}, easeOut(2)));
    }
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
