#include "games/picture_fill/plaster.h"

namespace Morwick {

void RegisterPictureFillTypes(TypeRegistry& types) {
    using namespace PictureFill;
    types.Add<PlasterPopup>();
}

}  // namespace Morwick
