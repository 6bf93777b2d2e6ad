// The save file, the text table and the network's bytes, damaged and then played with.
#include <gtest/gtest.h>

#include <fstream>

#include "battle/battle_scene.h"
#include "engine/files.h"
#include "faults/monkey.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"
#include "menu/menu_scene.h"

namespace sancak {
namespace {

// The lobby test uses this both as a sender and as the peer that is chosen, so that messages also
// arrive from the chosen one.
constexpr const char* kPeer = "10.0.0.2";

// The menu, and a battle won for its reward.
void playThrough(Trial& trial, Mutator& chance) {
    trial.openMenu();
    Monkey(trial, chance).play(30);
    trial.openBattle("maps/small.tmx", TheGame::lastUnlockedAge);
    // Leaves only this function when it fails, but it keeps the lines below from using a battle
    // that is not there.
    ASSERT_NE(BattleScene::current(), nullptr);
    trial.fight(2);
    // The battle is won by order, not by fighting. The seconds after it let the game run through
    // what follows a victory.
    BattleScene::current()->completeTheBattle();
    trial.fight(5);
    if (chance.oneIn(3)) trial.draw();
}

TEST(FuzzedSave, IsPlayedWith) {
    playRounds(8, [](Mutator& chance) {
        Trial trial;
        std::string plain;
        for (const auto& [key, value] : Trial::someSave(chance)) {
            // Written as key=value%, pair after pair. About one value in four gives way to a
            // number from the mutator, while its key stays whole.
            plain += key + '=' + (chance.oneIn(4) ? chance.number() : value) + '%';
        }
        // Harm done before encrypting comes out again as damaged text under a valid cipher. Harm
        // done to the file afterwards tests the decryption itself.
        std::string file = TheGame::encrypt(chance.damaged(plain, 10), SANCAK_SAVE_KEY);
        if (chance.oneIn(4)) file = chance.damaged(file, 3);
        // The stream is a temporary and closes with this statement, so the file is complete before
        // the relaunch.
        std::ofstream(writablePath() + "db2.txt", std::ios::binary) << file;
        trial.game.relaunch();
        playThrough(trial, chance);
    });
}

TEST(FuzzedTextTable, IsPlayedWith) {
    playRounds(6, [](Mutator& chance) {
        Trial trial;
        // The table is replaced before the launch, so the game starts with the damaged one.
        trial.replaceAsset("texts.txt", chance.damaged(readAsset("texts.txt").value_or(""), 600));
        trial.launch(Trial::someSave(chance));
        playThrough(trial, chance);
    });
}

// Orders that mostly name units which exist, some of them damaged and all cut anywhere.
void hearOrders(OrderReader& reader, Mutator& chance, int unitCount) {
    std::string stream;
    for (int left = 60; left > 0; --left) {
        const auto type = static_cast<OrderType>(chance.below(16));
        // For these two types the second and third numbers are drawn from the unit numbers as
        // well, or they would seldom meet a unit. The others use a range of 4000.
        const int reach =
            type == OrderType::UnitAttackOrderMessage || type == OrderType::EnterBattleOrderMessage
                ? unitCount
                : 4000;
        const std::string order =
            encode({type, {chance.below(unitCount), chance.below(reach), chance.below(reach)}});
        stream += chance.oneIn(4) ? chance.damaged(order, 3) : order;
    }
    // Cuts the stream into pieces of 1 to 50 bytes without regard to where an order ends. A piece
    // is never empty, so the loop moves on, and substr shortens the last one. The reader comes
    // from the caller and is kept from burst to burst, so it can meet the two halves of an order
    // in separate calls.
    for (std::size_t at = 0, length = 0; at < stream.size(); at += length) {
        length = 1 + chance.below(50);
        for (const Order& order : reader.read(stream.substr(at, length))) {
            // Leaving is heard seldom, or no battle would last.
            if (order.type != OrderType::SkipSceneOrderMessage || chance.oneIn(100))
                Inbox::post(order);
        }
    }
}

TEST(FuzzedNetwork, InABattle) {
    playRounds(4, [](Mutator& chance) {
        Trial trial;
        trial.launch(Trial::someSave(chance));
        // Both flags are set before the battle opens, so that it is built as a shared one, in
        // either role.
        TheGame::isMultiplayer = true;
        TheGame::isMaster = chance.oneIn(2);
        const char* map = chance.oneIn(2) ? "maps/test.tmx" : "maps/small.tmx";
        trial.openBattle(map, chance.below(kLastAge + 1));
        ASSERT_NE(BattleScene::current(), nullptr);

        // Reaches a little past the units present: with nextUnitId at 10, the numbers drawn go up
        // to 11. It is taken once, so units made later may lie beyond it.
        const int unitCount = BattleScene::current()->nextUnitId + 2;
        OrderReader reader;
        for (int burst = 0; burst < 20; ++burst) {
            hearOrders(reader, chance, unitCount);
            Monkey(trial, chance).play(chance.oneIn(10) ? 10 : 0);
            trial.fight(1);
        }
    });
}

TEST(FuzzedNetwork, InTheLobby) {
    playRounds(4, [](Mutator& chance) {
        Trial trial;
        trial.launch(Trial::someSave(chance));
        trial.openMenu();
        const std::string datagrams[]{announceMessage("Karesi"),
                                      peerRequestMessage("Kayı", "10.0.0.1")};
        OrderReader reader;
        for (int burst = 0; burst < 60; ++burst) {
            std::string datagram = chance.pick(datagrams);
            if (chance.oneIn(2)) datagram = chance.damaged(datagram, 4);
            // Half of the messages come from the one peer, the others from an address that is new
            // in each burst, so the lobby hears many senders.
            const std::string sender = chance.oneIn(2) ? kPeer : "10.0.1." + std::to_string(burst);
            // Damaged bytes may parse to nothing, and then the lobby gets no message.
            if (const auto message = parseDatagram(datagram, sender)) Inbox::lobby.post(*message);

            if (chance.oneIn(15)) PeerLink::choosePeer(kPeer);
            if (chance.oneIn(30)) PeerLink::reportBroken();
            // There is no battle here from which to take a count of units, so a small fixed one
            // serves.
            if (chance.oneIn(5)) hearOrders(reader, chance, 8);
            trial.game.advance(kStepSeconds, kStepSeconds);
            if (chance.oneIn(20)) Monkey(trial, chance).play(10);
        }
        PeerLink::hasJustEnded();
    });
}

}  // namespace
}  // namespace sancak
