#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/intrusive/list.hpp>
#include <memory>

namespace server {

// Tells the plain-socket clients when their sockets can be read or written. Each socket sits in the loop's
// own epoll set, edge-triggered, from the moment it joins until it leaves, so that waiting for the next
// arrival costs no system call: one wait of the loop hears of every socket that is ready.
class LinkPoller {
public:
    using Hook = boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>;

    class Watcher : public Hook {
    public:
        // `canRead` also when the peer has hung up or the socket has failed, which a read then finds.
        virtual void OnReady(bool canRead, bool canWrite) = 0;
        // The server stops: whatever keeps the watcher alive lets go.
        virtual void OnStopped() = 0;

    protected:
        ~Watcher() = default;
    };

    // One socket's place among those the loop waits on, held by its watcher.
    class Link {
    public:
        Link();
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link();

        // The watcher's first call comes from the loop, and tells of what the socket held already; after it,
        // each arrival tells it once.
        bool Join(LinkPoller& poller, int socket, Watcher& watcher);
        // The watcher hears `canWrite` once the socket can take more.
        void AwaitWritable();
        // Before the socket closes. The watcher hears nothing more, not even from a call that is telling it.
        void Leave();

        // What the loop knows of the socket, and its waits; known only where the loop is reached.
        struct Place;

    private:
        std::unique_ptr<Place> _place;
    };

    explicit LinkPoller(boost::asio::io_context& io);
    ~LinkPoller();

private:
    boost::asio::io_context& _io;
    // Each leaves by itself when it goes.
    boost::intrusive::list<Watcher, boost::intrusive::constant_time_size<false>> _watchers;
};

}  // namespace server
