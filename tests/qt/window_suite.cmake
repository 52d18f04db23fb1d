# The suite on the Qt toolkit, in the test's own process, on the X server
# the test command provides, for the pixels.
find_package(Qt6 REQUIRED COMPONENTS Test)
window_suite(qt ${CMAKE_CURRENT_LIST_DIR}/window_suite_driver.cpp
             backend_toolkit backend_platform Qt6::Test GTest::gtest_main)
keep_modules_loaded(window_suite_qt)
gtest_discover_tests(window_suite_qt TEST_PREFIX qt.
  PROPERTIES LABELS qt ENVIRONMENT "QT_QPA_PLATFORM=xcb"
             ENVIRONMENT_MODIFICATION "XDG_RUNTIME_DIR=set:${CMAKE_CURRENT_BINARY_DIR}" RESOURCE_LOCK real_time
  DISCOVERY_TIMEOUT 30)
