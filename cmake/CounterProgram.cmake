# counter_program(SOURCE...): the program of a backend whose system has no
# icon resources of its own, with the PNG icon embedded. The icon and the
# form's objects go straight into the program: embedded resources are found
# by name only, so an archive would drop them. The program stays where the
# scripts and the tests look for it, under app/.
function(counter_program)
  add_library(counter_icon OBJECT)
  embed_resource(counter_icon MAINICON ${PROJECT_SOURCE_DIR}/data/icons/counter-32.png)
  target_link_libraries(counter_icon PUBLIC framework)
  add_executable(counter ${ARGN})
  target_link_libraries(counter PRIVATE counter_form counter_icon counter_start)
  set_target_properties(counter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
endfunction()
