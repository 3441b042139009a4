#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/link_poller.h"

namespace {

// One end of a connected pair in the poller, reading everything that arrives, and the other end to write to.
class Watched : public server::LinkPoller::Watcher {
public:
    Watched() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
        watched = ends[0];
        peer = ends[1];
    }
    ~Watched() {
        link.Leave();
        close(watched);
        close(peer);
    }

    void OnReady(bool canRead, bool canWrite) override {
        if (canRead) {
            ++readCalls;
            char chunk[4096];
            for (ssize_t got; (got = recv(watched, chunk, sizeof chunk, 0)) > 0;)
                read.append(chunk, got);
        }
        writeCalls += canWrite;
        if (onReady)
            onReady();
    }
    void OnStopped() override { isStopped = true; }

    void Say(std::string_view bytes) {
        ASSERT_EQ(send(peer, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }

    int watched = -1;
    int peer = -1;
    server::LinkPoller::Link link;
    std::string read;
    int readCalls = 0;
    int writeCalls = 0;
    bool isStopped = false;
    std::function<void()> onReady;
};

// The first call tells of what the socket held before it joined; after it, each arrival is told once, and
// the loop has nothing to do in between, although no other socket or timer of its own ever asked it to wait.
TEST(LinkPoller, TellsOfWhatWasThereAndThenOfEachArrival) {
    boost::asio::io_context io;
    server::LinkPoller poller(io);
    Watched end;
    end.Say("early");
    ASSERT_TRUE(end.link.Join(poller, end.watched, end));
    io.poll();
    EXPECT_EQ(end.read, "early");
    // Joining may also tell of the join's own wake-up, after the bytes were read.
    const int joinCalls = end.readCalls;
    EXPECT_LE(joinCalls, 2);

    EXPECT_EQ(io.poll(), 0u);
    for (const std::string_view word : {" and", " late"}) {
        end.Say(word);
        io.poll();
    }
    EXPECT_EQ(end.read, "early and late");
    EXPECT_EQ(end.readCalls, joinCalls + 2);
    EXPECT_EQ(end.writeCalls, 0);
}

// Leaving in the middle of being told, or between two calls, ends the calls for good; the loop's end lets
// go of the waits of a link that never left, and tells its watcher.
TEST(LinkPoller, AWatcherThatLeavesHearsNothingMore) {
    for (const bool isInCall : {true, false}) {
        SCOPED_TRACE(isInCall ? "left in a call" : "left between calls");
        boost::asio::io_context io;
        std::optional<server::LinkPoller> poller(io);
        Watched leaving, staying;
        ASSERT_TRUE(leaving.link.Join(*poller, leaving.watched, leaving));
        ASSERT_TRUE(staying.link.Join(*poller, staying.watched, staying));
        io.poll();
        const int joinCalls = leaving.readCalls;
        if (isInCall)
            leaving.onReady = [&] { leaving.link.Leave(); };
        leaving.Say("bye");
        io.poll();
        if (!isInCall)
            leaving.link.Leave();
        leaving.Say("unheard");
        staying.Say("heard");
        io.poll();
        EXPECT_EQ(leaving.readCalls, joinCalls + 1);
        EXPECT_EQ(leaving.read, "bye");
        EXPECT_EQ(staying.read, "heard");
        poller.reset();
        EXPECT_TRUE(staying.isStopped);
    }
}

// A watcher kept alive by the loop's own work goes while the loop ends, and leaves a loop that has already
// let go of its waits.
TEST(LinkPoller, AWatcherThatGoesWithTheLoopLeavesSafely) {
    auto io = std::make_unique<boost::asio::io_context>();
    server::LinkPoller poller(*io);
    auto end = std::make_shared<Watched>();
    ASSERT_TRUE(end->link.Join(poller, end->watched, *end));
    io->poll();
    boost::asio::post(*io, [end] {});
    end.reset();
    io.reset();
}

// Writing is told of only when asked, and only once the socket takes more.
TEST(LinkPoller, TellsThatTheSocketTakesMoreOnlyWhenAsked) {
    boost::asio::io_context io;
    server::LinkPoller poller(io);
    Watched end;
    ASSERT_TRUE(end.link.Join(poller, end.watched, end));
    io.poll();
    const std::string chunk(4096, 'x');
    while (send(end.watched, chunk.data(), chunk.size(), 0) > 0) {
    }
    end.link.AwaitWritable();
    end.link.AwaitWritable();
    io.poll();
    // Asked while full, it may look once and find the socket full; it tells again only when it drains.
    const int whileFull = end.writeCalls;
    EXPECT_LE(whileFull, 1);
    if (whileFull == 1)
        end.link.AwaitWritable();
    io.poll();
    EXPECT_EQ(end.writeCalls, whileFull);

    char sink[65536];
    while (recv(end.peer, sink, sizeof sink, 0) > 0) {
    }
    io.poll();
    EXPECT_EQ(end.writeCalls, whileFull + 1);
    end.Say("still reads");
    io.poll();
    EXPECT_EQ(end.writeCalls, whileFull + 1);
    EXPECT_EQ(end.read, "still reads");
}

}  // namespace
