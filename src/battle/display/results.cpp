// The end of a battle in the message window: the treasure or the ruin, the tally of the fallen,
// and after a victory the coins that count the gold up.
#include <algorithm>

#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"
#include "engine/emitter.h"
#include "engine/random.h"

namespace sancak {
namespace {

constexpr float kSpeck = 0.005f;  // the scale from which a picture pops up
constexpr float kSecondsBeforeEmblem = 0.4f;
constexpr float kSecondsBetweenTallies = 0.8f;
// Has to equal the number of countUp(tenth) steps in coinRain: 6 + 2 + 1 + 1.
constexpr int kCountingSteps = 10;

constexpr Size kCoinField{460, 400};

// Places in the treasure's picture.
constexpr std::array<Vec2, 4> kSparkles{{{300, 69}, {241, 242}, {186, 296}, {350, 325}}};

void pop(Sprite* picture) {
    picture->setVisible(true);
    picture->run(scaleTo(0.5f, 0.45f, easeElasticOut(1.5f)));
}

void shrinkAway(Sprite* picture) {
    picture->setScale(kSpeck);
    picture->setVisible(false);
}

Sprite* addEmblem(Node& stage, std::string_view image) {
    return addSprite(&stage, image, stage.size().at(0.25f, 0.55f), 10);
}

Label* addHiddenNumber(Node& stage, const std::string& text, Vec2 place, float heightShare) {
    Label* label = addLabel(&stage, text, kWindowFontSize, stage.size().at(place.x, place.y), 11);
    fitToHeight(label, heightShare * stage.size().height);
    label->setVisible(false);
    return label;
}

struct Tally {
    Sprite* icon;
    Label* number;

