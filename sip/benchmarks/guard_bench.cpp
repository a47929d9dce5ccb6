// What the SIP port's guard costs per message, against what the stack's parser costs on the long
// lines the guard keeps from it.

#include <belle-sip/belle-sip.h>
#include <benchmark/benchmark.h>

#include <string>

#include "guard/message_check.h"
#include "kelvane/testkit/sip_mutations.h"

using namespace kelvane;

namespace {

const std::string kFrom = "127.0.0.1:5070";
const std::string kTo = "127.0.0.1:5060";

std::string optionsWithUser(std::size_t length) {
    std::string request = testkit::sipRequest(testkit::SipRequestKind::options, kFrom, kTo, 1);
    request.replace(request.find("alice@"), 5, std::string(length, 'u'));
    return request;
}

void BM_GuardJudgesAnInvite(benchmark::State& state) {
    const std::string invite = testkit::sipRequest(testkit::SipRequestKind::invite, kFrom, kTo, 1);
    for (auto _ : state) benchmark::DoNotOptimize(sip::judgeDatagram(invite));
}
BENCHMARK(BM_GuardJudgesAnInvite);

void BM_GuardRefusesALongLine(benchmark::State& state) {
    const std::string request = optionsWithUser(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sip::judgeDatagram(request));
}
BENCHMARK(BM_GuardRefusesALongLine)->Arg(2100)->Arg(60000);

// The stack's own parser on a request line of that length (what the guard lets through up to 2 KiB).
void BM_StackParsesALongLine(benchmark::State& state) {
    const std::string request = optionsWithUser(static_cast<std::size_t>(state.range(0)));
    belle_sip_object_pool_t* pool = belle_sip_object_pool_push();
    for (auto _ : state) {
        belle_sip_message_t* message = belle_sip_message_parse(request.c_str());
        if (message != nullptr) belle_sip_object_unref(message);
    }
    belle_sip_object_unref(pool);
}
BENCHMARK(BM_StackParsesALongLine)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
