/*
 * Runs the server and its clients as separate processes, so that a test can kill one of them and
 * see what the others make of it. A client process obeys commands from its standard input and
 * prints what its user hears, and the test matches those lines. Waiting for a line is also what
 * puts the processes in step with each other. Two more tests run the load tool against a server,
 * and start an embedded server from two processes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>

#include "load/load.h"
#include "rooms/embedded_server.h"
#include "rooms/identity.h"
#include "rooms/rig.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace rooms::test {
namespace {

// The body of a client process: it obeys one command a line, and prints each thing that it hears.
void ObeyCommands(const std::string& url, const std::string& name) {
    WebSocketNetwork network(ParseAddress(url));
    User user(network.CreateLink(), RealClock(), name);
    Client& client = user.client;
    while (true) {
        client.Poll();
        for (const std::string& line : user.Heard())
            std::cout << line << std::endl;
        // The wait for a command is at most a millisecond, so the client goes on being polled
        // while the test says nothing.
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        if (poll(&input, 1, 1) != 1)
            continue;
        // Every command needs its argument: the read blocks until both words are there, and the
        // client isn't polled meanwhile.
        std::string command, argument;
        std::cin >> command >> argument;
        if (command == "connect") {
            // The id comes from the argument's secret, while the client was made with the secret
            // of its own name. The two differ when a thief says "connect cat".
            client.SetUserId(DeriveUserId(SecretOf(argument)));
            client.Connect();
        } else if (command == "create") {
            client.CreateRoom(argument, {.settings = {.playerTtlMs = 60'000}, .publishUserIds = true});
        } else if (command == "join" || command == "rejoin") {
            command == "join" ? client.JoinRoom(argument) : client.RejoinRoom(argument);
        } else if (command == "sit") {
            // After "sit seat4" from dan, the room's property seat4 holds "dan", which "read
            // seat4" prints in another process.
            client.SetRoomProperties({{argument, name}});
            client.CreateObject("Seat");
        } else if (command == "read") {
            std::cout << Show(client.GetRoomProperty(argument)) << std::endl;
        } else if (!client.Call(std::stoi(argument), "Roll")) {
            std::cout << "not mine" << std::endl;
        }
    }
}

struct ClientProcess : ChildProcess {
    ClientProcess(const std::string& url, const std::string& name)
        : ChildProcess([&] { ObeyCommands(url, name); }) {}

    // Lines before the wanted one are read and dropped, so a test must ask for lines in the order
    // in which they come. An empty line ends the search as a failure.
    testing::AssertionResult Hears(const std::string& wanted) {
        for (std::string line; !(line = ReadLine()).empty();) {
            if (line == wanted)
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "never heard " << wanted;
    }
};

TEST(Processes, AKilledClientRejoinsAndFindsThePropertiesTheObjectsAndItsControl) {
    ServerProcess server(DADOVA_SERVER);
    // A deque leaves its elements in place when it grows at the end, so no running process has to
    // be moved.
    std::deque<ClientProcess> clients;
    for (const std::string name : {"ann", "bob", "cat", "dan"}) {
        ClientProcess& client = clients.emplace_back(server.url, name);
        ASSERT_EQ(client.Ask("connect " + name), "connected");
        client.Tell(name == "ann" ? "create 1234" : "join 1234");
        ASSERT_TRUE(client.Hears("joined"));
        client.Tell(fmt::format("sit seat{}", clients.size()));
        // Waiting here before the next client starts fixes the numbers: cat joins third, is actor
        // 3 and owns object 3001.
        ASSERT_TRUE(clients[0].Hears(fmt::format("created {}001 Seat", clients.size())));
    }

    // A killed process can't say goodbye, so the room learns of it without a leave request.
    clients[2].Stop(SIGKILL);
    ASSERT_TRUE(clients[0].Hears("3 away"));
    clients[0].Tell("call 3001");
    // The call goes out only if ann controls cat's object by now; otherwise her process would
    // print "not mine".
    EXPECT_TRUE(clients[3].Hears("1 called 3001.Roll[]"));
    EXPECT_EQ(ClientProcess(server.url, "thief").Ask("connect cat"), "refused 3");

    ClientProcess cat(server.url, "cat");
    ASSERT_EQ(cat.Ask("connect cat"), "connected");
    cat.Tell("rejoin 1234");
    // ReadLine skips nothing, unlike Hears, so this also checks that the objects come in this
    // order and before "joined".
    for (const char* line :
         {"created 1001 Seat", "created 2001 Seat", "created 3001 Seat", "created 4001 Seat", "joined"})
        EXPECT_EQ(cat.ReadLine(), line);
    EXPECT_EQ(cat.Ask("read seat4"), "dan");
    cat.Tell("call 3001");
    EXPECT_TRUE(clients[0].Hears("3 called 3001.Roll[]"));
    EXPECT_EQ(clients[0].Ask("call 3001"), "not mine");

    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_TRUE(cat.Hears("disconnected broken"));
}

TEST(Processes, TheLoadToolCountsEveryDelivery) {
    ServerProcess server(DADOVA_SERVER);
    const load::Report report = load::Run({.server = ParseAddress(server.url), .rooms = 5, .seconds = 1});
    // The count must be exactly 60, so a delivery counted twice fails just as a missing one does.
    EXPECT_EQ(report.delivered, 5 * 4 * 3);
    EXPECT_EQ(report.lost, 0);
}

TEST(Processes, TheEmbeddedServerIsStartedOnceAndOutlivesTheGame) {
    // The temporary server object lasts only for this statement; its address is kept for the
    // embedded server.
    const Address address = ParseAddress(ServerProcess(DADOVA_SERVER).url);
    TempFolder folder;
    const std::string program = folder / "server";
    // The script notes its process id and then becomes the server by exec, which keeps the id. The
    // file thus gets one line for each start, and each line names a server that can be signalled.
    std::ofstream(program) << "#!/bin/sh\necho $$ >> \"$0.started\"\nexec '" DADOVA_SERVER "' \"$@\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    ChildProcess game([&] {
        std::cout << EmbeddedServer(program, address).Start() << std::endl;
        // The game stays alive after its answer, so that it is the kill that ends it.
        pause();
    });
    ASSERT_EQ(game.ReadLine(), "1");
    game.Stop(SIGKILL);
    EXPECT_TRUE(EmbeddedServer(program, address).Start());

    std::ifstream started(program + ".started");
    int count = 0;
    // Each server noted is told to end, as none ends with the game; a second start would make the
    // count 2.
    for (pid_t server; started >> server; ++count)
        kill(server, SIGTERM);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace rooms::test
