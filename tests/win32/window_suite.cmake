# The suite on the Win32 toolkit, in the test's own process under Wine, on
# the real clock; the keys it sends go to the one foreground window.
window_suite(win32 ${CMAKE_CURRENT_LIST_DIR}/window_suite_driver.cpp
             backend_toolkit backend_platform windows_program gtest_main)
# Windows read as an assistive tool reads them, shared with the program's tests.
target_sources(window_suite_win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/assistive_access.cpp)
add_test(NAME window_suite_win32
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine.sh ${WINE_PROGRAM} ${WINE_PREFIX} $<TARGET_FILE:window_suite_win32>)
# A crash fails the run whatever the status Wine ends it with.
set_tests_properties(window_suite_win32 PROPERTIES LABELS win32 FIXTURES_REQUIRED wine
                     RESOURCE_LOCK real_time TIMEOUT 300 FAIL_REGULAR_EXPRESSION "wine: Unhandled")
