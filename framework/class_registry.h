#pragma once

#include "framework/component.h"

#include <string_view>

namespace fw {

// Creates a component of a registered class, owned by `owner`; nullptr for
// an unknown class name.
TComponent* CreateComponent(std::string_view className, TComponent* owner);

}
