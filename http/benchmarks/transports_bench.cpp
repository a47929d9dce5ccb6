/*
 * Measures a GET of "hello" from a local server, over plain HTTP and TLS, through three clients:
 * the program's HttplibHttpClient, a new libcurl handle per request and cpp-httplib used directly.
 * A further case measures the program's HttplibServer answering over one kept-alive connection.
 * The "https" argument, 0 or 1, picks plain or TLS. TLS runs first write a CA bundle and point
 * SSL_CERT_FILE at it. Each benchmark starts its own server before the timed loop.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <cstdlib>
#include <fstream>

#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/httplib_server.h"
#include "loopback_server.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

using testing::LoopbackServer;

// Debian's bundle with the test authority after it, as a machine that trusts one more authority has it.
const std::string& bundleWithTestAuthority() {
    // The static local is built once, on first use, even when several benchmarks ask for it. The
    // test authority is appended after the system bundle.
    static const std::string path = [] {
        const auto& certificates = testing::testCertificates();
        const auto file = certificates.authority.parent_path() / "bundle.pem";
        std::ofstream out(file, std::ios::binary);
        out << std::ifstream("/etc/ssl/certs/ca-certificates.crt", std::ios::binary).rdbuf()
            << std::ifstream(certificates.authority, std::ios::binary).rdbuf();
        // The file is closed, and so fully written, before SSL_CERT_FILE points readers at it.
        out.close();
        ::setenv("SSL_CERT_FILE", file.c_str(), 1);
        return file.string();
    }();
    return path;
}

std::unique_ptr<LoopbackServer> helloServer(bool secure) {
    // Only the secure server gets the localhost certificate; the plain one takes no arguments.
    auto server = secure ? std::make_unique<LoopbackServer>(testing::testCertificates().localhost)
                         : std::make_unique<LoopbackServer>();
    server->routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    server->start();
    return server;
}

std::string urlOf(bool secure, int port) {
    // The URL uses the name localhost, which is the name of the certificate the secure server is
    // given.
    return std::string(secure ? "https" : "http") + "://localhost:" + std::to_string(port) + "/hello";
}

// One GET through the system's client: a thread and a connection per request.
void sendGet(benchmark::State& state) {
    const bool secure = state.range(0) != 0;
    // Called only for its side effect of setting SSL_CERT_FILE; the returned path is not needed
    // here.
    if (secure) bundleWithTestAuthority();
    const auto server = helloServer(secure);
    HttplibHttpClient client;
    core::HttpRequest request;
    request.method = core::HttpMethod::get;
    request.url = urlOf(secure, server->port());
    for (auto _ : state) {
        const auto response = client.send(request, {});
        if (response.status != 200) state.SkipWithError(response.error.c_str());
    }
}
BENCHMARK(sendGet)->ArgName("https")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Returning size * count tells libcurl that every byte was taken; any other value would abort the
// transfer.
size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// The same GET with a fresh libcurl handle per request, for comparison.
void curlGet(benchmark::State& state) {
    const bool secure = state.range(0) != 0;
    const std::string bundle = secure ? bundleWithTestAuthority() : "";
    const auto server = helloServer(secure);
    const std::string url = urlOf(secure, server->port());
    for (auto _ : state) {
        // Creating and cleaning up a handle on every iteration means each request pays for its own
        // connection and, for https, its own handshake.
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
        // The bundle is passed to libcurl directly rather than through the environment variable.
        if (secure) curl_easy_setopt(curl, CURLOPT_CAINFO, bundle.c_str());
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK) state.SkipWithError(curl_easy_strerror(code));
    }
}
BENCHMARK(curlGet)->ArgName("https")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// cpp-httplib alone on the caller's thread, verifying with OpenSSL's default paths: what the worker
// thread and the machine's judgement add to it.
void bareGet(benchmark::State& state) {
    const bool secure = state.range(0) != 0;
    if (secure) bundleWithTestAuthority();
    const auto server = helloServer(secure);
    const std::string base =
        std::string(secure ? "https" : "http") + "://localhost:" + std::to_string(server->port());
    for (auto _ : state) {
        // A new client on each iteration means a new connection, and for https a new handshake, on
        // every request.
        httplib::Client client(base);
        const auto result = client.Get("/hello");
        if (!result) state.SkipWithError(httplib::to_string(result.error()).c_str());
    }
}
BENCHMARK(bareGet)->ArgName("https")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The local API server answering over one kept-alive connection.
void serverKeptAlive(benchmark::State& state) {
    // The handler gives the same JSON body for any request, so only the server's own path is
    // measured.
    HttplibServer server([](const core::ApiRequest&) {
        core::ApiResponse answer;
        answer.body = R"({"ok":true})";
        return answer;
    });
    server.start(0);
    // The port is read from the server after start rather than fixed in advance.
    httplib::Client client("127.0.0.1", server.port());
    // Keep-alive reuses one connection across iterations, and no-delay stops small requests from
    // waiting to be merged.
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        const auto result = client.Get("/calls");
        if (!result || result->status != 200) state.SkipWithError("no answer");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(serverKeptAlive)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane::http
