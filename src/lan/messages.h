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
    EnterBattleOrderMessage = 3,        // age, battle
    UnitMoveOrderMessage = 4,           // unit, x, y
    SkipSceneOrderMessage = 5,          // (the player left the battle)
    UnitAttackOrderMessage = 6,         // attacker, target, 1 if the player ordered it
    UnitDieOrderMessage = 7,            // unit
    UnitGuardOrderMessage = 8,          // unit, x, y
    UnitChargeOrderMessage = 9,         // unit
    UnitHealOrderMessage = 10,          // unit
    UnitDefenceBoostOrderMessage = 11,  // unit
    UnitAttackBoostOrderMessage = 12,   // unit
    UnitResurrectOrderMessage = 13,     // dead unit
    UnitConvertOrderMessage = 14,       // unit
};

// Written as `Order{OrderType::UnitDieOrderMessage, {id}}`; the fields that a type does not use
// stay 0.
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
    enum class Type { AnnounceMessage = 1, PeerRequestMessage = 2 };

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
