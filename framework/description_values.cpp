#include "framework/description.h"

#include "framework/sysutils.h"

namespace fw {

namespace {

struct NamedColor {
    std::string_view name;
    TColor color;
};

constexpr NamedColor namedColors[] = {
    {"clBtnFace", clBtnFace},     {"clWindowText", clWindowText},
    {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight},
    {"clBlack", clBlack},         {"clNavy", clNavy},
    {"clWhite", clWhite},
};

}

void PropertyValue::Reject(std::string_view why) const
{
    DescriptionFault(line, why, spelling);
}

int PropertyValue::AsInt(int min, int max) const
{
    if (kind != Kind::Integer)
        Reject("a number expected");
    if (integer < min || integer > max)
        Reject("number out of range");
    return static_cast<int>(integer);
}

bool PropertyValue::AsBool() const
{
    if (kind == Kind::Identifier && text == "True")
        return true;
    if (kind == Kind::Identifier && text == "False")
        return false;
    Reject("True or False expected");
}

AnsiString PropertyValue::AsCaption() const
{
    std::optional<AnsiString> caption = AnsiString::FromUtf8(AsString());
    if (!caption)
        Reject("Text cannot be held in code page 950");
    return *caption;
}

const std::string& PropertyValue::AsString() const
{
    if (kind != Kind::String)
        Reject("a quoted text expected");
    return text;
}

const std::string& PropertyValue::AsIdentifier() const
{
    if (kind != Kind::Identifier)
        Reject("a name expected");
    return text;
}

const std::vector<std::string>& PropertyValue::AsSet() const
{
    if (kind != Kind::Set)
        Reject("a set expected");
    return items;
}

TColor PropertyValue::AsColor() const
{
    if (kind == Kind::Integer)
        return static_cast<TColor>(AsInt(0, 0xFFFFFF));
    for (const NamedColor& named : namedColors)
        if (named.name == AsIdentifier())
            return named.color;
    Reject("unknown colour");
}

TNotifyEvent DescriptionReader::Handler(const PropertyValue& value) const
{
    const std::string& name = value.AsIdentifier();
    for (const HandlerBinding& binding : members_.handlers)
        if (binding.name == name)
            return binding.handler;
    value.Reject("unknown handler");
}

void DescriptionReader::BindField(const ObjectNode& node, TComponent* component) const
{
    for (const FieldBinding& field : members_.fields) {
        if (field.name != node.name)
            continue;
        if (!field.bind(component))
            DescriptionFault(node.line, "field " + node.name + " is not of class", node.className);
        return;
    }
    DescriptionFault(node.line, "unknown field", node.name);
}

}
