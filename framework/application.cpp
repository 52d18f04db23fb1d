#include "framework/application.h"

#include "framework/events.h"
#include "framework/forms.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "kit/code_page.h"

// Never destroyed: a toolkit that ends the process with exit() (a display
// that goes away) must not find the forms being torn down behind it. The
// start routine frees the forms itself on every ordinary path.
TApplication* Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr)
{
    fw::SetExceptionHook([](TObject* sender) { Application->HandleException(sender); });
}

void TApplication::SetTitleFromExecutable(std::string_view name)
{
    title_ = fw::ApplicationTitle(name);
}

void TApplication::Setup(std::string_view executableName)
{
    SetTitleFromExecutable(executableName);
    fw::CurrentToolkit().SetApplicationTitle(title_);
    if (std::optional<std::string_view> icon = fw::FindResource("MAINICON"))
        fw::CurrentToolkit().SetApplicationIcon(*icon);
}

void TApplication::AddForm(TForm* form)
{
    if (mainForm_)
        return;
    mainForm_ = form;
    form->SetCloseAction([this] { Terminate(); });
}

void TApplication::Run(std::function<void()> ended)
{
    if (!mainForm_) {
        ended();
        return;
    }
    mainForm_->Show();
    fw::CurrentToolkit().RunLoop(std::move(ended));
}

void TApplication::Terminate()
{
    fw::CurrentToolkit().QuitLoop();
}

void TApplication::HandleException(TObject*)
{
    fw::CurrentToolkit().ReleaseMouseCapture();
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowException(error);
    } catch (const std::exception& error) {
        ShowException(Exception(AnsiString(error.what())));
    } catch (...) {
        ShowException(Exception(AnsiString()));
    }
}

void TApplication::ShowException(const Exception& error, std::function<void()> closed)
{
    fw::CurrentToolkit().ErrorBox(fw::ErrorBoxText(error.Message()), title_, {fw::BoxIcon::Error, fw::BoxButtons::Ok},
                                  std::move(closed));
}

namespace fw {

AnsiString ErrorBoxText(const AnsiString& message)
{
    const std::string& bytes = message.bytes();
    if (bytes.empty())
        return message;
    std::size_t last = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        last = i;
        i += fw::code_page::IsLeadByte(bytes[i]) && i + 1 < bytes.size() ? 2 : 1;
    }
    if (static_cast<unsigned char>(bytes[last]) > '.')
        return message + ".";
    return message;
}

}
