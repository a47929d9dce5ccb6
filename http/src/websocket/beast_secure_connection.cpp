#include "websocket/beast_connection.h"

namespace kelvane::http::websocket::beast_connection {

std::shared_ptr<Link> openSecure(net::io_context& context, Shared& shared, std::uint64_t attempt) {
    return std::make_shared<Connection<true>>(context, shared, attempt, shared.tls());
}

}  // namespace kelvane::http::websocket::beast_connection
