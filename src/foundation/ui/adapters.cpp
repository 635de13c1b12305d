/*
 * Holds the translating text and the descriptions through which scenes reach the activators.
 */
#include "foundation/ui/adapters.h"

#include "runtime/services/localization.h"
#include "runtime/text/direction.h"

namespace Morwick {

void LocalizationText::SetText(const std::string& term) {
    // The term must be translated before it is reordered, as the lookup needs it unchanged. The
    // term isn't kept, so `Text` answers the displayed words.
    _text->SetText(InDisplayOrder(Localization::Translate(term)));
}

void Activator::Describe(Type<Activator>& type) {
    type.Method("Activate", &Activator::Activate).Method("Deactivate", &Activator::Deactivate);
}

void BehaviourActivator::Describe(Type<BehaviourActivator>& type) {
    type.Base<Activator>().Field("_behaviour", &BehaviourActivator::_behaviour);
}

void SelectableActivator::Describe(Type<SelectableActivator>& type) {
    type.Base<Activator>().Field("_selectableComponent", &SelectableActivator::_selectableComponent);
}

}  // namespace Morwick
