#include <algorithm>

#include "battle/battle_scene.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"
#include "menu/campaign.h"
#include "menu_fixture.h"

namespace sancak {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Lobby : public MenuTest {
protected:
    static constexpr const char* kPeer = "10.0.0.2";

    void hear(std::string_view datagram, const std::string& from = kPeer) {
        Inbox::lobby.post(*parseDatagram(datagram, from));
        game.advance(0.15f);
    }

    std::vector<std::string> requests() const {
        std::vector<std::string> found;
        std::ranges::copy_if(wire.broadcasts, std::back_inserter(found),
                             [](const std::string& text) { return text.starts_with("2$"); });
        return found;
    }

    using Look = std::pair<Colour, int>;
    static Look look(int slot) {
        const Sprite& button = *TheGame::networkPlayers[slot].button;
        return {button.colour(), button.opacity()};
    }

    void pair() {
        hear("1$Karesi");
        tap(menu().pvpButton);
        tap(TheGame::networkPlayers[0].button);
        hear("2$Kayı$10.0.0.1");
    }
};

TEST_F(Lobby, ListsEightPlayersAndRemembersWhoAsked) {
    open();
    EXPECT_THAT(wire.broadcasts, Contains("1$Kayı"));
    for (int host = 1; host <= 9; ++host) hear("1$Kayı", "10.0.0." + std::to_string(host));
    hear("1$Karesi");
    EXPECT_EQ(TheGame::networkPlayers[1].name, "Karesi");
    EXPECT_EQ(TheGame::networkPlayers[7].ip, "10.0.0.8");

    tap(menu().pvpButton);
    tap(TheGame::networkPlayers[0].button);
    EXPECT_EQ(TheGame::mypeerTarget, "");

    hear("2$Kayı$10.0.0.1");
    hear("2$Other$10.0.0.7", "10.0.0.3");
    EXPECT_EQ(TheGame::mypeerRequester, kPeer);
    game.advance(2);
    EXPECT_EQ(look(1), (Look{kWhite, 122}));  // who asked
    EXPECT_EQ(look(2), (Look{kBlue, 122}));
    hear("2$Other$10.0.0.7");
    EXPECT_EQ(TheGame::mypeerRequester, "");
}

TEST_F(Lobby, OnlyATesterAsksWhereNobodyOrHeHimselfIs) {
    open();
    hear("1$Kayı", "10.0.0.1");
    hear("1$Karesi", "1.2.3");
    tap(menu().pvpButton);
    for (const NetworkPlayer& player : TheGame::networkPlayers) tap(player.button, 0.2f);
    EXPECT_THAT(requests(), ElementsAre());

    TheGame::isTesterActive = true;
    tap(TheGame::networkPlayers[0].button);
    hear("2$Kayı$10.0.0.1", "10.0.0.1");
    EXPECT_TRUE(TheGame::isMultiplayer);
    EXPECT_EQ(look(0), (Look{kWhite, 254}));  // who asked, and was asked
    tap(TheGame::networkPlayers[2].button);
    EXPECT_THAT(requests(), ElementsAre("2$Kayı$10.0.0.1", "2$$"));
    EXPECT_EQ(TheGame::mypeerTarget, "");
    EXPECT_FALSE(TheGame::isMultiplayer);
    EXPECT_EQ(look(2), (Look{kBlack, 40}));  // nobody
}

TEST_F(Lobby, TheHostSendsItsBattleAndSkipsTheStory) {
    open();
    pair();
    EXPECT_THAT(wire.broadcasts, Contains("2$Karesi$10.0.0.2"));
    pickBattle(0);
    tap(menu().goButton);
    EXPECT_EQ(battlesStarted, 1);
    EXPECT_TRUE(TheGame::isMultiplayer && TheGame::isMaster);
    EXPECT_THAT(wire.orders, ElementsAre(Order{OrderType::EnterBattleOrderMessage, {0, 0}}));
}

TEST_F(Lobby, TheGuestFollowsOnlyAnOrderThatNamesABattle) {
    open();
    pair();
    TheGame::crazyMode = true;
    for (const auto& [age, battle] : {std::pair{5, 0}, {1, 4}, {0, 20}, {-1, 2}}) {
        Inbox::post({OrderType::EnterBattleOrderMessage, {age, battle}});
    }
    game.advance(0.15f);
    // Too late: the menu is on its way out.
    Inbox::post({OrderType::EnterBattleOrderMessage, {0, 3}});
    game.advance(2);
    EXPECT_EQ(battlesStarted, 1);
    EXPECT_EQ(TheGame::currentlySelectedBattle.mapFile, "maps/a1b4.tmx");
    EXPECT_FALSE(TheGame::isMaster || TheGame::crazyMode);
}

// Whatever the host's save holds, its chart in a duel offers only the first three ages, and in the
// third only the main missions: a foreign or altered peer may send any numbers.
TEST_F(Lobby, TheGuestFollowsOnlyTheBattlesADuelOffers) {
    const struct {
        const char* what;
        const char* bytes;
        const char* mapFile;  // null: refused
    } cases[] = {
        {"the first battle", "#3$0$0;", "maps/a0b0.tmx"},
        {"a side mission of the second age", "#3$1$4;", "maps/a1b4.tmx"},
        {"the third age's last main mission", "#3$2$14;", "maps/a2b14.tmx"},
        {"a side mission of the third age", "#3$2$4;", nullptr},
        {"the third age's last side mission", "#3$2$21;", nullptr},
        {"a battle of the fourth age", "#3$3$3;", nullptr},
        {"a battle of the fifth age", "#3$4$0;", nullptr},
        {"an age beyond the last", "#3$5$0;", nullptr},
        {"a battle beyond the first age's last", "#3$0$20;", nullptr},
        {"an age before the first", "#3$-1$2;", nullptr},
    };
    for (const auto& [what, bytes, mapFile] : cases) {
        SCOPED_TRACE(what);
        battlesStarted = 0;
        const auto linesBefore = log.lines().size();
        open();
        pair();
        for (const Order& order : OrderReader().read(bytes)) Inbox::post(order);
        game.advance(2);

        EXPECT_EQ(battlesStarted, mapFile ? 1 : 0);
        const std::vector<std::string> lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin() + linesBefore, lines.end(),
                                [](const std::string& line) {
                                    return line.starts_with(
                                        "The peer's battle order was dropped: a duel never offers");
                                }),
                  mapFile ? 0 : 1);
        if (mapFile) {
            EXPECT_EQ(TheGame::currentlySelectedBattle.mapFile, mapFile);
        }
        game.show(std::make_unique<Scene>());
        game.relaunch();
    }
}

