# Runs the game with what it must refuse (ARGS, a list) and checks that it refused: exit code 2
# and a message containing MESSAGE on its error output. A crash or a refusal for another reason
# fails.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} ${ARGS} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "2")
  message(FATAL_ERROR "the game exited with ${rc}, not 2 (refused)\n${err}")
endif()
string(FIND "${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the refusal does not say '${MESSAGE}':\n${err}")
endif()
