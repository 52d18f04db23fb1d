# GNU ld puts the time of the link into a Windows executable's header (and
# the header's checksum follows it) unless SOURCE_DATE_EPOCH names another:
# every link is given the source's date.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${COUNTER_SOURCE_DATE_EPOCH}")