    void reveal() const {
        pop(icon);
        number->setVisible(true);
    }
};

Tally addTally(Node& stage, const std::string& iconName, int count, float up) {
    Sprite* icon = addSprite(&stage, iconName + (TheGame::isEuropean ? "Eur.png" : ".png"),
                             stage.size().at(0.56f, up), 2);
    shrinkAway(icon);
    return {icon, addHiddenNumber(stage, TheGame::integerToString(count), {0.75f, up}, 0.1f)};
}

// The emblem, then the kills, then the losses.
Action presentation(BattleScene& scene, Node& stage, Sprite* emblem) {
    // Both tallies are made at once but hidden, and the sequence only reveals them: the emblem
    // pops at 0.4 seconds, the kills at 1.2 and the losses at 2.0.
    const Tally kills = addTally(stage, "killIcon", scene.enemyDeathCount, 0.66f);
    const Tally deaths = addTally(stage, "deathIcon", scene.playerDeathCount, 0.43f);
    // Only one of the two numbers glows: the kills for the European side, the losses for the
    // other.
    if (TheGame::isEuropean) {
        kills.number->setGlow(kRed);
    } else {
        deaths.number->setGlow(kGreen);
    }

    const auto showEmblem = [&scene, emblem] {
        pop(emblem);
        scene.sayBoo();
        // The button comes with the emblem and does not wait for the tallies or the coins.
        setOkButtonInReach(scene, true);
    };
    // Holds a copy of the tally, since presentation has returned by the time this runs.
    const auto showKills = [&scene, kills] {
        kills.reveal();
        scene.saySteathe();
    };
    const auto showDeaths = [&scene, deaths] {
        deaths.reveal();
        scene.sayBoo();
    };
    return sequence(wait(kSecondsBeforeEmblem), call(showEmblem), wait(kSecondsBetweenTallies),
                    call(showKills), wait(kSecondsBetweenTallies), call(showDeaths));
}

Sprite* addTreasure(Node& stage) {
    Sprite* treasure = addEmblem(stage, "treasure.png");
    shrinkAway(treasure);
    for (const Vec2 place : kSparkles) {
        ParticleStyle style = galaxyParticles();
        style.rate = 40;
        // These two spots are told apart by their coordinates, so reordering kSparkles changes
        // which of them are grouped.
        if (place == kSparkles.front() || place == kSparkles.back()) {
            style.position = ParticlePosition::Grouped;
        }
        Emitter* sparkle = treasure->make<Emitter>(style);
        sparkle->setPosition(place);
        sparkle->setScale(0.3f);
        sparkle->setColour(kYellow);
        sparkle->setOpacity(94);
    }
    return treasure;
}

void addSmoke(Sprite& ruin, Vec2 place, float scale) {
    ParticleStyle style = smokeParticles();
    style.position = ParticlePosition::Relative;
    style.startColour.mean = {0.6f, 0.6f, 0.6f, 0.6f};  // pale, for the window is dark
    style.speed = {90, 20};
    style.endColour.mean = {1, 1, 1, 0};
    Emitter* smoke = ruin.add(std::make_unique<Emitter>(style), -1);
    smoke->setPosition(place);
    smoke->setScale(scale);
}

// The arc is stretched to the window, so that the coin comes down in the chest.
void tossCoin(BattleScene& scene, Node& stage) {
    Sprite* coin = addSprite(&stage, "goldcoin.png", stage.size().at(0, 0.85f), 13);
    coin->setScale(0.15f);
    const auto across = static_cast<float>(85 + randomInt() % 60);
    const auto down = static_cast<float>(100 + randomInt() % 30);
    const auto turn = static_cast<float>((randomInt() % 80 - 40) * 24);
    // A draw of 92 across and 100 down gives 0.2 of the width and 0.25 of the height, so the coin,
    // starting 0.85 up the left edge, lands at (0.2, 0.6) whatever the window's size.
    const Vec2 arc = stage.size().at(across / kCoinField.width, -down / kCoinField.height);
    // Removal comes last, after the sound; without it the landed coins would pile up on the stage.
    coin->run(sequence(together(jumpBy(0.5f, arc, 50), rotateBy(0.5f, turn)),
                       call([&scene] { scene.sayKaching(); }), removeSelf()));
}

Action coinRain(BattleScene& scene, Node& stage, Label* goldLabel) {
    const auto coin = [&] { return call([&scene, &stage] { tossCoin(scene, stage); }); };
    const auto countUp = [&](std::int64_t most) {
        return call([&scene, goldLabel, most] {
            // What is still lacking is measured when the step runs, so a step that asks for too
            // much adds only the rest.
            scene.goldBeforeReward += std::min(most, TheGame::gold - scene.goldBeforeReward);
            goldLabel->setText(TheGame::integerToString(scene.goldBeforeReward));
        });
    };
    // TheGame::gold must already hold the reward here. With 1234 now and 1000 before, whole is 234
    // and tenth is 23: ten steps reach 1230, and the last asks for 234 but adds the missing 4. A
    // gain below 10 makes tenth 0, and all of it comes at the end.
    const std::int64_t whole = TheGame::gold - scene.goldBeforeReward;
    const std::int64_t tenth = whole / kCountingSteps;
    // Two coins fall for one counted step, so the whole rain is 12 + 4 + 1 = 17 coins.
    const auto twoCoins = [&](float gap) {
        return sequence(coin(), countUp(tenth), wait(gap), coin(), wait(gap));
    };
    // The last step makes up for what the ten before it lost to rounding.
    return sequence(repeat(twoCoins(0.15f), 6), repeat(twoCoins(0.2f), 2), coin(), countUp(tenth),
                    wait(0.6f), countUp(tenth), wait(0.6f), countUp(whole));
}

}  // namespace

void playVictory(BattleScene& scene, Node& stage) {
    Label* gold = addHiddenNumber(stage, TheGame::integerToString(scene.goldBeforeReward),
                                  {0.2f, 0.15f}, 0.1f);
    gold->setTextColour(kYellow);
    Label* gain = addHiddenNumber(stage, '+' + TheGame::integerToString(scene.victoryReward()),
                                  {0.34f, 0.35f}, 1.f / 14);
    const auto showGold = [gold, gain] {
        gold->setVisible(!TheGame::isMultiplayer);
        gain->setVisible(!TheGame::isMultiplayer);
    };

    // Runs beside the main sequence with the same delay as the emblem, so the numbers show up
    // together with it. In multiplayer they stay hidden, although the counting still goes on.
    stage.run(sequence(wait(kSecondsBeforeEmblem), call(showGold)));
    // coinRain is built now, not when the coins fall, so the size of its steps is fixed here. The
    // first coin is tossed 1.5 seconds after the losses, 3.5 seconds in.
    stage.run(sequence(presentation(scene, stage, addTreasure(stage)), wait(1.5f),
                       coinRain(scene, stage, gold)));
}

void playDefeat(BattleScene& scene, Node& stage) {
    Sprite* ruin = addEmblem(stage, "defeat.png");
    // Not shrunk away like the treasure: the ruin is in view from the start, and pop settles it
    // from 0.5 to 0.45.
    ruin->setScale(0.5f);
    addSmoke(*ruin, {388, 122}, 0.4f);
    addSmoke(*ruin, {195, 150}, 0.6f);
    stage.run(presentation(scene, stage, ruin));
}

}  // namespace sancak
