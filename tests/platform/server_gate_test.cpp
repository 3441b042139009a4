/*
 * Takes the gate through its open, held and closed states with a fake Http behind it. The fake's
 * list shows which calls got through and to what address, while the requests handed out show what
 * the caller sees. Calls made during a hold wait until OpenAt or Close settles their fate, and the
 * next Poll then delivers it.
 */
#include <gmock/gmock.h>

#include "platform/local/server_gate.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Notes where each call went, and answers each at once.
class NotingHttp : public Http {
public:
    HttpRequest Send(HttpMethod, const std::string& url, int) override {
        sent.push_back(url);
        return std::make_shared<HttpResponse>(HttpResponse{.result = HttpResult::Success, .status = 200});
    }
    Reachability GetReachability() const override { return Reachability::LocalAreaNetwork; }

    std::vector<std::string> sent;
};

class ServerGateTest : public testing::Test {
protected:
    // Declared before the gate, which is built on it and is destroyed first.
    NotingHttp http;
    ServerGate gate{http, "http://127.0.0.1:27615"};
};

TEST_F(ServerGateTest, HeldCallsGoOnlyToWhereTheServerAnswers) {
    // The fake answers at once, yet the caller sees a request in progress until a poll.
    EXPECT_EQ(gate.Send(HttpMethod::Head, "http://127.0.0.1:27615/", 3)->result, HttpResult::InProgress);
    gate.Poll();
    gate.Hold();
    const HttpRequest time = gate.Send(HttpMethod::Head, "http://127.0.0.1:27615/", 3);
    const HttpRequest config = gate.Send(HttpMethod::Get, "http://127.0.0.1:27615/config", 3);
    gate.Poll();
    EXPECT_THAT(http.sent, ElementsAre("http://127.0.0.1:27615/")) << "only the call made while open went";
    EXPECT_FALSE(time->IsDone());

    gate.OpenAt("http://127.0.0.1:27617");
    EXPECT_FALSE(time->IsDone()) << "answered at a poll";
    gate.Poll();
    // The held calls leave in the order they were made, with the new port and their own paths:
    // 27615/config becomes 27617/config.
    EXPECT_THAT(http.sent, ElementsAre("http://127.0.0.1:27615/", "http://127.0.0.1:27617/",
                                       "http://127.0.0.1:27617/config"));
    EXPECT_EQ(time->result, HttpResult::Success);
    EXPECT_EQ(config->status, 200);
    EXPECT_EQ(gate.GetReachability(), Reachability::LocalAreaNetwork);
    EXPECT_FALSE(gate.GetHeldPorts());
}

TEST_F(ServerGateTest, WhenNoServerCanBeHadCallsFailWithoutLeavingAndThePortsAreKnown) {
    gate.Hold();
    const HttpRequest held = gate.Send(HttpMethod::Head, "http://127.0.0.1:27615/", 3);
    gate.Close(HeldPorts{27615, 27618});
    const HttpRequest later = gate.Send(HttpMethod::Get, "http://127.0.0.1:27615/config", 3);
    EXPECT_FALSE(later->IsDone()) << "answered at a poll";
    gate.Poll();
    EXPECT_EQ(held->result, HttpResult::ConnectionError);
    EXPECT_EQ(later->result, HttpResult::ConnectionError);
    EXPECT_THAT(http.sent, testing::IsEmpty());
    // The fake still reports a local network, so this answer is the gate's own.
    EXPECT_EQ(gate.GetReachability(), Reachability::NotReachable);
    ASSERT_TRUE(gate.GetHeldPorts());
    EXPECT_EQ(gate.GetHeldPorts()->first, 27615);
    EXPECT_EQ(gate.GetHeldPorts()->last, 27618);
}

}  // namespace
}  // namespace platform
