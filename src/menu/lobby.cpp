// The lobby: the players heard on the local network, and pairing with one of them. Two players are
// paired once each has asked for the other; from then on the campaign map is the network's.

#include <cstdlib>

#include "lan/inbox.h"
#include "lan/peer_link.h"
#include "lan/tcp_client.h"
#include "lan/tcp_server.h"
#include "lan/udp_helper.h"
#include "menu/menu_scene.h"

namespace sancak {
namespace {

// Until the order link stands, a pair looks as if this player's request were still unanswered.
void drawSlot(const NetworkPlayer& player, bool showsRequester) {
    if (player.ip.empty()) {
        player.button->setColour(kBlack);
        player.button->setOpacity(40);
        return;
    }
    setCaption(player.button, player.name);
    const bool isRequester = showsRequester && player.ip == TheGame::mypeerRequester;
    player.button->setColour(isRequester ? kWhite : kBlue);
    player.button->setOpacity(player.ip == TheGame::mypeerTarget ? 254 : 122);
}

}  // namespace

void MenuScene::buildLobby() {
    networkLayer = addScreen(this);
    networkHeadingButton =
        addFitted(networkLayer, "buttonframeLong.png", {0.2f, 0.7f}, {0.4f, 0.1f});
    networkHeadingButton->setColour(kBlack);
    networkHeadingButton->setOpacity(52);
    setCaption(networkHeadingButton, TheGame::getString_LocalNetworkPlayers());

    const std::string instructions = TheGame::getString_PvPInstructions();
    fitToScreenRatio(addLabel(networkLayer, instructions, 30, onScreen(0.7f, 0.4f)), 0.55f, 0.7f);

    for (int slot = 0; slot < std::ssize(TheGame::networkPlayers); ++slot) {
        NetworkPlayer& player = TheGame::networkPlayers[slot];
        const auto [row, column] = std::div(slot, 2);
        const Vec2 place{0.1f + 0.2f * column, 0.6f - 0.1f * row};
        player.button = addFitted(networkLayer, "buttonframeGreen.png", place, {0.2f, 0.1f});
        blackenButton(player.button);
    }
}

void MenuScene::joinNetwork() {
    theMenuScene = this;
    Inbox::lobby.open();
    Inbox::battleStarts.open();

    if (UDPHelper::isStartedListening) {
        intoruduceToNetwork();
    } else {
        UDPHelper::CreateThread();
    }
    if (!std::exchange(TCPServer::startedOnce, true)) TCPServer::CreateThread();
}

void MenuScene::leaveNetwork() {
    if (theMenuScene != this) return;
    theMenuScene = nullptr;
    Inbox::lobby.close();
    Inbox::battleStarts.close();
}

void MenuScene::readNetworkMail() {
    for (const LobbyMessage& message : Inbox::lobby.take()) {
        if (message.type == LobbyMessage::Type::AnnounceMessage) {
            incomingNetworkPlayer(message.senderIp, message.name);
        } else {
            incomingPeerRequestFrom_To_TargetIP(message.senderIp, message.name);
        }
    }
    if (PeerLink::hasJustEnded() || PeerLink::isLinked() != TheGame::isMultiplayer) {
        updateNetworkPlayerButtons();
    }
    for (const Order& order : Inbox::battleStarts.take()) {
        enterBattleOrderCameFromPeer(order.fields[0], order.fields[1]);
    }
}

void MenuScene::intoruduceToNetwork() {
    UDPHelper::BroadcastMessage(announceMessage(seignioryName));
}

void MenuScene::incomingNetworkPlayer(const std::string& ip, const std::string& name) {
    for (NetworkPlayer& player : TheGame::networkPlayers) {
        if (PeerLink::isAddress(player.ip) && player.ip != ip) continue;
        player.ip = ip;
        player.name = name;
        return;
    }
}

void MenuScene::incomingPeerRequestFrom_To_TargetIP(const std::string& senderIp,
                                                    const std::string& name) {
    if (PeerLink::isPaired()) return;
    if (name == seignioryName) {
        TheGame::mypeerRequester = senderIp;
    } else if (senderIp == TheGame::mypeerRequester) {
        TheGame::mypeerRequester.clear();
    }
    // At once: the peer cannot start a battle before this device has connected to hear of it.
    if (PeerLink::isPaired()) updateNetworkPlayerButtons();
}

void MenuScene::updateNetworkPlayerButtons() {
    const bool isPaired = PeerLink::isPaired();
    if (isPaired && !std::exchange(TCPClient::startedOnce, true)) TCPClient::CreateThread();

    // The battle of a pair whose orders cannot go both ways would be fought alone.
    const bool isLinked = PeerLink::isLinked();
    for (const NetworkPlayer& player : TheGame::networkPlayers) {
        drawSlot(player, isLinked || !isPaired);
    }
    if (std::exchange(TheGame::isMultiplayer, isLinked) != isLinked) rebuildCampaign();
}

void MenuScene::askToPlay(const NetworkPlayer& player) {
    if (TheGame::isTesterActive ||
        (PeerLink::isAddress(player.ip) && player.name != seignioryName)) {
        PeerLink::choosePeer(player.ip);
        UDPHelper::BroadcastMessage(peerRequestMessage(player.name, player.ip));
    }
    updateNetworkPlayerButtons();
}

// The battle ended by itself when the link broke, or did not begin, and the player would not know
// why. As with every notice, a menu that is leaving keeps it for the next one, and the menu comes
// to rest behind it.
void MenuScene::tellThatThePeerHasGone() {
    if (isMessageWindowShown || isLeavingScene || !TheGame::isPeerGoneUntold) return;
    TheGame::isPeerGoneUntold = false;
    bringOnTheMessageWindow(TheGame::getString_PeerGone(), true);
}

}  // namespace sancak
