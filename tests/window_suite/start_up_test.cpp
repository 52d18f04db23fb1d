// The application's whole run on the backend, from the start routine on.
#include "app/run.h"
#include "counter/counter.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "window_driver.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The box of a failed start-up is the only window, and the program ends
// with status 1 once it is answered, before the start routine returns on
// a loop that blocks.
TEST(StartUp, AFailedStartUpShowsItsBoxAndEndsWithStatus1OnceItIsAnswered)
{
    std::unique_ptr<WindowDriver> driver = NewWindowDriver();
    fw::ResourceOverride hidden("TFORM1", std::nullopt);
    std::optional<int> status;
    std::vector<BoxSeen> boxes = driver->AnswerBoxes([&] {
        RunApplication(driver->Platform(), driver->Toolkit(), "COUNTER.EXE", [&](int ended) { status = ended; });
    });
    // The end of the run took them out of the runtime; the other tests
    // of this program go on with them.
    fw::InitRuntime(driver->Platform(), driver->Toolkit());
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Counter");
    EXPECT_EQ(boxes[0].text, "Resource TForm1 not found.");
    EXPECT_EQ(boxes[0].icon, "error");
    EXPECT_EQ(boxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(Form1, nullptr);
}

}
