#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kelvane::http::testing {

// A port on 127.0.0.1 that nothing holds at this moment.
int freePort();

// An outside server started from an argument vector (output to /dev/null), ended with SIGTERM when
// destroyed.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Waits up to five seconds for a connection to the port on 127.0.0.1 to succeed.
    bool waitListening(int port) const;

private:
    pid_t pid_ = -1;
};

}  // namespace kelvane::http::testing
