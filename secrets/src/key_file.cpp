#include "key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kelvane::secrets {

KeyFileRead readKeyFile(const std::filesystem::path& file) {
    KeyFileRead result;
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.state = errno == ENOENT || errno == ENOTDIR ? KeyFileState::missing : KeyFileState::damaged;
        return result;
    }
    result.state = KeyFileState::damaged;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One byte more than a key, so a longer file shows as damaged.
        unsigned char buffer[sizeof(Key) + 1];
        std::size_t got = 0;
        for (;;) {
            ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0 && got == sizeof(Key)) {
                    std::copy(buffer, buffer + sizeof(Key), result.secret.begin());
                    result.state = KeyFileState::present;
                }
                break;
            }
            got += static_cast<std::size_t>(n);
            if (got == sizeof buffer) break;
        }
        wipe(buffer, sizeof buffer);
    }
    ::close(fd);
    return result;
}

}  // namespace kelvane::secrets
