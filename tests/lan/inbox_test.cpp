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

// A stranger that announces itself without pause must not cost a pairing, nor fill the memory.
TEST(LobbyMailbox, KeepsEachSendersNewestAnnouncementAndEveryRequest) {
    using enum LobbyMessage::Type;
    LobbyMailbox mailbox(2, 1);
    mailbox.open();
    mailbox.post({AnnounceMessage, "10.0.0.2", "Alpha", ""});
    for (int time = 0; time < 100000; ++time) {
        EXPECT_TRUE(mailbox.post({AnnounceMessage, "10.0.0.3", std::to_string(time), ""}));
    }
    EXPECT_TRUE(mailbox.post({PeerRequestMessage, "10.0.0.2", "Kayı", "10.0.0.1"}));
    EXPECT_TRUE(mailbox.post({AnnounceMessage, "10.0.0.2", "Beta", ""}));
    EXPECT_FALSE(mailbox.post({AnnounceMessage, "10.0.0.4", "Gamma", ""}));
    EXPECT_FALSE(mailbox.post({PeerRequestMessage, "10.0.0.4", "Kayı", "10.0.0.1"}));
    EXPECT_EQ(mailbox.take(), (std::vector<LobbyMessage>{
                                  {AnnounceMessage, "10.0.0.2", "Beta", ""},
                                  {AnnounceMessage, "10.0.0.3", "99999", ""},
                                  {PeerRequestMessage, "10.0.0.2", "Kayı", "10.0.0.1"},
                              }));
    EXPECT_TRUE(mailbox.take().empty());
}

}  // namespace
}  // namespace sancak
