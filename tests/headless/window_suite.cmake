# The headless run of the window suite goes wherever the tests run on the
# build machine, beside every backend's own run.
if(NOT CMAKE_CROSSCOMPILING)
  window_suite(headless ${CMAKE_CURRENT_LIST_DIR}/window_suite_driver.cpp backend_headless GTest::gtest_main)
  gtest_discover_tests(window_suite_headless TEST_PREFIX headless. PROPERTIES LABELS headless
                       DISCOVERY_TIMEOUT 30)
endif()
