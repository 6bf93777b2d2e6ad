// The whole game, with its real scenes, on a windowless engine. Its assets are links to the baked
// ones, so that a test can spoil any of them, and its network is a wiretap.
#pragma once

#include <string>
#include <string_view>

#include "core/the_game.h"
#include "engine/log.h"
#include "faults/mutator.h"
#include "lan/wiretap.h"
#include "support/fresh_game.h"

namespace sancak {

class Trial {
public:
    enum class Device { Phone, Desktop };

    explicit Trial(Device device = Device::Phone);
    ~Trial();

    void replaceAsset(const std::string& name, std::string_view bytes);
    void removeAsset(const std::string& name);

    // A named player with some levels, gold and victories, on either side and in any language.
    static SavePairs someSave(Mutator& chance);
    // Starts the game anew on this save.
    void launch(const SavePairs& save);

    void openMenu();
    // With the save's army, on a map of one's choice.
    void openBattle(const std::string& mapFile, int age);
    // Closes each window that holds the battle up.
    void fight(int seconds);
    // A small picture of the screen, for the drawing's sake.
    void draw();
    // Fails the test if the game's state has stopped making sense.
    static void expectSanity();

private:
    LogCapture quiet_;
    TemporaryFolder assets_;
    Wiretap wire_;
    Device device_;

public:
    FreshGame game;
};

}  // namespace sancak
