#include "foundation/constants.h"

#include "runtime/scene/content.h"

namespace Morwick::Constants {

void ProductLinks::Describe(Type<ProductLinks>& type) {
    type.Field("readOnlyBlogs", &ProductLinks::readOnlyBlogs)
        .Field("FAQ", &ProductLinks::FAQ)
        .Field("contactUsMail", &ProductLinks::contactUsMail)
        .Field("privacyAndPolicy", &ProductLinks::privacyAndPolicy)
        .Field("termsAndCondition", &ProductLinks::termsAndCondition)
        .Field("youtubeLink", &ProductLinks::youtubeLink)
        .Field("facebookLink", &ProductLinks::facebookLink)
        .Field("instagramLink", &ProductLinks::instagramLink)
        .Field("appLinkAndroid", &ProductLinks::appLinkAndroid)
        .Field("appLinkiOS", &ProductLinks::appLinkiOS)
        .Field("appLinkAndroidMorwick", &ProductLinks::appLinkAndroidMorwick)
        .Field("appLinkiOSMorwick", &ProductLinks::appLinkiOSMorwick);
}

const ProductLinks& Links() {
    const auto links = Content::Find<ProductLinks>("Product Links");
    return links ? *links : PerRun<ProductLinks>();
}

}  // namespace Morwick::Constants
