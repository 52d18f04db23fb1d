#pragma once

#include "backends/qt/qt_backend.h"
#include "backends/qt/widgets.h"
#include "counter/counter.h"
#include "framework/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// One toolkit for the whole test program, as in the real one.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "counter";
        static char* argv[] = {name, nullptr};
        backend = std::make_unique<fw::qt::QtBackend>(argc, argv);
        fw::InitRuntime(*backend);
        Application->SetTitleFromExecutable("/usr/bin/counter");
    }
    void TearDown() override
    {
        Application->DestroyForms();
        fw::ShutdownRuntime();
        backend.reset();
    }
    static inline std::unique_ptr<fw::qt::QtBackend> backend;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        window = Widget(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        // Not every platform activates windows; focus is checked where it matters.
        (void)QTest::qWaitForWindowActive(window);
    }
    void TearDown() override { form.reset(); }

    static QWidget* Widget(const TControl* control) { return QtEnvironment::backend->WidgetOf(control->Handle()); }
    static fw::qt::LabelWidget* LabelOf(const TLabel* label)
    {
        return static_cast<fw::qt::LabelWidget*>(Widget(label));
    }
    static QAbstractButton* ButtonOf(const TButton* button) { return static_cast<QAbstractButton*>(Widget(button)); }
    static std::string Text(const TLabel* label) { return LabelOf(label)->text().toStdString(); }

    std::unique_ptr<TForm1> form;
    QWidget* window = nullptr;
};

inline int RunQtTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return RUN_ALL_TESTS();
}
