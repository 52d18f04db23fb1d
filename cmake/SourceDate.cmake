# COUNTER_SOURCE_DATE_EPOCH: the one date that goes into what the build
# makes where a file format asks for one (a Windows executable's header,
# the times of the files in a zip or an installer), so that two builds of
# one source give the same bytes. It is SOURCE_DATE_EPOCH where the builder
# sets it (dpkg-buildpackage does, from debian/changelog), else the time of
# the last commit, else the modification time of this source tree's top
# CMakeLists.txt (a source archive keeps it).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(COUNTER_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  set(source_date_from "SOURCE_DATE_EPOCH")
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE COUNTER_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_failed
      ERROR_QUIET)
    set(source_date_from "the last commit")
  endif()
  if(NOT Git_FOUND OR git_failed OR COUNTER_SOURCE_DATE_EPOCH STREQUAL "")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt COUNTER_SOURCE_DATE_EPOCH "%s" UTC)
    set(source_date_from "the modification time of CMakeLists.txt")
  endif()
endif()
if(NOT COUNTER_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR
    "SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not \"${COUNTER_SOURCE_DATE_EPOCH}\"")
endif()
message(STATUS "The build's date: ${COUNTER_SOURCE_DATE_EPOCH}, from ${source_date_from}")
