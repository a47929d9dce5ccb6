// The local API's router: one matched request among forty routes beside the bare path matching it does, and
// the token comparison with the difference at either end.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kelvane/core/services/api_checks.h"
#include "kelvane/core/services/api_router.h"

using namespace kelvane::core;

namespace {

// Forty patterns as a full program has them; the request matches the last, so every one is tried.
std::vector<std::string> fortyPatterns() {
    std::vector<std::string> patterns;
    for (const char* area : {"calls", "contacts", "history", "accounts", "settings", "recordings", "taxonomy",
                             "ui/recordings"}) {
        const std::string base = std::string("/") + area;
        patterns.push_back(base);
        patterns.push_back(base + "/{id}");
        patterns.push_back(base + "/{id}/answer");
        patterns.push_back(base + "/{id}/hold");
        patterns.push_back(base + "/{id}/audio");
    }
    return patterns;
}

const std::string kPath = "/ui/recordings/3f9c2a7e-51d0-4b8e-9a61-0c7d2e5f8b14/audio";

void routeAmongForty(benchmark::State& state) {
    ApiRouter router;
    for (const std::string& pattern : fortyPatterns())
        router.add({"GET", pattern, ApiAccess::read, "bench", ""}, [](const ApiRequest&) { return ApiResponse{}; });
    ApiRequest request;
    request.method = "GET";
    request.path = kPath;
    request.headers = {{"Host", "127.0.0.1:8377"}, {"User-Agent", "curl/7.88.1"}, {"Accept", "*/*"}};
    const ApiPermissions permissions;
    for (auto _ : state) benchmark::DoNotOptimize(router.route(request, permissions));
}
BENCHMARK(routeAmongForty);

void matchPathOverForty(benchmark::State& state) {
    const std::vector<std::string> patterns = fortyPatterns();
    for (auto _ : state)
        for (const std::string& pattern : patterns) benchmark::DoNotOptimize(matchPath(pattern, kPath));
}
BENCHMARK(matchPathOverForty);

// Two 32-byte tokens that differ in the byte given; the time must not tell where.
void sameSecretDiffering(benchmark::State& state) {
    const std::string expected = "k3J9vQx2Lm7Rt8Wz1Pa5Nc4Hd6Ye0Sb!";
    std::string offered = expected;
    offered[static_cast<std::size_t>(state.range(0))] ^= 0x01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(expected.data());
        benchmark::DoNotOptimize(offered.data());
        benchmark::DoNotOptimize(sameSecret(expected, offered));
    }
}
BENCHMARK(sameSecretDiffering)->ArgName("at")->Arg(0)->Arg(31);

}  // namespace