// A side mission hidden from the chart cannot be picked where its icon would be.
TEST_F(Lobby, TheHostOrdersNoBattleThatItsChartHides) {
    open({{"SeignioryName", "Kayı"},
          {"CompletedBattle_mlt_1_18", "true"},
          {"CompletedBattle_mlt_2_3", "true"}});
    pair();
    ASSERT_EQ(TheGame::currentAge, kLastNetworkAge);
    pickBattle(4);
    EXPECT_FALSE(menu().goButton->isVisible());
    tap(menu().goButton);
    pickBattle(5);
    tap(menu().goButton);
    EXPECT_THAT(wire.orders, ElementsAre(Order{OrderType::EnterBattleOrderMessage, {2, 5}}));
}

// Until orders can go both ways, the pair is not made: its battle would be fought alone.
TEST_F(Lobby, APairIsMadeOnlyOnceItsOrderLinkStands) {
    open();
    wire.isLinkUp = false;
    pair();
    EXPECT_TRUE(PeerLink::isPaired());
    EXPECT_FALSE(TheGame::isMultiplayer);
    EXPECT_EQ(look(0), (Look{kBlue, 254}));  // asked, as if no answer had come

    wire.isLinkUp = true;
    game.advance(0.15f);
    EXPECT_TRUE(TheGame::isMultiplayer);
    EXPECT_EQ(look(0), (Look{kWhite, 254}));

    wire.isLinkUp = false;
    game.advance(0.15f);
    EXPECT_FALSE(TheGame::isMultiplayer);
    pickBattle(0);
    tap(menu().goButton);  // the player's own battle, which begins with its story
    EXPECT_FALSE(TheGame::isMultiplayer);
    EXPECT_THAT(wire.orders, ElementsAre());
}

