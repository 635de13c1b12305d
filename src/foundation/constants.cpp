/*
 * Gathers the product's links from the current settings, passing a built-in address along with
 * each key. The result is built anew on each call and owns its strings, so a copy that a caller
 * keeps doesn't follow later settings.
 */
#include "foundation/constants.h"

#include "runtime/services/app_config.h"

namespace Morwick::Constants {

ProductLinks Links() {
    const AppConfig& config = AppConfig::Current();
    // Designated initialisers must stand in the order in which `ProductLinks` declares its fields.
    // The keys are plain strings, so renaming a field doesn't rename its key in the settings.
    return {
        .readOnlyBlogs = config.Link("readOnlyBlogs", "https://www.pimble.example/"),
        .FAQ = config.Link("FAQ", "https://www.pimble.example/support"),
        .contactUsMail = config.Link("contactUsMail", "support@morwick.example"),
        .privacyAndPolicy = config.Link("privacyAndPolicy", "https://www.morwick.example/privacy"),
        .termsAndCondition = config.Link("termsAndCondition", "https://www.morwick.example/terms"),
        .youtubeLink = config.Link("youtubeLink", "https://youtube.example/pimble"),
        .facebookLink = config.Link("facebookLink", "https://facebook.example/pimble"),
        .instagramLink = config.Link("instagramLink", "https://instagram.example/pimble"),
        .appLinkAndroid = config.Link("appLinkAndroid", "https://android-store.example/pimble-academy"),
        .appLinkiOS = config.Link("appLinkiOS", "https://ios-store.example/pimble-academy"),
        .appLinkAndroidMorwick = config.Link("appLinkAndroidMorwick", "https://android-store.example/morwick-numbers"),
        .appLinkiOSMorwick = config.Link("appLinkiOSMorwick", "https://ios-store.example/morwick-numbers"),
    };
}

}  // namespace Morwick::Constants
