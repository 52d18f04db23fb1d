# counter_backend(NAME <name>
#                 NATIVE <target> PLATFORM <target>
#                 [TOOLKIT <target> PROGRAM <target>]
#                 [FORM_RESOURCE_SCRIPT <file.rc>]
#                 [TESTS <folder>...] [BENCH <folder>...])
#
# What a backend gives the build, declared once at the end of its
# CMakeLists.txt:
#
# - NATIVE: what the framework's own code asks of the system, the code page
#   conversions and the resources the executable holds (the framework
#   links it as backend_native). Required.
# - PLATFORM: the platform the start routine is given: clock, regional
#   settings, the start-failure report (backend_platform). Required.
# - TOOLKIT and PROGRAM: the widgets, timers and loop (backend_toolkit, whose
#   presence builds the start routine) and the program that runs the form on
#   them. Both or neither: a backend of the core alone (none) leaves both
#   out; a hosted toolkit (web) gives both like a blocking one.
# - FORM_RESOURCE_SCRIPT: a resource script that compiles the window
#   description into the executable's resources, for a system whose
#   resources are found there (Windows). Without it the description is
#   embedded as data for the framework's own resource table.
# - TESTS and BENCH: the backend's folders under tests/ and bench/, added
#   in that order when the tests and the benchmarks are built.
#
# A piece left out or naming no target stops the configure step with the
# backend's name and the piece.
function(counter_backend)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;NATIVE;PLATFORM;TOOLKIT;PROGRAM;FORM_RESOURCE_SCRIPT"
                        "TESTS;BENCH")
  if(NOT arg_NAME)
    message(FATAL_ERROR "counter_backend: no NAME given")
  endif()
  set(backend "backend ${arg_NAME}")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${backend}: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  get_property(declared GLOBAL PROPERTY COUNTER_BACKEND_NAME)
  if(declared)
    message(FATAL_ERROR "${backend}: the build already has backend ${declared}")
  endif()

  foreach(piece NATIVE PLATFORM)
    if(NOT arg_${piece})
      message(FATAL_ERROR "${backend}: no ${piece} given")
    endif()
  endforeach()
  if(arg_TOOLKIT AND NOT arg_PROGRAM)
    message(FATAL_ERROR "${backend}: TOOLKIT ${arg_TOOLKIT} given but no PROGRAM to run it")
  endif()
  if(arg_PROGRAM AND NOT arg_TOOLKIT)
    message(FATAL_ERROR "${backend}: PROGRAM ${arg_PROGRAM} given but no TOOLKIT for it")
  endif()
  foreach(piece NATIVE PLATFORM TOOLKIT PROGRAM)
    if(arg_${piece} AND NOT TARGET ${arg_${piece}})
      message(FATAL_ERROR "${backend}: ${piece} ${arg_${piece}} is not a target")
    endif()
  endforeach()
  foreach(kind TESTS BENCH)
    string(TOLOWER ${kind} top)
    foreach(folder IN LISTS arg_${kind})
      if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${top}/${folder})
        message(FATAL_ERROR "${backend}: ${kind} folder ${top}/${folder} does not exist")
      endif()
    endforeach()
  endforeach()
  if(arg_FORM_RESOURCE_SCRIPT AND NOT EXISTS ${arg_FORM_RESOURCE_SCRIPT})
    message(FATAL_ERROR "${backend}: FORM_RESOURCE_SCRIPT ${arg_FORM_RESOURCE_SCRIPT} does not exist")
  endif()

  # The names the rest of the build links, whichever backend serves them.
  add_library(backend_native ALIAS ${arg_NATIVE})
  add_library(backend_platform ALIAS ${arg_PLATFORM})
  if(arg_TOOLKIT)
    add_library(backend_toolkit ALIAS ${arg_TOOLKIT})
  endif()

  # The window description, where the native services look for it.
  set(form ${PROJECT_SOURCE_DIR}/counter/counter.form)
  if(arg_FORM_RESOURCE_SCRIPT)
    target_sources(counter_form PRIVATE ${arg_FORM_RESOURCE_SCRIPT})
    set_source_files_properties(${arg_FORM_RESOURCE_SCRIPT} TARGET_DIRECTORY counter_form PROPERTIES
                                OBJECT_DEPENDS ${form})
  else()
    embed_resource(counter_form TFORM1 ${form})
  endif()

  set_property(GLOBAL PROPERTY COUNTER_BACKEND_NAME ${arg_NAME})
  set_property(GLOBAL PROPERTY COUNTER_BACKEND_TESTS ${arg_TESTS})
  set_property(GLOBAL PROPERTY COUNTER_BACKEND_BENCH ${arg_BENCH})
endfunction()

# For the top CMakeLists.txt, once the backend's folder is added.
function(counter_backend_check name)
  get_property(declared GLOBAL PROPERTY COUNTER_BACKEND_NAME)
  if(NOT declared STREQUAL name)
    message(FATAL_ERROR "backend ${name}: its CMakeLists.txt declares no backend (counter_backend(NAME ${name} ...))")
  endif()
endfunction()
