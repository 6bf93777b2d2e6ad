// Where the network threads leave what they have heard until a scene's tick collects it.
// A scene opens its mailboxes when it becomes the live one and closes them when it stops being
// so; whatever arrives at a closed mailbox is dropped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

#include "lan/messages.h"

namespace sancak {

template <typename Letter>
class Mailbox {
public:
    explicit constexpr Mailbox(std::size_t capacity, bool isOpen = false)
        : capacity_(capacity), isOpen_(isOpen) {}

    // Both throw away what an earlier scene left unread.
    void open() { reset(true); }
    void close() { reset(false); }

    // False when the mailbox is full and the letter was lost.
    bool post(Letter letter) {
        const std::lock_guard lock(mutex_);
        if (letters_.size() >= capacity_) return false;
        if (isOpen_) letters_.push_back(std::move(letter));
        return true;
    }

    // As `post`, but in the place of an unread letter that `isSame` picks, if there is one.
    template <typename Same>
    bool replace(Letter letter, Same isSame) {
        const std::lock_guard lock(mutex_);
        const auto unread = std::ranges::find_if(letters_, isSame);
        if (unread != letters_.end()) {
            *unread = std::move(letter);
            return true;
        }
        if (letters_.size() >= capacity_) return false;
        if (isOpen_) letters_.push_back(std::move(letter));
        return true;
    }

    // Everything that came since the last call, oldest first.
    std::vector<Letter> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(letters_, {});
    }

private:
    void reset(bool isOpen) {
        const std::lock_guard lock(mutex_);
        isOpen_ = isOpen;
        letters_.clear();
    }

    const std::size_t capacity_;
    std::mutex mutex_;
    std::vector<Letter> letters_;
    bool isOpen_;
};

// Every device announces itself every two seconds, but asks to play only once. So a sender's newer
// announcement takes the place of its unread older one, and the requests have room of their own:
// no crowd of announcements, however loud, can push a request out.
class LobbyMailbox {
public:
    constexpr LobbyMailbox(std::size_t senders, std::size_t requests)
        : announcements_(senders), requests_(requests) {}

    void open() {
        announcements_.open();
        requests_.open();
    }
    void close() {
        announcements_.close();
        requests_.close();
    }

    bool post(LobbyMessage letter) {
        if (letter.type == LobbyMessage::Type::PeerRequestMessage) {
            return requests_.post(std::move(letter));
        }
        const std::string sender = letter.senderIp;
        return announcements_.replace(std::move(letter), [&](const LobbyMessage& unread) {
            return unread.senderIp == sender;
        });
    }

    // The announcements, each sender's where its first came, then the requests, oldest first.
    std::vector<LobbyMessage> take() {
        std::vector<LobbyMessage> letters = announcements_.take();
        std::ranges::move(requests_.take(), std::back_inserter(letters));
        return letters;
    }

private:
    Mailbox<LobbyMessage> announcements_;
    Mailbox<LobbyMessage> requests_;
};

struct Inbox {
    // The menu's two. The numbers of a battle start are the peer's word, not yet checked.
    static inline LobbyMailbox lobby{256, 256};
    static inline Mailbox<Order> battleStarts{16};

    // The battle's: every other order.
    static inline Mailbox<Order> battleOrders{65536};

    // Files an order under the scene it is meant for. False when it was lost to a full mailbox.
    static bool post(const Order& order) {
        return (order.type == OrderType::EnterBattleOrderMessage ? battleStarts : battleOrders)
            .post(order);
    }
};

}  // namespace sancak
