/*
 * Joins two networks by a veth pair and records what crosses it. lay() sets up both ends, opens a
 * packet socket in the first network and starts a thread in which listen() passes packets to
 * note(). That files UDP payloads and the TCP stream under the sender's address, guarded by the
 * mutex that the two reading methods take as well.
 */
#include "e2e/cable.h"

#include <arpa/inet.h>
#include <net/ethernet.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <netinet/udp.h>

#include <cerrno>
#include <cstring>

namespace sancak::e2e {
namespace {

// Headers give their lengths in these.
constexpr std::size_t kWord = 4;

template <typename Header>
Header headerOf(std::string_view packet) {
    Header header{};
    // Copied, not cast, because the bytes need not be aligned for the header. If the packet is too
    // short, the remaining fields stay zero.
    std::memcpy(&header, packet.data(), std::min(sizeof header, packet.size()));
    return header;
}

// Without a default route there is nowhere to broadcast to.
std::string plugIn(const std::string& address) {
    return "ip link set lo up && ip link set cable up && ip address add " + address +
           "/24 dev cable && ip route add default dev cable";
}

}  // namespace

std::optional<std::string> Cable::lay(const Network& first, const Network& second) {
    // The order matters: the first command creates both ends and puts one into the second network,
    // and only then can each be given its address.
    const std::pair<const Network&, std::string> steps[]{
        {first, "ip link add cable type veth peer name cable netns " + second.path()},
        {first, plugIn(kAddresses[0])},
        {second, plugIn(kAddresses[1])},
    };
    for (const auto& [network, command] : steps) {
        Process shell(network, {"sh", "-c", command});
        if (shell.exitStatus() != 0) return command + ": " + shell.errors();
    }

    // Only a socket for every protocol hears what goes out as well as what comes in.
    if (first.enter())
        ear_ = Socket(socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ALL)));
    if (!ear_) return std::string("No packet socket: ") + std::strerror(errno);
    // Started last, because listen() reads ear_ without a lock.
    thread_.start([this] { listen(); });
    return std::nullopt;
}

std::string Cable::datagramsFrom(const std::string& address) const {
    const std::lock_guard lock(mutex_);
    // Looking up an address not heard yet adds an empty entry, which is why the map is mutable and
    // the lock is needed.
    return sent_[address].datagrams;
}

std::string Cable::ordersFrom(const std::string& address) const {
    const std::lock_guard lock(mutex_);
    return sent_[address].orders;
}

void Cable::listen() {
    std::array watched{pollfd{ear_.descriptor(), POLLIN, 0}};
    std::array<char, IP_MAXPACKET> packet{};
    while (thread_.waitFor(watched)) {
        // Should the packet be gone despite the poll, this returns at once, and the loop can still
        // notice a request to stop.
        const ssize_t size = recv(ear_.descriptor(), packet.data(), packet.size(), MSG_DONTWAIT);
        if (size > 0) note({packet.data(), static_cast<std::size_t>(size)});
    }
}

// The ports are spelt out: they are what another device relies on.
void Cable::note(std::string_view packet) {
    const auto ip = headerOf<iphdr>(packet);
    // The socket hears every protocol, so whatever is not IPv4, or differs in length from what its
    // header says, is passed over.
    if (ip.version != IPVERSION || ntohs(ip.tot_len) != packet.size()) return;
    packet.remove_prefix(ip.ihl * kWord);

    const std::lock_guard lock(mutex_);
    Sent& sent = sent_[inet_ntoa({ip.saddr})];
    if (ip.protocol == IPPROTO_UDP && ntohs(headerOf<udphdr>(packet).dest) == 4950) {
        sent.datagrams.append(packet.substr(sizeof(udphdr))) += '\n';
    }
    const auto tcp = headerOf<tcphdr>(packet);
    if (ip.protocol != IPPROTO_TCP || ntohs(tcp.source) != 3490) return;
    // SYN takes up one sequence number, so data begins one later. A new connection starts the
    // count afresh.
    if (tcp.syn) sent.nextSequence = ntohl(tcp.seq) + 1;

    // What is sent again after a late acknowledgement counts once.
    const std::string_view data = packet.substr(tcp.doff * kWord);
    // With 1005 expected, ten bytes from 1001 have 4 known, so six are added and 1011 comes next.
    // Unsigned arithmetic survives the wrap of sequence numbers. For a segment beyond a gap the
    // difference becomes huge, and it is skipped.
    const std::uint32_t known = sent.nextSequence - ntohl(tcp.seq);
    if (known >= data.size()) return;
    sent.orders += data.substr(known);
    sent.nextSequence += data.size() - known;
}

}  // namespace sancak::e2e
