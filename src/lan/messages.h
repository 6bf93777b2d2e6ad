// Everything two devices say to each other, and the only code that knows how it is spelt:
// lobby messages travel as UDP datagrams ("1$Name"), orders as a TCP stream ("#4$12$1500$900;").
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sancak {

// The numbers are those on the wire.
enum class OrderType {
    EnterBattle = 3,    // age, battle
    Move = 4,           // unit, x, y
    SkipScene = 5,      // (the player left the battle)
    Attack = 6,         // attacker, target, 1 if the player ordered it
    Die = 7,            // unit
    Guard = 8,          // unit, x, y
    Charge = 9,         // unit
    Heal = 10,          // unit
    DefenceBoost = 11,  // unit
    AttackBoost = 12,   // unit
    Resurrect = 13,     // dead unit
    Convert = 14,       // unit
};

// Written as `Order{OrderType::Die, {id}}`; the fields that a type does not use stay 0.
struct Order {
    OrderType type{};
    std::array<int, 3> fields{};

    bool operator==(const Order&) const = default;
};

std::string encode(const Order& order);

// Finds the orders in a stream that arrives in blocks cut anywhere. Malformed ones are dropped.
class OrderReader {
public:
    std::vector<Order> read(std::string_view block);

private:
    std::string carried_;
    bool isSkipping_ = false;  // until the next message begins
};

struct LobbyMessage {
    enum class Type { Announce = 1, PeerRequest = 2 };

    Type type{};
    std::string senderIp;
    std::string name;      // the sender's own, or that of the player asked; always valid UTF-8
    std::string targetIp;  // of the player asked

    bool operator==(const LobbyMessage&) const = default;
};

inline constexpr std::size_t kLongestDatagram = 99;

std::string announceMessage(std::string_view seignioryName);
std::string peerRequestMessage(std::string_view askedName, std::string_view askedIp);
std::optional<LobbyMessage> parseDatagram(std::string_view datagram, std::string_view senderIp);

}  // namespace sancak
