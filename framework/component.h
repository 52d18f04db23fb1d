#pragma once

#include "kit/ansi_string.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

namespace fw {
struct PropertyValue;
class DescriptionReader;
}

// An owner frees what it owns, last created first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }
    // Told once the whole description has been read.
    virtual void Loaded() { loading_ = false; }

    // Applies one property of a window description; false if the class has
    // no such property. A value of the wrong kind throws.
    virtual bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader);

protected:
    void DestroyComponents();

private:
    void Insert(TComponent* component) { components_.push_back(component); }
    void Remove(TComponent* component);

    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    bool loading_ = false;
};
