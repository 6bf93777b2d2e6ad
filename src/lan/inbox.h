// Where the network threads leave what they have heard until a scene's tick collects it.
// A scene opens its mailboxes when it becomes the live one and closes them when it stops being
// so; whatever arrives at a closed mailbox is dropped.
#pragma once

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

struct Inbox {
    // The menu's two. The numbers of a battle start are the peer's word, not yet checked.
    static inline Mailbox<LobbyMessage> lobby{256};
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
