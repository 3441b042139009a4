/*
 * Turns the command line into the server's options and runs the server on this thread until
 * SIGTERM, SIGINT or idleness stops it, which exits with 0, while an exception exits with 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "rooms/file_limit.h"
#include "server/server.h"

int main(int argc, char** argv) {
    server::Options options{.config = {.defaultsFolder = DADOVA_DEFAULT_CONFIG}};
    std::string listen = "127.0.0.1:27615";

    CLI::App flags("The Dadova server: rooms, server time and remote configuration.");
    flags.add_option("--listen", listen, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    flags
        .add_option("--config", options.config.operatorFolder,
                    "KEY.json files that replace the default texts")
        ->check(CLI::ExistingDirectory);
    auto* certificate = flags.add_option("--cert", options.certificateFile, "Certificate chain (PEM)");
    auto* key = flags.add_option("--key", options.keyFile, "Its private key (PEM)");
    // Each of the two needs the other, so TLS gets both files or neither; with neither, the
    // certificate path stays empty and the server runs without TLS.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    flags
        .add_option("--unlimited-address", options.unlimitedAddresses,
                    "An address or a network that the quotas on addresses do not bound, such as a gateway's: "
                    "192.0.2.7, 192.0.2.0/24, ::1 or 2001:db8::/48")
        ->type_name("ADDRESS[/BITS]");
    flags.add_flag("--exit-when-idle", options.exitWhenIdle, "Exit once nobody has needed it for a while");
    // Returns from main by itself after --help or a bad flag, before anything is opened.
    CLI11_PARSE(flags, argc, argv);

    try {
        rooms::RaiseOpenFileLimit();
        options.listen = rooms::ParseAddress(listen);
        server::Server server(options);
        // The constructor has already bound the socket, so the port shown is the one in use, and
        // the flush lets a reader on a pipe see it before Run blocks.
        std::cout << "Listening on " << server.GetAddress().GetHttpUrl() << std::endl;
        server.Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "dadova-server on " << listen << ": " << error.what() << '\n';
        return 1;
    }
}
