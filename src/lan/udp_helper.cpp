#include "lan/udp_helper.h"

#include <sys/socket.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/log.h"
#include "lan/inbox.h"
#include "lan/socket.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

// Sent when this device cannot listen. No listener answers it.
constexpr std::string_view kBeacon = "baner lan godos";

// Some thousands of datagrams, so that a request outlasts a moment in which a crowd of
// announcements comes faster than the listener is given time to read. The system may allow less.
constexpr int kListenerBufferBytes = 4 << 20;

struct Discovery {
    Socket sender;
    Address everyone;
    SocketThread thread;  // last, so that it stops before the socket closes
};

Discovery& discovery() {
    static Discovery instance;
    return instance;
}

void sendToEveryone(std::string_view message) {
    const auto& [sender, everyone, thread] = discovery();
    if (sendto(sender.descriptor(), message.data(), message.size(), 0, everyone.generic(),
               sizeof everyone.raw) < 0) {
        logLine("UDP error sendto");
    }
}

Socket openListener() {
    Address address;
    if (const char* error = address.lookUp(nullptr, kLobbyPort)) {
        std::fprintf(stderr, "UDP getaddrinfo: %s\n", error);
        return Socket();
    }
    Socket listener = Socket::open(SOCK_DGRAM);
    if (listener && listener.bindTo(address)) {
        listener.setOption(SOL_SOCKET, SO_RCVBUF, kListenerBufferBytes);
        return listener;
    }
    std::perror(listener ? "UDP listener: bind" : "UDP listener: socket");
    std::fputs("UDP listener: failed to bind socket\n", stderr);
    return Socket();
}

// Datagrams taken in one call. Woken once for each of them, the listener would spend more on
// waking than on reading, and fall behind a crowd that a faster one keeps up with.
constexpr std::size_t kDatagramsAtOnce = 64;

// What the listener reads into, kept from one wake to the next.
class Batch {
public:
    Batch() {
        for (std::size_t slot = 0; slot < kDatagramsAtOnce; ++slot) {
            pieces_[slot] = {bytes_[slot].data(), bytes_[slot].size()};
            headers_[slot].msg_hdr.msg_iov = &pieces_[slot];
            headers_[slot].msg_hdr.msg_iovlen = 1;
        }
    }

    // Whatever is waiting, up to a batch. False when the socket has failed.
    bool receive(const Socket& listener) {
        for (std::size_t slot = 0; slot < kDatagramsAtOnce; ++slot) {
            headers_[slot].msg_hdr.msg_name = senders_[slot].generic();
            headers_[slot].msg_hdr.msg_namelen = sizeof senders_[slot].raw;
        }
        const int count = recvmmsg(listener.descriptor(), headers_.data(), kDatagramsAtOnce,
                                   MSG_DONTWAIT, nullptr);
        if (count < 0) return shouldRetry();
        for (std::size_t slot = 0; slot < static_cast<std::size_t>(count); ++slot) {
            const std::string_view datagram(bytes_[slot].data(), headers_[slot].msg_len);
            if (std::optional<LobbyMessage> message =
                    parseDatagram(datagram, senders_[slot].dotted())) {
                Inbox::lobby.post(std::move(*message));
            }
        }
        return true;
    }

private:
    std::array<std::array<char, kLongestDatagram>, kDatagramsAtOnce> bytes_{};
    std::array<Address, kDatagramsAtOnce> senders_{};
    std::array<iovec, kDatagramsAtOnce> pieces_{};
    std::array<mmsghdr, kDatagramsAtOnce> headers_{};
};

}  // namespace

void UDPHelper::CreateThread() {
    if (Wiretap::current() != nullptr) {
        isStartedListening = true;
        return;
    }
    // Both threads send, so the socket is only ever replaced while there is one of them.
    discovery().thread.stop();
    clientConnect();
    discovery().thread.start(ThreadFunction);
}

void UDPHelper::ThreadFunction() {
    const std::lock_guard lock(mutex);
    startServer();
    if (!discovery().thread.isStopping()) clientSend();
}

void UDPHelper::clientConnect() {
    auto& [sender, everyone, thread] = discovery();
    if (everyone.lookUp("255.255.255.255", kLobbyPort) != nullptr) {
        logLine("UDP hostbyname is null");
    }
    sender = Socket::open(SOCK_DGRAM);
    if (!sender) {
        logLine("UDP clientconnect error socket");
    } else if (!sender.setOption(SOL_SOCKET, SO_BROADCAST)) {
        logLine("UDP setsockopt error (SO_BROADCAST)");
    }
}

void UDPHelper::startServer() {
    const Socket listener = openListener();
    if (!listener) return;
    isStartedListening = true;

    const auto batch = std::make_unique<Batch>();
    std::array watched{pollfd{listener.descriptor(), POLLIN, 0}};
    while (discovery().thread.waitFor(watched)) {
        if (!batch->receive(listener)) return std::perror("UDP recvmmsg");
    }
}

void UDPHelper::clientSend() {
    sendToEveryone(kBeacon);
}

void UDPHelper::BroadcastMessage(std::string_view message) {
    if (Wiretap* tap = Wiretap::current()) {
        tap->broadcasts.emplace_back(message);
    } else {
        sendToEveryone(message.substr(0, message.find('\0')));
    }
}

void UDPHelper::sigchld_handler(int /*signal*/) {
    const int savedError = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = savedError;
}

}  // namespace sancak
