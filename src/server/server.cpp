#include "server/server.h"

#include "server/connections.h"

#include "server/address_ranges.h"

#include <boost/asio/signal_set.hpp>

namespace server {
namespace {

// The pause after a failed accept, which mostly means that the process is out of files.
constexpr std::chrono::milliseconds kAcceptPause{100};

std::optional<asio::ssl::context> LoadCertificate(const Options& options) {
    if (options.certificateFile.empty())
        return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    Error error;
    if (tls.use_certificate_chain_file(options.certificateFile, error))
        throw std::runtime_error("Cannot use the certificate " + options.certificateFile);
    if (tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, error))
        throw std::runtime_error("Cannot use the key " + options.keyFile);
    return tls;
}

// What every address that the operator frees from the address quotas counts as; no address is named so.
const std::string kUnlimited = "unlimited";

// The address that a client's quotas count against. A client on IPv6 can pick from many addresses, so
// there it is the network, the first 64 bits.
std::string NameAddress(const Socket& socket, const AddressRanges& unlimited) {
    Error error;
    const asio::ip::address address = Unmap(socket.remote_endpoint(error).address());
    if (error)
        return "";
    if (unlimited.Contains(address))
        return kUnlimited;
    if (address.is_v4())
        return address.to_string();
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::uint64_t DrawSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace

class Server::Loop {
public:
    explicit Loop(Options options)
        : _options(std::move(options)),
          _unlimited(_options.unlimitedAddresses),
          _service(_options.clock, DrawSeed(), {kUnlimited}),
          _admission({kUnlimited}, _options.unfinished, _options.queued),
          _tls(LoadCertificate(_options)),
          _lastBusy(_options.clock()),
          _acceptor(_io, *Tcp::resolver(_io).resolve(_options.listen.host, _options.listen.port).begin()) {
        _signals.async_wait([this](Error, int) { _io.stop(); });
        AcceptNext();
    }

    rooms::Address GetAddress() const {
        return {_tls.has_value(), _options.listen.host, std::to_string(_acceptor.local_endpoint().port())};
    }

    void Run() {
        TickForever();
        _io.run();
    }

    bool Poll() {
        _io.poll();
        Tick();
        return !_io.stopped();
    }

private:
    void AcceptNext() {
        _acceptor.async_accept([this](Error error, Socket socket) {
            if (error) {
                _acceptPause.expires_after(kAcceptPause);
                return _acceptPause.async_wait([this](Error) { AcceptNext(); });
            }
            _lastBusy = _options.clock();
            // Over its address's quota, the connection is closed at once, which keeps the queue of
            // newcomers short however fast one address connects.
            if (std::optional<Pass> pass = _admission.Admit(NameAddress(socket, _unlimited))) {
                socket.set_option(Tcp::no_delay(true), error);
                if (_tls)
                    Greet(SecureSocket(std::move(socket), *_tls), std::move(*pass));
                else
                    Greet(std::move(socket), std::move(*pass));
            }
            AcceptNext();
        });
    }

    template <class Stream>
    void Greet(Stream stream, Pass pass) {
        std::make_shared<ConnectionBeforeUpgrade<Stream>>(std::move(stream), _service, _poller,
                                                          _options.config, std::move(pass))
            ->Greet();
    }

    void TickForever() {
        Tick();
        _ticker.expires_after(std::chrono::milliseconds(rooms::RoomService::kTickInterval));
        _ticker.async_wait([this](Error) { TickForever(); });
    }

    void Tick() {
        _service.Tick();
        if (!_service.IsIdle())
            _lastBusy = _options.clock();
        else if (_options.exitWhenIdle && _options.clock() - _lastBusy >= kIdleTime)
            _io.stop();
    }

    Options _options;
    AddressRanges _unlimited;
    rooms::RoomService _service;
    Admission _admission;
    std::optional<asio::ssl::context> _tls;
    rooms::Millis _lastBusy;
    // Owns the connections, through their pending operations. One thread does the I/O, so it takes no locks.
    asio::io_context _io{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    LinkPoller _poller{_io};
    asio::basic_socket_acceptor<Tcp, Executor> _acceptor;
    asio::signal_set _signals{_io, SIGTERM, SIGINT};
    Timer _ticker{_io};
    Timer _acceptPause{_io};
};

Server::Server(Options options) : _loop(std::make_unique<Loop>(std::move(options))) {}

Server::~Server() = default;

rooms::Address Server::GetAddress() const {
    return _loop->GetAddress();
}

void Server::Run() {
    _loop->Run();
}

bool Server::Poll() {
    return _loop->Poll();
}

}  // namespace server
