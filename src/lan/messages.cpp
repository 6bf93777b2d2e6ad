/*
 * Turns orders and lobby messages into their text on the wire and back. Orders go out through
 * encode and come back through OrderReader, which cuts the stream at its markers and gives each
 * piece to parseOrder; fieldCount tells both directions how many numbers a type carries. A lobby
 * datagram is whole in itself, so parseDatagram keeps no state, but it repairs the UTF-8 before
 * splitting. Input that cannot be parsed yields nothing.
 */
#include "lan/messages.h"

#include <algorithm>
#include <charconv>

#include "core/the_game.h"

namespace sancak {
namespace {

constexpr char kOrderStart = '#';
constexpr char kFieldStart = '$';
constexpr char kOrderEnd = ';';

// Several times the longest order that the game writes.
constexpr std::size_t kLongestOrder = 256;

// Nothing for a number that is no order's type.
std::optional<std::size_t> fieldCount(OrderType type) {
    // A new type needs a case here: without one, encode writes it without fields and parseOrder
    // drops it. No count may exceed the 3 places in Order::fields.
    switch (type) {
    case OrderType::SkipSceneOrderMessage: return 0;
    case OrderType::UnitDieOrderMessage:
    case OrderType::UnitChargeOrderMessage:
    case OrderType::UnitHealOrderMessage:
    case OrderType::UnitDefenceBoostOrderMessage:
    case OrderType::UnitAttackBoostOrderMessage:
    case OrderType::UnitResurrectOrderMessage:
    case OrderType::UnitConvertOrderMessage: return 1;
    case OrderType::EnterBattleOrderMessage: return 2;
    case OrderType::UnitMoveOrderMessage:
    case OrderType::UnitAttackOrderMessage:
    case OrderType::UnitGuardOrderMessage: return 3;
    }
    return std::nullopt;
}

// The number a text begins with, 0 if it begins with none, nothing if it is too large for an int.
std::optional<int> leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes a minus but no plus, so a plus is removed first. " +12abc" gives 12; "+-5"
    // keeps its plus and gives 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec == std::errc::result_out_of_range) return std::nullopt;
    return number;
}

std::optional<Order> parseOrder(const std::string& text) {
    const std::vector<std::string> pieces = TheGame::split(text, kFieldStart);
    if (pieces.empty()) return std::nullopt;
    Order order{.type = static_cast<OrderType>(leadingNumber(pieces[0]).value_or(0))};
    const std::optional<std::size_t> count = fieldCount(order.type);
    // "4$12$1500$900" has 4 pieces for a count of 3 and passes; one fewer fails. Pieces beyond the
    // count are ignored.
    if (!count || pieces.size() <= *count) return std::nullopt;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<int> value = leadingNumber(pieces[i + 1]);
        // Too large a number spoils the whole order, while text without a number counts as 0.
        if (!value) return std::nullopt;
        order.fields[i] = *value;
    }
    return order;
}

// The length of the well-formed UTF-8 character that a text begins with, or 0.
std::size_t characterLength(std::string_view text) {
    struct Form {
        unsigned char firstLead, lastLead, lowestSecond, highestSecond;
        std::size_t length;
    };
    // The narrow second bytes rule out overlong forms, surrogates and what lies beyond Unicode.
    static constexpr std::array<Form, 9> kForms{{
        {0x00, 0x7F, 0x00, 0x00, 1},
        {0xC2, 0xDF, 0x80, 0xBF, 2},
        {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3},
        {0xED, 0xED, 0x80, 0x9F, 3},
        {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4},
        {0xF1, 0xF3, 0x80, 0xBF, 4},
        {0xF4, 0xF4, 0x80, 0x8F, 4},
    }};
    const auto isWithin = [text](std::size_t i, unsigned char low, unsigned char high) {
        return i < text.size() && static_cast<unsigned char>(text[i]) >= low &&
               static_cast<unsigned char>(text[i]) <= high;
    };
    // The rows' lead bytes do not overlap, so at most one row can match. E2 82 AC fits the row
    // from E1 and gives 3; E0 80 80 fails on its second byte and gives 0.
    for (const Form& form : kForms) {
        if (isWithin(0, form.firstLead, form.lastLead) &&
            (form.length < 2 || isWithin(1, form.lowestSecond, form.highestSecond)) &&
            (form.length < 3 || isWithin(2, 0x80, 0xBF)) &&
            (form.length < 4 || isWithin(3, 0x80, 0xBF))) {
            return form.length;
        }
    }
    return 0;
}

std::string withBadBytesReplaced(std::string_view text) {
    std::string sound;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        sound += length > 0 ? text.substr(0, length) : "\uFFFD";
        // A bad byte is passed over alone and reading resumes at the next. Its mark takes three
        // bytes, so the result can outgrow the input.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return sound;
}

std::string datagramHead(LobbyMessage::Type type) {
    return std::to_string(static_cast<int>(type)) + kFieldStart;
}

}  // namespace

std::string encode(const Order& order) {
    std::string text = kOrderStart + std::to_string(static_cast<int>(order.type));
    for (std::size_t i = 0; i < fieldCount(order.type).value_or(0); ++i) {
        text += kFieldStart + std::to_string(order.fields[i]);
    }
    return text + kOrderEnd;
}

std::vector<Order> OrderReader::read(std::string_view block) {
    std::vector<Order> orders;
    for (const char byte : block) {
        if (byte == kOrderStart || byte == kOrderEnd) {
            // A '#' ends an order as well as starting one, so "#7$3#7$4;" gives both. An
            // unfinished order waits in carried_ for the next block: "#7$1" and then "2;" give
            // unit 12.
            if (const std::optional<Order> order = parseOrder(carried_)) orders.push_back(*order);
            carried_.clear();
            isSkipping_ = byte == kOrderEnd;
        } else if (byte == '\0' || carried_.size() == kLongestOrder) {
            // A NUL or a 257th byte discards the piece, so carried_ stays bounded, and nothing is
            // gathered until the next '#'.
            carried_.clear();
            isSkipping_ = true;
        } else if (!isSkipping_) {
            carried_ += byte;
        }
    }
    return orders;
}

std::string announceMessage(std::string_view seignioryName) {
    return datagramHead(LobbyMessage::Type::AnnounceMessage).append(seignioryName);
}

std::string peerRequestMessage(std::string_view askedName, std::string_view askedIp) {
    return datagramHead(LobbyMessage::Type::PeerRequestMessage).append(askedName) + kFieldStart +
           std::string(askedIp);
}

std::optional<LobbyMessage> parseDatagram(std::string_view datagram, std::string_view senderIp) {
    // Without a NUL, find gives npos and the length limit decides. Cutting precedes the repair, so
    // a character split at byte 99 becomes replacement marks.
    datagram = datagram.substr(0, std::min(datagram.find('\0'), kLongestDatagram));
    const std::vector<std::string> pieces =
        TheGame::split(withBadBytesReplaced(datagram), kFieldStart);
    if (pieces.size() < 2) return std::nullopt;
    const auto type = static_cast<LobbyMessage::Type>(leadingNumber(pieces[0]).value_or(0));
    if (type == LobbyMessage::Type::AnnounceMessage) {
        return LobbyMessage{type, std::string(senderIp), pieces[1], ""};
    }
    if (type == LobbyMessage::Type::PeerRequestMessage && pieces.size() >= 3) {
        return LobbyMessage{type, std::string(senderIp), pieces[1], pieces[2]};
    }
    return std::nullopt;
}

}  // namespace sancak
