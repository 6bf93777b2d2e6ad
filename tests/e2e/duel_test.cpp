// Two players on two computers with a cable between them.
#include <gmock/gmock.h>

#include "e2e/cable.h"
#include "e2e/player.h"

namespace sancak::e2e {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Vec2 kLobbyTab{0.9f, 0.85f};
// Which of the two holds one's own name depends on who spoke first, and a tap on it does nothing.
constexpr std::array<Vec2, 2> kSlots{{{0.1f, 0.6f}, {0.3f, 0.6f}}};

// The beginning of an order on the wire: "#6$1$4".
std::string order(int type, std::initializer_list<Soldier> soldiers) {
    std::string text = '#' + std::to_string(type);
    for (const Soldier& soldier : soldiers) text += '$' + std::to_string(soldier.id);
    return text;
}

class Duel : public EndToEnd {
protected:
    void SetUp() override {
        EndToEnd::SetUp();
        if (IsSkipped()) return;
        osman.emplace("Osman");
        orhan.emplace("Orhan");
        if (const auto why = cable.lay(osman->network, orhan->network)) GTEST_SKIP() << *why;
    }

    std::array<Player*, 2> both() { return {&*osman, &*orhan}; }
    Player& rivalOf(const Player& player) { return &player == &*osman ? *orhan : *osman; }
    std::string addressOf(const Player& player) { return Cable::kAddresses[&player != &*osman]; }

    // From now on.
    Condition sends(const Player& player, const std::string& text) {
        const std::string address = addressOf(player);
        return [=, this, from = cable.ordersFrom(address).size()] {
            return cable.ordersFrom(address).find(text, from) != text.npos;
        };
    }

    std::vector<int> deathsToldBy(const Player& player) {
        const std::string orders = cable.ordersFrom(addressOf(player));
        std::vector<int> ids;
        for (const Soldier& soldier : kSoldiers) {
            if (orders.find(order(7, {soldier}) + ';') != orders.npos) ids.push_back(soldier.id);
        }
        return ids;
    }

    void pair();
    void enterBattle(Player& host);
    void marchAndCharge(Player& host);
    void leave(Player& player);
    void awaitMenus();
    void shoot(Player& player, const Soldier& archer, const Soldier& target);
    void agreeThatThePicketsFell();

