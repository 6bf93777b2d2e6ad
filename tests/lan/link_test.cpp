// The link over real sockets. The game lives at 127.0.0.1 and the test plays the other devices,
// all inside a network namespace, so that nothing reaches the real network.
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "core/the_game.h"
#include "engine/log.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"
#include "lan/socket.h"
#include "lan/tcp_client.h"
#include "lan/tcp_server.h"
#include "lan/udp_helper.h"

namespace sancak {
namespace {

using namespace std::chrono_literals;

const std::string kGame = "127.0.0.1";
const std::string kPeer = "127.0.0.2";
const std::string kStranger = "127.0.0.3";

// The ioctl replaces the whole set of flags, so 0 takes the loopback interface down. The unnamed
// socket lives to the end of the statement, which keeps its descriptor open for the call.
bool setCablePluggedIn(bool isPluggedIn) {
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    loopback.ifr_flags = isPluggedIn ? IFF_UP : 0;
    return ioctl(Socket::open(SOCK_DGRAM).descriptor(), SIOCSIFFLAGS, &loopback) == 0;
}

// A privileged user gets a network namespace outright; others need a user namespace with it, which
// the kernel grants only to a process with a single thread. A new namespace starts with its
// loopback down, hence the last step.
bool enterPrivateNetwork() {
    return (unshare(CLONE_NEWNET) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) &&
           setCablePluggedIn(true);
}

// Calls the condition about once a millisecond for up to 20 seconds. Conditions may have effects,
// such as sending or emptying a mailbox, and are not called again once they have held.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The game reaps every child that ends, which would leave the shell's exit status lost.
int shell(const char* command) {
    struct sigaction reaper {};
    struct sigaction waiter {};
    waiter.sa_handler = SIG_DFL;
    // The old action is kept in reaper, so that the second call can put it back.
    sigaction(SIGCHLD, &waiter, &reaper);
    const int status = std::system(command);
    sigaction(SIGCHLD, &reaper, nullptr);
    return status;
}

Address addressOf(const std::string& host, std::uint16_t port) {
    Address address;
    EXPECT_EQ(address.lookUp(host.c_str(), port), nullptr);
    return address;
}

// The test's own sockets simply wait, though not for ever.
Socket socketAt(const std::string& host, int type) {
    Socket result(socket(AF_INET, type, 0));
    const timeval patience{.tv_sec = 20};
    setsockopt(result.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Port 0 lets the kernel choose a free one. The host is what matters, for the game tells its
    // callers apart by address.
    EXPECT_TRUE(result.bindTo(addressOf(host, 0)));
    return result;
}

Socket callTheGame(const std::string& from, int type = SOCK_STREAM) {
    Socket result = socketAt(from, type);
    const Address game = addressOf(kGame, type == SOCK_STREAM ? kOrderPort : kLobbyPort);
    // On a datagram socket connect sends nothing; it only fixes the target, so that a plain send()
    // will do.
    EXPECT_EQ(connect(result.descriptor(), game.generic(), sizeof game.raw), 0);
    return result;
}

std::string receive(const Socket& from, std::size_t size) {
    std::string bytes(size, '\0');
    // MSG_WAITALL waits for the full size, but a hang-up or the timeout can leave less. An error
    // gives -1, which max turns into an empty string.
    bytes.resize(std::max<ssize_t>(recv(from.descriptor(), bytes.data(), size, MSG_WAITALL), 0));
    return bytes;
}

bool isHungUpOn(const Socket& caller) {
    char byte = 0;
    // Only an orderly close gives 0. A byte received gives 1 and a timeout -1, and both count as
    // still connected.
    return recv(caller.descriptor(), &byte, 1, 0) == 0;
}

// The game admits its callers in turn, so once a later one is sent away this one is in.
Socket connectAsPeer() {
    Socket peer = callTheGame(kPeer);
    // connect() returns once the kernel has made the connection, which may be before the game has
    // accepted it. Needs a pairing with kPeer beforehand, or the peer would be turned away too.
    EXPECT_TRUE(isHungUpOn(callTheGame(kStranger)));
    return peer;
}

template <typename Box>
auto collect(Box& mailbox, std::size_t count) {
    decltype(mailbox.take()) letters;
    // take() empties the mailbox, so the letters are gathered over many polls. After a timeout the
    // caller gets what came, and its comparison shows what is missing.
    eventually([&] {
        std::ranges::move(mailbox.take(), std::back_inserter(letters));
        return letters.size() >= count;
    });
    return letters;
}

// A pairing has two halves, the peer's request and the player's choice. With the request alone the
// game still turns the caller away.
void pairWith(const std::string& address) {
    TheGame::mypeerRequester = address;
    PeerLink::choosePeer(address);
}

// The pairing, the inboxes and the server thread are shared by the whole process, so SetUp clears
// the pairing and TearDown closes the inboxes, which drops unread mail before the next test.
class Link : public testing::Test {
protected:
    void SetUp() override {
        // Entered once for the whole run, and before CreateThread: a thread keeps the namespace
        // that it was born in.
        static const bool isPrivate = enterPrivateNetwork();
        if (!isPrivate) {
            GTEST_SKIP() << "this user may not make a network namespace";
        }
        PeerLink::choosePeer("");
        TheGame::mypeerRequester.clear();
        TCPServer::CreateThread();
    }

    void TearDown() override {
        Inbox::lobby.close();
        Inbox::battleStarts.close();
        Inbox::battleOrders.close();
    }
};

TEST_F(Link, ListensOnceThePortIsFree) {
    {
        // Holds the lobby port until the block ends, so the first listener cannot bind. Closing it
        // frees the port for the second.
        const Socket otherProgram = Socket::open(SOCK_DGRAM);
        ASSERT_TRUE(otherProgram.bindTo(addressOf(kGame, kLobbyPort)));
        // The beacon of a listener that has given up has nowhere to go in this network.
        const LogCapture log;
        UDPHelper::CreateThread();
        EXPECT_TRUE(eventually([&] { return !log.lines().empty(); }));
        EXPECT_FALSE(UDPHelper::isStartedListening);
    }
    UDPHelper::CreateThread();
    // A datagram is not sent again, so the listener must be up and the inbox open before the
    // announcement goes out.
    ASSERT_TRUE(eventually([] { return UDPHelper::isStartedListening.load(); }));

    Inbox::lobby.open();
    // A name is cut to 97 bytes: of the 150 sent, the two of "1$" and the first 97 letters count.
    const std::string announcement = "1$" + std::string(148, 'a');
    send(callTheGame(kPeer, SOCK_DGRAM).descriptor(), announcement.data(), announcement.size(), 0);
    const LobbyMessage heard{LobbyMessage::Type::AnnounceMessage, kPeer, std::string(97, 'a'), ""};
    EXPECT_EQ(collect(Inbox::lobby, 1), std::vector{heard});
}

TEST_F(Link, SendsWholeOrdersInTurnToTheChosenPeerAlone) {
    pairWith(kPeer);
    {
        const LogCapture log;
        TCPServer::sendData({OrderType::SkipSceneOrderMessage});  // nobody is there yet
        EXPECT_EQ(log.lines(), std::vector<std::string>{"TCP server error send"});
    }
    EXPECT_TRUE(isHungUpOn(callTheGame(kStranger)));
    const Socket peer = connectAsPeer();

    std::string expected;
    // An order here takes 13 bytes and the unit's digits, 708,890 bytes in all, sent before the
    // test reads any. The socket's buffers may fill on the way, and no order may be cut short or
    // overtaken.
    for (int unit = 0; unit < 40000; ++unit) {
        const Order order{OrderType::UnitMoveOrderMessage, {unit, 1500, 900}};
        TCPServer::sendData(order);
        expected += encode(order);
    }
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both long strings on a failure.
    EXPECT_TRUE(receive(peer, expected.size()) == expected);
    EXPECT_FALSE(PeerLink::hasJustEnded());
}

TEST_F(Link, GivesUpAPeerThatStopsReading) {
    pairWith(kPeer);
    const Socket peer = connectAsPeer();
    // Each order is 36 bytes, so a poll sends 36,000 more until the buffers at both ends are full.
    // The peer stays open throughout; closing it would test a departure instead.
    EXPECT_TRUE(eventually([] {
        for (int i = 0; i < 1000; ++i) {
            TCPServer::sendData(
                {OrderType::UnitMoveOrderMessage, {1000000000, 1000000000, 1000000000}});
        }
        return PeerLink::hasJustEnded();
    }));
}

TEST_F(Link, ClearsThePairingWhenThePeerGoesAndLetsItPairAgain) {
    // The second pass shows that the first left nothing behind that hinders a new pairing.
    for (int pairing = 0; pairing < 2; ++pairing) {
        pairWith(kPeer);
        ASSERT_TRUE(PeerLink::isPaired());
        {
            const Socket peer = connectAsPeer();
            TCPServer::sendData({OrderType::UnitDieOrderMessage, {7}});
            EXPECT_EQ(receive(peer, 5), "#7$7;");
        }
        TCPServer::sendData(
            {OrderType::UnitDieOrderMessage, {8}});  // a broken pipe must not end the process
        // hasJustEnded() reports an end once: the call that returns true clears it, so the one
        // below must be false.
        EXPECT_TRUE(eventually(PeerLink::hasJustEnded));
        EXPECT_EQ(TheGame::mypeerTarget + TheGame::mypeerRequester, "");
        EXPECT_FALSE(PeerLink::hasJustEnded());
    }
}

TEST_F(Link, NoticesAPeerThatVanishesWithoutAWord) {
    pairWith(kPeer);
    const Socket peer = connectAsPeer();
    // With the interface down, neither a close nor a reset can reach the game, and silence is all
    // it has to go by.
    ASSERT_TRUE(setCablePluggedIn(false));
    EXPECT_TRUE(eventually(PeerLink::hasJustEnded));
    // The later tests share this namespace and need the loopback back. EXPECT above does not
    // return, so this runs even after a failure.
    setCablePluggedIn(true);
}

TEST_F(Link, HangsUpOnTheOldPeerWhenAnotherIsChosen) {
    pairWith(kPeer);
    const Socket peer = connectAsPeer();
    // The request still names the old peer, so choosing another must clear it as well as close the
    // connection.
    PeerLink::choosePeer(kStranger);
    EXPECT_TRUE(isHungUpOn(peer));
    EXPECT_EQ(TheGame::mypeerRequester, "");
}

TEST_F(Link, ForgetsTheRequestOfACallerItTurnedAway) {
    TheGame::mypeerRequester = kPeer;
    EXPECT_TRUE(isHungUpOn(callTheGame(kPeer)));
    // No pairing was ever made, so turning the caller away must not be reported as the end of one.
    EXPECT_FALSE(PeerLink::hasJustEnded());
    EXPECT_EQ(TheGame::mypeerRequester, "");
}

TEST_F(Link, EndsWhenThePeerCannotBeReached) {
    // The private network has only its loopback, so there is no route to this address and the call
    // fails.
    pairWith("10.9.9.9");
    // Set by hand, so that the false expected at the end shows that the failure cleared it.
    TCPClient::startedOnce = true;
    TCPClient::CreateThread();
    EXPECT_TRUE(eventually(PeerLink::hasJustEnded));
    EXPECT_FALSE(PeerLink::isPaired());
    EXPECT_FALSE(TCPClient::startedOnce);
}

// Quitting and choosing somebody else stop the client the same way.
TEST_F(Link, StopsCallingAPeerThatDoesNotAnswerAtOnce) {
    // A cable with nobody at the other end: the call waits some seconds before it fails.
    if (shell("ip link add silent type veth peer name deaf && ip link set silent up && "
              "ip route add 10.9.9.0/24 dev silent") != 0) {
        GTEST_SKIP() << "no cable to nowhere can be laid here";
    }
    pairWith("10.9.9.9");
    TCPClient::CreateThread();
    // Gives the client thread time to get into its call, so that choosePeer has something to
    // interrupt.
    std::this_thread::sleep_for(200ms);
    const LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    PeerLink::choosePeer("");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    // Leaving by choice is not a lost peer, so neither an end nor an error may be reported.
    EXPECT_FALSE(PeerLink::hasJustEnded());
    EXPECT_EQ(log.lines(), std::vector<std::string>{}) << "nothing failed";
    // Deleting one end of a veth pair takes the other end and the route with it.
    shell("ip link delete silent");
}

// As a tester does. The process then quits with every thread still at work.
TEST_F(Link, DeliversToTheRightSceneWhenPairedWithItself) {
    Inbox::battleStarts.open();
    Inbox::battleOrders.open();
    pairWith(kGame);
    TCPClient::CreateThread();
    const Order start{OrderType::EnterBattleOrderMessage, {1, 4}};
    // The client may not have connected yet, and an order sent to nobody is dropped, so the start
    // is sent until one arrives. Spare copies go to battleStarts and cannot mix with the orders
    // collected below.
    ASSERT_TRUE(eventually([&] {
        TCPServer::sendData(start);
        return !Inbox::battleStarts.take().empty();
    }));

    const std::vector<Order> orders{{OrderType::UnitChargeOrderMessage, {3}},
                                    {OrderType::SkipSceneOrderMessage}};
    std::ranges::for_each(orders, TCPServer::sendData);
    EXPECT_EQ(collect(Inbox::battleOrders, 2), orders);
}

}  // namespace
}  // namespace sancak
