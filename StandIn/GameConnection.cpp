/*
 * Turns one player's TCP stream into requests and sends frames back. Reading is a loop of
 * completions: readHead fills the fixed header, readBody fills the rest, the server's dispatch
 * handles the frame, and the next readHead starts once that returns. Writing is a separate chain
 * through the m_outgoing queue. Each pending operation holds a shared pointer to the connection,
 * so it outlives its removal from the server until the last completion has run.
 */
#include "StandIn/GameConnection.h"

#include "Network/Protocol/ProtoHead.h"
#include "StandIn/GameServer.h"
#include "StandIn/GameSocket.h"

GameConnection::GameConnection(GameServer& server, std::unique_ptr<GameSocket> socket)
    : m_server(server), m_socket(std::move(socket)) {}

GameConnection::~GameConnection() = default;

void GameConnection::start() {
    readHead();
}

void GameConnection::readHead() {
    asio::async_read(m_socket->socket, asio::buffer(m_head),
                     [self = shared_from_this()](const asio::error_code& error, size_t) {
                         if (error) {
                             self->close();
                             return;
                         }
                         const cli_proto_head_t head = cli_proto_head_t::decode(self->m_head.data());
                         // A length outside what either side accepts leaves the stream without frame bounds.
                         if (head.len < kProtoHeadLength || head.len > kMaxFrameLength) {
                             self->close();
                             return;
                         }
                         // The header's len counts the header itself: with an 18-byte header, len
                         // 50 means 32 bytes of body and len 18 an empty one. The check above
                         // keeps this subtraction from wrapping.
                         self->readBody(head.len - static_cast<uint32_t>(kProtoHeadLength));
                     });
}

void GameConnection::readBody(uint32_t length) {
    m_body.assign(length, '\0');
    asio::async_read(m_socket->socket, asio::buffer(m_body),
                     [self = shared_from_this(), length](const asio::error_code& error, size_t) {
                         if (error) {
                             self->close();
                             return;
                         }
                         const cli_proto_head_t head = cli_proto_head_t::decode(self->m_head.data());
                         self->m_server.dispatch(*self, head, self->m_body.data(), length);
                         // Handling the request may have closed this connection, and then no
                         // further read may start.
                         if (!self->m_closed) {
                             self->readHead();
                         }
                     });
}

void GameConnection::send(uint16_t cmd, uint32_t ret, uint32_t userId, uint32_t seq, const std::vector<char>& body) {
    if (m_closed || m_closing) {
        return;
    }
    cli_proto_head_t head;
    head.len = static_cast<uint32_t>(kProtoHeadLength + body.size());
    head.cmd = cmd;
    head.user_id = userId;
    head.seq_num = seq;
    head.ret = ret;
    std::vector<uint8_t> frame(kProtoHeadLength);
    head.encode(frame.data());
    frame.insert(frame.end(), body.begin(), body.end());
    m_outgoing.push_back(std::move(frame));
    // A size of 1 means no write was running. Otherwise the running write's completion picks this
    // frame up, which keeps two writes from interleaving on the socket.
    if (m_outgoing.size() == 1) {
        writeNext();
    }
}

void GameConnection::writeNext() {
    asio::async_write(m_socket->socket, asio::buffer(m_outgoing.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                          if (error) {
                              self->close();
                              return;
                          }
                          // The frame stays at the front until now because the write reads
                          // straight from its memory.
                          self->m_outgoing.pop_front();
                          if (!self->m_outgoing.empty()) {
                              self->writeNext();
                          } else if (self->m_closing) {
                              self->close();
                          }
                      });
}

void GameConnection::closeAfterSending() {
    if (m_outgoing.empty()) {
        close();
    } else {
        m_closing = true;
    }
}

void GameConnection::close() {
    if (m_closed) {
        return;
    }
    // Set first, so that a later completion calling close again returns at once.
    m_closed = true;
    asio::error_code ignored;
    m_socket->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_socket->socket.close(ignored);
    m_server.forget(*this);
}
