/*
 * Writes export files so the target is replaced whole or left untouched: bytes go to a hidden file
 * beside it, are synced, then renamed over it, and the folder is synced after. writeExportFile
 * writes a byte array; copyExportFile streams a regular file through in 64 KiB reads. Pending owns
 * the temporary descriptor and name, and its destructor closes and removes the file on every path
 * that did not rename it. Failures return false and, when why is given, the system's text for
 * errno.
 */
#include "kelvane/app/reading/export_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace kelvane::ui {
namespace {

QString systemText(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// Sets the reason only when the caller passed somewhere to put it, and returns false.
bool fail(QString* why, int error) {
    if (why != nullptr) *why = systemText(error);
    return false;
}

// Repeats after partial writes and after EINTR; on another error errno is left for the caller.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A file being written beside the target; removed unless it was put in the target's place.
class Pending {
public:
    explicit Pending(const QString& target) : target_(QFile::encodeName(target).toStdString()) {}
    ~Pending() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    bool open() {
        // The folder keeps its trailing slash, so "/tmp/out/a.txt" gives the pattern
        // "/tmp/out/.a.txt.XXXXXX"; a bare name is made in the current folder.
        const auto slash = target_.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".") : target_.substr(0, slash + 1);
        std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
        // A path ending in a slash has no file name to write.
        if (base.empty()) {
            errno = EISDIR;
            return false;
        }
        // Room for the marks within the longest name a folder takes.
        if (base.size() > 200) base.resize(200);
        std::string pattern = (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
        // mkostemp opens with O_EXCL and mode 0600.
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) return false;
        // The name is kept only once the file exists, so the destructor never removes a file it
        // did not make.
        name_ = pattern;
        folder_ = folder;
        return true;
    }

    int fd() const { return fd_; }

    // Data is synced before the rename so the new name never shows a file short of its contents;
    // fd_ is reset before close so the destructor cannot close it twice.
    bool commit() {
        if (::fsync(fd_) != 0) return false;
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return false;
        // rename replaces a link or file at the target itself, and refuses a folder there.
        if (::rename(name_.c_str(), target_.c_str()) != 0) return false;
        // After the rename the file lives at the target, so the destructor must not remove it; a
        // failed rename leaves the name set and the temporary file is removed.
        name_.clear();
        // The new name is made durable too; a folder that cannot be synced loses nothing already written.
        const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }

private:
    std::string target_;
    std::string name_;
    std::string folder_;
    int fd_ = -1;
};

}  // namespace

bool writeExportFile(const QString& path, const QByteArray& bytes, QString* why) {
    if (path.isEmpty()) return fail(why, ENOENT);
    Pending pending(path);
    if (!pending.open()) return fail(why, errno);
    if (!writeAll(pending.fd(), bytes.constData(), static_cast<std::size_t>(bytes.size()))) return fail(why, errno);
    if (!pending.commit()) return fail(why, errno);
    return true;
}

bool copyExportFile(const QString& source, const QString& target, QString* why) {
    if (source.isEmpty() || target.isEmpty()) return fail(why, ENOENT);
    const std::string from = QFile::encodeName(source).toStdString();
    // The Closer below closes the source on every return after this.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(why, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    struct stat info {};
    if (::fstat(in, &info) != 0) return fail(why, errno);
    // Only a regular file is copied: a folder reports EISDIR, anything else EINVAL.
    if (!S_ISREG(info.st_mode)) return fail(why, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);

    Pending pending(target);
    if (!pending.open()) return fail(why, errno);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(why, errno);
        }
        // A zero-byte read marks the end of the source.
        if (got == 0) break;
        if (!writeAll(pending.fd(), buffer, static_cast<std::size_t>(got))) return fail(why, errno);
    }
    if (!pending.commit()) return fail(why, errno);
    return true;
}

}  // namespace kelvane::ui
