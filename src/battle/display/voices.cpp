// What the player's soldiers answer, the display's own few sounds, and which recordings a battle
// loads beforehand.
#include "battle/display/display.h"
#include "core/the_game.h"
#include "engine/audio.h"
#include "engine/random.h"

namespace sancak {
namespace {

// The files "sounds/<stem>1.mp3" and up, or "sounds/<stem>.mp3" where there is only one take.
struct Sound {
    std::string_view stem;
    int takes = 1;

    // Takes count from 1. The second take of {"horse", 2} is "sounds/horse2.mp3"; a sound with a
    // single take ignores the number, so {"top"} gives "sounds/top.mp3".
    std::string file(int take) const {
        return "sounds/" + std::string(stem) + (takes > 1 ? std::to_string(take) : "") + ".mp3";
    }
};

struct Voice {
    Sound attack;
    Sound select;
    Sound move;
};

constexpr Voice kEuropean{{"bizansatak", 3}, {"bizanssec", 3}, {"bizansyuru", 2}};
constexpr Voice kLightFoot{{"varnelhucum", 7}, {"varnelsec", 7}, {"varnelyuru", 4}};
constexpr Voice kEliteFoot{{"dorvikhucum", 11}, {"dorviksec", 9}, {"dorvikyuru", 8}};
constexpr Voice kArcher{{"kelsarhucum", 6}, {"kelsarsec", 8}, {"kelsaryuru", 6}};
constexpr Voice kGeneric{{"attack", 2}, {"select", 3}, {"move", 3}};

// These three are named because both preloading and playing use them; one definition keeps the two
// on the same files.
constexpr Sound kNeigh{"horse", 2};
constexpr Sound kDrawnSword{"steathe"};
constexpr Sound kExplosion{"top"};

// The side is decided first, so every type on the European side shares one voice. After that the
// type counts, along with the levels, where a negative one selects the plainer unit's voice. In a
// network battle the levels make no difference. The result refers to a constant and stays valid.
const Voice& voiceOf(UnitType type) {
    const bool isNetwork = TheGame::isMultiplayer;
    // The guest of a network battle leads the map's European army.
    if (TheGame::isEuropean || (isNetwork && !TheGame::isMaster)) return kEuropean;
    if (type == UnitType::Swordy) {
        return isNetwork || TheGame::serdenCurrentLevel >= 0 ? kEliteFoot : kLightFoot;
    }
    const bool isPlainArcher = type == UnitType::Archy && TheGame::serdenArcherCurrentLevel < 0;
    return isPlainArcher && !isNetwork ? kArcher : kGeneric;
}

// The remainder picks the take: with 7 takes, a random 15 gives 15 % 7 + 1 = 2. A sound with one
// take draws no random number.
void play(const Sound& sound) {
    audio().playEffect(sound.file(sound.takes > 1 ? randomInt() % sound.takes + 1 : 1));
}

// For sounds the speech setting can silence; those given straight to play ignore it.
void speak(const Sound& sound) {
    if (TheGame::isSpeechOff != 1) play(sound);
}

void preload(std::initializer_list<Sound> sounds) {
    for (const Sound& sound : sounds) {
        for (int take = 1; take <= sound.takes; ++take) audio().preloadEffect(sound.file(take));
    }
}

// Uses the same choice as the speaking methods, so side, network mode and levels must be set
// before this runs, or other recordings are loaded than the soldiers will use.
void preloadVoiceOf(UnitType type) {
    const Voice& voice = voiceOf(type);
    preload({voice.attack, voice.select, voice.move});
}

void preloadHorses() {
    preload({{"gallop", 2}, {"gallopall"}, kNeigh});
}

// One call covers the voices of the whole army, since voiceOf returns the same one for every type
// here.
void preloadEuropeanArmy() {
    preloadVoiceOf(UnitType::Swordy);
    preload({{"geber", 4}});
    if (TheGame::banditHorsemanCurrentLevel >= 0) preloadHorses();
}

void preloadOttomanArmy() {
    preload({{"sehadet", 6}});
    preloadVoiceOf(UnitType::Swordy);
    // Either kind of archer is reason enough to load the archers' voice.
    if (TheGame::serdenArcherCurrentLevel >= 0 || TheGame::tatarArcherCurrentLevel >= 0) {
        preloadVoiceOf(UnitType::Archy);
    }
    if (TheGame::tatarHorsemanCurrentLevel >= 0) {
        preloadHorses();
        preload({{"horsegalloploop"}, {"horsesingleloop"}});
    }
}

}  // namespace

// The ages build on one another: in age 3 the catapult sounds are loaded as well as the cannon's.
void preloadBattleSounds() {
    constexpr int kAgeOfCatapults = 2;
    constexpr int kAgeOfCannons = 3;
    preload({{"arrowfire", 3}, kDrawnSword, {"sword", 6}, kExplosion});
    if (TheGame::currentAge >= kAgeOfCatapults) preload({{"catapulthit"}, {"catapultfire"}});
    if (TheGame::currentAge >= kAgeOfCannons) preload({{"cannonfire"}});
    if (TheGame::isEuropean) {
        preloadEuropeanArmy();
    } else {
        preloadOttomanArmy();
    }
}

void BattleScene::saySelect(UnitType type, bool /*unused*/) {
    speak(voiceOf(type).select);
}

void BattleScene::sayMove(UnitType type, bool /*unused*/) {
    speak(voiceOf(type).move);
}

void BattleScene::sayAttack(UnitType type, bool /*unused*/) {
    speak(voiceOf(type).attack);
}

// Counts as speech and falls silent with it, unlike the coins below.
void BattleScene::sayHirr() {
    speak(kNeigh);
}

void BattleScene::sayKaching() {
    play({"coin"});
}

void BattleScene::sayKaching2() {
    play({"coin2"});
}

void BattleScene::sayBoo() {
    play({"boo"});
}

void BattleScene::saySteathe() {
    play(kDrawnSword);
}

void BattleScene::sayKaboom() {
    play(kExplosion);
}

}  // namespace sancak
