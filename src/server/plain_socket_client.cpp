#include "server/plain_socket_client.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>

#include "server/web_site.h"

namespace server {
namespace {

using namespace rooms::net;

// Room for many frames at once, and for the largest one with what came before it.
constexpr std::size_t kReadSpace = 64 * 1024;
// A client that keeps the reads full gives way to the others after this many.
constexpr int kReadsPerTurn = 4;
constexpr std::size_t kFramesPerSend = 32;

static_assert(kReadSpace >= rooms::limits::kRequestBytes + 14 + 16 * 1024);
static_assert(frames::kLongestHeader <= rooms::Frame::kHeaderRoom);
// So a frame that goes out at once, weighed against the queue's limit by itself, is always within it.
static_assert(rooms::limits::kNoticeBytes + frames::kLongestHeader < rooms::limits::kSendQueueBytes);

rooms::Frame CloseFrame(frames::CloseCode code) {
    const auto value = static_cast<std::uint16_t>(code);
    const char payload[] = {static_cast<char>(value >> 8), static_cast<char>(value & 0xff)};
    return rooms::Frame(std::string_view(payload, sizeof payload));
}

void Release(std::string& buffer) {
    if (buffer.empty() && buffer.capacity() > kIdleBufferBytes)
        std::string().swap(buffer);
}

bool IsBlocked() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

// Mostly one frame, which a plain send takes at less cost.
ssize_t SendParts(int socket, std::span<iovec> parts) {
    if (parts.size() == 1)
        return ::send(socket, parts[0].iov_base, parts[0].iov_len, MSG_NOSIGNAL);
    msghdr message{};
    message.msg_iov = parts.data();
    message.msg_iovlen = parts.size();
    return ::sendmsg(socket, &message, MSG_NOSIGNAL);
}

}  // namespace

void SignHandshake(beast::websocket::response_type& answer) {
    using namespace std::chrono;
    answer.set(beast::http::field::server, kServerName);
    answer.set(beast::http::field::date,
               FormatHttpDate(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
}

PlainSocketClient::PlainSocketClient(Socket socket, rooms::RoomService& service, Pass pass)
    : _handshake(std::make_unique<beast::websocket::stream<Socket>>(std::move(socket))),
      _executor(_handshake->get_executor()),
      _service(service),
      _pass(std::move(pass)),
      _addressTurn(_pass.ShareTurn(_pass.GetAddress())) {}

PlainSocketClient::~PlainSocketClient() {
    CloseSocket();
}

void PlainSocketClient::Accept(const beast::http::request<beast::http::empty_body>& upgrade,
                               std::string early, LinkPoller& poller) {
    if (!early.empty())
        _unfinished = std::make_unique<Unfinished>(Unfinished{.unread = std::move(early)});
    AbortAfter(kGreetingTime);
    _pass.SetOnEvicted([weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->Abort();
    });
    _handshake->set_option(beast::websocket::stream_base::decorator(SignHandshake));
    _handshake->async_accept(upgrade, [this, self = shared_from_this(), &poller](Error error) {
        if (error || _isAborted)
            return;
        // The handshake reads nothing itself: what followed the request is in the socket or unread.
        _socket = _handshake->next_layer().release(error);
        _handshake.reset();
        if (error || ::fcntl(_socket, F_SETFL, ::fcntl(_socket, F_GETFL) | O_NONBLOCK) != 0 ||
            !_link.Join(poller, _socket, *this))
            return Abort();
        _self = shared_from_this();
        _deadline.reset();
        _service.OnOpened(*this);
        // The link's first call reads what came with the handshake, which raised no wake-up of its own.
    });
}

void PlainSocketClient::OnReady(bool canRead, bool canWrite) {
    if (_isAborted)
        return;
    if (canWrite && _outbox)
        Flush();
    // A read that is already due will find what has arrived.
    if (canRead && !_isReadPosted)
        ReadAvailable();
}

void PlainSocketClient::OnWelcomed(const std::string& userId) {
    _pass.Welcome();
    _deviceTurn = _pass.ShareTurn(userId);
}

void PlainSocketClient::Send(const rooms::Frame& frame) {
    if (!_isClosing)
        Queue(frame, frames::kBinary);
}

void PlainSocketClient::Close() {
    if (std::exchange(_isClosing, true))
        return;
    AbortAfter(kGoodbyeTime);
    Queue(CloseFrame(frames::CloseCode::kNormal), frames::kClose);
}

void PlainSocketClient::ReadAvailable() {
    _isReadPosted = false;
    if (_isAborted)
        return End();
    const int granted = GetTurnLeft();
    int budget = granted;
    const bool isMore = budget == 0 || ReadSome(budget);
    SpendTurn(granted - budget);
    if (!isMore || _isAborted)
        return;
    if (budget == 0)
        return AwaitTurn();
    ReadLater();
}

int PlainSocketClient::GetTurnLeft() const {
    int left = rooms::limits::kRequestsPerTurn;
    for (const TurnShare* share : {_addressTurn.get(), _deviceTurn.get()}) {
        if (share)
            left = std::min(left, share->GetLeft());
    }
    return left;
}

void PlainSocketClient::SpendTurn(int frames) {
    for (TurnShare* share : {_addressTurn.get(), _deviceTurn.get()}) {
        if (share)
            share->Spend(frames);
    }
}

// A share that is spent is filled on the loop's next round, after the other clients have had their turn.
void PlainSocketClient::AwaitTurn() {
    _isReadPosted = true;
    for (const std::shared_ptr<TurnShare>& share : {_addressTurn, _deviceTurn}) {
        if (!share || share->GetLeft() > 0)
            continue;
        const bool isFirst = share->Await([weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->ReadAvailable();
        });
        if (isFirst)
            asio::post(_executor, [share] { share->Refill(); });
        return;
    }
    // Only its own turn was over.
    _isReadPosted = false;
    ReadLater();
}

// Reads and handles what the budget allows; true when more may wait.
bool PlainSocketClient::ReadSome(int& budget) {
    static thread_local std::array<char, kReadSpace> space;
    for (int read = 0; read < kReadsPerTurn; ++read) {
        if (_isAborted)
            return Ended();
        const std::size_t kept = _unfinished ? _unfinished->unread.size() : 0;
        if (kept > 0)
            std::ranges::copy(_unfinished->unread, space.begin());
        const std::size_t room = space.size() - kept;
        // With the space full of frames that wait for their turn, there is nothing to read them into.
        ssize_t got = room == 0 ? 0 : ::recv(_socket, space.data() + kept, room, 0);
        // What waits to be sent shows that the socket is full.
        if (_outbox)
            AcknowledgeNow(_socket);
        if (got < 0 && errno == EINTR)
            continue;
        const bool isDrained = got < 0 && IsBlocked();
        if (isDrained)
            got = 0;
        else if (got < 0 || (got == 0 && room > 0))
            return Ended();
        const std::size_t filled = kept + static_cast<std::size_t>(got);
        const std::size_t used = HandleFrames({space.data(), filled}, budget);
        if (_isAborted)
            return Ended();
        KeepUnread({space.data() + used, filled - used});
        if (!HoldUnread()) {
            Fail(frames::CloseCode::kTryAgainLater);
            return Ended();
        }
        if (budget == 0)
            return true;
        // A short read emptied the socket: the next arrival tells the poller again.
        if (isDrained || static_cast<std::size_t>(got) < room)
            return false;
    }
    return true;
}

void PlainSocketClient::KeepUnread(std::span<const char> bytes) {
    if (bytes.empty() && (!_unfinished || !_unfinished->isFragmented)) {
        _unfinished.reset();
        return;
    }
    if (!_unfinished)
        _unfinished = std::make_unique<Unfinished>();
    _unfinished->unread.assign(bytes.data(), bytes.size());
    Release(_unfinished->unread);
}

// The poller tells only of what arrives next, so what is left now has to be read on a turn of its own.
void PlainSocketClient::ReadLater() {
    _isReadPosted = true;
    asio::post(_executor, [self = shared_from_this()] { self->ReadAvailable(); });
}

// What waits here counts against the address, which may hold only so much for all its connections.
bool PlainSocketClient::HoldUnread() {
    const auto weigh = [](const std::string& buffer) { return buffer.empty() ? 0 : buffer.capacity(); };
    if (!_unfinished)
        return _pass.HoldUnfinished(0);
    return _pass.HoldUnfinished(weigh(_unfinished->unread) + weigh(_unfinished->fragments));
}

std::size_t PlainSocketClient::HandleFrames(std::span<char> bytes, int& budget) {
    std::size_t used = 0;
    for (; !_isAborted && budget > 0; --budget) {
        const frames::Received frame =
            frames::ReadClientFrame(bytes.subspan(used), rooms::limits::kRequestBytes);
        if (frame.status == frames::Received::Status::kIncomplete)
            break;
        if (frame.status == frames::Received::Status::kFault) {
            Fail(frame.fault);
            break;
        }
        used += frame.size;
        HandleFrame(frame);
    }
    return used;
}

void PlainSocketClient::HandleFrame(const frames::Received& frame) {
    const bool isFragmented = _unfinished && _unfinished->isFragmented;
    switch (frame.opcode) {
        case frames::kClose:
            if (!frames::IsSoundClose(frame.payload))
                return Fail(frames::CloseCode::kProtocolError);
            // Answers with the peer's own code, as a closing handshake does.
            if (!std::exchange(_isClosing, true))
                Queue(rooms::Frame(frame.payload.substr(0, 2)), frames::kClose);
            return Abort();
        case frames::kPing:
            return Queue(rooms::Frame(frame.payload), frames::kPong);
        case frames::kPong:
            return;
        case frames::kContinuation:
            if (!isFragmented)
                return Fail(frames::CloseCode::kProtocolError);
            if (_unfinished->fragments.size() + frame.payload.size() > rooms::limits::kRequestBytes)
                return Fail(frames::CloseCode::kTooBig);
            _unfinished->fragments += frame.payload;
            break;
        default:
            if (isFragmented)
                return Fail(frames::CloseCode::kProtocolError);
            if (frame.isFinal)
                return Deliver(frame.payload);
            if (!_unfinished)
                _unfinished = std::make_unique<Unfinished>();
            _unfinished->fragments.assign(frame.payload);
            _unfinished->isFragmented = true;
            return;
    }
    if (frame.isFinal) {
        _unfinished->isFragmented = false;
        Deliver(_unfinished->fragments);
        _unfinished->fragments.clear();
        Release(_unfinished->fragments);
    }
}

void PlainSocketClient::Deliver(std::string_view message) {
    // Once it says goodbye the server listens only for the peer's own.
    if (!_isClosing)
        _service.OnMessage(*this, message);
}

void PlainSocketClient::Queue(rooms::Frame bytes, frames::Opcode opcode) {
    if (_isAborted)
        return;
    if (_outbox)
        return Hold(std::move(bytes), opcode);
    // Nothing waits, so the frame goes now, and the outbox keeps only what the socket does not take.
    std::array<std::uint8_t, frames::kLongestHeader> header;
    const std::size_t headerSize = frames::WriteServerHeader(header.data(), opcode, bytes.GetSize());
    const std::span<const char> whole = bytes.WithHeader({header.data(), headerSize});
    ssize_t sent = 0;
    do
        sent = ::send(_socket, whole.data(), whole.size(), MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent == static_cast<ssize_t>(whole.size()))
        return;
    if (sent < 0 && !IsBlocked())
        return Abort();
    _outbox = std::make_unique<Outbox>();
    _outbox->sentOfFirst = static_cast<std::uint32_t>(std::max<ssize_t>(sent, 0));
    Hold(std::move(bytes), opcode);
    _link.AwaitWritable();
}

void PlainSocketClient::Hold(rooms::Frame bytes, frames::Opcode opcode) {
    _outbox->queuedBytes += WeighQueued(bytes);
    if (_outbox->queuedBytes > rooms::limits::kSendQueueBytes || !_pass.HoldQueued(_outbox->queuedBytes))
        return Abort();
    _outbox->queue.push_back({std::move(bytes), opcode});
}

void PlainSocketClient::Flush() {
    std::array<std::uint8_t, frames::kLongestHeader> header;
    std::array<iovec, kFramesPerSend> parts;
    while (_outbox && !_isAborted) {
        const std::vector<Outgoing>& queue = _outbox->queue;
        const std::size_t count = std::min(kFramesPerSend, queue.size() - _outbox->firstQueued);
        for (std::size_t index = 0; index < count; ++index) {
            const Outgoing& frame = queue[_outbox->firstQueued + index];
            const std::size_t size =
                frames::WriteServerHeader(header.data(), frame.opcode, frame.bytes.GetSize());
            const std::span<const char> whole = frame.bytes.WithHeader({header.data(), size});
            parts[index] = {const_cast<char*>(whole.data()), whole.size()};
        }
        parts[0].iov_base = static_cast<char*>(parts[0].iov_base) + _outbox->sentOfFirst;
        parts[0].iov_len -= _outbox->sentOfFirst;
        const ssize_t sent = SendParts(_socket, {parts.data(), count});
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && IsBlocked())
            return _link.AwaitWritable();
        if (sent < 0)
            return Abort();
        MarkSent(static_cast<std::size_t>(sent));
    }
}

void PlainSocketClient::MarkSent(std::size_t size) {
    std::uint8_t header[frames::kLongestHeader];
    Outbox& outbox = *_outbox;
    std::vector<Outgoing>& queue = outbox.queue;
    while (size > 0 && outbox.firstQueued < queue.size()) {
        const Outgoing& frame = queue[outbox.firstQueued];
        const std::size_t whole = frames::WriteServerHeader(header, frame.opcode, frame.bytes.GetSize()) +
                                  frame.bytes.GetSize() - outbox.sentOfFirst;
        if (size < whole) {
            outbox.sentOfFirst += size;
            _pass.HoldQueued(outbox.queuedBytes);
            return;
        }
        size -= whole;
        outbox.sentOfFirst = 0;
        outbox.queuedBytes -= WeighQueued(frame.bytes);
        ++outbox.firstQueued;
    }
    _pass.HoldQueued(outbox.queuedBytes);
    if (outbox.firstQueued == queue.size())
        _outbox.reset();
    else if (outbox.firstQueued >= kFramesPerSend && 2 * outbox.firstQueued >= queue.size())
        queue.erase(queue.begin(),
                    queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(outbox.firstQueued, 0)));
}

void PlainSocketClient::Fail(frames::CloseCode code) {
    if (!std::exchange(_isClosing, true))
        Queue(CloseFrame(code), frames::kClose);
    Abort();
}

void PlainSocketClient::AbortAfter(std::chrono::seconds time) {
    if (!_deadline)
        _deadline = std::make_unique<Timer>(_executor);
    _deadline->expires_after(time);
    _deadline->async_wait([weak = weak_from_this()](Error error) {
        if (const auto self = weak.lock(); self && !error)
            self->Abort();
    });
}

void PlainSocketClient::Abort() {
    _isClosing = true;
    _isAborted = true;
    _outbox.reset();
    _pass.HoldQueued(0);
    Error ignored;
    if (_deadline)
        _deadline->cancel();
    if (_handshake)
        beast::get_lowest_layer(*_handshake).close(ignored);
    CloseSocket();
    // The socket has left the poller, which tells of it no more. The service hears of the end once whatever
    // called this is done, which may be the service itself.
    if (_self)
        asio::post(_executor, [self = std::move(_self)] { self->End(); });
}

// It leaves the poller first, while its number is still its own: once closed, the number may soon be another
// socket's.
void PlainSocketClient::CloseSocket() {
    _link.Leave();
    if (_socket >= 0)
        ::close(std::exchange(_socket, -1));
}

void PlainSocketClient::End() {
    if (std::exchange(_hasEnded, true))
        return;
    Abort();
    _service.OnClosed(*this);
}

}  // namespace server
