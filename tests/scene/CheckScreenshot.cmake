# A headless run renders its last frame off-screen and saves it as a PNG of the canvas's
# reference size that shows the floor, not one flat colour.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --scene Level1 --frames 30 --store ${WORK}/store
  --screenshot ${WORK}/shot.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
file(READ ${WORK}/shot.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "not a PNG: ${head}")
endif()
file(SIZE ${WORK}/shot.png size)
if(size LESS 20000)
  message(FATAL_ERROR "the screenshot is suspiciously small (${size} bytes)")
endif()
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_png.py ${WORK}/shot.png 1920 1080
  RESULT_VARIABLE rc ERROR_VARIABLE why)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot is wrong: ${why}")
endif()
