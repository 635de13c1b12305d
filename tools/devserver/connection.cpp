#include "devserver/connection.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace Morwick {

std::shared_ptr<SSL_CTX> Connection::MakeSelfSignedContext() {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24L * 60 * 60);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

Connection::Connection(int socket, SSL_CTX* tls) : _socket(socket), _tls(tls ? SSL_new(tls) : nullptr, SSL_free) {
    if (!_tls) return;
    SSL_set_fd(_tls.get(), socket);
    SSL_set_accept_state(_tls.get());
}

Connection::~Connection() { close(_socket); }

bool Connection::Receive(std::string& bytes) {
    std::array<char, 4096> chunk;
    const auto count =
        _tls ? SSL_read(_tls.get(), chunk.data(), chunk.size()) : recv(_socket, chunk.data(), chunk.size(), 0);
    if (count > 0) bytes.append(chunk.data(), count);
    return count > 0;
}

void Connection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = _tls ? SSL_write(_tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                                : send(_socket, bytes.data(), bytes.size(), 0);
        if (count <= 0) return;
        bytes.remove_prefix(count);
    }
}

void Connection::Shut() const { shutdown(_socket, SHUT_RDWR); }

}  // namespace Morwick
