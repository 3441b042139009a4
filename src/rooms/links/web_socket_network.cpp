/*
 * Connects clients to a room server over WebSocket, plain or under TLS, on one Asio loop that
 * moves only while it is pumped or run. Opening a link makes a fresh connection, which looks up
 * the host, dials, shakes hands for TLS if secure and upgrades to WebSocket before messages flow.
 * Arrivals wait in the connection's inbox until the link receives them. A link without a callback
 * drives the shared loop itself, and with it the other links' connections; one with a callback
 * waits for Run.
 */
#include "rooms/links/web_socket_network.h"

#include "rooms/links/message_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>

namespace rooms {
namespace {

using namespace net;

// What the link sees of one connection, plain or secure.
class Connection {
public:
    virtual void Connect(const Address& server, const std::string& localHost) = 0;
    virtual void Send(std::string message) = 0;
    virtual void Close() = 0;

    std::deque<std::string> inbox;
    bool isBroken = false;
    std::function<void()> onNews;

protected:
    // Not virtual, so protected: no one can delete through this base, and the shared_ptr remembers
    // the real destructor.
    ~Connection() = default;
};

bool ExpectHost(Socket&, const std::string&) {
    return true;
}

// Sets what the certificate has to match in the handshake. A numeric address parses in the first
// call and is matched as an address; anything else is matched as a host name and also sent to the
// server (SNI), which takes names only.
bool ExpectHost(SecureSocket& socket, const std::string& host) {
    SSL* ssl = socket.native_handle();
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1)
        return true;
    return SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
}

template <class Stream>
class ClientSocket final : public MessageSocket<Stream>, public Connection {
public:
    explicit ClientSocket(Stream stream)
        : MessageSocket<Stream>(std::move(stream), limits::kNoticeBytes),
          _resolver(this->GetWebSocket().get_executor()) {}

    void Connect(const Address& server, const std::string& localHost) override {
        _authority = server.GetAuthority();
        _localHost = localHost;
        isBroken = !ExpectHost(this->GetWebSocket().next_layer(), server.host);
        if (!isBroken)
            _resolver.async_resolve(server.host, server.port,
                                    Then([this](const auto& found) { Dial(found); }));
    }

    void Send(std::string message) override { this->Enqueue(Frame(message)); }

    void Close() override {
        // Finish may keep the socket alive for its goodbye after the link is gone, so the callback
        // has to go first.
        onNews = nullptr;
        this->Finish();
    }

private:
    // The handler of one step of connecting: it goes on only while all is well.
    auto Then(auto next) {
        // Holding self keeps the socket alive while a step is pending. IsClosing matters because
        // closing does not stop a look-up: without the check, one that then succeeds would still
        // go on to dial.
        return [this, self = this->shared_from_this(), next](Error error, const auto&... results) -> void {
            if (error || this->IsClosing())
                OnEnded();
            else
                next(results...);
        };
    }

    void Dial(const Tcp::resolver::results_type& endpoints) {
        Socket& socket = beast::get_lowest_layer(this->GetWebSocket());
        const auto next = Then([this, &socket](const auto&...) {
            Error ignored;
            socket.set_option(Tcp::no_delay(true), ignored);
            Secure(this->GetWebSocket().next_layer());
        });
        // async_connect tries the endpoints in turn and opens the socket anew for each, which
        // would lose a bound local address. Hence the steps below, which try the first endpoint
        // only.
        if (_localHost.empty())
            return asio::async_connect(socket, endpoints, next);
        const Tcp::endpoint server = *endpoints.begin();
        Error error;
        const asio::ip::address local = asio::ip::make_address(_localHost, error);
        if (!error)
            socket.open(server.protocol(), error);
        // Port 0 lets the system choose. A local address of another family than the server's fails
        // here.
        if (!error)
            socket.bind({local, 0}, error);
        if (error)
            return OnEnded();
        socket.async_connect(server, next);
    }

    void Secure(Socket&) { Upgrade(); }
    void Secure(SecureSocket& socket) {
        socket.async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
    }

    void Upgrade() {
        this->GetWebSocket().async_handshake(_authority, "/", Then([this] { this->Begin(); }));
    }

