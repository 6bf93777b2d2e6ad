/*
 * Plays the game on a display of its own: it looks for plain-coloured marks, taps and types, and
 * judges the effect by the picture, the save file or the log. What to wait for is passed as a
 * Condition, a closure that is asked again and again, and tryUntil is the loop under the other
 * steps. launch has to come first, since the loop and the log conditions use `game`.
 */
#include "e2e/player.h"

#include <filesystem>

#include "core/the_game.h"

namespace sancak::e2e {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kNameField{0.5f, 0.95f};
constexpr Vec2 kCampaignTab{0.3f, 0.85f};

Vec2 centreOf(const Rect& patch) {
    return (patch.low + patch.high) / 2;
}

}  // namespace

void EndToEnd::SetUp() {
    // A skip here keeps the test body from running, so no Player is built where its Network could
    // not be made.
    if (const auto obstacle = Network::obstacle()) GTEST_SKIP() << *obstacle;
}

std::string program() {
    const char* chosen = std::getenv("SANCAK_PROGRAM");
    // Made absolute because Process changes to a folder of its own before it starts the program.
    return std::filesystem::absolute(chosen != nullptr ? chosen : SANCAK_PROGRAM);
}

void Player::launch(const Words& options) {
    Words command{program(), "--assets", stage_.path()};
    command.insert(command.end(), options.begin(), options.end());
    // emplace destroys an earlier Process first, so a relaunch ends the old game before the new
    // one starts. The log begins anew, while the home with the save stays.
    game.emplace(network, command,
                 Words{display.variable(), "HOME=" + home_.path(), "SDL_AUDIODRIVER=dummy"});
}

Condition Player::sees(const Mark& mark) const {
    return [this, mark] { return display.find(mark.colour).has_value(); };
}

Condition Player::hasSaved(const std::string& pair) const {
    return [this, pair] {
        // The added '%' signs make the match whole: IsEuropean=0 is not found in IsEuropean=01,
        // and the one in front lets the first pair match too.
        const std::string file = contentsOf(home_.path() + "/.local/share/sancak/db2.txt");
        return ('%' + TheGame::decrypt(file, SANCAK_SAVE_KEY)).find('%' + pair + '%') != file.npos;
    };
}

Condition Player::logs(const std::string& text) const {
    // Only text after the log's present length counts, so make this condition after launch and
    // before the deed that should cause the line.
    return [this, text, from = game->errors().size()] {
        return game->errors().find(text, from) != text.npos;
    };
}

void Player::tap(const Mark& mark) const {
    if (const auto patch = display.find(mark.colour)) display.tap(centreOf(*patch));
}

void Player::drag(const Mark& mark, Vec2 to) const {
    if (const auto patch = display.find(mark.colour)) display.drag(centreOf(*patch), to);
}

Outcome Player::waitUntil(std::string_view what, const Condition& holds) {
    return tryUntil(
        what, [] {}, holds);
}

Outcome Player::tryUntil(std::string_view what, const Deed& deed, const Condition& holds) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    bool held = false;
    const auto isSettled = [&] {
        // The end is read before the condition, so what the game did just before ending still gets
        // a last look.
        const bool hasEnded = game->hasEnded();
        held = holds();
        return held || hasEnded;
    };
    // Nothing is done if the condition already holds. The pauses run 1000, 1500, 2250 ms and so on
    // up to 8000; the deadline is looked at only between them, so a wait can outlast kPatience by
    // a pause.
    for (auto pause = 1000ms; !isSettled(); pause = std::min(pause * 3 / 2, 8000ms)) {
        if (std::chrono::steady_clock::now() > deadline) break;
        deed();
        if (eventually(isSettled, pause)) break;
    }
    return held ? testing::AssertionSuccess() : failure(what);
}

Outcome Player::press(const Mark& mark, std::string_view what, const Condition& holds) {
    if (Outcome shown = waitUntil(mark.image, sees(mark)); !shown) return shown;
    return tryUntil(
        what, [&] { tap(mark); }, holds);
}

Outcome Player::failure(std::string_view what) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The player's name keeps two players in one test from overwriting each other's picture.
    const std::string screenshot = std::filesystem::absolute(test + '_' + name + ".png");
    display.picture().savePng(screenshot);

    Outcome outcome = testing::AssertionFailure();
    outcome << name << " waited in vain for " << what << "; see " << screenshot;
    if (game->hasEnded()) outcome << "\nThe game has ended with status " << game->exitStatus();
    return outcome << "\nIts log:\n" << game->errors();
}

// The button drops to the middle of the screen, and goes back to the top to be typed on.
Outcome Player::enterName() {
    const auto buttonIsBetween = [this](float low, float high) {
        return [=, this] {
            const auto patch = display.find(kNameButton.colour);
            return patch && centreOf(*patch).y > low && centreOf(*patch).y < high;
        };
    };
    if (Outcome asked = waitUntil("the prompt", buttonIsBetween(0.4f, 0.6f)); !asked) return asked;
    if (Outcome open = press(kNameButton, "the field", buttonIsBetween(0.9f, 1)); !open) {
        return open;
    }
    // A tap too many has closed the field again, and keys count only once it is open.
    display.tap(kNameField);
    if (Outcome open = waitUntil("the caret to blink", display.catchesUp()); !open) return open;
    // The extra x has to be deleted again, as hasSaved asks for the exact name.
    display.xdotool({"type", name + "x"});
    display.xdotool({"key", "BackSpace", "Return"});
    return waitUntil("the name to be saved", hasSaved("SeignioryName=" + name));
}

Outcome Player::sideWithTheOttomans() {
    return press(kOttomanHero, "the side to be saved", hasSaved("IsEuropean=0"));
}

// The war runs from right to left across the chart.
Outcome Player::pickNewestBattle(const std::string& expected) {
    const auto openChart = [this] { display.tap(kCampaignTab); };
    if (Outcome open = tryUntil("the chart", openChart, sees(kOpenBattle)); !open) return open;
    // The newline stops a longer name that begins with `expected` from matching.
    return press(kOpenBattle, "the choice of " + expected, logs(expected + '\n'));
}

Outcome Player::quit() {
    const Outcome ended = press(kQuitButton, "the end", [this] { return game->hasEnded(); });
    // A failed wait is passed on as it is; a game that did end, but with a status other than 0, is
    // reported here.
    return !ended || game->exitStatus() == 0 ? ended : failure("a clean end");
}

Outcome Player::commandArchers(Vec2 place, const Condition& obeyed) {
    const auto command = [&] {
        tap(kArchersButton);
        // An order too many could find its target dead, and would be a march.
        if (!obeyed()) display.tap(place);
    };
    return tryUntil("the archers to obey", command, obeyed);
}

Outcome Player::finds(Vec2 place, const std::string& figure) {
    return tryUntil(
        "a soldier with " + figure, [&] { display.tap(place); }, logs(figure));
}

}  // namespace sancak::e2e
