# Emscripten turns catching off unless told otherwise, and an object built
# so skips its destructors when an exception passes: every object gets the
# same exception model, the libraries as well as the link.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "The web backend builds with Emscripten: configure through emcmake")
endif()

# Native WebAssembly exceptions, or the JavaScript-based ones that every
# engine runs (the bench compares them).
set(COUNTER_WEB_EXCEPTIONS wasm CACHE STRING "Exception model of the module: wasm or js")
set_property(CACHE COUNTER_WEB_EXCEPTIONS PROPERTY STRINGS wasm js)
if(COUNTER_WEB_EXCEPTIONS STREQUAL "wasm")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
elseif(COUNTER_WEB_EXCEPTIONS STREQUAL "js")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  message(FATAL_ERROR "COUNTER_WEB_EXCEPTIONS must be wasm or js, not ${COUNTER_WEB_EXCEPTIONS}")
endif()
# The tests run under Node, whose fetch would try to load the module from a
# file path.
find_program(COUNTER_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${COUNTER_NODE} --no-experimental-fetch)
# Emscripten's JavaScript optimizer, run at each link, takes Debian's
# acorn, which a Node.js from elsewhere does not look for.
if(EXISTS /usr/share/nodejs/acorn)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endif()
# V8 compiles each function of the module at its first call, on the
# page's thread: whole-program optimisation inlines across the sources and
# leaves fewer functions for the program's start to compile.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-flto>)
add_link_options($<$<NOT:$<CONFIG:Debug>>:-flto>)
