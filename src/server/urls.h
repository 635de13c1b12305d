#pragma once

#include <stdexcept>
#include <string>

#include "runtime/core/reflection.h"
#include "runtime/core/task.h"

namespace Morwick {

/// The server's endpoints. The app calls five of them; the numbers are fixed.
enum class UrlType {
    None = 0,
    UserAdd = 1,
    UserUpdate = 2,
    Token = 3,
    UserSession = 4,
    UserProgress = 5,
    UserBalance = 6,
    Notification = 7,
    Blogs = 9,
    Comment = 10,
    BlogLike = 11,
    CommentLike = 12,
    LearningPath = 13,
    SceneLog = 14,
    Email = 15,
};

/// No operator has named a server, which is how the app is shipped.
struct NoServerError : std::runtime_error {
    NoServerError() : std::runtime_error("No server is set (serverBaseUrl in config.json), so nothing is sent") {}
};

struct IUrlGetter {
    virtual ~IUrlGetter() = default;
    /// Throws `NoServerError`, and `KeyNotFoundError` for an endpoint that has no path.
    virtual std::string GetUrl(UrlType type) const = 0;
};

/// The asset "URL Config": the server's address and each endpoint's path, which are joined with nothing between them.
/// The setting `serverBaseUrl` takes the place of the address.
class UrlConfig final : public Resource, public IUrlGetter {
public:
    static void Describe(Type<UrlConfig>& type);

    std::string GetUrl(UrlType type) const override;

private:
    std::string _serverBaseUrl;
    OrderedMap<UrlType, std::string> _urls;
};

namespace UrlGetterFactory {
/// Throws `ContentError` when the asset is missing.
const IUrlGetter& GetInstance();
}  // namespace UrlGetterFactory

namespace UrlGetterExtension {
inline std::string GetUrl(UrlType type) { return UrlGetterFactory::GetInstance().GetUrl(type); }
}  // namespace UrlGetterExtension

/// Lets a request run to its end whatever becomes of the scene, and logs its failure. The lack of a server is no
/// error, and is mentioned once a run; a failed request or an answer that can't be read is a warning.
Task<> SendInBackground(Task<> request);

}  // namespace Morwick
