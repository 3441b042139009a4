/*
 * Checks the server from outside over loopback sockets: its plain HTTP answers, the upgrade to
 * WebSocket, TLS trust and the exit when idle, and then the helpers that handle secrets, user ids
 * and addresses. The rig runs the server on the test's own thread, so the blocking calls of curl
 * and recv run on a second thread while Rig::Until keeps the server going. Fetch sends well-formed
 * requests through curl, whereas Exchange sends raw bytes and so can carry malformed ones. Both
 * hand back the answer as one string for the matchers. The tests share no state, so their order
 * does not matter.
 */
#include <curl/curl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "rooms/hand_made_client.h"
#include "rooms/identity.h"
#include "rooms/rig.h"
#include "support/temp_folder.h"

namespace rooms::test {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The whole answer, headers included.
std::string Fetch(Rig& rig, const std::string& path, bool isHead = false) {
    // The capture works out the URL on the calling thread, so the second thread never touches the
    // rig, which is being stepped meanwhile.
    auto answer =
        std::async(std::launch::async, [url = rig.server->GetAddress().GetHttpUrl() + path, isHead] {
            std::string text;
            CURL* curl = curl_easy_init();
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            // An empty proxy also overrides proxy variables in the environment, which could
            // otherwise divert the request.
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
            // Without this, curl would resolve "/config/../server.key" to "/server.key" before
            // sending, and the server would never see the dots.
            curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
            curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
            // NOBODY turns the request into a HEAD. curl_easy_setopt is variadic and reads a long
            // here, so a plain bool, passed as an int, would be wrong.
            curl_easy_setopt(curl, CURLOPT_NOBODY, long{isHead});
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &text);
            // The plus turns the lambda into a function pointer, since a variadic call does no
            // such conversion. Returning anything but the size received would make curl abort the
            // transfer.
            curl_easy_setopt(
                curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, std::string* out) {
                    out->append(data, size);
                    return size;
                });
            curl_easy_perform(curl);
            curl_easy_cleanup(curl);
            return text;
        });
    // The zero wait only asks whether the answer is there. Blocking on get() right away would
    // hang, as nothing would step the server.
    rig.Until([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return answer.get();
}

// What the server answers to these bytes on a connection of their own, up to its end.
std::string Exchange(Rig& rig, const std::string& bytes) {
    auto answer = std::async(std::launch::async, [port = std::stoi(rig.server->GetAddress().port), bytes] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string text;
        // MSG_NOSIGNAL makes a send to a closed connection fail instead of killing the process
        // with SIGPIPE. A failed connect or a short send leaves the text empty, which matches no
        // expected status.
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes)) {
            char buffer[4096];
            // Reads until the server closes the connection or an error occurs, so a request whose
            // connection stays open would never yield an answer.
            for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;)
                text.append(buffer, got);
        }
        close(socket);
        return text;
    });
    rig.Until([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return answer.get();
}

auto HasDate() {
    // Matches, for example, "Date: Fri, 15 Jan 2027 08:00:00 GMT"; the eight characters before GMT
    // are the time with its colons.
    return ContainsRegex("Date: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} 2[0-9]{3} [0-9:]{8} GMT");
}

// Writes a self-signed certificate and its key into one file.
std::string WriteCertificate(const std::string& file, const char* alternativeName) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    // Both offsets are seconds from the real time, not from the rig's virtual clock: valid since a
    // minute ago, for another hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1,
                               -1, 0);
    // Issuer and subject are the same, so the certificate can be its own root when a client is
    // told to trust this file.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeName);
    X509_add_ext(certificate, names, -1);
    // The signature covers the fields above, so it must come after the last of them is set.
    X509_sign(certificate, key, EVP_sha256());
    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    // Freeing the BIO flushes and closes the file, which must happen before the caller lets a
    // server read it.
    BIO_free(out);
    // X509_add_ext stored a copy, so the extension is still ours to free. The subject name belongs
    // to the certificate and is not freed.
    X509_EXTENSION_free(names);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return file;
}