// A peer that has not connected back could order a battle in which our orders go nowhere.
TEST_F(Lobby, TheGuestFollowsThePeerOnlyOnceItsOrderLinkStands) {
    const struct {
        const char* link;
        float secondsUntilUp;  // below zero: never
        bool isPairedMeanwhile;
        int battlesFought;
    } cases[] = {
        {"comes up soon after the order", 1, true, 1},
        {"comes up too late", 4, true, 0},
        {"never comes up", -1, true, 0},
        {"ends with the pairing", -1, false, 0},
    };
    for (const auto& [link, secondsUntilUp, isPairedMeanwhile, battlesFought] : cases) {
        SCOPED_TRACE(link);
        battlesStarted = 0;
        const auto linesBefore = log.lines().size();
        open();
        wire.isLinkUp = false;
        pair();
        Inbox::post({OrderType::EnterBattleOrderMessage, {0, 2}});
        game.advance(0.15f);
        if (!isPairedMeanwhile) TheGame::mypeerRequester.clear();
        if (secondsUntilUp >= 0) {
            game.advance(secondsUntilUp);
            wire.isLinkUp = true;
        }
        game.advance(5);

        EXPECT_EQ(battlesStarted, battlesFought);
        const std::vector<std::string> lines = log.lines();
        EXPECT_EQ(std::count(lines.begin() + linesBefore, lines.end(),
                             "The peer's battle order was dropped: the order link to the peer "
                             "does not stand"),
                  1 - battlesFought);
        if (battlesFought == 1) {
            EXPECT_EQ(TheGame::currentlySelectedBattle.mapFile, "maps/a0b2.tmx");
            EXPECT_TRUE(TheGame::isMultiplayer && !TheGame::isMaster);
        }
        wire.isLinkUp = true;
        game.show(std::make_unique<Scene>());
        game.relaunch();
    }
}

TEST_F(Lobby, ABrokenLinkGivesBackTheOwnCampaignAndAllowsANewPairing) {
    open({{"SeignioryName", "Kayı"}, {"CompletedBattle_0_18", "true"}});
    for (int round = 0; round < 2; ++round) {
        pair();
        EXPECT_TRUE(TheGame::isMultiplayer);
        EXPECT_EQ(TheGame::currentAge, 0);

        PeerLink::reportBroken();
        game.advance(0.15f);
        EXPECT_FALSE(TheGame::isMultiplayer);
        EXPECT_EQ(TheGame::currentAge, 1);
        EXPECT_EQ(menu().fightMapSprite->colour(), kWhite);
    }
}

// Go tapped in the instant after the peer has gone, before the chart has turned back to the
// player's own: the duel's battle is not fought alone, where it would pay for a battle his campaign
// has not opened, nor is even the one that both charts open.
TEST_F(Lobby, StartsNoBattleOfTheDuelsChartOnceThePeerHasGone) {
    for (const int number : {0, 1}) {
        SCOPED_TRACE(number);
        battlesStarted = 0;
        open({{"SeignioryName", "Kayı"}, {"CompletedBattle_mlt_0_0", "true"}});
        pair();
        pickBattle(number);
        ASSERT_TRUE(menu().goButton->isVisible());

        wire.isLinkUp = false;
        PeerLink::reportBroken();
        tap(menu().goButton);
        EXPECT_EQ(battlesStarted, 0);
        EXPECT_FALSE(TheGame::isMultiplayer);
        ASSERT_TRUE(menu().isMessageWindowShown);
        EXPECT_EQ(menu().messageWindowLabel->text(),
                  "The other player has gone.\nThe battle cannot go on.");
        tap(menu().messageWindowOkButton);
        EXPECT_FALSE(menu().isMessageWindowShown);
        EXPECT_EQ(TheGame::getValueForKeyDB("CompletedBattle_0_1"), "");

        wire.isLinkUp = true;
        game.show(std::make_unique<Scene>());
        game.relaunch();
    }
}

// A duel fought on a real field, from the chart and back to it. Before it the player has the pace
// and the items that he chose in his own last battle.
class DuelEnding : public Lobby {
protected:
    enum class Ending {
        Won,
        Lost,
        Left,
        PeerLeft,
        PeerGone,
        PeerGoneAfterVictory,
        PeerGoneAfterDefeat
    };

    DuelEnding() : formerMenu_(std::exchange(Scenes::menu, MenuScene::createScene)) {
        Scenes::battle = BattleScene::createScene;
    }
    ~DuelEnding() override { Scenes::menu = formerMenu_; }

