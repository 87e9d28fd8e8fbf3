#pragma once

#include <asio.hpp>

/// The socket of one game connection; only the server's sources see the network library.
struct GameSocket {
    asio::ip::tcp::socket socket;
};
