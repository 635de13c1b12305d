#include "server/token.h"

#include "platform/log.h"
#include "platform/secret_box.h"
#include "runtime/core/per_run.h"
#include "runtime/services/device.h"
#include "server/device_info.h"
#include "server/urls.h"
#include "server/web_request.h"

namespace Morwick {

/// Seals what it writes. It still reads a record in plain text, as earlier versions wrote it, and notes that it did.
class TokenRepository::SealingConverter final : public IDataConverter<TokenData> {
public:
    explicit SealingConverter(std::string key) : _key(std::move(key)) {}

    std::string Convert(const TokenData& data) const override {
        return Platform::SecretBox::Seal(_json.Convert(data), _key);
    }

    std::optional<TokenData> Convert(std::string_view text) const override {
        const std::optional<std::string> opened = Platform::SecretBox::Open(text, _key);
        _readPlainText = !opened;
        return _json.Convert(opened ? std::string_view(*opened) : text);
    }

    /// Whether the last record read was not sealed.
    bool ReadPlainText() const { return _readPlainText; }

private:
    std::string _key;
    TypedJsonConverter<TokenData> _json{true};
    mutable bool _readPlainText = false;
};

namespace {

struct RunRepository {
    Task<std::optional<std::string>> storedKey = DeviceServices::Current().loadSecretKey();
    std::optional<TokenRepository> repository;
};

/// None for an answer that is no token record. The parser's message is left out, since it could quote the token.
std::optional<TokenResponseData> TokenIn(const std::string& answer) {
    try {
        return TypedJsonConverter<TokenResponseData>(false).Convert(answer);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The token goes into a header as it is.
bool FitsInHeader(const std::string& token) {
    return token.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

void TokenRequestData::Describe(Type<TokenRequestData>& type) {
    type.Field("appId", &TokenRequestData::appId).Field("deviceId", &TokenRequestData::deviceId);
}

void TokenData::Describe(Type<TokenData>& type) {
    type.Field("Token", &TokenData::Token).Field("ExpiresIn", &TokenData::ExpiresIn);
}

TokenRepository::TokenRepository(std::string key)
    : _converter(std::make_shared<SealingConverter>(std::move(key))),
      _store(std::make_unique<FilePersistence<TokenData>>(_converter, "Token", "Server")) {}

TokenRepository::~TokenRepository() = default;

std::optional<std::string> TokenRepository::TryGetToken() {
    if (_cached.IsValidAt(UtcNow())) return _cached.Token;
    try {
        const std::optional<TokenData> stored = _store->Load();
        // A record in the clear is sealed as soon as it has been read, expired or not.
        if (stored && _converter->ReadPlainText()) _store->Save(*stored);
        if (!stored || !stored->IsValidAt(UtcNow()) || !FitsInHeader(stored->Token)) return std::nullopt;
        _cached = *stored;
        return _cached.Token;
    } catch (const std::exception&) {
        // The parser's message could quote the token.
        Log::Message("The token in Server/Token.txt can't be read, so a new one is fetched");
        return std::nullopt;
    }
}

void TokenRepository::Save(const std::string& token) { _store->Save({token, UtcNow() + TokenData::Lifetime}); }

Task<ITokenRepository*> TokenRepositoryFactory::GetInstance() {
    auto& run = PerRun<RunRepository>();
    const std::optional<std::string> key = co_await run.storedKey;
    if (!run.repository) run.repository.emplace(key ? *key : Platform::SecretBox::NewKey());
    co_return &*run.repository;
}

TokenGetter::TokenGetter()
    : _url(UrlGetterExtension::GetUrl(UrlType::Token)),
      _requestBody(TypedJsonConverter<TokenRequestData>(false).Convert(
          TokenRequestData{DeviceInfo::AppId(), DeviceInfo::DeviceId()})) {}

Task<std::optional<std::string>> TokenGetter::GetTokenAsync() {
    ITokenRepository* repository = co_await TokenRepositoryFactory::GetInstance();
    if (auto stored = repository->TryGetToken()) co_return stored;

    const Task<Response> request = WebRequest::SendPostRequestAsync(_requestBody, _url);
    const Response response = co_await request;
    if (!response.IsSuccess()) co_return std::nullopt;

    const std::optional<TokenResponseData> answer = TokenIn(response.Message);
    if (!answer) throw FormatError("The server's answer to the token request is no token record");
    if (!FitsInHeader(answer->token)) co_return std::nullopt;
    repository->Save(answer->token);
    co_return answer->token;
}

ITokenGetter& TokenGetterFactory::GetInstance() { return PerRun<TokenGetter>(); }

}  // namespace Morwick
