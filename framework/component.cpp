#include "framework/component.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner)
{
    if (owner_)
        owner_->Insert(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        owner_->Remove(this);
}

void TComponent::DestroyComponents()
{
    while (!components_.empty())
        delete components_.back();  // its destructor removes it from the list
}

void TComponent::Remove(TComponent* component)
{
    auto found = std::find(components_.begin(), components_.end(), component);
    if (found != components_.end())
        components_.erase(found);
}

bool TComponent::ReadProperty(const std::string&, const fw::PropertyValue&, fw::DescriptionReader&)
{
    return false;
}
