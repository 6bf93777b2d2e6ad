// A player with no idea and no patience: taps, drags, pinches and types at random. Most taps aim
// at some picture on the screen, or he would seldom hit a button.
#pragma once

#include "faults/trial.h"

namespace sancak {

class Monkey {
public:
    Monkey(Trial& trial, Mutator& chance) : trial_(trial), game_(trial.game), chance_(chance) {}

    // Looks at the screen now and then, and stops early when the test has failed.
    void play(int gestures);

private:
    void gesture();
    void fumble();
    void pinch();
    void wait(float mostSeconds);
    Vec2 anywhere();
    Vec2 somePicture();

    Trial& trial_;
    Windowless& game_;
    Mutator& chance_;
};

}  // namespace sancak
