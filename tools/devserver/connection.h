#pragma once

#include <memory>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace Morwick {

/// One accepted socket, plain or with TLS.
class Connection {
public:
    /// A TLS context with a new self-signed certificate.
    static std::shared_ptr<ssl_ctx_st> MakeSelfSignedContext();

    /// Owns the socket. `tls` may be null.
    Connection(int socket, ssl_ctx_st* tls);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Waits for more bytes and appends them. False once the peer is gone.
    bool Receive(std::string& bytes);
    void Send(std::string_view bytes);
    /// Tells the peer that nothing more comes, and ends another thread's wait.
    void Shut() const;

private:
    int _socket;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _tls;
};

}  // namespace Morwick
