#include "lan/wiretap.h"

#include "lan/tcp_client.h"
#include "lan/tcp_server.h"
#include "lan/udp_helper.h"

namespace sancak {
namespace {

Wiretap* theWiretap = nullptr;

}  // namespace

Wiretap::Wiretap() {
    theWiretap = this;
}

Wiretap::~Wiretap() {
    theWiretap = nullptr;
    // What was started under the tap was only make-believe.
    UDPHelper::isStartedListening = false;
    TCPServer::startedOnce = false;
    TCPClient::startedOnce = false;
}

Wiretap* Wiretap::current() {
    return theWiretap;
}

}  // namespace sancak
