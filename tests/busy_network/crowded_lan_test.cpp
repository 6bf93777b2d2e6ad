// Two devices pair again and again on a network where a stranger announces itself without pause.
// Each device is a child process with a private network of its own and a cable to a hub in the
// test's network, from which the stranger speaks; nothing reaches the real network.
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/the_game.h"
#include "lan/peer_link.h"
#include "lan/socket.h"
#include "menu/menu_scene.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 6;
constexpr int kStrangerRate = 100000;  // announcements a second
constexpr char kPaired = 'p';
constexpr char kFailed = 'x';

struct Device {
    std::string name;
    std::string address;
    bool hangsUp;  // at the end of each round, once both have told the test of their pairing
};

const Device kOsman{"Osman", "10.0.0.1", true};
const Device kOrhan{"Orhan", "10.0.0.2", false};
const std::string kStrangerAddress = "10.0.0.3";

// The game reaps every child that ends, which would leave the shell's exit status lost.
bool shell(const std::string& command) {
    struct sigaction reaper {};
    struct sigaction waiter {};
    waiter.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &waiter, &reaper);
    const int status = std::system(command.c_str());
    sigaction(SIGCHLD, &reaper, nullptr);
    return status == 0;
}

// Root in name only, which is enough to lay cables; what it writes is still the user's.
bool enterPrivateNetwork() {
    if (unshare(CLONE_NEWNET) == 0) return true;
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    const auto tell = [](const char* file, const std::string& text) {
        return static_cast<bool>(std::ofstream(file) << text << std::flush);
    };
    return unshare(CLONE_NEWUSER) == 0 && tell("/proc/self/setgroups", "deny") &&
           tell("/proc/self/uid_map", "0 " + user + " 1") &&
           tell("/proc/self/gid_map", "0 " + group + " 1") && unshare(CLONE_NEWNET) == 0;
}

bool hasByte(int pipe) {
    pollfd ready{pipe, POLLIN, 0};
    return poll(&ready, 1, 0) == 1;
}

// A menu without a window, worked in real time, as the network threads are.
class Menu {
public:
    explicit Menu(const std::string& name) {
        TheGame::setValueForKeyDB("SeignioryName", name);
        game_.show(MenuScene::createScene());
        waitUntil([] { return false; }, 3s);
        tap(dynamic_cast<MenuScene&>(*game_.scene()).pvpButton);
        waitUntil([] { return false; }, 3s);
    }

    // False when it did not come to hold in time.
    bool waitUntil(const std::function<bool()>& holds, Clock::duration patience = 20s) {
        const auto deadline = Clock::now() + patience;
        while (!holds()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(20ms);
            const auto now = Clock::now();
            game_.advance(std::chrono::duration<float>(now - lastAdvance_).count());
            lastAdvance_ = now;
        }
        return true;
    }

    const NetworkPlayer* slotOf(const std::string& name) const {
        for (const NetworkPlayer& player : TheGame::networkPlayers) {
            if (player.name == name) return &player;
        }
        return nullptr;
    }

    void tap(const Node* node) { game_.tap(node->toScreen(node->size().centre())); }

private:
    FreshGame game_;
    Clock::time_point lastAdvance_ = Clock::now();
};

// Tells the test of each pairing it sees, and fails when one does not come.
void pairRoundAfterRound(const Device& device, const Device& peer, int report, int hangUp) {
    Menu menu(device.name);
    const auto say = [&](char word) {
        if (word == kFailed) {
            std::fprintf(stderr, "%s: target %s, requester %s, linked %d\n", device.name.c_str(),
                         TheGame::mypeerTarget.c_str(), TheGame::mypeerRequester.c_str(),
                         PeerLink::isLinked());
        }
        return write(report, &word, 1) == 1;
    };
    if (!menu.waitUntil([&] { return menu.slotOf("Stranger") && menu.slotOf(peer.name); })) {
        say(kFailed);
        return;
    }
    for (int round = 0; round < kRounds; ++round) {
        menu.tap(menu.slotOf(peer.name)->button);
        if (!menu.waitUntil([] { return TheGame::isMultiplayer; })) {
            say(kFailed);
            return;
        }
        say(kPaired);
        if (device.hangsUp) {
            char word = 0;
            menu.waitUntil([&] { return hasByte(hangUp); });
            if (read(hangUp, &word, 1) != 1) return;
            PeerLink::choosePeer("");
        }
        if (!menu.waitUntil([] { return !TheGame::isMultiplayer && !PeerLink::isPaired(); })) {
            say(kFailed);
            return;
        }
        // So that the other device has let go too before it is asked again.
        menu.waitUntil([] { return false; }, 300ms);
    }
}

