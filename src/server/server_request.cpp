/*
 * Gets a bearer token first and posts only if there is one; otherwise the caller receives a
 * refusal in the form of an ordinary response.
 */
#include "server/server_request.h"

namespace Morwick {

Task<Response> Detail::PostWithToken(ITokenGetter* tokens, std::string data, std::string url) {
    const std::optional<std::string> token = co_await tokens->GetTokenAsync();
    if (!token) {
        Response refusal{400, "Token response is not valid", true};
        co_return refusal;
    }
    const Task<Response> request = WebRequest::SendPostRequestAsync(std::move(data), std::move(url), *token);
    co_return co_await request;
}

}  // namespace Morwick
