#include "devserver/dev_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "devserver/connection.h"
#include "platform/files.h"

namespace Morwick {

namespace {

std::size_t NumberIn(const std::string& text) { return std::strtoul(text.c_str(), nullptr, 10); }

std::optional<DevServer::Request> ReadRequest(Connection& connection) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    std::string bytes;
    while (bytes.find(HeadEnd) == std::string::npos) {
        if (!connection.Receive(bytes)) return std::nullopt;
    }
    DevServer::Request request;
    request.body = bytes.substr(bytes.find(HeadEnd) + HeadEnd.size());
    std::istringstream head(bytes.substr(0, bytes.find(HeadEnd)) + "\r");
    head >> request.method >> request.path;
    for (std::string line; std::getline(head, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        line.pop_back();
        request.headers[name] = line.substr(std::min(colon + 2, line.size()));
    }
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < NumberIn(length->second)) {
        if (!connection.Receive(request.body)) return std::nullopt;
    }
    return request;
}

std::string Render(DevServer::Answer answer, const DevServer::Request& request) {
    std::string headers = "Connection: close\r\nAccept-Ranges: bytes\r\n";
    if (!answer.location.empty()) headers += fmt::format("Location: {}\r\n", answer.location);
    const auto range = request.headers.find("range");
    if (answer.status == 200 && range != request.headers.end() && !answer.body.empty()) {
        const std::size_t size = answer.body.size();
        const std::size_t first = std::min(NumberIn(range->second.substr(range->second.find('=') + 1)), size);
        headers += fmt::format("Content-Range: bytes {}-{}/{}\r\n", first, size - 1, size);
        answer = {206, answer.body.substr(first)};
    }
    return fmt::format("HTTP/1.1 {} -\r\n{}Content-Length: {}\r\n\r\n{}", answer.status, headers, answer.body.size(),
                       answer.body);
}

}  // namespace

class DevServer::Service {
public:
    explicit Service(Options options) : _options(std::move(options)) {
        // Clients hang up whenever they like.
        std::signal(SIGPIPE, SIG_IGN);
        if (_options.selfSignedTls) _tls = Connection::MakeSelfSignedContext();
        Listen();
        _acceptor = std::jthread([this] { Accept(); });
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    ~Service() {
        shutdown(_listener, SHUT_RDWR);
        _acceptor.join();
        close(_listener);
        for (const Client& client : _clients) client.connection.Shut();
        _clients.clear();
    }

    std::string BaseUrl() const { return fmt::format("{}://127.0.0.1:{}", _tls ? "https" : "http", _options.port); }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::map<std::string, Answer> answers;
    std::set<std::string> hanging;
    std::vector<Request> requests;

private:
    struct Client {
        Client(int socket, ssl_ctx_st* tls) : connection(socket, tls) {}

        Connection connection;
        std::atomic<bool> served = false;
        std::jthread thread;
    };

    void Listen() {
        const int on = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{AF_INET, htons(_options.port), {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0) {
            const std::error_code error(errno, std::generic_category());
            close(_listener);
            throw std::system_error(error, fmt::format("Can't listen on port {}", _options.port));
        }
        getsockname(_listener, generic, &size);
        _options.port = ntohs(address.sin_port);
    }

    void Accept() {
        for (int socket = 0; (socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            _clients.remove_if([](const Client& client) { return client.served.load(); });
            Client& client = _clients.emplace_back(socket, _tls.get());
            client.thread = std::jthread([this, &client](const std::stop_token& stop) {
                Serve(client.connection, stop);
                client.connection.Shut();
                client.served = true;
            });
        }
    }

    void Serve(Connection& connection, const std::stop_token& stop) {
        const std::optional<Request> request = ReadRequest(connection);
        if (!request) return;
        std::unique_lock lock(mutex);
        requests.push_back(*request);
        if (_options.onRequest) _options.onRequest(*request);
        if (!changed.wait(lock, stop, [&] { return !hanging.contains(request->path); })) return;
        const auto found = answers.find(request->path);
        Answer answer = found == answers.end() ? Answer{.status = 404} : found->second;
        lock.unlock();
        connection.Send(Render(std::move(answer), *request));
    }

    Options _options;
    std::shared_ptr<ssl_ctx_st> _tls;
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::list<Client> _clients;
    std::jthread _acceptor;
};

DevServer::DevServer() : DevServer(Options()) {}

DevServer::DevServer(Options options) : _service(std::make_unique<Service>(std::move(options))) {
    SetAnswer(Probe, {.status = 204});
    SetAnswer(AddressEcho, {.body = fmt::format("<html><body>Address: {}</body></html>", EchoedAddress)});
    SetAnswer(Token, {.body = fmt::format(R"({{"token": "{}"}})", IssuedToken)});
    for (const char* path : {UserAdd, UserUpdate, Notification, Email}) SetAnswer(path, {.body = "{}"});
}

DevServer::~DevServer() = default;

std::string DevServer::Url(const std::string& path) const { return _service->BaseUrl() + path; }

void DevServer::SetAnswer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_service->mutex);
    _service->answers[path] = std::move(answer);
    _service->hanging.erase(path);
    _service->changed.notify_all();
}

void DevServer::Hang(const std::string& path) {
    const std::scoped_lock lock(_service->mutex);
    _service->hanging.insert(path);
}

void DevServer::ServeFile(const std::string& path, const std::string& file) {
    constexpr std::size_t largestServed = std::size_t{1} << 30;
    auto bytes = Platform::ReadFile(file, largestServed);
    if (!bytes) throw Platform::FileError("There is no file " + file);
    SetAnswer(path, {.body = std::move(*bytes)});
}

std::vector<DevServer::Request> DevServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_service->mutex);
    std::vector<Request> requests = _service->requests;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

void DevServer::ForgetRequests() {
    const std::scoped_lock lock(_service->mutex);
    _service->requests.clear();
}

}  // namespace Morwick
