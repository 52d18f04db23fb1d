#pragma once

#include "framework/component.h"
#include "kit/ansi_string.h"
#include "kit/graphics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text form of a window description:
//   object Form1: TForm1
//     Caption = 'Form1'
//     object Label1: TLabel
//       Left = 24
//     end
//   end
namespace fw {

struct PropertyValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    std::string text;  // UTF-8 string or identifier
    std::vector<std::string> items;  // members of a set
    std::string spelling;  // as written, for messages
    int line = 0;

    // Each throws an Exception naming the line and the word.
    int AsInt(int min, int max) const;
    bool AsBool() const;
    AnsiString AsCaption() const;
    const std::string& AsString() const;
    const std::string& AsIdentifier() const;
    const std::vector<std::string>& AsSet() const;
    TColor AsColor() const;
    [[noreturn]] void Reject(std::string_view why) const;
};

struct PropertyNode {
    std::string name;
    PropertyValue value;
};

struct ObjectNode {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<PropertyNode> properties;
    std::vector<ObjectNode> children;
};

// Throws an Exception naming the line and the word for any fault.
ObjectNode ParseDescription(std::string_view text);

[[noreturn]] void DescriptionFault(int line, std::string_view what, std::string_view word);

struct FieldBinding {
    std::string name;
    std::function<bool(TComponent*)> bind;  // false when the class does not fit
};

struct HandlerBinding {
    std::string name;
    TNotifyEvent handler;
};

// What a form class lets its description reach, by name.
struct PublishedMembers {
    std::string className;
    std::vector<FieldBinding> fields;
    std::vector<HandlerBinding> handlers;
};

template <class C>
FieldBinding Field(std::string name, C*& slot)
{
    return {std::move(name), [&slot](TComponent* component) {
                slot = dynamic_cast<C*>(component);
                return slot != nullptr;
            }};
}

class DescriptionReader {
public:
    explicit DescriptionReader(const PublishedMembers& members) : members_(members) {}
    TNotifyEvent Handler(const PropertyValue& value) const;
    void BindField(const ObjectNode& node, TComponent* component) const;

private:
    const PublishedMembers& members_;
};

}