    void OnMessage(std::string_view bytes) override {
        inbox.emplace_back(bytes);
        Announce();
    }

    void OnEnded() override {
        isBroken = true;
        Announce();
    }

    // Calls a copy, because the callback may close the link.
    void Announce() {
        if (const auto callback = onNews)
            callback();
    }

    Tcp::resolver _resolver;
    std::string _authority;
    std::string _localHost;
};

}  // namespace

struct WebSocketNetwork::State {
    std::shared_ptr<Connection> CreateConnection() {
        if (tls)
            return std::make_shared<ClientSocket<SecureSocket>>(SecureSocket(Socket(loop), *tls));
        return std::make_shared<ClientSocket<Socket>>(Socket(loop));
    }

    Address server;
    std::string localHost;
    std::optional<asio::ssl::context> tls;
    asio::io_context loop{1};
    // Without this the loop would stop once idle, and a stopped loop runs nothing more until it is
    // restarted.
    asio::executor_work_guard<Executor> keepRunning{loop.get_executor()};
};

class WebSocketNetwork::WebSocketLink final : public Link {
public:
    WebSocketLink(State& network, std::function<void()> onNews)
        : _network(network), _onNews(std::move(onNews)) {}
    ~WebSocketLink() override { Close(); }

    // Starts over with an empty inbox; what the old connection left unread is lost. Connecting has
    // only begun when this returns.
    void Open() override {
        Close();
        _connection = _network.CreateConnection();
        _connection->onNews = _onNews;
        _connection->Connect(_network.server, _network.localHost);
    }

    void Close() override {
        if (_connection)
            std::exchange(_connection, nullptr)->Close();
        Pump();
    }

    void Send(std::string message) override {
        if (_connection)
            _connection->Send(std::move(message));
        // Otherwise the second message of a frame would wait for the next frame.
        Pump();
    }

    // Never waits for the network: poll_one runs one ready handler or returns 0. With a callback
    // set this does nothing.
    void Pump() override {
        // Bounded, so that a flood cannot hold up a frame for ever.
        for (int left = kStepsPerPump; left > 0 && !_onNews && _network.loop.poll_one() > 0;)
            --left;
    }

    std::optional<std::string> Receive() override {
        if (!_connection || _connection->inbox.empty())
            return std::nullopt;
        std::string message = std::move(_connection->inbox.front());
        _connection->inbox.pop_front();
        return message;
    }

    bool IsBroken() const override {
        // If a connection dies with two messages unread, this turns true only after the second
        // Receive, so that the last messages still get through.
        return !_connection || (_connection->isBroken && _connection->inbox.empty());
    }

private:
    static constexpr int kStepsPerPump = 1000;

    State& _network;
    std::function<void()> _onNews;
    std::shared_ptr<Connection> _connection;
};

WebSocketNetwork::WebSocketNetwork(Address server, const std::string& extraAuthorityFile)
    : _state(std::make_unique<State>()) {
    _state->server = std::move(server);
    if (!_state->server.isSecure)
        return;
    asio::ssl::context& tls = _state->tls.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // Without this the client would go on after a failed check, and what ExpectHost sets would
    // count for nothing.
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_default_verify_paths();
    // Adds to the system's authorities. A file that cannot be loaded throws out of the
    // constructor.
    if (!extraAuthorityFile.empty())
        tls.load_verify_file(extraAuthorityFile);
}

WebSocketNetwork::~WebSocketNetwork() = default;

// Counts for connections opened afterwards, since each takes a copy when it is opened.
void WebSocketNetwork::SetLocalHost(std::string host) {
    _state->localHost = std::move(host);
}

std::unique_ptr<Link> WebSocketNetwork::CreateLink() {
    return CreateDrivenLink(nullptr);
}

std::unique_ptr<Link> WebSocketNetwork::CreateDrivenLink(std::function<void()> onNews) {
    return std::make_unique<WebSocketLink>(*_state, std::move(onNews));
}

// Takes the full duration even when nothing happens, because keepRunning leaves the loop with work
// to wait for.
void WebSocketNetwork::Run(Millis duration) {
    _state->loop.run_for(std::chrono::milliseconds(duration));
}

}  // namespace rooms
