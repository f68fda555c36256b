# Helpers for the scene checks that read a --dump file.

# The index in the dump's objects of the first object called `name`, or -1.
function(object_index dump name out)
  string(JSON count LENGTH "${dump}" objects)
  math(EXPR last "${count} - 1")
  set(${out} -1 PARENT_SCOPE)
  foreach(i RANGE ${last})
    string(JSON n GET "${dump}" objects ${i} name)
    if(n STREQUAL name)
      set(${out} ${i} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
