// Which pose each numbered frame of each soldier class shows.
#include "bake/art/figures/frames/frames.h"
#include "bake/art/figures/models/soldier.h"

namespace sancak::art {
namespace {

// Soldiers are seen from a little lower than the ground is, or they would be all hat and shoulders.
constexpr float kElevation = 35;

constexpr Lighting kDaylight{.exposure = 1.12f,
                             .shadow = 0.45f,
                             .shadowLength = {0.62f, 0.75f},
                             .softness = 0.07f,
                             .occlusion = 12,
                             .rim = 0.5f,
                             .outline = 0.42f};

// The fallen grow dull, so that those who still fight stand out among them.
constexpr float kLightOnTheDead = 0.45f;

using Numbers = std::vector<int>;

Numbers counting(int first, int last, int step = 1, const Numbers& without = {}) {
    Numbers numbers;
    for (int number = first; number <= last; number += step) {
        if (std::ranges::count(without, number) == 0) numbers.push_back(number);
    }
    return numbers;
}

float share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

struct Take {
    int number;
    Moment moment;
};

using Takes = std::vector<Take>;

Takes operator+(Takes first, const Takes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A loop's last frame stops one step short of its first.
Takes cycle(const Numbers& numbers, Action action = Action::Walk, float start = 0) {
    Takes takes;
    for (const int number : numbers)
        takes.push_back({number, {action, start + share(takes.size(), numbers.size())}});
    return takes;
}

// From exactly the first pose to exactly the last.
Takes once(Action action, const Numbers& numbers) {
    Takes takes;
    for (const int number : numbers)
        takes.push_back({number, {action, share(takes.size(), numbers.size() - 1)}});
    return takes;
}

Takes rest(const Numbers& numbers) {
    return once(Action::Rest, numbers);
}
Takes death(const Numbers& numbers) {
    return once(Action::Die, numbers);
}

// The blow lands on the frame `blow`. The frames up to `starts` and from `ends` on show him at
// rest, because his class also plays them as its idle loop.
Takes attack(const Numbers& numbers, int starts, int blow, int ends) {
    Takes takes;
    for (const int number : numbers) {
        Moment moment{Action::Attack, kBlowTime + share(number - blow, ends - blow)};
        if (number <= starts) {
            moment = {Action::Rest, 0.5f * share(number - numbers.front(),
                                                 std::max(starts - numbers.front(), 1))};
        } else if (number >= ends) {
            moment = {Action::Rest, 1 - share(number - ends, numbers.back() + 2 - ends)};
        } else if (number <= blow) {
            moment.time = kBlowTime * share(number - starts, blow - starts);
        }
        takes.push_back({number, moment});
    }
    return takes;
}

// How a soldier is fitted into his frames: `pixels` is his class's height divided by its body
// scale, and `stature` the metres of him which that stands for (plumes and lances stick out).
struct Sitter {
    std::shared_ptr<const Soldier> soldier;
    float pixels;
    float stature;
    Lighting lighting = kDaylight;
};

// A class that the game tints dark is given more `light`, so that it does not sink into the grass.
Sitter sitter(Soldier soldier, float pixels, float stature, float light = 1) {
    Sitter result{std::make_shared<const Soldier>(std::move(soldier)), pixels, stature};
    result.lighting.exposure *= light;
    return result;
}

void addTake(bake::Bakery& bakery, std::string name, const Sitter& sitter, Moment moment,
             float heading, int size, Vec2 anchor) {
    Camera camera =
        frameCamera(size, size, anchor, sitter.pixels / (sitter.stature * cosine(kElevation)));
    camera.elevation = kElevation;
    Lighting lighting = sitter.lighting;
    if (moment.action == Action::Die) lighting.exposure *= mix(1.0f, kLightOnTheDead, moment.time);
    addFrame(bakery, std::move(name), [=] {
        return render(sitter.soldier->at(moment).placed(headed(heading)), camera, lighting);
    });
}

// The height of the feet in the frame, by action and by the index in kFacings.
using FootLine = std::function<float(Action, std::size_t)>;

FootLine level(float height) {
    return [height](Action, std::size_t) { return height; };
}

float knightFootLine(Action action, std::size_t facing) {
    constexpr std::array kStanding{0.39f, 0.44f, 0.42f, 0.44f, 0.44f, 0.44f, 0.42f, 0.40f};
    if (action == Action::Rest && kFacings[facing].prefix == "U") return 0.43f;
    if (action == Action::Walk && kFacings[facing].prefix == "UL") return 0.42f;
    return kStanding[facing];
}

float alperenFootLine(Action action, std::size_t) {
    return action == Action::Walk || action == Action::Die ? 0.5f : 0.48f;
}

struct EightWayClass {
    std::string folder;
    Sitter sitter;
    int size;
    FootLine footLine;
    Takes takes;
};

std::vector<EightWayClass> eightWayClasses() {
    const Takes swordsman = cycle(counting(98, 122, 2, {110})) + rest(counting(261, 276, 5)) +
                            attack(counting(368, 396, 2), 367, 390, 398) +
                            death(counting(402, 441, 3));
    const Takes archer = cycle(counting(46, 74, 2, {60})) + rest(counting(125, 140, 5)) +
                         attack(counting(81, 120, 3), 81, 111, 123) + death(counting(161, 189, 2));
    const auto rider = [](int lastOfAttack, int lastOfDeath) {
        return cycle(counting(418, 434, 2)) +
               attack(counting(438, lastOfAttack, 2), 438, 454, 458) +
               death(counting(468, lastOfDeath, 3));
    };
    return {
        {"tarkan/", sitter(tarkan(), 110 / 1.6f, 2.35f), 200, level(0.35f), rider(460, 492)},
        {"sipahi/", sitter(sipahi(), 120 / 1.6f, 2.5f), 200, level(0.35f), rider(460, 489)},
        {"bizat/", sitter(cataphract(), 100 / 1.6f, 2.2f, 1.4f), 200, level(0.35f),
         rider(462, 495)},
        {"crusade/", sitter(knight(), 96 / 1.5f, 1.9f, 1.1f), 160, knightFootLine, swordsman},
        {"bizar/", sitter(footman(), 96 / 1.5f, 1.96f, 1.35f), 160, level(0.42f), swordsman},
        {"crusar/", sitter(longbowman(), 85 / 1.5f, 1.76f, 1.15f), 160, level(0.42f), archer},
        {"capular/", sitter(hoodedArcher(), 85 / 1.5f, 1.8f, 1.2f), 160, level(0.42f), archer},
        {"woman/", sitter(villageWoman(), 80 / 1.1f, 1.78f), 200, level(0.42f),
         cycle(counting(12, 42, 3)) + attack(counting(54, 94, 4), 54, 82, 90) +
             death(counting(112, 140, 4))},
        {"alperen/", sitter(alperen(), 96 / 1.6f, 1.96f, 1.4f), 200, alperenFootLine,
         cycle(counting(417, 434, 1, {426, 427})) + rest({409, 373}) +
             attack(counting(379, 406, 3), 377, 400, 409) + death(counting(441, 477, 4))},
        {"yeniceri/", sitter(janissary(), 105 / 1.35f, 2.08f), 200, level(0.33f),
         cycle(counting(368, 386)) + rest({329, 330, 331}) +
             attack(counting(284, 323, 3), 283, 311, 326) + death(counting(332, 364, 4))},
        {"serdengectiarcher/", sitter(tozkoparan(), 103 / 1.34f, 2.1f, 1.1f), 200, level(0.33f),
         cycle(counting(368, 386)) + attack(counting(390, 466, 4), 390, 454, 466) +
             death(counting(332, 356, 3))},
        {"tatararcher/", sitter(tatarArcher(), 102 / 1.55f, 2.1f, 1.5f), 200, level(0.5f),
         cycle(counting(2, 19, 1, {10, 11})) + attack(counting(59, 113, 3), 59, 98, 107) +
             death(counting(26, 50, 3))},
    };
}

void addEightWays(bake::Bakery& bakery, const EightWayClass& kind) {
    for (std::size_t facing = 0; facing < kFacings.size(); ++facing) {
        const std::string stem = kind.folder + std::string(kFacings[facing].prefix);
        for (const auto& [number, moment] : kind.takes) {
            const bool diagonal = facing % 2 == 1;
            if (moment.action == Action::Die && !diagonal) continue;
            // The first walk frame of the two European swordsmen is written with three digits.
            const bool isShort = number == 98 && moment.action == Action::Walk;
            addTake(bakery, isShort ? stem + "098.png" : numbered(stem, number), kind.sitter,
                    moment, kFacings[facing].heading, kind.size,
                    {0.5f, kind.footLine(moment.action, facing)});
        }
    }
}

// The game mirrors these two and lays a round shadow under them, so they cast next to none.
Sitter mirrored(Sitter sitter) {
    sitter.lighting.shadow = 0.01f;
    sitter.lighting.occlusion = 20;
    return sitter;
}

void addReis(bake::Bakery& bakery, const Sitter& reis) {
    constexpr std::string_view kStem = "serdengecti/varnelserd ";
    constexpr Vec2 kAnchor{0.5f, 63 / 251.0f};
    struct View {
        float heading;
        int firstStep, firstOfAttack, lastOfAttack, lastToStir, firstAtRest;
    };
    constexpr std::array<View, 4> kViews{{{25, 206, 563, 653, 563, 643},
                                          {70, 123, 662, 752, 672, 752},
                                          {-25, 288, 464, 554, 474, 554},
                                          {-70, 1001, 382, 492, 382, 472}}};
    for (const View& view : kViews) {
        for (const auto& [number, moment] :
             cycle(counting(view.firstStep, view.firstStep + 36, 3))) {
            addTake(bakery, numbered(kStem, number), mirrored(reis), moment, view.heading, 209,
                    {0.5f, 0.2f});
        }
        for (const auto& [number, moment] :
             attack(counting(view.firstOfAttack, view.lastOfAttack, 10), view.lastToStir,
                    view.firstOfAttack + 60, view.firstAtRest)) {
            addTake(bakery, numbered(kStem, number), mirrored(reis), moment, view.heading, 251,
                    kAnchor);
        }
    }
    for (const auto& [number, moment] : death(counting(1127, 1204, 7))) {
        addTake(bakery, numbered(kStem, number), reis, moment, -35, 251, kAnchor);
    }
}

// He dies in the frames of Reis, so he is the same man. His art faces left.
void addTestAdam(bake::Bakery& bakery, const Sitter& reis) {
    Sitter adam = mirrored(reis);
    adam.pixels = 85 / 0.73f;
    // His idle frame is the fifth of the walk, so that is where both his feet are down.
    const Takes moves =
        cycle(counting(8, 44, 2), Action::Walk, 0.28f) + cycle(counting(50, 70), Action::Run);
    for (const auto& [number, moment] : moves) {
        addTake(bakery, numbered("testadam/character_wind_sim_02", number), adam, moment, 200, 250,
                {0.55f, 0.3f});
    }
    for (const auto& [number, moment] : attack(counting(75, 103, 2), 74, 97, 105)) {
        addTake(bakery, numbered("testadam/hit_cycle_mesh", number), adam, moment, 180, 250,
                {0.55f, 0.072f});
    }
}

// The two plain swordsmen have one view each, in frames too small for their full height.
void addPlainSwordsmen(bake::Bakery& bakery) {
    const auto add = [&](const Sitter& who, const std::string& name, Moment moment) {
        addTake(bakery, name + ".png", who, moment, -40, 50, {0.5f, 0.2f});
    };
    const auto addAll = [&](const Sitter& who, const std::string& stem, const Takes& takes) {
        for (const auto& [number, moment] : takes) add(who, stem + std::to_string(number), moment);
    };
    const Sitter ottoman = sitter(alperen(), 24, 1.96f), european = sitter(footman(), 24, 1.96f);
    const std::string ottomanStem = "ottomanswordsman/ottoman_swordsman";
    add(ottoman, ottomanStem, {});
    addAll(ottoman, ottomanStem + "_move", cycle(counting(0, 8)));
    addAll(ottoman, ottomanStem + "_hit", attack(counting(0, 9), 1, 7, 9));
    addAll(ottoman, ottomanStem + "_dying", cycle(counting(0, 3), Action::Die));
    add(ottoman, ottomanStem + "_dead", {Action::Die, 1});
    const std::string europeanStem = "europeanswordsman/european_swordsman";
    addAll(european, europeanStem + "_move", cycle(counting(1, 7)));
    addAll(european, europeanStem + "_hit", attack(counting(0, 11), 3, 7, 12));
    addAll(european, europeanStem + "_die", death(counting(0, 3)));
}

}  // namespace

void addSoldiers(bake::Bakery& bakery) {
    const Sitter commander = sitter(reis(), 85 / 0.63f, 1.88f);
    addReis(bakery, commander);
    addTestAdam(bakery, commander);
    for (const EightWayClass& kind : eightWayClasses()) addEightWays(bakery, kind);
    addPlainSwordsmen(bakery);
}

}  // namespace sancak::art
