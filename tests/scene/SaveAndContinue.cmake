# Saves on the save test floor, then continues from the slot in a second run of the game on the
# same store: the second run starts where the first one saved, with the station spent and without
# the coin the floor's list removes on a continue.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/DumpObjects.cmake)

# A plain decimal ("-5.4821", "13") in whole hundredths, truncated.
function(hundredths value out)
  if(NOT value MATCHES "^(-?)([0-9]+)(\\.([0-9]*))?$")
    message(FATAL_ERROR "not a plain decimal: ${value}")
  endif()
  set(sign "${CMAKE_MATCH_1}")
  set(whole "${CMAKE_MATCH_2}")
  string(SUBSTRING "${CMAKE_MATCH_4}00" 0 2 frac)
  math(EXPR v "${whole} * 100 + 1${frac} - 100")  # 1 in front: "08" is no octal number
  if(sign STREQUAL "-")
    math(EXPR v "0 - ${v}")
  endif()
  set(${out} ${v} PARENT_SCOPE)
endfunction()

# With an empty slot, continuing is refused.
execute_process(COMMAND ${GAME} --headless --continue --frames 10 --store ${WORK}/store
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "no saved game")
  message(FATAL_ERROR "continue without a save: exit ${rc}, said: ${err}")
endif()

execute_process(COMMAND ${GAME} --headless --scene ${MAP} --frames 330 --input ${INPUT}
  --store ${WORK}/store --dump ${WORK}/saved.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the saving run exited with ${rc}")
endif()
file(READ ${WORK}/saved.json saved)
object_index("${saved}" "Player" p)
string(JSON saved_x GET "${saved}" objects ${p} position 0)
string(JSON saved_y GET "${saved}" objects ${p} position 1)
object_index("${saved}" "SavedSystem" s)
string(JSON slot GET "${saved}" objects ${s} components SavedSystem Salvataggio)
object_index("${saved}" "RemovedCoin" coin)
if(NOT slot EQUAL 3 OR coin LESS 0)
  message(FATAL_ERROR "after the save: slot ${slot}, coin at ${coin}")
endif()

execute_process(COMMAND ${GAME} --headless --continue --scene ${MAP} --frames 240
  --store ${WORK}/store --dump ${WORK}/continued.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the continuing run exited with ${rc}")
endif()
file(READ ${WORK}/continued.json continued)
string(JSON scene GET "${continued}" scene)
object_index("${continued}" "Player" p)
string(JSON x GET "${continued}" objects ${p} position 0)
string(JSON y GET "${continued}" objects ${p} position 1)
object_index("${continued}" "SaveStation" station)
string(JSON station_saves ERROR_VARIABLE none GET "${continued}" objects ${station} components
  SavedCollider)
object_index("${continued}" "Overlay" overlay)
object_index("${continued}" "RemovedCoin" coin)
object_index("${continued}" "SavedSystem" s)
string(JSON attivo GET "${continued}" objects ${s} components SavedSystem Attivo)
# The station's pad stays on the floor, but it saves no more and its overlay is gone.
if(NOT scene STREQUAL "SaveFloor" OR station LESS 0 OR NOT station_saves MATCHES "NOTFOUND" OR
   NOT overlay EQUAL -1 OR NOT coin EQUAL -1 OR NOT attivo EQUAL 1)
  message(FATAL_ERROR "continued in ${scene}: station ${station} (${station_saves}), "
    "overlay ${overlay}, coin ${coin}, Attivo ${attivo}")
endif()
# The player stands where he saved (to two hundredths of a unit).
foreach(axis x y)
  set(a ${${axis}})
  set(b ${saved_${axis}})
  hundredths("${a}" a100)
  hundredths("${b}" b100)
  math(EXPR d "${a100} - ${b100}")
  if(d GREATER 2 OR d LESS -2)
    message(FATAL_ERROR "the player is at ${axis} ${a}, he saved at ${b}")
  endif()
endforeach()
