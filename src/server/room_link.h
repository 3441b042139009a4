#pragma once

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <deque>
#include <memory>

#include "rooms/links/message_socket.h"
#include "rooms/service/room_service.h"
#include "server/admission.h"
#include "server/web_socket_frames.h"

namespace server {

// How long a caller may take to state its business and take the answer.
constexpr std::chrono::seconds kGreetingTime{9};
constexpr const char* kServerName = "dadova-server";

// A client of the room service on a plain socket, whose frames the server reads and writes itself once the
// handshake is done. A wake-up reads what has arrived in one call and handles a bounded number of the whole
// frames in it before the other clients get their turn, and whatever is queued for a client leaves in one
// gathered send. Its pending waits keep it alive.
class RoomLink final : public rooms::Peer, public std::enable_shared_from_this<RoomLink> {
public:
    RoomLink(rooms::net::Socket socket, rooms::RoomService& service, Pass pass);

    // `early` holds what the client sent after the upgrade request and was read along with it.
    void Accept(const boost::beast::http::request<boost::beast::http::empty_body>& upgrade,
                std::string early);

    void Send(const rooms::Frame& frame) override;
    // Sends what is queued and says goodbye, but does not wait long for a peer that takes neither.
    void Close() override;
    const std::string& GetAddress() const override { return _pass.GetAddress(); }
    void OnWelcomed() override { _pass.Welcome(); }

private:
    struct Outgoing {
        rooms::Frame bytes;
        frames::Opcode opcode;
    };

    void Begin();
    void ReadAvailable();
    std::size_t HandleFrames(std::span<char> bytes, int& budget);
    bool HoldUnread();
    void HandleFrame(const frames::Received& frame);
    void Deliver(std::string_view message);
    void WaitToRead();

    void Queue(rooms::Frame bytes, frames::Opcode opcode);
    void Flush();
    void MarkSent(std::size_t size);
    void WaitToWrite();

    void Fail(frames::CloseCode code);
    void AbortAfter(std::chrono::seconds time);
    void Abort();
    void End();

    std::unique_ptr<boost::beast::websocket::stream<rooms::net::Socket>> _handshake;
    rooms::net::Socket _socket;
    rooms::net::Timer _deadline;
    rooms::RoomService& _service;
    Pass _pass;
    // The start of a frame that has not all arrived, and the parts of a fragmented message.
    std::string _unread;
    std::string _fragments;
    std::deque<Outgoing> _queue;
    std::size_t _queuedBytes = 0;
    // Of the first queued frame, header included.
    std::size_t _sentOfFirst = 0;
    bool _isFragmented = false;
    bool _isWaitingToWrite = false;
    bool _isClosing = false;
    bool _isAborted = false;
    bool _hasEnded = false;
};

}  // namespace server
