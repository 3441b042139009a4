#pragma once

// Asio forgets to include this.
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "rooms/protocol/limits.h"
#include "rooms/service/peer.h"

// What the two ends of a WebSocket share. Slow to compile: only the link and the server include it.
namespace rooms::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;

// Naming the executor spares every operation the cost of a type-erased one.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<Tcp, Executor>;
using SecureSocket = beast::ssl_stream<Socket>;
using Timer = asio::steady_timer::rebind_executor<Executor>::other;

// What every WebSocket of the service keeps to, whichever code frames it.
// How long a goodbye may take before the socket is simply closed.
constexpr std::chrono::seconds kGoodbyeTime{2};
// A read buffer larger than this is given back once it is empty.
constexpr std::size_t kIdleBufferBytes = 4096;
// While a socket is full the kernel holds back its acknowledgement of what it reads, waiting to carry it on
// data of its own that the peer's window does not take. A peer whose small writes wait for that
// acknowledgement, as a socket with the usual coalescing does, then sends nothing more: its pings stay on
// its side and it would be dropped for silence. So a socket whose writes wait acknowledges each read at once.
inline void AcknowledgeNow(int socket) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}
// What a queued frame weighs against the send queue's limit: its bytes and its bookkeeping.
inline std::size_t WeighQueued(const Frame& frame) {
    constexpr std::size_t kFrameOverhead = 64;
    return frame.GetSize() + kFrameOverhead;
}

// Whole messages over a WebSocket, with a bounded send queue. Its pending operations keep it alive.
template <class Stream>
class MessageSocket : public std::enable_shared_from_this<MessageSocket<Stream>> {
public:
    MessageSocket(Stream stream, std::size_t largestMessage)
        : _socket(std::move(stream)), _deadline(_socket.get_executor()) {
        _socket.binary(true);
        _socket.auto_fragment(false);
        _socket.read_message_max(largestMessage);
    }
    virtual ~MessageSocket() = default;

    void Enqueue(const Frame& frame) {
        if (_isClosing)
            return;
        _queuedBytes += WeighQueued(frame);
        if (_queuedBytes > limits::kSendQueueBytes)
            return Abort();
        _queue.push_back(frame);
        if (_isOpen && _queue.size() == 1)
            WriteNext();
    }

    // Sends what is queued and says goodbye, but does not wait long for a peer that takes neither.
    void Finish() {
        if (std::exchange(_isClosing, true))
            return;
        if (!_isOpen)
            return Abort();
        AbortAfter(kGoodbyeTime);
        if (_queue.empty())
            WriteNext();
    }

    void Abort() {
        _isClosing = true;
        Error ignored;
        beast::get_lowest_layer(_socket).close(ignored);
    }

protected:
    using WebSocket = beast::websocket::stream<Stream, false>;

    virtual void OnMessage(std::string_view bytes) = 0;
    // Called once after Begin, and never from inside another operation of this class.
    virtual void OnEnded() = 0;

    WebSocket& GetWebSocket() { return _socket; }
    bool IsClosing() const { return _isClosing; }

    // Call it when the handshake is done.
    void Begin() {
        _isOpen = true;
        _deadline.cancel();
        ReadNext();
        if (!_queue.empty())
            WriteNext();
    }

    void AbortAfter(std::chrono::seconds time) {
        _deadline.expires_after(time);
        _deadline.async_wait([weak = this->weak_from_this()](Error error) {
            if (const auto self = weak.lock(); self && !error)
                self->Abort();
        });
    }

private:
    void ReadNext() {
        _socket.async_read(_buffer, [this, self = this->shared_from_this()](Error error, std::size_t size) {
            if (error) {
                Abort();
                return OnEnded();
            }
            if (!_queue.empty())
                AcknowledgeNow(beast::get_lowest_layer(_socket).native_handle());
            OnMessage({static_cast<const char*>(_buffer.data().data()), size});
            _buffer.clear();
            if (_buffer.capacity() > kIdleBufferBytes)
                _buffer.shrink_to_fit();
            ReadNext();
        });
    }

    void WriteNext() {
        auto self = this->shared_from_this();
        if (_queue.empty())
            return _socket.async_close(beast::websocket::close_code::normal, [self](Error) {});
        const std::string_view message = _queue.front().GetMessage();
        _socket.async_write(asio::buffer(message.data(), message.size()),
                            [this, self](Error error, std::size_t) {
                                if (error)
                                    return Abort();
                                _queuedBytes -= WeighQueued(_queue.front());
                                _queue.pop_front();
                                if (!_queue.empty() || _isClosing)
                                    WriteNext();
                            });
    }

    WebSocket _socket;
    Timer _deadline;
    beast::flat_buffer _buffer;
    std::deque<Frame> _queue;
    std::size_t _queuedBytes = 0;
    bool _isOpen = false;
    bool _isClosing = false;
};

}  // namespace rooms::net
