#include "lan/inbox.h"

#include <gtest/gtest.h>

namespace sancak {
namespace {

TEST(Mailbox, KeepsOnlyWhatArrivesWhileItIsOpenAndHasRoom) {
    Mailbox<int> mailbox(2);
    mailbox.post(1);
    EXPECT_TRUE(mailbox.take().empty());

    mailbox.open();
    EXPECT_TRUE(mailbox.post(2));
    EXPECT_TRUE(mailbox.post(3));
    EXPECT_FALSE(mailbox.post(4));
    EXPECT_EQ(mailbox.take(), (std::vector{2, 3}));

    // The next scene must not be handed the mail of the one before.
    mailbox.post(5);
    mailbox.close();
    mailbox.open();
    EXPECT_TRUE(mailbox.take().empty());
}

}  // namespace
}  // namespace sancak
