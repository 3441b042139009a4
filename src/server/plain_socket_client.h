#pragma once

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <memory>
#include <vector>

#include "rooms/links/message_socket.h"
#include "rooms/service/room_service.h"
#include "server/admission.h"
#include "server/link_poller.h"
#include "server/web_socket_frames.h"

namespace server {

// How long a connection before its upgrade may take to state its business and take the answer.
constexpr std::chrono::seconds kGreetingTime{9};
constexpr const char* kServerName = "dadova-server";

// Names the server and tells the time in the handshake's answer, whether it is the upgrade or a refusal.
void SignHandshake(boost::beast::websocket::response_type& answer);

// A client of the room service on a plain socket, whose frames the server reads and writes itself once the
// handshake is done. A wake-up reads what has arrived in one call and handles a bounded number of the whole
// frames in it, shared with the other connections of its address and of its device, before the other
// clients get their turn, and whatever is queued for a client leaves in one
// gathered send, each frame's header in one piece with its message. Its handshake's pending operations
// keep it alive, and after them its link to the poller, until it ends.
class PlainSocketClient final : public rooms::Peer,
                                public LinkPoller::Watcher,
                                public std::enable_shared_from_this<PlainSocketClient> {
public:
    PlainSocketClient(rooms::net::Socket socket, rooms::RoomService& service, Pass pass);
    ~PlainSocketClient();

    // `early` holds what the client sent after the upgrade request and was read along with it. Once the
    // handshake is done, the poller watches the socket.
    void Accept(const boost::beast::http::request<boost::beast::http::empty_body>& upgrade, std::string early,
                LinkPoller& poller);

    void Send(const rooms::Frame& frame) override;
    // Sends what is queued and says goodbye, but does not wait long for a peer that takes neither.
    void Close() override;
    const std::string& GetAddress() const override { return _pass.GetAddress(); }
    void OnWelcomed(const std::string& userId) override;
    void OnReady(bool canRead, bool canWrite) override;
    void OnStopped() override { _self.reset(); }

private:
    struct Outgoing {
        rooms::Frame bytes;
        frames::Opcode opcode;
    };
    // What waits for the socket to take it, kept only while the socket is full. Small, as the limit on the
    // queue keeps it.
    struct Outbox {
        // Those before `firstQueued` have left.
        std::vector<Outgoing> queue;
        std::uint32_t firstQueued = 0;
        std::uint32_t queuedBytes = 0;
        // Of the first queued frame, header included.
        std::uint32_t sentOfFirst = 0;
    };
    // The start of a frame that has not all arrived, and the parts of a fragmented message.
    struct Unfinished {
        std::string unread;
        std::string fragments;
        bool isFragmented = false;
    };

    void ReadAvailable();
    bool ReadSome(int& budget);
    void KeepUnread(std::span<const char> bytes);
    int GetTurnLeft() const;
    void SpendTurn(int frames);
    void AwaitTurn();
    std::size_t HandleFrames(std::span<char> bytes, int& budget);
    bool HoldUnread();
    void HandleFrame(const frames::Received& frame);
    void Deliver(std::string_view message);
    void ReadLater();

    void Queue(rooms::Frame bytes, frames::Opcode opcode);
    void Hold(rooms::Frame bytes, frames::Opcode opcode);
    void Flush();
    void MarkSent(std::size_t size);

    void Fail(frames::CloseCode code);
    void AbortAfter(std::chrono::seconds time);
    void Abort();
    void CloseSocket();
    void End();
    // Ends the client, and tells a reader that nothing more waits.
    bool Ended() {
        End();
        return false;
    }

    // Most of what a client holds is needed only for a while, and is kept behind a pointer so that the many
    // clients that play or wait quietly hold none of it: the handshake, a deadline (for the handshake and for
    // a goodbye), frames that have not all arrived, and what waits to be sent.
    std::unique_ptr<boost::beast::websocket::stream<rooms::net::Socket>> _handshake;
    std::unique_ptr<rooms::net::Timer> _deadline;
    std::unique_ptr<Unfinished> _unfinished;
    std::unique_ptr<Outbox> _outbox;
    rooms::net::Executor _executor;
    rooms::RoomService& _service;
    Pass _pass;
    // What the connections of its address, and of its device once it is known, may handle in a turn.
    std::shared_ptr<TurnShare> _addressTurn;
    std::shared_ptr<TurnShare> _deviceTurn;
    // From the handshake to the end, while the poller may tell it of its socket.
    std::shared_ptr<PlainSocketClient> _self;
    // Its own once the handshake is done, and closed when it ends.
    int _socket = -1;
    LinkPoller::Link _link;
    bool _isReadPosted = false;
    bool _isClosing = false;
    bool _isAborted = false;
    bool _hasEnded = false;
};

}  // namespace server
