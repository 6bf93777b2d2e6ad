// Somebody at a computer of their own, with its network, screen and save, who plays the real
// program. A step that fails says what was waited for, shows the log and leaves a screenshot.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "e2e/display.h"
#include "e2e/stage.h"
#include "e2e/waiting.h"

namespace sancak::e2e {

using Outcome = testing::AssertionResult;
using Deed = std::function<void()>;

class EndToEnd : public testing::Test {
protected:
    void SetUp() override;
};

// The program under test: $SANCAK_PROGRAM when that is set, else that of this build.
std::string program();

class Player {
public:
    explicit Player(std::string name) : name(std::move(name)) {}

    // The options go after those that every launch has.
    void launch(const Words& options = {});

    // What can be seen just now.
    Condition sees(const Mark& mark) const;
    Condition hasSaved(const std::string& pair) const;
    // From now on.
    Condition logs(const std::string& text) const;

    // These do nothing when the mark is not on the screen.
    void tap(const Mark& mark) const;
    void drag(const Mark& mark, Vec2 to) const;

    Outcome waitUntil(std::string_view what, const Condition& holds);
    // A button may still be sliding into place, so the deed is repeated, ever more slowly.
    Outcome tryUntil(std::string_view what, const Deed& deed, const Condition& holds);
    Outcome press(const Mark& mark, std::string_view what, const Condition& holds);

    // In the menu.
    Outcome enterName();
    Outcome sideWithTheOttomans();
    Outcome pickNewestBattle(const std::string& expected);
    Outcome quit();

    // On the drill ground.
    Outcome commandArchers(Vec2 place, const Condition& obeyed);
    // Taps there until the game logs that figure of whoever stands there.
    Outcome finds(Vec2 place, const std::string& figure);

    const std::string name;
    const Network network;
    const Display display{network};
    std::optional<Process> game;

private:
    Outcome failure(std::string_view what);

    Stage stage_;
    TemporaryFolder home_;
};

inline Condition no(Condition holds) {
    return [holds = std::move(holds)] { return !holds(); };
}

inline std::string speedLine(const Soldier& soldier) {
    return "speed : " + std::to_string(soldier.speed());
}

}  // namespace sancak::e2e
