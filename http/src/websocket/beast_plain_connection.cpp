#include "websocket/beast_connection.h"

namespace kelvane::http::websocket::beast_connection {

std::shared_ptr<Link> openPlain(net::io_context& context, Shared& shared, std::uint64_t attempt) {
    return std::make_shared<Connection<false>>(context, shared, attempt);
}

}  // namespace kelvane::http::websocket::beast_connection