    std::optional<Player> osman;
    std::optional<Player> orhan;
    Cable cable;
};

void Duel::pair() {
    for (Player* player : both()) {
        const Player& rival = rivalOf(*player);
        const auto ask = [player] {
            player->display.tap(kLobbyTab);
            for (const Vec2 slot : kSlots) player->display.tap(slot);
        };
        const std::string request = "2$" + rival.name + '$' + addressOf(rival) + '\n';
        ASSERT_TRUE(player->tryUntil("the request to go out", ask, [&] {
            return cable.datagramsFrom(addressOf(*player)).find(request) != request.npos;
        }));
        EXPECT_THAT(cable.datagramsFrom(addressOf(rival)), HasSubstr("1$" + rival.name + '\n'));
    }
    // Only the slot of a player who has asked and been asked shows in its own colour.
    for (Player* player : both()) {
        ASSERT_TRUE(player->waitUntil("the pairing", player->sees(kGreenButton)));
    }
}

void Duel::enterBattle(Player& host) {
    ASSERT_TRUE(host.pickNewestBattle("a0b0"));
    ASSERT_TRUE(host.press(kGreenButton, "the call to battle", sends(host, "#3$0$0;")));
    for (Player* player : both()) {
        ASSERT_TRUE(player->waitUntil("the battle", player->sees(kPauseButton)));
    }
}

// The guest, who has nobody selected, follows it all by tapping.
void Duel::marchAndCharge(Player& host) {
    constexpr Vec2 kGoal{0.3f, 0.75f};
    constexpr Vec2 kAboveGoal{0.3f, 0.78f};
    Player& guest = rivalOf(host);
    ASSERT_TRUE(host.commandArchers(kGoal, sends(host, order(4, {kOurArcher}) + '$')));
    ASSERT_TRUE(guest.finds(kAboveGoal, speedLine(kOurArcher)));

    // A network battle begins with every ability cooling down.
    const auto cast = [&] { host.drag(kChargeButton, kOurReserve.post); };
    ASSERT_TRUE(host.tryUntil("the charge", cast, sends(host, order(9, {kOurReserve}) + ';')));
    ASSERT_TRUE(guest.finds(kOurReserve.post, "TmpSIF: 18")) << "he is faster by some 85 percent";
}

// Of the two plain buttons in the pause menu, the way out is the lower.
void Duel::leave(Player& player) {
    const auto exit = [&] {
        if (const auto buttons = player.display.find(kPlainButton.colour)) {
            player.display.tap(buttons->low + Vec2{0.05f, 0.03f});
        } else {
            player.tap(kPauseButton);
        }
    };
    ASSERT_TRUE(player.tryUntil("the farewell", exit, sends(player, "#5;")));
}

void Duel::awaitMenus() {
    for (Player* player : both()) {
        ASSERT_TRUE(player->waitUntil("the menu", player->sees(kQuitButton)));
    }
}

void Duel::shoot(Player& player, const Soldier& archer, const Soldier& target) {
    const Condition falls = sends(player, order(7, {target}) + ';');
    ASSERT_TRUE(
        player.commandArchers(target.post, sends(player, order(6, {archer, target}) + "$1;")));
    ASSERT_TRUE(player.waitUntil("the target to fall", falls));
}

// Who answers a tap. So that no tap is an order, the selection is dropped and the player's own men
// come last. Taps are answered in turn, so all have been once the last one has.
std::vector<int> rollCall(Player& player, const std::vector<Soldier>& roll) {
    constexpr Vec2 kEmptyGround{0.8f, 0.25f};
    player.drag(kCircleButton, kEmptyGround);

    std::map<int, Condition> answers;
    for (const Soldier& soldier : roll) answers[soldier.id] = player.logs(speedLine(soldier));
    for (const Soldier& soldier : std::span(roll).first(roll.size() - 1)) {
        player.display.tap(soldier.post);
    }
    EXPECT_TRUE(player.finds(roll.back().post, speedLine(roll.back())));

    std::vector<int> living;
    for (const auto& [id, hasAnswered] : answers) {
        if (hasAnswered()) living.push_back(id);
    }
    return living;
}

void Duel::agreeThatThePicketsFell() {
    ASSERT_TRUE(osman->waitUntil("the news", no(osman->sees(kSwordsmenButton))));
    const auto areTheRest = ElementsAre(kOurArcher.id, kOurReserve.id, kTheirArcher.id);
    ASSERT_THAT(rollCall(*orhan, {kTheirArcher, kTheirPicket, kOurPicket, kOurReserve, kOurArcher}),
                areTheRest);
    ASSERT_THAT(rollCall(*osman, {kOurArcher, kOurPicket, kOurReserve, kTheirPicket, kTheirArcher}),
                areTheRest);
}

TEST_F(Duel, TwoPlayersPairLeaveOneBattleAndFightOutTheNext) {
    for (Player* player : both()) player->launch();
    for (Player* player : both()) ASSERT_TRUE(player->enterName());
    for (Player* player : both()) ASSERT_TRUE(player->sideWithTheOttomans());
    ASSERT_NO_FATAL_FAILURE(pair());

    ASSERT_NO_FATAL_FAILURE(enterBattle(*osman));
    ASSERT_NO_FATAL_FAILURE(marchAndCharge(*osman));
    ASSERT_NO_FATAL_FAILURE(leave(*orhan));
    ASSERT_NO_FATAL_FAILURE(awaitMenus());

    // The other way round, so Orhan has "our" army.
    ASSERT_NO_FATAL_FAILURE(enterBattle(*orhan));
    ASSERT_NO_FATAL_FAILURE(shoot(*osman, kTheirArcher, kOurPicket));
    ASSERT_NO_FATAL_FAILURE(shoot(*orhan, kOurArcher, kTheirPicket));
    ASSERT_NO_FATAL_FAILURE(agreeThatThePicketsFell());
    ASSERT_NO_FATAL_FAILURE(shoot(*orhan, kOurArcher, kTheirArcher));
    ASSERT_TRUE(orhan->waitUntil("victory", orhan->sees(kVictory)));
    ASSERT_TRUE(osman->waitUntil("defeat", osman->sees(kDefeat)));

    EXPECT_THAT(deathsToldBy(*osman), ElementsAre(kOurPicket.id));
    EXPECT_THAT(deathsToldBy(*orhan), ElementsAre(kTheirArcher.id, kTheirPicket.id));

    ASSERT_TRUE(orhan->press(kGreenButton, "the farewell", sends(*orhan, "#5;")));
    ASSERT_NO_FATAL_FAILURE(awaitMenus());
    for (Player* player : both()) {
        EXPECT_TRUE(player->hasSaved("CompletedBattle_mlt_0_0=true")()) << player->name;
        EXPECT_THAT(player->game->errors(), Not(HasSubstr("error send")));
        EXPECT_TRUE(player->quit());
    }
}

}  // namespace
}  // namespace sancak::e2e
