#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/reflection.h"
#include "runtime/core/task.h"
#include "storage/date_time.h"
#include "storage/persistence.h"

namespace Morwick {

struct TokenRequestData {
    static void Describe(Type<TokenRequestData>& type);

    std::string appId;
    std::string deviceId;
};

struct TokenResponseData {
    static void Describe(Type<TokenResponseData>& type) { type.Field("token", &TokenResponseData::token); }

    std::string token;
};

/// The stored token. Only its own expiry ends it, whatever the server thinks of it.
struct TokenData {
    static constexpr std::chrono::hours Lifetime{24};

    static void Describe(Type<TokenData>& type);

    bool IsValidAt(DateTime now) const { return !Token.empty() && now <= ExpiresIn; }

    std::string Token;
    DateTime ExpiresIn;
};

struct ITokenRepository {
    virtual ~ITokenRepository() = default;
    /// None when no valid token is stored.
    virtual std::optional<std::string> TryGetToken() = 0;
    virtual void Save(const std::string& token) = 0;
};

/// Keeps the token in "Server/Token.txt", sealed with a key and readable by the user alone. A record in plain text is
/// still read, and written back sealed; one that can't be read counts as absent.
class TokenRepository final : public ITokenRepository {
public:
    explicit TokenRepository(std::string key);
    ~TokenRepository() override;

    std::optional<std::string> TryGetToken() override;
    void Save(const std::string& token) override;

private:
    class SealingConverter;

    std::shared_ptr<const SealingConverter> _converter;
    std::unique_ptr<IPersistence<TokenData>> _store;
    TokenData _cached;
};

namespace TokenRepositoryFactory {
/// The repository of this run, once the key store has answered. Without a key store the key lasts for the run only,
/// and the next run fetches a new token.
Task<ITokenRepository*> GetInstance();
}  // namespace TokenRepositoryFactory

struct ITokenGetter {
    virtual ~ITokenGetter() = default;
    /// None when the server answers without a usable token. A failed transfer fails the task.
    virtual Task<std::optional<std::string>> GetTokenAsync() = 0;
};

/// Answers the stored token, or else fetches and stores a new one.
class TokenGetter final : public ITokenGetter {
public:
    TokenGetter();

    Task<std::optional<std::string>> GetTokenAsync() override;

private:
    std::string _url;
    std::string _requestBody;
};

namespace TokenGetterFactory {
/// Throws while the token's address can't be looked up.
ITokenGetter& GetInstance();
}  // namespace TokenGetterFactory

}  // namespace Morwick
