#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A process of a test's own that speaks in lines. It never outlives this object, or the test.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command)
        : ChildProcess([&] {
              std::vector<char*> arguments;
              for (const std::string& word : command)
                  arguments.push_back(const_cast<char*>(word.c_str()));
              arguments.push_back(nullptr);
              execv(arguments[0], arguments.data());
          }) {}

    // Runs a function of this program instead of another program.
    explicit ChildProcess(const std::function<void()>& body) {
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        fflush(nullptr);
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            body();
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        _channel = ends[0];
    }

    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        Stop(SIGKILL);
        close(_channel);
    }

    pid_t GetId() const { return _pid; }

    // Empty when the process has ended, or has said nothing for a very long time.
    std::string ReadLine() {
        std::size_t end;
        while ((end = _unread.find('\n')) == std::string::npos) {
            pollfd wanted{.fd = _channel, .events = POLLIN};
            char chunk[4096];
            const ssize_t size = poll(&wanted, 1, kPatienceMs) == 1 ? read(_channel, chunk, sizeof chunk) : 0;
            if (size <= 0)
                return "";
            _unread.append(chunk, size);
        }
        return std::exchange(_unread, _unread.substr(end + 1)).substr(0, end);
    }

    void Tell(const std::string& line) {
        send(_channel, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
    }

    std::string Ask(const std::string& line) {
        Tell(line);
        return ReadLine();
    }

    // Sends the signal and waits. Gives the exit code, or -1 when the process did not exit by itself.
    int Stop(int signal) {
        if (_pid <= 0)
            return -1;
        int status = 0;
        kill(_pid, signal);
        waitpid(std::exchange(_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static constexpr int kPatienceMs = 120'000;

    pid_t _pid = 0;
    int _channel = -1;
    std::string _unread;
};

// A real dadova-server, by default on a free loopback port.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::string& program, const std::string& listen = "127.0.0.1:0",
                           std::vector<std::string> flags = {})
        : ChildProcess(WithFlags({program, "--listen", listen}, std::move(flags))) {
        const std::string greeting = ReadLine();
        url = greeting.substr(greeting.rfind(' ') + 1);
    }

    // Empty when the server could not listen there.
    std::string url;

private:
    static std::vector<std::string> WithFlags(std::vector<std::string> command,
                                              std::vector<std::string> flags) {
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }
};
