#pragma once

#include "app/start.h"
#include "platforms/posix/posix_platform.h"
#include "backends/qt/qt_toolkit.h"
#include "backends/qt/widget_adapters.h"
#include "backends/qt/widgets.h"
#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"
#include "../runtime_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

using QtEnvironment = RuntimeEnvironment<fw::posix::PosixPlatform, fw::qt::QtToolkit>;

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

    static QWidget* Widget(const TControl* control) { return fw::qt::QWidgetOf(control->Widget()); }
    static fw::qt::PlainLabel* LabelOf(const TLabel* label) { return static_cast<fw::qt::PlainLabel*>(Widget(label)); }
    static QAbstractButton* ButtonOf(const TButton* button) { return static_cast<QAbstractButton*>(Widget(button)); }
    static std::string Text(const TLabel* label) { return LabelOf(label)->text().toStdString(); }

    std::unique_ptr<TForm1> form;
    QWidget* window = nullptr;
};

// The program on a loop that blocks: its end has been told by the time
// the start routine returns.
inline std::optional<int> RunBlocking(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& name)
{
    std::optional<int> status;
    RunApplication(platform, toolkit, name, [&status](int ended) { status = ended; });
    return status;
}

inline int RunQtTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return RUN_ALL_TESTS();
}