    void fight(Ending ending, Language language = Language::English) {
        TheGame::chooseLanguage(language);
        open();
        TheGame::pace = 2;
        TheGame::isArmorDisabled = true;
        TheGame::isLeatherArmorDisabled = false;
        TheGame::isOttomanBowDisabled = true;
        TheGame::isBursaYataganDisabled = false;
        pair();
        pickBattle(0);
        tap(menu().goButton, 3);
        BattleScene* battle = BattleScene::current();
        ASSERT_NE(battle, nullptr);
        {
            SCOPED_TRACE("in the duel, on equal terms");
            EXPECT_EQ(TheGame::pace, 1);
            for (const Sprite* icon : {battle->armourIcon, battle->leatherArmourIcon,
                                       battle->bowIcon, battle->yataganIcon}) {
                EXPECT_THAT(icon->image().name(), testing::EndsWith("_inactive_s.png"));
            }
        }
        end(*battle, ending);
        game.advance(3);
        ASSERT_NE(dynamic_cast<MenuScene*>(game.scene()), nullptr);
    }

    void expectOwnTerms() {
        EXPECT_EQ(TheGame::pace, 2);
        EXPECT_TRUE(TheGame::isArmorDisabled);
        EXPECT_FALSE(TheGame::isLeatherArmorDisabled);
        EXPECT_TRUE(TheGame::isOttomanBowDisabled);
        EXPECT_FALSE(TheGame::isBursaYataganDisabled);
    }

    // The menu's window, closed once read; empty when none is up.
    std::string readNotice() {
        if (!menu().isMessageWindowShown) return "";
        std::string text = menu().messageWindowLabel->text();
        tap(menu().messageWindowOkButton);
        return text;
    }

    void nextRound() {
        game.show(std::make_unique<Scene>());
        game.advance(1);
        game.relaunch();
        wire.isLinkUp = true;
    }

    static constexpr std::pair<Ending, const char*> kEndings[] = {
        {Ending::Won, "won"},
        {Ending::Lost, "lost"},
        {Ending::Left, "left by the player"},
        {Ending::PeerLeft, "left by the peer"},
        {Ending::PeerGone, "the peer gone"},
        {Ending::PeerGoneAfterVictory, "the peer gone while the victory stands"},
        {Ending::PeerGoneAfterDefeat, "the peer gone while the defeat stands"},
    };

private:
    void end(BattleScene& battle, Ending ending) {
        switch (ending) {
        case Ending::Won:
            battle.completeTheBattle();
            game.advance(3);
            tap(battle.pausingWindowOkButton);
            break;
        case Ending::Lost:
            battle.looseTheBattle();
            game.advance(3);
            tap(battle.pausingWindowOkButton);
            break;
        case Ending::Left:
            tap(battle.pauseButton, 1);
            tap(battle.exitButton, 0);
            break;
        case Ending::PeerLeft: Inbox::post({OrderType::SkipSceneOrderMessage}); break;
        case Ending::PeerGone: breakTheLink(); break;
        case Ending::PeerGoneAfterVictory:
        case Ending::PeerGoneAfterDefeat:
            ending == Ending::PeerGoneAfterVictory ? battle.completeTheBattle()
                                                   : battle.looseTheBattle();
            game.advance(2);
            breakTheLink();
            break;
        }
    }

    void breakTheLink() {
        wire.isLinkUp = false;
        PeerLink::reportBroken();
    }

    Scenes::Factory formerMenu_;
};

// The duel's equal terms are lent: however it ends, the player's own battles go on at his pace and
// with the items that he had switched on and off.
TEST_F(DuelEnding, GivesThePlayerBackHisPaceAndItems) {
    for (const auto& [ending, name] : kEndings) {
        SCOPED_TRACE(name);
        fight(ending);
        expectOwnTerms();
        nextRound();
    }
}

// A player whose peer has gone would otherwise find himself on the chart without knowing why. He
// hears of it once, in his language; when the duel ended in any other way, or had been won or lost
// before the peer went, there is nothing to say.
TEST_F(DuelEnding, TellsOnceThatThePeerHasGone) {
    const struct {
        Language language;
        const char* name;
        const char* notice;
    } languages[] = {
        {Language::English, "in English", "The other player has gone.\nThe battle cannot go on."},
        {Language::Arabic, "in Arabic", "غادر اللاعب الآخر.\nلا يمكن أن تستمر المعركة."},
    };
    for (const auto& [ending, name] : kEndings) {
        for (const auto& [language, inLanguage, notice] : languages) {
            SCOPED_TRACE(std::string(name) + ' ' + inLanguage);
            fight(ending, language);
            EXPECT_EQ(readNotice(), ending == Ending::PeerGone ? notice : "");
            game.advance(3);
            EXPECT_EQ(readNotice(), "");
            game.show(MenuScene::createScene());
            game.advance(5);
            EXPECT_EQ(readNotice(), "");
            nextRound();
        }
    }
}

}  // namespace
}  // namespace sancak
