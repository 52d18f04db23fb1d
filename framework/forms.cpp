#include "framework/forms.h"

#include "framework/class_registry.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "framework/sysutils.h"
#include "framework/tab_order.h"
#include "kit/form_frame.h"

#include <algorithm>

// The window is made, with its state, when the description has been read.
TForm::TForm(TComponent* Owner) : TControl(Owner)
{
    BeginLoading();
}

TForm::~TForm()
{
    // The widgets of the components go before the window that holds them,
    // with nothing more to tell of the content.
    destroying_ = true;
    DestroyComponents();
}

// The window first, then its components in their order, all while the
// form still counts as loading: the content's extent and the tab order are
// told once, after the last.
void TForm::Loaded()
{
    if (!form_) {
        CreateWidget(nullptr);
        CreateChildWidgets();
    }
    TControl::Loaded();
    TellContentExtent(true);
    TellTabOrder(true);
}

void TForm::MakeWidget(fw::Toolkit& toolkit, fw::FormWidget*, const fw::WidgetState& state)
{
    form_ = Adopt(toolkit.CreateForm(state, *this));
}

TRect TForm::WidgetBounds() const
{
    return fw::ClientPlacement(BoundsRect(), form_ ? form_->FrameExtent() : fw::CurrentToolkit().NewFormFrameExtent());
}

TSize TForm::ContentExtent() const
{
    TSize extent;
    for (const TControl* control : Controls()) {
        extent.Width = std::max(extent.Width, control->Left() + control->Width());
        extent.Height = std::max(extent.Height, control->Top() + control->Height());
    }
    return extent;
}

void TForm::ChildrenMoved()
{
    TellContentExtent(false);
}

void TForm::TabStopsChanged()
{
    TellTabOrder(false);
}

void TForm::TellContentExtent(bool always)
{
    if (!Live() || destroying_)
        return;
    TSize extent = ContentExtent();
    if (!always && extent == toldExtent_)
        return;
    toldExtent_ = extent;
    form_->SetContentExtent(extent);
}

void TForm::TellTabOrder(bool always)
{
    if (!Live() || destroying_)
        return;
    std::vector<fw::TabStop> stops;
    for (const TControl* control : Controls())
        if (std::optional<int> order = control->TabStop(); order && control->Widget())
            stops.push_back({control->Widget(), *order});
    std::vector<fw::Widget*> sequence = fw::TabSequence(std::move(stops));
    if (!always && sequence == toldStops_)
        return;
    toldStops_ = std::move(sequence);
    form_->SetTabOrder(toldStops_);
}

void TForm::Show()
{
    if (!form_ || !form_->Show())
        throw EOutOfResources("Error creating window");
}

void TForm::Close()
{
    if (closeAction_)
        closeAction_();
}

bool TForm::ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader)
{
    if (name == "PixelsPerInch") {
        // The sizes are taken as pixels at 96 dpi, the toolkit's units.
        if (value.AsInt(1, 10000) != 96)
            value.Reject("unsupported resolution");
    } else if (name == "TextHeight")
        textHeight_ = value.AsInt(0, 10000);
    else if (name == "OldCreateOrder")
        // It decides when OnCreate and OnDestroy run; no form here has
        // them, so the value is only checked.
        value.AsBool();
    else
        return TControl::ReadProperty(name, value, reader);
    return true;
}

void TForm::ReadDescription(const fw::PublishedMembers& members)
{
    std::optional<std::string_view> text = fw::FindResource(members.className);
    if (!text)
        throw EResNotFound(AnsiString("Resource " + members.className + " not found"));

    fw::ObjectNode root = fw::ParseDescription(*text);
    if (root.className != members.className)
        fw::DescriptionFault(root.line, "the description is of another class", root.className);
    fw::DescriptionReader reader(members);
    BeginLoading();
    SetName(root.name);
    for (const fw::PropertyNode& property : root.properties)
        if (!ReadProperty(property.name, property.value, reader))
            fw::DescriptionFault(property.value.line, "unknown property", property.name);
    for (const fw::ObjectNode& child : root.children)
        ReadComponent(child, reader);
    for (int i = 0; i < ComponentCount(); ++i)
        Components(i)->Loaded();
    Loaded();
}

void TForm::ReadComponent(const fw::ObjectNode& node, fw::DescriptionReader& reader)
{
    if (!node.children.empty())
        fw::DescriptionFault(node.children.front().line, node.name + " cannot hold components",
                             node.children.front().name);
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i)->Name() == node.name)
            fw::DescriptionFault(node.line, "duplicate component name", node.name);
    TComponent* component = fw::CreateComponent(node.className, this);
    if (!component)
        fw::DescriptionFault(node.line, "unknown class", node.className);
    component->BeginLoading();
    component->SetName(node.name);
    reader.BindField(node, component);
    if (auto* control = dynamic_cast<TControl*>(component))
        control->SetParent(this);
    for (const fw::PropertyNode& property : node.properties)
        if (!component->ReadProperty(property.name, property.value, reader))
            fw::DescriptionFault(property.value.line, "unknown property", property.name);
}
