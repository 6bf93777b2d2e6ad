// The records through which a map tells its story: areas that act on the units inside them, and
// messages that come at a given battle second. The loader fills them and the tick runs them.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace sancak {

struct GuideArea {
    Vec2 origin;  // the lower left corner
    float width = 1;
    float height = 1;

    // Where the units inside are sent on to. A point counts when both coordinates are above 0.
    float enemyX = -1;
    float enemyY = -1;
    float allyX = -1;
    float allyY = -1;
    float shipX = -1;
    float shipY = -1;

    bool winIfAllyEnters = false;
    bool winIfWomanEnters = false;
    bool winIfEnemyEnters = false;
    bool winIfPlayerEnters = false;
    bool looseIfAllyEnters = false;
    bool looseIfEnemyEnters = false;
    bool looseIfPlayerEnters = false;

    // The side that the neutrals inside join once somebody reaches them.
    bool alliesRescued = false;
    bool playersRescued = false;
    bool enemiesRescued = false;

    // Each is shown once, to the first of the player's units that enters.
    bool hasMessage = false;
    std::string message;
    bool hasImage = false;
    std::string image;
    std::string notification;
    bool hasNotification = false;
    std::string notImage;

    // The border is outside.
    bool holds(Vec2 point) const {
        return point.x > origin.x && point.x < origin.x + width && point.y > origin.y &&
               point.y < origin.y + height;
    }
};

struct WindowMessage {
    std::string text;
    int time = -1;
    bool hasImage = false;
    std::string image;
};

struct TimedNotification {
    int time = -1;
    std::string text;
    std::string image;
};

struct InGameNotification {
    bool hasImage = false;
    std::string text;
    std::string image;
};

}  // namespace sancak
