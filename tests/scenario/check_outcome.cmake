# Runs the scenario runner on FILES (separated by "|") and checks its exit code and its output.
# EXIT and OUTPUT (a regular expression) are given, or else read from the first file's line
# "# runner: exit N, output REGEX".
string(REPLACE "|" ";" files "${FILES}")
if(NOT DEFINED EXIT)
  list(GET files 0 first)
  file(STRINGS ${first} header REGEX "^# runner: exit [0-9]+, output " LIMIT_COUNT 1)
  if(NOT header)
    message(FATAL_ERROR "${first} has no \"# runner: exit N, output REGEX\" line")
  endif()
  string(REGEX REPLACE "^# runner: exit ([0-9]+), output (.*)$" "\\1" EXIT "${header}")
  string(REGEX REPLACE "^# runner: exit ([0-9]+), output (.*)$" "\\2" OUTPUT "${header}")
  # A line cannot hold a line break: the header writes it \n.
  string(REPLACE "\\n" "\n" OUTPUT "${OUTPUT}")
endif()

execute_process(COMMAND ${RUNNER} ${files} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXIT)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}\n${out}${err}")
endif()
if(NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match \"${OUTPUT}\":\n${out}${err}")
endif()
message(STATUS "exit ${code} as expected:\n${out}")
