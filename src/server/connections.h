#pragma once

#include "rooms/links/message_socket.h"

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "rooms/service/room_service.h"
#include "server/room_link.h"
#include "server/web_site.h"

namespace server {

using namespace rooms::net;
namespace http = beast::http;

// A client of the room service over TLS. One on a plain socket is a RoomLink.
template <class Stream>
class RoomConnection final : public MessageSocket<Stream>, public rooms::Peer {
public:
    RoomConnection(Stream stream, rooms::RoomService& service)
        : MessageSocket<Stream>(std::move(stream), rooms::limits::kRequestBytes), _service(service) {}

    void Accept(const http::request<http::empty_body>& upgrade) {
        this->AbortAfter(kGreetingTime);
        this->GetWebSocket().set_option(beast::websocket::stream_base::decorator(
            [](beast::websocket::response_type& answer) { answer.set(http::field::server, kServerName); }));
        this->GetWebSocket().async_accept(upgrade, [this, self = this->shared_from_this()](Error error) {
            if (error)
                return;
            _service.OnOpened(*this);
            this->Begin();
        });
    }

    void Send(const rooms::Frame& frame) override { this->Enqueue(frame); }
    void Close() override { this->Finish(); }

private:
    void OnMessage(std::string_view bytes) override { _service.OnMessage(*this, bytes); }
    void OnEnded() override { _service.OnClosed(*this); }

    rooms::RoomService& _service;
};

// A new connection: it gets one page, or becomes a client of the room service.
template <class Stream>
class Caller : public std::enable_shared_from_this<Caller<Stream>> {
public:
    Caller(Stream stream, rooms::RoomService& service, const rooms::ConfigSource& config)
        : _stream(std::move(stream)), _deadline(_stream.get_executor()), _service(service), _config(config) {}

    void Greet() {
        _deadline.expires_after(kGreetingTime);
        _deadline.async_wait([weak = this->weak_from_this()](Error error) {
            if (const auto self = weak.lock(); self && !error && !self->_isHandedOver)
                beast::get_lowest_layer(self->_stream).close(error);
        });
        if constexpr (std::is_same_v<Stream, SecureSocket>)
            _stream.async_handshake(asio::ssl::stream_base::server, Then(&Caller::ReadRequest));
        else
            ReadRequest();
    }

private:
    static constexpr std::size_t kLargestRequest = 8 * 1024;

    auto Then(void (Caller::*next)()) {
        return [self = this->shared_from_this(), next](Error error, auto...) {
            if (!error)
                (*self.*next)();
        };
    }

    void ReadRequest() { http::async_read(_stream, _buffer, _request, Then(&Caller::Route)); }

    void Route() {
        if (!beast::websocket::is_upgrade(_request))
            return Answer();
        _isHandedOver = true;
        if constexpr (std::is_same_v<Stream, Socket>)
            std::make_shared<RoomLink>(std::move(_stream), _service)->Accept(_request);
        else
            std::make_shared<RoomConnection<Stream>>(std::move(_stream), _service)->Accept(_request);
    }

    void Answer() {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        const bool isHead = _request.method() == http::verb::head;
        Page page = isHead || _request.method() == http::verb::get
                        ? GetPage({_request.target().data(), _request.target().size()}, _config, now)
                        : Page{.status = 405, .body = "Only GET and HEAD\n"};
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
        http::async_write(_stream, _response, [self = this->shared_from_this()](Error, std::size_t) {});
    }

    Stream _stream;
    Timer _deadline;
    rooms::RoomService& _service;
    const rooms::ConfigSource& _config;
    beast::flat_buffer _buffer{kLargestRequest};
    http::request<http::empty_body> _request;
    http::response<http::string_body> _response;
    bool _isHandedOver = false;
};

}  // namespace server