class Child {
public:
    // The child waits until its cable is laid. It is killed at the end, too soon to take its save
    // folder away, so it makes that folder in the test's.
    Child(const Device& device, const Device& peer, int report, const TemporaryFolder& scratch) {
        int toTest[2];
        int toChild[2];
        int hangUp[2];
        EXPECT_EQ(pipe(toTest), 0);
        EXPECT_EQ(pipe(toChild), 0);
        EXPECT_EQ(pipe(hangUp), 0);
        id_ = fork();
        if (id_ == 0) {
            setenv("TMPDIR", scratch.path().c_str(), 1);
            char word = 0;
            const bool isPrivate = unshare(CLONE_NEWNET) == 0;
            if (write(toTest[1], &isPrivate, 1) == 1 && read(toChild[0], &word, 1) == 1 &&
                isPrivate &&
                shell("ip link set lo up && ip link set cable up && ip address add " +
                      device.address + "/24 dev cable && ip route add default dev cable")) {
                pairRoundAfterRound(device, peer, report, hangUp[0]);
            }
            _exit(0);
        }
        hangUp_ = hangUp[1];
        bool isPrivate = false;
        EXPECT_EQ(read(toTest[0], &isPrivate, 1), 1);
        EXPECT_TRUE(isPrivate);
        const std::string port = "to" + device.name;
        EXPECT_TRUE(shell("ip link add " + port + " type veth peer name cable netns " +
                          std::to_string(id_) + " && ip link set " + port +
                          " master hub && ip link set " + port + " up"));
        EXPECT_EQ(write(toChild[1], "g", 1), 1);
    }

    ~Child() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    void letHangUp() const { EXPECT_EQ(write(hangUp_, "h", 1), 1); }

private:
    pid_t id_ = -1;
    int hangUp_ = -1;
};

// Sends as many announcements a second as it is asked to, and counts them.
class Stranger {
public:
    Stranger() {
        Address from;
        EXPECT_EQ(from.lookUp(kStrangerAddress.c_str(), 0), nullptr);
        EXPECT_EQ(everyone_.lookUp("255.255.255.255", kLobbyPort), nullptr);
        for (const Socket& socket : sockets_) {
            EXPECT_TRUE(socket.setOption(SOL_SOCKET, SO_BROADCAST));
            EXPECT_TRUE(socket.setOption(SOL_SOCKET, SO_REUSEADDR));
            EXPECT_TRUE(socket.bindTo(from));
        }
        for (std::size_t mouth = 0; mouth < threads_.size(); ++mouth) {
            threads_[mouth] = std::jthread(
                [this, mouth](const std::stop_token& stop) { shout(sockets_[mouth], stop); });
        }
    }

    double rate() const {
        const std::chrono::duration<double> time = Clock::now() - start_;
        return static_cast<double>(sent_) / time.count();
    }

private:
    // One thread alone cannot, on a busy machine.
    void shout(const Socket& socket, const std::stop_token& stop) {
        const std::string_view announcement = "1$Stranger";
        constexpr int kBatch = 1000;
        auto next = start_;
        while (!stop.stop_requested()) {
            for (int datagram = 0; datagram < kBatch; ++datagram) {
                if (sendto(socket.descriptor(), announcement.data(), announcement.size(), 0,
                           everyone_.generic(), sizeof everyone_.raw) > 0) {
                    ++sent_;
                }
            }
            next += std::chrono::microseconds(1'000'000LL * kBatch * kMouths / kStrangerRate);
            std::this_thread::sleep_until(next);
        }
    }

    static constexpr std::size_t kMouths = 2;
    const Clock::time_point start_ = Clock::now();
    std::array<Socket, kMouths> sockets_{Socket(socket(AF_INET, SOCK_DGRAM, 0)),
                                         Socket(socket(AF_INET, SOCK_DGRAM, 0))};
    Address everyone_;
    std::atomic<long> sent_ = 0;
    std::array<std::jthread, kMouths> threads_;
};

TEST(CrowdedLan, EveryPairingIsMadeOnBothSidesWhileAStrangerShouts) {
    if (!enterPrivateNetwork()) {
        GTEST_SKIP() << "this user may not make a network namespace";
    }
    if (!shell("ip link set lo up && ip link add hub type bridge && ip link set hub up && "
               "ip address add " +
               kStrangerAddress + "/24 dev hub && ip route add default dev hub")) {
        GTEST_SKIP() << "no hub can be set up here";
    }
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const TemporaryFolder scratch;
    const Child osman(kOsman, kOrhan, report[1], scratch);
    const Child orhan(kOrhan, kOsman, report[1], scratch);
    const Stranger stranger;

    for (int round = 0; round < kRounds; ++round) {
        for (int device = 0; device < 2; ++device) {
            pollfd heard{report[0], POLLIN, 0};
            ASSERT_EQ(poll(&heard, 1, 30'000), 1) << "round " << round;
            char word = 0;
            ASSERT_EQ(read(report[0], &word, 1), 1);
            ASSERT_EQ(word, kPaired) << "round " << round;
        }
        osman.letHangUp();
    }
    RecordProperty("StrangersAnnouncementsASecond", static_cast<int>(stranger.rate()));
    std::cout << "The stranger sent " << static_cast<int>(stranger.rate())
              << " announcements a second\n";
    EXPECT_GT(stranger.rate(), 20000) << "hardly a crowd";
}

}  // namespace
}  // namespace sancak
