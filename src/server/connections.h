#pragma once

#include "rooms/links/message_socket.h"

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <sstream>

#include "rooms/service/room_service.h"
#include "server/admission.h"
#include "server/plain_socket_client.h"
#include "server/web_site.h"

namespace server {

using namespace rooms::net;
namespace http = beast::http;

// A client of the room service over TLS. One on a plain socket is a PlainSocketClient.
template <class Stream>
class TlsClient final : public MessageSocket<Stream>, public rooms::Peer {
public:
    TlsClient(Stream stream, rooms::RoomService& service, Pass pass)
        : MessageSocket<Stream>(std::move(stream), rooms::limits::kRequestBytes),
          _service(service),
          _pass(std::move(pass)) {}

    // The WebSocket reads the request again from `bytes`, and keeps what follows it as the first frames.
    void Accept(const http::request<http::empty_body>& upgrade, const std::string& early) {
        std::ostringstream bytes;
        bytes << upgrade << early;
        _bytes = std::move(bytes).str();
        this->AbortAfter(kGreetingTime);
        _pass.SetOnEvicted([weak = this->weak_from_this()] {
            if (const auto self = weak.lock())
                self->Abort();
        });
        this->GetWebSocket().set_option(beast::websocket::stream_base::decorator(SignHandshake));
        this->GetWebSocket().async_accept(asio::buffer(_bytes),
                                          [this, self = this->shared_from_this()](Error error) {
                                              std::string().swap(_bytes);
                                              if (error)
                                                  return;
                                              _service.OnOpened(*this);
                                              this->Begin();
                                          });
    }

    void Send(const rooms::Frame& frame) override { this->Enqueue(frame); }
    void Close() override { this->Finish(); }
    const std::string& GetAddress() const override { return _pass.GetAddress(); }
    void OnWelcomed(const std::string&) override { _pass.Welcome(); }

private:
    void OnMessage(std::string_view bytes) override { _service.OnMessage(*this, bytes); }
    void OnEnded() override { _service.OnClosed(*this); }

    rooms::RoomService& _service;
    Pass _pass;
    std::string _bytes;
};

// A new connection before its upgrade: it gets one page, or becomes a client of the room service.
template <class Stream>
class ConnectionBeforeUpgrade : public std::enable_shared_from_this<ConnectionBeforeUpgrade<Stream>> {
public:
    ConnectionBeforeUpgrade(Stream stream, rooms::RoomService& service, LinkPoller& poller,
                            const rooms::ConfigSource& config, Pass pass)
        : _stream(std::move(stream)),
          _deadline(_stream.get_executor()),
          _service(service),
          _poller(poller),
          _config(config),
          _pass(std::move(pass)) {
        _parser.header_limit(kLargestRequest);
    }

    void Greet() {
        _pass.SetOnEvicted([weak = this->weak_from_this()] {
            Error ignored;
            if (const auto self = weak.lock(); self && !self->_isHandedOver)
                beast::get_lowest_layer(self->_stream).close(ignored);
        });
        _deadline.expires_after(kGreetingTime);
        _deadline.async_wait([weak = this->weak_from_this()](Error error) {
            if (const auto self = weak.lock(); self && !error && !self->_isHandedOver)
                beast::get_lowest_layer(self->_stream).close(error);
        });
        if constexpr (std::is_same_v<Stream, SecureSocket>)
            _stream.async_handshake(asio::ssl::stream_base::server,
                                    Then(&ConnectionBeforeUpgrade::ReadRequest));
        else
            ReadRequest();
    }

private:
    static constexpr std::size_t kLargestRequest = 8 * 1024;
    // The one path of the WebSocket, as docs/protocol.md gives it.
    static constexpr std::string_view kRoomsPath = "/";

    auto Then(void (ConnectionBeforeUpgrade::*next)()) {
        return [self = this->shared_from_this(), next](Error error, auto...) {
            if (!error)
                (*self.*next)();
        };
    }

