#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/intrusive/list.hpp>

namespace server {

// Tells the plain-socket clients when their sockets can be read or written. Each socket joins one epoll set
// of their own once, for both, and edge-triggered, so that no wait for a socket is ever armed again; the set
// is a single descriptor in the server's loop.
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

    explicit LinkPoller(boost::asio::io_context& io);
    ~LinkPoller();

    // The watcher has to outlive the socket's place in the set, which closing the socket ends. Its first
    // call comes from the loop, and tells of what the socket held already.
    bool Watch(int socket, Watcher& watcher);

private:
    void WaitForAny();
    void TellReady();

    boost::asio::posix::stream_descriptor _set;
    // Each leaves by itself when it goes.
    boost::intrusive::list<Watcher, boost::intrusive::constant_time_size<false>> _watchers;
};

}  // namespace server
