#include "lan/udp_helper.h"

#include <cstdio>

#include "engine/log.h"
#include "lan/inbox.h"
#include "lan/socket.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

// Sent when this device cannot listen. No listener answers it.
constexpr std::string_view kBeacon = "baner lan godos";

class Discovery {
public:
    bool start() {
        thread_.stop();
        openSender();
        if (!openListener()) {
            std::fputs("UDP listener: failed to bind socket\n", stderr);
            broadcast(kBeacon);
            return false;
        }
        thread_.start([this] { listen(); });
        return true;
    }

    void broadcast(std::string_view message) const {
        message = message.substr(0, message.find('\0'));
        Address everyone = Address::of(INADDR_BROADCAST, kLobbyPort);
        if (sendto(sender_.descriptor(), message.data(), message.size(), 0, everyone.generic(),
                   sizeof everyone.raw) < 0) {
            logLine("UDP error sendto");
        }
    }

private:
    void openSender() {
        sender_ = Socket::open(SOCK_DGRAM);
        if (!sender_) {
            logLine("UDP clientconnect error socket");
        } else if (!sender_.setOption(SOL_SOCKET, SO_BROADCAST)) {
            logLine("UDP setsockopt error (SO_BROADCAST)");
        }
    }

    bool openListener() {
        listener_ = Socket::open(SOCK_DGRAM);
        if (!listener_ || !listener_.bindToPort(kLobbyPort)) {
            std::perror(listener_ ? "UDP listener: bind" : "UDP listener: socket");
            listener_ = Socket();
            return false;
        }
        return true;
    }

    void listen() const {
        std::array watched{pollfd{listener_.descriptor(), POLLIN, 0}};
        while (thread_.waitFor(watched)) {
            if (!receive()) {
                std::perror("UDP recvfrom");
                broadcast(kBeacon);
                return;
            }
        }
    }

    bool receive() const {
        std::array<char, kLongestDatagram> bytes{};
        Address sender;
        socklen_t senderSize = sizeof sender.raw;
        const ssize_t size = recvfrom(listener_.descriptor(), bytes.data(), bytes.size(), 0,
                                      sender.generic(), &senderSize);
        if (size < 0) {
            return shouldRetry();
        }
        const std::string_view datagram(bytes.data(), static_cast<std::size_t>(size));
        if (std::optional<LobbyMessage> message = parseDatagram(datagram, sender.dotted())) {
            Inbox::lobby.post(std::move(*message));
        }
        return true;
    }

    Socket sender_;
    Socket listener_;
    SocketThread thread_;  // last, so that it stops before the sockets close
};

Discovery& discovery() {
    static Discovery instance;
    return instance;
}

}  // namespace

void UDPHelper::CreateThread() {
    isStartedListening = Wiretap::current() != nullptr || discovery().start();
}

void UDPHelper::BroadcastMessage(std::string_view message) {
    if (Wiretap* tap = Wiretap::current()) {
        tap->broadcasts.emplace_back(message);
    } else {
        discovery().broadcast(message);
    }
}

}  // namespace sancak
