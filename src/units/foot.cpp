/*
 * Holds the class rows of soldiers who fight on foot: their strength, timing, anchors and
 * pictures. The two plain swordsmen get their art from clip functions that are asked for one
 * motion at a time, and the others from lists of pose numbers for eight directions. TuscanKnight
 * alone adds code to this, setting the anchor for his current direction before the base class
 * supplies the frames.
 */
#include "units/foot.h"

#include <array>

#include "units/art_lists.h"

namespace sancak {
namespace {

constexpr Size kSmallFrame{50, 50};

// The direction is ignored, so every direction gets the same pictures.
Clip ottomanSwordsmanClip(Motion motion, Direction) {
    const std::string stem = "ottomanswordsman/ottoman_swordsman";
    const auto run = [&](const char* name, int last) {
        return numbered(stem + name, {padded(1, poses(0, last))}, kSmallFrame);
    };
    switch (motion) {
    case Motion::Idle: {
        // Nine frames of the standing picture, two of which are then swapped for attack pictures,
        // so that he stirs now and then. The indices 3 and 8 must stay below the 9 given here.
        Clip clip(9, Drawing{stem + ".png", kSmallFrame});
        clip[3].file = stem + "_hit1.png";
        clip[8].file = stem + "_hit9.png";
        return clip;
    }
    case Motion::Attack: return run("_hit", 9);
    case Motion::Die: {
        Clip clip = run("_dying", 3);
        // The dead picture has a name outside the numbered run, so it is added by hand, and last,
        // to end the fall on it.
        clip.push_back({stem + "_dead.png", kSmallFrame});
        return clip;
    }
    // Any motion not named above falls back to the walk.
    default: return run("_move", 8);
    }
}

Clip europeanSwordsmanClip(Motion motion, Direction) {
    const auto run = [](const char* name, Poses runs) {
        // The runs are taken by value so that their digits can be set here. One digit gives names
        // such as _hit3, without leading zeros.
        for (PoseRun& each : runs) each.digits = 1;
        return numbered(std::string("europeanswordsman/european_swordsman") + name, runs,
                        kSmallFrame);
    };
    switch (motion) {
    // Goes through the opening of the attack up to picture 3 and back down, so the loop closes
    // without a jump.
    case Motion::Idle: return run("_hit", {0, 1, 2, 3, 2, 1, 0});
    case Motion::Attack: return run("_hit", {poses(0, 11)});
    case Motion::Die: return run("_die", {poses(0, 3)});
    default: return run("_move", {poses(1, 7)});
    }
}

// Shared by Hero and TuscanKnight, whose pictures have the same numbering through knightArt. The
// hit frame refers to that attack list, so a change to the number of attack poses has to be
// matched here.
constexpr FrameTiming kKnightTiming{.hitFrame = 11,
                                    .moveFrameDelay = 0.08f,
                                    .idleFrameDelay = 0.15f,
                                    .dieFrameDelay = 0.08f,
                                    .attackFrameDelay = 0.07f};

// Both folders must hold the same picture numbers. Picture 98 is padded to three digits, and the
// walk goes from 108 straight to 112. The repeated idle poses slow the breathing without a delay
// of their own.
UnitArt knightArt(std::string_view folder) {
    return eightWayArt({.folder = folder,
                        .size = 160,
                        .move = {padded(3, 98), poses(100, 108, 2), poses(112, 122, 2)},
                        .idle = {held(261, 3), 266, 271, held(276, 2), 271, 266, held(261, 2)},
                        .attack = {poses(368, 396, 2)},
                        .die = {poses(402, 441, 3)}});
}

// The y of the anchor for each motion, as a fraction of the frame's height.
struct FootHeights {
    float move, idle, attack, die;
};

// By direction code, from Right.
constexpr std::array<FootHeights, kCompassPoints> kTuscanFeet{{
    {0.39f, 0.39f, 0.39f, 0.40f},
    {0.44f, 0.44f, 0.44f, 0.44f},
    {0.42f, 0.43f, 0.42f, 0.44f},
    {0.42f, 0.42f, 0.42f, 0.44f},
    {0.44f, 0.44f, 0.44f, 0.44f},
    {0.44f, 0.44f, 0.44f, 0.44f},
    {0.42f, 0.44f, 0.44f, 0.44f},
    {0.40f, 0.40f, 0.40f, 0.40f},
}};

const FootHeights& tuscanFeet(Direction direction) {
    // Codes start at 1 and rows at 0: Right (1) reads row 0 and DownRight (8) row 7. For None the
    // subtraction wraps round to the largest value, whose remainder by 8 is 7, so it reads the
    // last row and stays inside the array.
    return kTuscanFeet[(static_cast<std::size_t>(direction) - 1) % kTuscanFeet.size()];
}

}  // namespace

// Fields that a row leaves out keep the defaults of UnitClass. Those that are named must follow
// the order of declaration, or the row does not compile.
const UnitClass OttomanSwordsman::kClass{
    .look = {.barScale = 1, .noMirror = false},
    .bar = kBarStays,
    .facing = FacingRule::Even,
    .art = UnitArt(ottomanSwordsmanClip),
};

const UnitClass EuropeanSwordsman::kClass{
    .description = "European Swordsman",
    .team = Team::Enemy,
    .timing = {.hitFrame = 7, .idleFrameDelay = 0.3f},
    .look = {.noMirror = false},
    .bar = {.move = nullptr, .attack = nullptr, .die = nullptr},
    .facing = FacingRule::Even,
    .art = UnitArt(europeanSwordsmanClip),
};

// The description and the picture folder say Alperen, while code refers to the class as Tatar.
// During an attack the bar goes by the move anchor, at 0.5, and not by the attack anchor, at 0.48.
const UnitClass Tatar::kClass{
    .description = "Alperen",
    .combat = {.maxHealth = 50.001f, .damage = 5.001f, .siegeArmor = 0.75f},
    .body = {.height = 96},
    .timing = {.hitFrame = 8,
               .moveFrameDelay = 0.07f,
               .idleFrameDelay = 0.28f,
               .dieFrameDelay = 0.06f,
               .attackFrameDelay = 0.07f},
    .look = {.scale = 1.6f, .tint = {215, 205, 255}},
    .anchors = {.idleAnchor = {0.5f, 0.48f},
                .attackAnchor = {0.5f, 0.48f},
                .moveAnchor = {0.5f, 0.5f},
                .dieAnchor = {0.5f, 0.5f}},
    .bar = {.attack = &Anchors::moveAnchor},
    .art = eightWayArt({.folder = "alperen/",
                        .move = {poses(417, 425), poses(428, 434)},
                        .idle = {held(373, 6), 409, 373, 409},
                        .attack = {poses(379, 397, 3), held(400, 2), poses(403, 409, 3)},
                        .die = {poses(441, 477, 4)}}),
};

const UnitClass Serdengecti::kClass{
    .description = "Serdengeçti",
    .combat = {.maxHealth = 150.001f,
               .damage = 15.001f,
               .range = 55,
               .chaseRange = 75,
               .siegeArmor = 0.75f},
    .body = {.height = 105},
    .timing = {.hitFrame = 9,
               .moveFrameDelay = 0.06f,
               .idleFrameDelay = 0.2f,
               .dieFrameDelay = 0.07f,
               .attackFrameDelay = 0.07f},
    .look = {.scale = 1.35f},
    .anchors = feetAt(0.5f, 0.33f),
    .art = eightWayArt({.folder = "yeniceri/",
                        .move = {poses(368, 386)},
                        .idle = {held(329, 4), 330, held(331, 4), 330},
                        .attack = {poses(284, 323, 3)},
                        .die = {poses(332, 364, 4)}}),
};

// Fights on the enemy side. Timing and pose numbers are those of TuscanKnight, but health and
// damage are about a third of his.
const UnitClass Hero::kClass{
    .description = "Hero",
    .team = Team::Enemy,
    .combat = {.maxHealth = 50.02f, .damage = 5.02f, .arrowArmor = 0.25f, .siegeArmor = 0.75f},
    .body = {.weight = 100, .height = 96},
    .timing = kKnightTiming,
    .look = {.scale = 1.5f, .tint = {212, 212, 212}},
    .anchors = feetAt(0.5f, 0.42f),
    .art = knightArt("bizar/"),
};

// The anchor height of 0.42 is only a starting value, since each frame getter below writes its own
// y over it. The x of 0.5 stays.
const UnitClass TuscanKnight::kClass{
    .description = "Tuscan Knight",
    .team = Team::Enemy,
    .combat = {.maxHealth = 150.02f, .damage = 15.02f, .arrowArmor = 0.25f, .siegeArmor = 0.75f},
    .body = {.weight = 120, .height = 96},
    .timing = kKnightTiming,
    .look = {.scale = 1.5f, .tint = kDusty},
    .anchors = feetAt(0.5f, 0.42f),
    .art = knightArt("crusade/"),
};

// The idle poses 94, 90 and 54 are borrowed from the attack list, so replacing the attack pictures
// changes how she stands too.
const UnitClass Woman::kClass{
    .description = "Woman",
    .team = Team::Ally,
    .combat = {.maxHealth = 45, .damage = 4, .speed = 155, .siegeArmor = 0.75f},
    .body = {.weight = 65},
    .timing = {.hitFrame = 7,
               .moveFrameDelay = 0.08f,
               .idleFrameDelay = 0.3f,
               .attackFrameDelay = 0.07f},
    .look = {.scale = 1.1f},
    .anchors = feetAt(0.5f, 0.42f),
    .art = eightWayArt({.folder = "woman/",
                        .move = {poses(12, 42, 3)},
                        .idle = {94, 90, 94, 54, 94},
                        .attack = {poses(54, 94, 4)},
                        .die = {poses(112, 140, 4)}}),
};

const Frames& TuscanKnight::getMoveFrames() {
    // The anchor belongs to this unit and is rewritten on each call, so it follows a turn: 0.39
    // when facing Right, 0.44 when facing Left. It is set first because the return hands control
    // back to the caller, who may then place the picture by it.
    moveAnchor.y = tuscanFeet(direction).move;
    return OttomanSwordsman::getMoveFrames();
}

const Frames& TuscanKnight::getIdleFrames() {
    idleAnchor.y = tuscanFeet(direction).idle;
    return OttomanSwordsman::getIdleFrames();
}

const Frames& TuscanKnight::getAttackFrames() {
    attackAnchor.y = tuscanFeet(direction).attack;
    return OttomanSwordsman::getAttackFrames();
}

const Frames& TuscanKnight::getDieFrames() {
    // Dying has a column of its own: facing Right, the anchor moves from 0.39 to 0.40.
    dieAnchor.y = tuscanFeet(direction).die;
    return OttomanSwordsman::getDieFrames();
}

}  // namespace sancak