TEST(Server, TellsTheTimeAndServesTheConfigurationAsTheOperatorEditsIt) {
    TempFolder defaults, edits;
    std::ofstream(defaults / "bots.json") << "[1]";
    std::ofstream(defaults / "tutorial.json") << "true";
    // Lies in a configuration folder but is not a JSON file; its content must not show up in the
    // answer.
    std::ofstream(edits / "server.key") << "private";
    Rig rig(Wire::WebSocket, {.config = {defaults.GetPath(), edits.GetPath()}});

    const auto hasDate = HasDate();
    // Ending at the blank line after the headers shows that a HEAD answer carries no body.
    EXPECT_THAT(Fetch(rig, "/", true), AllOf(StartsWith("HTTP/1.1 200"), hasDate, EndsWith("\r\n\r\n")));
    EXPECT_THAT(Fetch(rig, "/config"),
                AllOf(hasDate, HasSubstr(R"("bots":"[1]")"), Not(HasSubstr("private"))));
    // Written while the server runs, and closed at the end of the statement, so the next fetch
    // must see it whole. The edit wins over the default "[1]", while "tutorial", which has no
    // edit, still comes from the defaults. Files are embedded as JSON strings, hence the escaped
    // quotes.
    std::ofstream(edits / "bots.json") << R"(["a"])";
    EXPECT_THAT(Fetch(rig, "/config"),
                AllOf(HasSubstr(R"("bots":"[\"a\"]")"), HasSubstr(R"("tutorial":"true")")));
    for (const char* path : {"/config/bots", "/config/../server.key", "/../../etc/passwd"})
        EXPECT_THAT(Fetch(rig, path), StartsWith("HTTP/1.1 404")) << path;
}

TEST(Server, AnswersEveryPlainRequestThatItDoesNotServeAtOnceWithItsStatus) {
    Rig rig(Wire::WebSocket);
    const std::string tooLong(10'000, 'a');
    const struct {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"a post", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 405"},
        {"a body that never comes", "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n",
         "HTTP/1.1 413"},
        {"a chunked body", "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 413"},
        {"a long address", "GET /" + tooLong + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 414"},
        {"a long header", "GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + tooLong + "\r\n\r\n", "HTTP/1.1 431"},
        {"a request line with no address", "GET\r\n\r\n", "HTTP/1.1 400"},
        {"a request line of another protocol", "GET / HXXP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
        {"a header with no name", "GET / HTTP/1.1\r\n: x\r\n\r\n", "HTTP/1.1 400"},
        {"a page", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200"},
    };
    // Exchange returns only once the connection ends, so the body that never comes also shows that
    // the server does not wait for it.
    for (const auto& [what, request, status] : cases)
        EXPECT_THAT(Exchange(rig, request), StartsWith(status)) << what;
}

TEST(Server, UpgradesOnlyOnTheRoomsPathWithoutABodyAndTellsTheTimeInEveryAnswer) {
    Rig rig(Wire::WebSocket);
    // Each header passed in must bring its own line end; the last one added here closes the head.
    const auto upgrade = [](const char* path, const std::string& headers) {
        return std::string("GET ") + path +
               " HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" + headers + "\r\n";
    };
    const std::string key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    const std::string version = "Sec-WebSocket-Version: 13\r\n";
    // The accepted upgrade is followed by a close frame with code 1000 (0x03E8), so that the
    // connection ends and Exchange can return.
    const struct {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"an upgrade that then says goodbye",
         upgrade("/", key + version) + Masked(kFinal | kClose, "\x03\xe8"), "HTTP/1.1 101"},
        {"an upgrade of another version", upgrade("/", key + "Sec-WebSocket-Version: 12\r\n"),
         "HTTP/1.1 426"},
        {"an upgrade without a key", upgrade("/", version), "HTTP/1.1 400"},
        {"an upgrade with a body", upgrade("/", key + version + "Content-Length: 5\r\n") + "hello",
         "HTTP/1.1 413"},
        {"an upgrade with a chunked body", upgrade("/", key + version + "Transfer-Encoding: chunked\r\n"),
         "HTTP/1.1 413"},
        {"an upgrade on another path", upgrade("/config", key + version), "HTTP/1.1 404"},
    };
    for (const auto& [what, request, status] : cases)
        EXPECT_THAT(Exchange(rig, request), AllOf(StartsWith(status), HasDate())) << what;
}

TEST(Server, IsTrustedOnlyWithAKnownCertificateThatNamesIt) {
    TempFolder folder;
    const std::string right = WriteCertificate(folder / "right.pem", "IP:127.0.0.1");
    const std::string misnamed = WriteCertificate(folder / "misnamed.pem", "DNS:elsewhere.example");
    const struct {
        std::string served, trusted, outcome;
    } cases[] = {{right, right, "connected"},
                 {right, "", "disconnected broken"},
                 {misnamed, misnamed, "disconnected broken"}};
    for (const auto& [served, trusted, outcome] : cases) {
        Rig rig(Wire::WebSocket, {.certificateFile = served, .keyFile = served}, trusted);
        User& ann = rig.Add("ann");
        ann.client.Connect();
        rig.Settle();
        EXPECT_EQ(ann.Heard(), Log{outcome}) << served << " against " << trusted;
    }
}

TEST(Server, ExitsWhenIdleButNotWhileARoomWaitsForItsPlayer) {
    Rig rig(Wire::WebSocket, {.exitWhenIdle = true});
    // The reference outlives the vector that Gather returns, because the rig owns the users.
    Client& ann =
        rig.Gather("room", {.settings = {.playerTtlMs = -1, .emptyRoomTtlMs = 60'000}}, {"ann"})[0]->client;
    ann.LeaveRoom(true);
    rig.Settle();
    ann.Disconnect();
    // The two steps add up to 59,000 ms plus one and a half idle times, against an empty room's
    // life of 60,000 ms. Poll must still return true after the first step and false after the
    // second.
    rig.Advance(59'000 + server::Server::kIdleTime / 2);
    EXPECT_TRUE(rig.server->Poll());
    rig.Advance(server::Server::kIdleTime);
    EXPECT_FALSE(rig.server->Poll());
}

TEST(DeviceSecret, IsDrawnOnceAndKeptFromOtherUsers) {
    TempFolder folder;
    const std::string secret = LoadDeviceSecret(folder / "secret");
    // The second call with the same path must read back what the first one stored.
    EXPECT_EQ(LoadDeviceSecret(folder / "secret"), secret);
    EXPECT_NE(LoadDeviceSecret(folder / "another"), secret);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "secret").permissions(),
              perms::owner_read | perms::owner_write);
}

// Rooms and friends know a player by this id, so the way it is worked out never changes.
TEST(DeviceSecret, NamesTheSameUserIdAsEver) {
    // Fixed results catch a change in the derivation that comparing two fresh results would miss.
    EXPECT_EQ(DeriveUserId(std::string(64, '0')), "ce8ecf423f16f9736b7a132f61873234");
    EXPECT_EQ(DeriveUserId(""), "17353f85359c89d96d8683be21d7cc1d");
    EXPECT_NE(DeriveUserId("a"), DeriveUserId("b"));
}

TEST(ServerAddress, IsAHostAndPortOrAUrl) {
    // Without a port, wss gets 443, and the scheme becomes its HTTP counterpart.
    EXPECT_EQ(ParseAddress("wss://play.example").GetHttpUrl(), "https://play.example:443");
    // The host loses its brackets, while GetAuthority puts them back, as the colons of "::1" would
    // otherwise run into the port.
    EXPECT_EQ(ParseAddress("[::1]:5/").host, "::1");
    EXPECT_EQ(ParseAddress("[::1]:5/").GetAuthority(), "[::1]:5");
    // The scheme may be in capitals, one trailing slash is dropped, and port 0 is accepted.
    EXPECT_EQ(ParseAddress("HTTP://127.0.0.1:0/").GetHttpUrl(), "http://127.0.0.1:0");
    EXPECT_EQ(ParseAddress("play.example:27615").GetHttpUrl(), "http://play.example:27615");
    // A path, a query, a user name, an empty host or port, a port above 65535, and brackets that
    // are unclosed or hold a plain name are each refused by an exception.
    for (const char* bad : {"", "ftp://host", "host:port", "host:99999", "ws://host/path", "ws://me@host",
                            "ws://:80", "ws://host:", "[::1", "[host]:80", "ws://host:80?room", "host:-1"})
        EXPECT_THROW(ParseAddress(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace rooms::test