    // Only the header is read: no page takes a body, so none is waited for.
    void ReadRequest() {
        http::async_read_header(
            _stream, _buffer, _parser, [self = this->shared_from_this()](Error error, auto) {
                if (!error)
                    return self->Route();
                if (error == http::error::header_limit || error == http::error::buffer_overflow)
                    return self->AnswerOversized();
                // What ended before the request did has no answer to take; anything else that the parser
                // refuses is malformed.
                if (error.category() == Error(http::error::bad_target).category() &&
                    error != http::error::end_of_stream && error != http::error::partial_message)
                    self->Send({.status = 400, .body = "The request is malformed\n"}, false);
            });
    }

    void Route() {
        const http::request<http::empty_body>& request = _parser.get();
        if (!beast::websocket::is_upgrade(request))
            return Answer();
        // The rooms are on one path only, and an upgrade waits for no body any more than a page does.
        if (request.target() != kRoomsPath)
            return Send({.status = 404, .body = "The rooms are at /\n"}, false);
        if (!_parser.is_done())
            return Send({.status = 413, .body = "An upgrade takes no body\n"}, false);
        _isHandedOver = true;
        const auto early = _buffer.data();
        std::string bytes(static_cast<const char*>(early.data()), early.size());
        if constexpr (std::is_same_v<Stream, Socket>)
            std::make_shared<PlainSocketClient>(std::move(_stream), _service, std::move(_pass))
                ->Accept(request, std::move(bytes), _poller);
        else
            std::make_shared<TlsClient<Stream>>(std::move(_stream), _service, std::move(_pass))
                ->Accept(request, bytes);
    }

    // The parser takes the request line as soon as it is whole: without it, the address is what is long.
    void AnswerOversized() {
        if (_parser.get().target().empty())
            return Send({.status = 414, .body = "The address is too long\n"}, false);
        Send({.status = 431, .body = "The headers are too long\n"}, false);
    }

    void Answer() {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        const http::request<http::empty_body>& request = _parser.get();
        const bool isHead = request.method() == http::verb::head;
        if (!isHead && request.method() != http::verb::get)
            return Send({.status = 405, .body = "Only GET and HEAD\n"}, false);
        if (!_parser.is_done())
            return Send({.status = 413, .body = "No page takes a body\n"}, false);
        Send(GetPage({request.target().data(), request.target().size()}, _config, now), isHead);
    }

    void Send(Page page, bool isHead) {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        _response.result(page.status);
        _response.set(http::field::server, kServerName);
        _response.set(http::field::date, FormatHttpDate(now));
        _response.set(http::field::allow, "GET, HEAD");
        _response.set(http::field::cache_control, "no-store");
        _response.set(http::field::content_type, page.contentType);
        _response.content_length(page.body.size());
        _response.keep_alive(false);
        if (!isHead)
            _response.body() = std::move(page.body);
        http::async_write(_stream, _response, [self = this->shared_from_this()](Error error, std::size_t) {
            if (!error)
                self->Linger();
        });
    }

    // Closing with unread bytes would reset the connection and could destroy the answer on its way, so
    // what the connection still sends is read and dropped until it stops or the greeting time is up.
    void Linger() {
        Error ignored;
        beast::get_lowest_layer(_stream).shutdown(Tcp::socket::shutdown_send, ignored);
        Drop();
    }

    void Drop() {
        beast::get_lowest_layer(_stream).async_read_some(
            asio::buffer(_dropped), [self = this->shared_from_this()](Error error, auto) {
                if (!error)
                    self->Drop();
            });
    }

    Stream _stream;
    Timer _deadline;
    rooms::RoomService& _service;
    LinkPoller& _poller;
    const rooms::ConfigSource& _config;
    Pass _pass;
    beast::flat_buffer _buffer{kLargestRequest};
    http::request_parser<http::empty_body> _parser;
    http::response<http::string_body> _response;
    std::array<char, 1024> _dropped;
    bool _isHandedOver = false;
};

}  // namespace server
