#pragma once

namespace Morwick {

/// Registers the classes of every library, so that content can name them. Harmless twice.
void RegisterAllTypes();

}  // namespace Morwick
