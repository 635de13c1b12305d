#pragma once

#include <cstdint>
#include <memory>

#include "server/token.h"
#include "server/web_request.h"
#include "storage/persistence.h"

namespace Morwick {

enum class ServerRequestType : std::uint8_t { None, Default, UseToken };

/// What a typed request makes of the body of a 200: the model back, or nothing, for a sender to which any 200 is
/// success.
enum class AnswerBody : std::uint8_t { Model, Unread };

/// Posts a model as JSON, and reads a successful answer back as the same type; an answer that isn't one fails the task,
/// unless the answer is left unread. The task doesn't need the request object to stay.
template <class T>
struct IServerRequestT {
    virtual ~IServerRequestT() = default;
    virtual Task<Response> SendPostRequestAsync(const T& data, std::string url) const = 0;
};

namespace Detail {

template <class T>
Task<Response> WithParsedData(Task<Response> request, AnswerBody answerBody, std::string url) {
    Response response = co_await request;
    if (!response.IsSuccess() || answerBody == AnswerBody::Unread) co_return response;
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
    explicit ServerRequestT(AnswerBody answerBody = AnswerBody::Model) : _answerBody(answerBody) {}

    Task<Response> SendPostRequestAsync(const T& data, std::string url) const override {
        return Detail::WithParsedData<T>(
            WebRequest::SendPostRequestAsync(TypedJsonConverter<T>(false).Convert(data), url), _answerBody, url);
    }

private:
    AnswerBody _answerBody;
};

/// The same with the bearer token.
template <class T>
class ServerTokenRequest final : public IServerRequestT<T> {
public:
    explicit ServerTokenRequest(ITokenGetter& tokens, AnswerBody answerBody = AnswerBody::Model)
        : _tokens(&tokens), _answerBody(answerBody) {}

    Task<Response> SendPostRequestAsync(const T& data, std::string url) const override {
        return Detail::WithParsedData<T>(
            Detail::PostWithToken(_tokens, TypedJsonConverter<T>(false).Convert(data), url), _answerBody, url);
    }

private:
    ITokenGetter* _tokens;
    AnswerBody _answerBody;
};

namespace ServerRequestFactory {

template <class T>
std::unique_ptr<IServerRequestT<T>> Create(ServerRequestType type, AnswerBody answerBody = AnswerBody::Model) {
    if (type != ServerRequestType::UseToken) return std::make_unique<ServerRequestT<T>>(answerBody);
    return std::make_unique<ServerTokenRequest<T>>(TokenGetterFactory::GetInstance(), answerBody);
}

}  // namespace ServerRequestFactory

}  // namespace Morwick
