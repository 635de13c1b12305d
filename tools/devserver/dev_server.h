#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Morwick {

/// A stand-in on the loopback for the app's server, the connectivity probe and the address echo. It serves on threads
/// of its own from construction to destruction, and records what it is asked.
class DevServer {
public:
    static constexpr const char* Probe = "/generate_204";
    static constexpr const char* AddressEcho = "/ip";
    static constexpr const char* UserAdd = "/api/user/add";
    static constexpr const char* UserUpdate = "/api/user/update";
    static constexpr const char* Token = "/api/token";
    static constexpr const char* Notification = "/api/notification";
    static constexpr const char* Email = "/api/email";

    /// What the echo and the token endpoint answer unless told otherwise.
    static constexpr const char* EchoedAddress = "203.0.113.7";
    static constexpr const char* IssuedToken = "development-token";

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  ///< By their names in lower case.
        std::string body;
    };

    struct Answer {
        int status = 200;
        std::string body;
        std::string location;  ///< For a redirect.
    };

    struct Options {
        int port = 0;  ///< 0 takes a free one.
        bool selfSignedTls = false;
        std::function<void(const Request&)> onRequest;  ///< Called on a thread of the server.
    };

    DevServer();
    /// Throws when the port can't be had.
    explicit DevServer(Options options);
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    ~DevServer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(const std::string& path = {}) const;

    /// Sets what a path answers from now on, also to the requests that hang on it. Unknown paths answer 404.
    void SetAnswer(const std::string& path, Answer answer);
    void Fail(const std::string& path, int status = 500) { SetAnswer(path, {.status = status}); }
    /// Holds back the path's answers until the next `SetAnswer`.
    void Hang(const std::string& path);
    /// Answers with a file's bytes, or the range of them that is asked for.
    void ServeFile(const std::string& path, const std::string& file);

    /// In order of arrival: all of them, or those for one path.
    std::vector<Request> Requests(const std::string& path = {}) const;
    void ForgetRequests();

private:
    class Service;
    std::unique_ptr<Service> _service;
};

}  // namespace Morwick
