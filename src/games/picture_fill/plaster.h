#pragma once

#include "shell/popups/panel_popups.h"

namespace Morwick::PictureFill {

/// The side panel that holds the waiting item. It is authored at its hidden place, and shows at local x = 0.
class PlasterPopup final : public BasePopUp {
public:
    static void Describe(Type<PlasterPopup>& type);

    void ShowPopUp() override;
    void HidePopUp() override;
    void KillTheMoving() { moveTweener.Kill(); }

    float startPosition = 0;  ///< The hidden local x.

private:
    void OnCreated() override;
};

}  // namespace Morwick::PictureFill
