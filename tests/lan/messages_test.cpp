/*
 * Pins down the text that peers exchange, in both directions. Orders are encoded and read back
 * from a stream cut at arbitrary places, while lobby datagrams are parsed whole, with the sender's
 * address given apart from the text. Malformed input must yield nothing, or a repaired name,
 * without spoiling what follows.
 */
#include "lan/messages.h"

#include <gtest/gtest.h>

namespace sancak {
namespace {

using namespace std::string_literals;
using enum OrderType;
using Orders = std::vector<Order>;

// Lists the twelve orders, types 3 to 14, in the same sequence as kEveryOrder; the two must change
// together.
const std::string kEveryOrderText = "#3$1$5;#4$12$1500$-900;#5;#6$1$2$1;#7$3;#8$4$10$20;"
                                    "#9$5;#10$6;#11$7;#12$8;#13$9;#14$10;";
const Orders kEveryOrder{
    {EnterBattleOrderMessage, {1, 5}},
    {UnitMoveOrderMessage, {12, 1500, -900}},
    {SkipSceneOrderMessage},
    {UnitAttackOrderMessage, {1, 2, 1}},
    {UnitDieOrderMessage, {3}},
    {UnitGuardOrderMessage, {4, 10, 20}},
    {UnitChargeOrderMessage, {5}},
    {UnitHealOrderMessage, {6}},
    {UnitDefenceBoostOrderMessage, {7}},
    {UnitAttackBoostOrderMessage, {8}},
    {UnitResurrectOrderMessage, {9}},
    {UnitConvertOrderMessage, {10}},
};

TEST(Messages, AreSpeltAsEveryPeerExpects) {
    std::string text;
    for (const Order& order : kEveryOrder) {
        text += encode(order);
    }
    EXPECT_EQ(text, kEveryOrderText);
    EXPECT_EQ(announceMessage("Söğüt"), "1$Söğüt");
    EXPECT_EQ(peerRequestMessage("Bursa", "10.0.0.2"), "2$Bursa$10.0.0.2");
}

TEST(OrderReader, ReadsEachOrderOnceWhereverTheStreamIsCut) {
    // Block sizes run from single bytes to the whole text, so cuts fall inside numbers and between
    // orders. One reader serves a whole run, because it must hold an unfinished order until the
    // next block.
    for (std::size_t blockSize = 1; blockSize <= kEveryOrderText.size(); ++blockSize) {
        OrderReader reader;
        Orders orders;
        for (std::size_t at = 0; at < kEveryOrderText.size(); at += blockSize) {
            const Orders more = reader.read(kEveryOrderText.substr(at, blockSize));
            orders.insert(orders.end(), more.begin(), more.end());
        }
        EXPECT_EQ(orders, kEveryOrder) << "in blocks of " << blockSize;
    }
}

TEST(OrderReader, ForgivesLooseSpellingAndDropsNonsense) {
    // Surplus fields are ignored, and a field is read as far as it is a number, so "12abc" is 12
    // and "x" is 0. A new '#' ends the order before it, while missing fields, unknown types and
    // numbers beyond int drop the order. 4294967303 is 2^32 + 7 and would pass for type 7 if cut
    // to 32 bits. The 100,000 zeros drop their order whatever its value, and the next is still
    // read.
    const std::pair<std::string, Orders> cases[]{
        {"#4$3$10$20$99;", {{UnitMoveOrderMessage, {3, 10, 20}}}},
        {"#5$1;", {{SkipSceneOrderMessage}}},
        {"#4$12abc$ +7$x;", {{UnitMoveOrderMessage, {12, 7, 0}}}},
        {"#7$1##7$2;", {{UnitDieOrderMessage, {1}}, {UnitDieOrderMessage, {2}}}},
        {"#4$3$10;", {}},
        {"#0$1;#1$1;#2$1$1;#15$1;#x$1;", {}},
        {"#7$2147483648;#4294967303$1;#7$2147483647;", {{UnitDieOrderMessage, {2147483647}}}},
        {"#7$1\0002;\0#7$3;"s, {{UnitDieOrderMessage, {3}}}},
        {"#7$" + std::string(100000, '0') + "1;#7$2;", {{UnitDieOrderMessage, {2}}}},
    };
    for (const auto& [text, orders] : cases) {
        // The message is cut to 60 characters, as one case is over 100,000 long.
        EXPECT_EQ(OrderReader().read(text), orders) << text.substr(0, 60);
    }
}

TEST(Datagrams, NeedAKnownTypeAndAllTheirPieces) {
    using enum LobbyMessage::Type;
    EXPECT_EQ(parseDatagram("1$Alpha$more", "10.0.0.1"),
              (LobbyMessage{AnnounceMessage, "10.0.0.1", "Alpha", ""}));
    EXPECT_EQ(parseDatagram("2$Beta$10.0.0.2", "10.0.0.1"),
              (LobbyMessage{PeerRequestMessage, "10.0.0.1", "Beta", "10.0.0.2"}));
    // An empty name or address counts as missing, and 3 is an order's number, not a datagram's.
    for (const char* ignored : {"", "1$", "2$Beta", "2$Beta$", "3$a$b", "baner lan godos"}) {
        EXPECT_FALSE(parseDatagram(ignored, "10.0.0.1")) << ignored;
    }
}

TEST(Datagrams, GiveNamesThatAreSafeToShow) {
    const std::string padding(96, 'a');
    // Each byte that is not part of valid UTF-8 becomes its own U+FFFD, hence five for the third
    // case. A zero byte ends the name. In the last case the 97-byte limit leaves 96 letters and
    // the first of the two bytes of "ğ", which is replaced.
    const std::pair<std::string, std::string> cases[]{
        {"Söğüt سنجق 旗 🐎", "Söğüt سنجق 旗 🐎"},
        {"a\xFFz", "a\uFFFDz"},
        {"\xC0\x80\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong, then a surrogate
        {"a\0z"s, "a"},
        {padding + "ğ and all the rest", padding + "\uFFFD"},  // cut off inside the letter
    };
    for (const auto& [sent, shown] : cases) {
        // value() throws if the datagram was refused, which fails the test as well.
        EXPECT_EQ(parseDatagram("1$" + sent, "10.0.0.1").value().name, shown);
    }
}

}  // namespace
}  // namespace sancak
