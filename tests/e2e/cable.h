// A cable (veth) between two private networks, and an ear on it: what each end has broadcast and
// which orders it has sent, byte for byte.
#pragma once

#include <array>
#include <map>
#include <mutex>

#include "e2e/process.h"

namespace sancak::e2e {

class Cable {
public:
    static constexpr std::array kAddresses{"10.0.0.1", "10.0.0.2"};

    // Why it cannot be laid on this machine, or nothing.
    std::optional<std::string> lay(const Network& first, const Network& second);

    // One to a line.
    std::string datagramsFrom(const std::string& address) const;
    std::string ordersFrom(const std::string& address) const;

private:
    struct Sent {
        std::string datagrams;
        std::string orders;
        std::uint32_t nextSequence = 0;
    };

    void listen();
    void note(std::string_view packet);

    Socket ear_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Sent> sent_;
    SocketThread thread_;  // last, so that it stops first
};

}  // namespace sancak::e2e
