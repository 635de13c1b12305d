#pragma once

#include <cstdint>
#include <memory>

#include "server/token.h"
#include "server/web_request.h"
#include "storage/persistence.h"

namespace Morwick {

enum class ServerRequestType : std::uint8_t { None, Default, UseToken };

/// Posts a model as JSON, and reads a successful answer back as the same type; an answer that isn't one fails the task.
/// The task doesn't need the request object to stay.
template <class T>
struct IServerRequestT {
    virtual ~IServerRequestT() = default;
    virtual Task<Response> SendPostRequestAsync(const T& data, std::string url) const = 0;
};

namespace Detail {

template <class T>
Task<Response> WithParsedData(Task<Response> request, std::string url) {
    Response response = co_await request;
    if (!response.IsSuccess()) co_return response;
    try {
        if (auto model = TypedJsonConverter<T>(false).Convert(response.Message)) response.Data = std::move(*model);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("The answer from {} can't be read: {}", Http::ShownAddress(url), error.what()));
    }
    co_return response;
}

/// Answers a local 400, and sends nothing, when no token can be had.
Task<Response> PostWithToken(ITokenGetter* tokens, std::string data, std::string url);

}  // namespace Detail

template <class T>
class ServerRequestT final : public IServerRequestT<T> {
public:
    Task<Response> SendPostRequestAsync(const T& data, std::string url) const override {
        return Detail::WithParsedData<T>(
            WebRequest::SendPostRequestAsync(TypedJsonConverter<T>(false).Convert(data), url), url);
    }
};

/// The same with the bearer token.
template <class T>
class ServerTokenRequest final : public IServerRequestT<T> {
public:
    explicit ServerTokenRequest(ITokenGetter& tokens) : _tokens(&tokens) {}

    Task<Response> SendPostRequestAsync(const T& data, std::string url) const override {
        return Detail::WithParsedData<T>(
            Detail::PostWithToken(_tokens, TypedJsonConverter<T>(false).Convert(data), url), url);
    }

private:
    ITokenGetter* _tokens;
};

namespace ServerRequestFactory {

template <class T>
std::unique_ptr<IServerRequestT<T>> Create(ServerRequestType type) {
    if (type != ServerRequestType::UseToken) return std::make_unique<ServerRequestT<T>>();
    return std::make_unique<ServerTokenRequest<T>>(TokenGetterFactory::GetInstance());
}

}  // namespace ServerRequestFactory

}  // namespace Morwick
