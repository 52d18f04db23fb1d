#include "framework/class_registry.h"

#include "framework/controls.h"
#include "framework/timer.h"

namespace fw {

namespace {

template <class C>
TComponent* make(TComponent* owner)
{
    return new C(owner);
}

struct RegisteredClass {
    std::string_view name;
    TComponent* (*create)(TComponent*);
};

constexpr RegisteredClass classes[] = {
    {"TLabel", make<TLabel>},
    {"TButton", make<TButton>},
    {"TBevel", make<TBevel>},
    {"TTimer", make<TTimer>},
};

}

TComponent* CreateComponent(std::string_view className, TComponent* owner)
{
    for (const RegisteredClass& registered : classes)
        if (registered.name == className)
            return registered.create(owner);
    return nullptr;
}

}
