#include "server/link_poller.h"

#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/reactor_op.hpp>
#include <type_traits>

namespace server {
namespace {

using Reactor = boost::asio::detail::epoll_reactor;
// The waits below are queued in the loop's own epoll reactor, which must be the one that runs it.
static_assert(std::is_same_v<boost::asio::detail::reactor, Reactor>);
using boost::asio::detail::reactor_op;
using boost::asio::detail::scheduler_operation;

struct Wait;

}  // namespace

struct LinkPoller::Link::Place {
    Reactor& reactor;
    int socket;
    Watcher& watcher;
    Reactor::per_descriptor_data data = nullptr;
    Wait* reading = nullptr;
    Wait* writing = nullptr;
};

namespace {

// A wait for a socket to become readable, or writable, among the loop's own. A wait of the loop's library
// registers its socket with epoll again each time it is started, since it never looks first; this one is
// started as one that may look first, which for a socket already registered is only a place in a queue, and
// it says at once that the socket is drained, which the watcher's read or write then makes true. It is made
// once for the link's life and reused from one arrival to the next, and deletes itself once it is out of the
// loop: taken out when the link leaves, or left over when the loop ends with it still queued.
struct Wait final : reactor_op {
    Wait(LinkPoller::Link::Place& place, bool isWrite)
        : reactor_op({}, &Perform, &Complete), place(&place), isWrite(isWrite) {}

    static status Perform(reactor_op*) { return done_and_exhausted; }

    static void Complete(void* owner, scheduler_operation* base, const boost::system::error_code&,
                         std::size_t) {
        auto* const wait = static_cast<Wait*>(base);
        // The loop ends with the wait still in it, and the link may leave only afterwards.
        if (!owner && wait->place)
            (wait->isWrite ? wait->place->writing : wait->place->reading) = nullptr;
        if (!owner || !wait->place)
            return delete wait;
        wait->isOut = false;
        // Only a link that left takes its waits out of the loop, and it let go of them first: a wait that
        // fails otherwise is told of once, so that the watcher's read or write finds what is wrong.
        const bool isFailed = static_cast<bool>(wait->ec_);
        wait->isTelling = true;
        wait->place->watcher.OnReady(!wait->isWrite, wait->isWrite);
        wait->isTelling = false;
        if (!wait->place)
            return delete wait;
        // Reading is waited for always; writing only when the watcher asks.
        if (!wait->isWrite && !isFailed)
            wait->Start();
    }

    void Start() {
        isOut = true;
        ec_ = {};
        place->reactor.start_op(isWrite ? Reactor::write_op : Reactor::read_op, place->socket, place->data,
                                this, true, true);
    }

    // Null once the link has left.
    LinkPoller::Link::Place* place;
    const bool isWrite;
    // Queued in the loop, or about to be told of.
    bool isOut = false;
    bool isTelling = false;
};

}  // namespace

LinkPoller::Link::Link() = default;

LinkPoller::Link::~Link() {
    Leave();
}

bool LinkPoller::Link::Join(LinkPoller& poller, int socket, Watcher& watcher) {
    Leave();
    auto& reactor = boost::asio::use_service<Reactor>(poller._io);
    auto place = std::make_unique<Place>(Place{.reactor = reactor, .socket = socket, .watcher = watcher});
    if (reactor.register_descriptor(socket, place->data) != 0) {
        reactor.cleanup_descriptor_data(place->data);
        return false;
    }
    place->reading = new Wait(*place, false);
    if (!watcher.is_linked())
        poller._watchers.push_back(watcher);
    _place = std::move(place);
    _place->reading->Start();
    return true;
}

void LinkPoller::Link::AwaitWritable() {
    if (!_place)
        return;
    // Most sockets are never full, and never need one.
    if (!_place->writing)
        _place->writing = new Wait(*_place, true);
    if (!_place->writing->isOut)
        _place->writing->Start();
}

void LinkPoller::Link::Leave() {
    if (!_place)
        return;
    for (Wait* const wait : {_place->reading, _place->writing}) {
        if (!wait)
            continue;
        if (wait->isOut || wait->isTelling)
            wait->place = nullptr;
        else
            delete wait;
    }
    // Takes the socket out of the set itself, so that a socket left open can never be told of again.
    _place->reactor.deregister_descriptor(_place->socket, _place->data, false);
    _place->reactor.cleanup_descriptor_data(_place->data);
    _place.reset();
}

LinkPoller::LinkPoller(boost::asio::io_context& io) : _io(io) {
    // The loop waits on epoll only once something has asked it to, as its sockets and timers do.
    boost::asio::use_service<Reactor>(io).init_task();
}

LinkPoller::~LinkPoller() {
    while (!_watchers.empty()) {
        Watcher& watcher = _watchers.front();
        _watchers.pop_front();
        watcher.OnStopped();
    }
}

}  // namespace server
