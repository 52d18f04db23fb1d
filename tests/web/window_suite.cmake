# The suite in a page of each of Debian's browsers, driven from outside by
# run_suite.mjs: Chromium over CDP, Firefox ESR over WebDriver BiDi, WebKitGTK
# over classic WebDriver. Its waits hand the page its loop back (Asyncify),
# which Emscripten builds only with the JavaScript-based exceptions, in
# every engine alike: the build with those runs it, the build with native
# ones runs the program's own page tests. The driver's page functions hand
# their texts over with counterNewText, which the platform it runs on links
# in (js_text.js).
if(COUNTER_WEB_EXCEPTIONS STREQUAL "js")
  window_suite(web ${CMAKE_CURRENT_LIST_DIR}/window_suite_driver.cpp backend_toolkit backend_platform GTest::gtest)
  target_link_options(window_suite_web PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 -sENVIRONMENT=web
                      -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432)
  set(suite_dir ${CMAKE_CURRENT_BINARY_DIR}/web_suite)
  set_target_properties(window_suite_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${suite_dir}
    CROSSCOMPILING_EMULATOR
      "${CMAKE_COMMAND};-E;env;COUNTER_NODE_MODULES=${COUNTER_NODE_MODULES};${COUNTER_NODE};${PROJECT_SOURCE_DIR}/tests/web/run_suite.mjs")
  foreach(page_file suite.html suite_channel.js)
    configure_file(${PROJECT_SOURCE_DIR}/tests/web/${page_file} ${suite_dir}/${page_file} COPYONLY)
  endforeach()
  # An engine that is not installed (or WebKit without a display) skips each
  # test with its reason.
  foreach(suite_engine chromium firefox webkit)
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/suite_engine ${CMAKE_CURRENT_BINARY_DIR}/suite_${suite_engine})
  endforeach()
endif()
