#pragma once

#include "counter/counter.h"
#include "window_driver.h"

#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height;
}

// The program's form, shown afresh for each test on the backend this
// executable was built for.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver = NewWindowDriver();
        form = std::make_unique<TForm1>(nullptr);
        ASSERT_NO_FATAL_FAILURE(driver->Show(*form));
    }
    void TearDown() override
    {
        form.reset();
        driver.reset();
    }

    TLabel& LabelNamed(std::string_view name) { return *dynamic_cast<TLabel*>(ComponentNamed(*form, name)); }

    // Readings set as a tick sets them: in the timer's handler, which
    // then stops the timer.
    void SetInATick(const std::function<void()>& change)
    {
        bool ticked = false;
        form->Timer1->SetEnabled(false);
        form->Timer1->SetOnTimer([&](TObject*) {
            change();
            form->Timer1->SetEnabled(false);
            ticked = true;
        });
        form->Timer1->SetInterval(10);
        form->Timer1->SetEnabled(true);
        bool seen = driver->WaitUntil([&] { return ticked; }, 3s);
        // The handler refers to this call and to the caller's change: a
        // tick that comes after the wait gave up must find the timer
        // stopped, not a handler whose references are gone.
        form->Timer1->SetEnabled(false);
        form->Timer1->SetOnTimer({});
        ASSERT_TRUE(seen);
    }

    std::unique_ptr<WindowDriver> driver;
    std::unique_ptr<TForm1> form;
};
