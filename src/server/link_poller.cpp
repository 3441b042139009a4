#include "server/link_poller.h"

#include <sys/epoll.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace server {
namespace {

// A wake-up tells this many at most before the loop's other work gets its turn: each may take a few sends
// to its room, and a burst that makes many ready at once should not hold up the timers and the secure
// connections for long.
constexpr int kReadyPerTurn = 32;

int CreateSet() {
    const int set = epoll_create1(EPOLL_CLOEXEC);
    if (set < 0)
        throw std::system_error(errno, std::generic_category(),
                                "Cannot create the plain-socket clients' epoll set");
    return set;
}

}  // namespace

LinkPoller::LinkPoller(boost::asio::io_context& io) : _set(io, CreateSet()) {
    WaitForAny();
}

LinkPoller::~LinkPoller() {
    while (!_watchers.empty()) {
        Watcher& watcher = _watchers.front();
        _watchers.pop_front();
        watcher.OnStopped();
    }
}

bool LinkPoller::Watch(int socket, Watcher& watcher) {
    epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, .data = {.ptr = &watcher}};
    if (epoll_ctl(_set.native_handle(), EPOLL_CTL_ADD, socket, &event) != 0)
        return false;
    _watchers.push_back(watcher);
    return true;
}

// Each wait registers the set with the loop's own epoll again, which looks at it afresh: so the sockets still
// ready after a full turn are told of on the next round, even when nothing else arrives.
void LinkPoller::WaitForAny() {
    _set.async_wait(boost::asio::posix::stream_descriptor::wait_read,
                    [this](boost::system::error_code error) {
                        if (error)
                            return;
                        TellReady();
                        WaitForAny();
                    });
}

void LinkPoller::TellReady() {
    std::array<epoll_event, kReadyPerTurn> ready;
    const int count = epoll_wait(_set.native_handle(), ready.data(), kReadyPerTurn, 0);
    for (int index = 0; index < count; ++index) {
        const std::uint32_t events = ready[index].events;
        static_cast<Watcher*>(ready[index].data.ptr)
            ->OnReady(events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR), events & EPOLLOUT);
    }
}

}  // namespace server
