#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "kelvane/http/transports/openssl_signatures.h"

namespace kelvane::http {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPackageSize = std::size_t{256} << 20;

// A 256 MiB package written a megabyte at a time, removed when the program ends.
const fs::path& package() {
    struct File {
        File() {
            path = fs::temp_directory_path() / ("kelvane-digest-bench-" + std::to_string(::getpid()));
            std::ofstream out(path, std::ios::binary);
            std::mt19937 random(5);
            std::string piece(1 << 20, '\0');
            for (std::size_t written = 0; written < kPackageSize; written += piece.size()) {
                for (auto& byte : piece) byte = static_cast<char>(random());
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            }
        }
        ~File() { fs::remove(path); }
        fs::path path;
    };
    static const File file;
    return file.path;
}

// The process's peak resident size so far, in KiB.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// What the digest is held to: the same reads into one buffer and SHA-256 updates, nothing else.
void bareSha256(benchmark::State& state) {
    const fs::path& file = package();
    auto buffer = std::make_unique_for_overwrite<unsigned char[]>(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
        for (ssize_t count; (count = ::read(fd, buffer.get(), 1 << 20)) > 0;)
            EVP_DigestUpdate(context, buffer.get(), static_cast<std::size_t>(count));
        unsigned char sum[EVP_MAX_MD_SIZE];
        unsigned length = 0;
        EVP_DigestFinal_ex(context, sum, &length);
        EVP_MD_CTX_free(context);
        ::close(fd);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPackageSize));
}
BENCHMARK(bareSha256)->Unit(benchmark::kMillisecond)->UseRealTime();

void digestOfAPackage(benchmark::State& state) {
    const fs::path& file = package();
    OpenSslSignatures signatures;
    const long before = peakKiB();
    for (auto _ : state) {
        const std::string hex = signatures.digest(file);
        if (hex.size() != 64) state.SkipWithError("the digest came back empty");
        benchmark::DoNotOptimize(hex);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPackageSize));
    // Flat memory: the peak grows by at most the one buffer, however large the file.
    state.counters["peak_growth_KiB"] = static_cast<double>(peakKiB() - before);
}
BENCHMARK(digestOfAPackage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvane::http
