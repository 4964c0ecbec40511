// The loopback game-center peer as a program: point the game's "QuorvaURL" setting at the address
// it prints, play, and stop it with Ctrl+C.
//
//   gamecenter_peer [--port N] [--heartbeat SECONDS] [--config JSON] [--catalogue FILE]
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/support/GameCenterPeer.h"

namespace {

int Usage() {
    std::cerr << "usage: gamecenter_peer [--port N] [--heartbeat SECONDS] [--config JSON] [--catalogue FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    int heartbeat = 0;
    std::string config = "{}";
    std::string catalogue = "[]";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (option == "--port") {
            port = std::atoi(value.c_str());
        } else if (option == "--heartbeat") {
            heartbeat = std::atoi(value.c_str());
        } else if (option == "--config") {
            config = value;
        } else if (option == "--catalogue") {
            std::ifstream in(value, std::ios::binary);
            if (!in) {
                std::cerr << "cannot read " << value << "\n";
                return 1;
            }
            catalogue.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            return Usage();
        }
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before the server's thread starts

    testing_support::GameCenterPeer peer(port);
    peer.SetHeartbeat(heartbeat);
    peer.SetConfig(config);
    peer.SetCatalogue(catalogue);
    std::cout << peer.BaseUrl() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    std::cout << peer.Uploads().size() << " uploads, " << peer.CreatedOrderIds().size() << " orders" << std::endl;
    return 0;
}
