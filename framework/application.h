#pragma once

#include "framework/component.h"
#include "framework/sysutils.h"
#include "kit/application_title.h"

#include <functional>
#include <new>
#include <string_view>

class TForm;

class TApplication : public TComponent {
public:
    TApplication();

    // The title: the executable's file name cut at its first ".", every
    // character after the first in lower case.
    void SetTitleFromExecutable(std::string_view name);
    // What the platform does before the start routine: the title from the
    // executable, the icon from the resource "MAINICON" when there is one.
    void Setup(std::string_view executableName);

    template <class F>
    void CreateForm(F*& reference);
    // Shows the main form and runs the loop; `ended` runs once the main
    // form has closed and the loop is over, or at once without a main form.
    void Run(std::function<void()> ended);
    void Terminate();

    // Called with an exception in flight, where an event was dispatched.
    void HandleException(TObject* sender);
    // In an error box: the message beside the error icon, with OK alone.
    // `closed` runs once the box has been answered.
    void ShowException(
        const Exception& error, std::function<void()> closed = [] {});

    void DestroyForms()
    {
        DestroyComponents();
        mainForm_ = nullptr;
    }

private:
    void AddForm(TForm* form);

    AnsiString title_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

namespace fw {

// The text of an error box: a period is appended to a message whose last
// character has a first byte above '.'.
AnsiString ErrorBoxText(const AnsiString& message);

}

template <class F>
void TApplication::CreateForm(F*& reference)
{
    // Valid while the constructor runs, null again if it fails.
    reference = static_cast<F*>(::operator new(sizeof(F)));
    try {
        new (reference) F(this);
    } catch (...) {
        ::operator delete(reference);
        reference = nullptr;
        throw;
    }
    AddForm(reference);
}
