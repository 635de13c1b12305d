#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "devserver/dev_server.h"

namespace Morwick {

namespace {

constexpr int UsualPort = 8377;

constexpr const char* Usage = R"(Usage: pimble-devserver [--port N] [OPTION]...
Stands in on the loopback for the app's server, the probe and the address echo, and prints what it is asked.

  --fail PATH[=STATUS]   answer this path with 500, or with the status given
  --hang PATH            never answer this path
  --file PATH=FILE       answer this path with a file

Paths: /generate_204 /ip /api/user/add /api/user/update /api/token /api/notification /api/email
)";

void Print(const DevServer::Request& request) {
    fmt::print("{} {}{}\n{}\n", request.method, request.path,
               request.headers.contains("authorization") ? " (with authorization)" : "", request.body);
    std::fflush(stdout);
}

void Apply(DevServer& server, const std::string& option, const std::string& argument) {
    const std::size_t equals = argument.find('=');
    const std::string path = argument.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    if (option == "--fail") {
        server.Fail(path, value.empty() ? 500 : std::stoi(value));
    } else if (option == "--hang") {
        server.Hang(path);
    } else if (option == "--file") {
        server.ServeFile(path, value);
    } else {
        throw std::invalid_argument(option);
    }
}

[[noreturn]] void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 != 0) throw std::invalid_argument("a value is missing");
    const bool hasPort = !arguments.empty() && arguments[0] == "--port";
    DevServer server({.port = hasPort ? std::stoi(arguments[1]) : UsualPort, .onRequest = Print});
    for (std::size_t index = hasPort ? 2 : 0; index < arguments.size(); index += 2) {
        Apply(server, arguments[index], arguments[index + 1]);
    }
    fmt::print(
        "Listening. Put this in the app's config.json:\n"
        R"({{"serverBaseUrl": "{}", "ipEchoUrl": "{}", "connectivityCheckUrl": "{}"}})"
        "\n",
        server.Url(), server.Url(DevServer::AddressEcho), server.Url(DevServer::Probe));
    std::fflush(stdout);
    while (true) pause();
}

}  // namespace

}  // namespace Morwick

int main(int argc, char** argv) {
    try {
        Morwick::Run({argv + 1, argv + argc});
    } catch (const std::logic_error&) {
        fmt::print(stderr, "{}", Morwick::Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pimble-devserver: {}\n", error.what());
    }
    return 1;
}
